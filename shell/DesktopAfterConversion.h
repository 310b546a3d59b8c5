// What the desktop does after a good batch: the output folder opens in the file
// manager, and the computer is powered off when that was asked for. A refused
// power-off is said plainly; the batch's own success message still follows.
#pragma once

#include <QPointer>
#include <QWidget>

#include "batch_run.h"
#include "job_questions.h"
#include "SystemPowerOff.h"

class DesktopAfterConversion : public AfterConversion {
public:
    DesktopAfterConversion(SystemPowerOff& power_off, JobQuestions& questions)
        : power_off_(power_off), questions_(questions) {}

    bool ShutdownComputer() override;
    void OpenFolder(const QString& folder) override;

private:
    SystemPowerOff& power_off_;
    JobQuestions& questions_;
};
