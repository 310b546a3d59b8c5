// Start from the desktop: runs the queue's sources with the options of this Start
// through the shared batch run, with the window's progress dialog, questions and
// after-conversion steps. rows, when given, hears each source's state as it changes
// (the queue's rows show it).
#pragma once

#include <QWidget>
#include <vector>

#include "batch_run.h"
#include "job_forming.h"
#include "output_settings.h"

class SystemPowerOff;

BatchOutcome RunDesktopBatch(QWidget* parent, const OutputSettings& settings, const std::vector<JobSource>& sources,
                             BatchRowStates* rows = nullptr);
// The same with the power-off request made through power_off (tests hand in a stand-in).
BatchOutcome RunDesktopBatch(QWidget* parent, const OutputSettings& settings, const std::vector<JobSource>& sources,
                             SystemPowerOff& power_off, BatchRowStates* rows = nullptr);
