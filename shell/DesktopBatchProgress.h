// The desktop's side of running a job: the progress dialog, modal over the window.
// Side by side, one dialog stays open over the batch and runs its jobs.
#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

#include "batch_run.h"

class CDlgEncode;

class DesktopBatchProgress : public BatchProgress {
public:
    explicit DesktopBatchProgress(QWidget* parent);
    ~DesktopBatchProgress() override;
    JobOutcome RunJob(uint64_t job_total, const QString& output_path, bool audio_only) override;

    bool CanRunSideBySide() const override { return true; }
    void BeginSideBySide(int lanes) override;
    bool StartJob(int lane, uint64_t job_total, const QString& output_path, bool audio_only,
                  const QStringList& sources) override;
    std::pair<int, JobOutcome> WaitForJobEnd() override;
    bool StopRequested() const override;
    void StopJobs() override;
    void EndSideBySide() override;

    // The side-by-side dialog while it is open (tests answer its questions).
    CDlgEncode* side_by_side_dialog() const { return dialog_.get(); }

private:
    QPointer<QWidget> parent_;
    std::unique_ptr<CDlgEncode> dialog_;
};
