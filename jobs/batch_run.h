// The batch run: what Start does with the queue. The output folder is made ready
// first; the queued sources become conversion jobs (one per source, or one for all of
// them when the output is joined), each job is registered with the engine, configured
// by the argument builder and run through the progress side. A job that fails does not
// stop the batch and shows nothing by itself: each source's state goes to the rows as
// it changes, and the batch ends with one summary (converted, failed with each reason,
// renamed, skipped). After a good batch the computer may be shut down and the output
// folder opened.
//
// Nothing here shows anything itself: messages and questions go through JobQuestions,
// the running job through BatchProgress (the progress dialog in the GUI, the progress
// line on the command line), the after-conversion steps through AfterConversion, and
// the sources' states through BatchRowStates.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <utility>
#include <vector>

#include "batch_summary.h"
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

    // Jobs side by side. A side that can watch several runs at once says so; the batch
    // run then brackets them with BeginSideBySide and EndSideBySide, and starts each
    // job with StartJob instead of RunJob.
    virtual bool CanRunSideBySide() const { return false; }
    // lanes: how many jobs run at once at most.
    virtual void BeginSideBySide(int lanes) { (void)lanes; }
    // Starts the job configured on the engine instance bound on the calling thread and
    // returns at once (the instance stays that job's until it has ended). lane: which of
    // the lanes (from 0) it runs in, free until then; sources: the files it converts.
    // false when it could not be started (the job is then dropped).
    virtual bool StartJob(int lane, uint64_t job_total, const QString& output_path, bool audio_only,
                          const QStringList& sources) {
        (void)lane, (void)job_total, (void)output_path, (void)audio_only, (void)sources;
        return false;
    }
    // Waits, serving the running jobs, until one of them has ended: its lane and outcome.
    virtual std::pair<int, JobOutcome> WaitForJobEnd() { return {-1, JobOutcome{}}; }
    // The user asked to stop: no further job is started.
    virtual bool StopRequested() const { return false; }
    // A job was stopped: every running one is asked to stop as well.
    virtual void StopJobs() {}
    virtual void EndSideBySide() {}

    // Where the job of the next RunJob (or StartJob) stands in its batch (file 2 of 5,
    // the seconds before it): the batch run sets it before each job, for a display of
    // the whole batch.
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
    // No source was left out, skipped or failed and no job was stopped: the summary
    // opened with the success message, and the after-conversion steps ran.
    bool all_succeeded = false;
    bool user_cancelled = false;    // the save dialog of a joined output was cancelled
    bool settings_refused = false;  // the format and codecs cannot be written together: no job ran
    bool folder_refused = false;    // the output folder cannot be written to: no job ran
    int jobs_run = 0;
    // What the summary at the end said (nothing is summed up after a refusal, or when
    // the user cancelled the joined output's save dialog and nothing else happened).
    BatchSummary summary;
};

// A file the user chose for the run that could not be queued (a front end that queues
// and converts in one go), and why.
struct LeftOutSource {
    QString path;
    QString reason;  // names the file
};

class BatchRun {
public:
    BatchRun(EngineCalls& engine, JobQuestions& questions, BatchProgress& progress, AfterConversion& after);

    // Where each source's state goes as it changes; none by default.
    void set_row_states(BatchRowStates* rows) { rows_ = rows; }
    // Jobs at once (ParallelJobPlan): requested 0 chooses from the output size; threads
    // are the whole batch's engine threads, shared by the jobs. By default one job at a
    // time. Side by side needs a progress side that can run so.
    void set_jobs(int requested, int threads) {
        requested_jobs_ = requested;
        threads_ = threads;
    }
    // A one-to-one source whose output is already complete at its name
    // (existing_finished_output) is left alone: skipped, naming the file, and counted as
    // done. The check is made once, before the first job, so an output another source of
    // the same batch writes under the same name meets the existing-file question as
    // before. Off by default.
    void set_skip_existing(bool skip) { skip_existing_ = skip; }

    // Converts the sources in queue order with the options of this Start.
    // left_out: files the user chose for this run that could not be queued; they are
    // summed up as failed, and the batch then does not count as a full success. No
    // output is ever written over any source or left-out file, whichever name or link
    // it is reached by.
    BatchOutcome RunBatch(const OutputSettings& settings, const std::vector<JobSource>& sources,
                          const std::vector<LeftOutSource>& left_out = {});

private:
    // The batch's next job begins: its number and kept seconds for the progress side.
    void begin_place(const std::vector<JobSource>& job_sources);
    class BatchQuestions;

    // The indexes of the sources the format can convert; the others are skipped.
    std::vector<int> sources_with_output(const OutputSettings& settings, const std::vector<JobSource>& sources);
    // A job formed and configured on the engine, ready to run.
    struct FormedJob {
        std::vector<int> registered;  // its sources' indexes
        QStringList registered_paths;
        QString output_path;
        QString renamed_from;
        uint64_t total = 0;  // frames, or seconds for audio-only jobs
    };
    // Forms and runs one job over the sources at job_indexes; false when the batch must end.
    bool run_job(const OutputSettings& settings, const std::vector<JobSource>& sources,
                 const std::vector<int>& job_indexes, const QStringList& protected_paths, BatchQuestions& questions,
                 BatchOutcome& outcome);
    // Registers and configures the job; false when there is nothing to run (what
    // happened is recorded).
    bool form_job(const OutputSettings& settings, const std::vector<JobSource>& sources,
                  const std::vector<int>& job_indexes, const QStringList& protected_paths, BatchQuestions& questions,
                  BatchOutcome& outcome, FormedJob& job);
    // Sums up a run that has ended; false when it was stopped.
    bool finish_job(const OutputSettings& settings, const std::vector<JobSource>& sources, const FormedJob& job,
                    const BatchProgress::JobOutcome& result, BatchOutcome& outcome);
    // Runs the convertible sources with jobs at once, each on an engine instance of its
    // own; false when no instances could be made (nothing was done).
    bool run_side_by_side(const OutputSettings& settings, const std::vector<JobSource>& sources,
                          const std::vector<int>& convertible, const QStringList& protected_paths,
                          BatchQuestions& questions, BatchOutcome& outcome, int jobs, int threads_per_job);
    // Sums up an outcome of the sources at indexes and tells their rows.
    void record(const std::vector<int>& indexes, const std::vector<JobSource>& sources, SourceState state,
                const QString& reason, const QString& output_path = QString(), const QString& renamed_from = QString());
    void tell_rows(const std::vector<int>& indexes, SourceState state, const QString& reason = QString());

    EngineCalls& engine_;
    JobQuestions& questions_;
    BatchProgress& progress_;
    AfterConversion& after_;
    BatchRowStates* rows_ = nullptr;
    bool skip_existing_ = false;
    BatchSummary summary_;
    bool shutdown_requested_ = false;
    bool open_folder_requested_ = false;
    BatchPlace place_;  // of the job being formed
    int requested_jobs_ = 1;
    int threads_ = 1;
    // Side by side, where the summary entries of the job at hand go, so that the
    // summary keeps the queue's order whichever job ends first; null: the summary.
    std::vector<BatchSummary::Entry>* entry_sink_ = nullptr;
};
