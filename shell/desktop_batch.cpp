#include "desktop_batch.h"

#include "DesktopAfterConversion.h"
#include "DesktopBatchProgress.h"
#include "DesktopQuestions.h"
#include "LogindPowerOff.h"
#include "engine.h"
#include "engine_calls.h"
#include "engine_threads.h"
#include "parallel_job_plan.h"

BatchOutcome RunDesktopBatch(QWidget* parent, const OutputSettings& settings, const std::vector<JobSource>& sources,
                             BatchRowStates* rows) {
    LogindPowerOff power_off;
    return RunDesktopBatch(parent, settings, sources, power_off, rows);
}

BatchOutcome RunDesktopBatch(QWidget* parent, const OutputSettings& settings, const std::vector<JobSource>& sources,
                             SystemPowerOff& power_off, BatchRowStates* rows) {
    // The thread count both front ends start from; the engine itself starts with one.
    engine_set_threads(DefaultEngineThreads());
    LiveEngineCalls engine;
    DesktopQuestions questions(parent);
    DesktopBatchProgress progress(parent);
    DesktopAfterConversion after(power_off, questions);
    BatchRun run(engine, questions, progress, after);
    run.set_row_states(rows);
    run.set_jobs(ParallelJobPlan::SavedRequest(), DefaultEngineThreads());
    return run.RunBatch(settings, sources);
}
