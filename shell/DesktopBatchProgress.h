// The desktop's side of running a job: the progress dialog, modal over the window.
#pragma once

#include <QPointer>
#include <QWidget>

#include "batch_run.h"

class DesktopBatchProgress : public BatchProgress {
public:
    explicit DesktopBatchProgress(QWidget* parent) : parent_(parent) {}
    JobOutcome RunJob(uint64_t job_total, const QString& output_path, bool audio_only) override;

private:
    QPointer<QWidget> parent_;
};
