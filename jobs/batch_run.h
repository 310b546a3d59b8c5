// The batch run: what Start does with the queue. The queued sources become conversion
// jobs (one per source, or one for all of them when the output is joined), each job is
// registered with the engine, configured by the argument builder and run through the
// progress side; the outcome is reported, and after a good batch the computer may be
// shut down and the output folder opened.
//
// Nothing here shows anything itself: messages and questions go through JobQuestions,
// the running job through BatchProgress (the progress dialog in the GUI, the progress
// line on the command line), and the after-conversion steps through AfterConversion.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "engine_calls.h"
#include "job_forming.h"
#include "job_questions.h"
#include "output_settings.h"
#include "progress_view.h"

// The side that runs one configured job and watches it.
class BatchProgress {
public:
    struct JobOutcome {
        int run_result = 1;              // engine_run's result: 0 converted, 1 failed, 3 stopped by the user
        bool shutdown_after = false;     // "Shutdown computer" was checked when the job ended
        bool open_folder_after = false;  // "Open output folder" was checked when the job ended
    };

    virtual ~BatchProgress() = default;

    // Runs the job the engine is configured for and returns when it has ended.
    //   job_total: frames to produce, or seconds for audio-only jobs.
    //   output_path: the file being made ("Creating video:").
    virtual JobOutcome RunJob(uint64_t job_total, const QString& output_path, bool audio_only) = 0;

    // Where the job of the next RunJob stands in its batch (file 2 of 5, the seconds
    // before it): the batch run sets it before each RunJob, for a display of the whole
    // batch.
    BatchPlace place;
};

// What may follow a batch that converted everything.
class AfterConversion {
public:
    virtual ~AfterConversion() = default;
    // Asks the system to power off. false when the request was refused.
    virtual bool ShutdownComputer() = 0;
    // Shows the folder in the desktop's file manager.
    virtual void OpenFolder(const QString& folder) = 0;
};

struct BatchOutcome {
    // 0 until a job ends badly; then the last failing job's run result (3 after a stop).
    int run_status = 0;
    // No source was left out and no job failed or was stopped: the success message
    // was shown and the after-conversion steps ran.
    bool all_succeeded = false;
    bool user_cancelled = false;    // the save dialog of a joined output was cancelled
    bool settings_refused = false;  // the format and codecs cannot be written together: no job ran
    int jobs_run = 0;
};

class BatchRun {
public:
    BatchRun(EngineCalls& engine, JobQuestions& questions, BatchProgress& progress, AfterConversion& after);

    // Converts the sources in queue order with the options of this Start.
    // unqueued_paths: files the user chose for this run that could not be queued (a front
    // end that queues and converts in one go); the batch then does not count as a full
    // success. No output is ever written over any source or unqueued file, whichever
    // name or link it is reached by.
    BatchOutcome RunBatch(const OutputSettings& settings, const std::vector<JobSource>& sources,
                          const QStringList& unqueued_paths = {});

private:
    // The sources the format can convert; the others are named to the user.
    std::vector<JobSource> sources_with_output(const OutputSettings& settings, const std::vector<JobSource>& sources);
    // Forms and runs one job; false when the batch must end.
    bool run_job(const OutputSettings& settings, const std::vector<JobSource>& job_sources,
                 const QStringList& protected_paths, BatchOutcome& outcome);
    void show_error(const QString& engine_error, const QString& fallback = QString());
    // The batch's next job begins: its number and kept seconds for the progress side.
    void begin_place(const std::vector<JobSource>& job_sources);

    EngineCalls& engine_;
    JobQuestions& questions_;
    BatchProgress& progress_;
    AfterConversion& after_;
    bool any_failure_ = false;
    bool shutdown_requested_ = false;
    bool open_folder_requested_ = false;
    BatchPlace place_;  // of the job being formed
};
