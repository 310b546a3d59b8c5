// The command line's side of a batch run: the job runs under the progress line (no
// dialog, so nothing to tick for after the conversion).
#pragma once

#include <memory>
#include <vector>

#include "batch_run.h"
#include "progress_display.h"

// Side by side, each lane's engine run works on a thread of its own under the job's
// engine instance; the batch run's thread waits for their ends and passes a stop
// request (Ctrl+C) on to every running one.
class CliBatchProgress final : public BatchProgress {
public:
    explicit CliBatchProgress(ProgressDisplay& display);
    ~CliBatchProgress() override;
    JobOutcome RunJob(uint64_t job_total, const QString& output_path, bool audio_only) override;

    bool CanRunSideBySide() const override { return true; }
    void BeginSideBySide(int lanes) override;
    bool StartJob(int lane, uint64_t job_total, const QString& output_path, bool audio_only,
                  const QStringList& sources) override;
    std::pair<int, JobOutcome> WaitForJobEnd() override;
    bool StopRequested() const override;
    void StopJobs() override;
    void EndSideBySide() override;

    struct Lane;

private:
    ProgressDisplay& display_;
    std::vector<std::unique_ptr<Lane>> lanes_;
    bool still_stopping_said_ = false;
};

// A source that fails or is skipped is said at once (the summary at the end lists it
// again with the others), so a long batch's log tells what went wrong as it happens.
class CliRowStates final : public BatchRowStates {
public:
    // sources: those given to the batch run; their ends go to the display as well.
    CliRowStates(const std::vector<JobSource>& sources, ProgressDisplay& display)
        : sources_(sources), display_(display) {}
    void SourceStateChanged(int source_index, SourceState state, const QString& reason) override;

private:
    const std::vector<JobSource>& sources_;
    ProgressDisplay& display_;
};

// A command line never powers the computer off or opens a file manager: neither is
// ever asked for, and both do nothing.
class CliAfterConversion final : public AfterConversion {
public:
    bool ShutdownComputer() override { return false; }
    void OpenFolder(const QString&) override {}
};
