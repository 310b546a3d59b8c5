#include "desktop_batch.h"

#include <QThread>
#include <algorithm>

#include "DesktopAfterConversion.h"
#include "DesktopBatchProgress.h"
#include "DesktopQuestions.h"
#include "LogindPowerOff.h"
#include "engine.h"
#include "engine_calls.h"

BatchOutcome RunDesktopBatch(QWidget* parent, const OutputSettings& settings, const std::vector<JobSource>& sources) {
    LogindPowerOff power_off;
    return RunDesktopBatch(parent, settings, sources, power_off);
}

BatchOutcome RunDesktopBatch(QWidget* parent, const OutputSettings& settings, const std::vector<JobSource>& sources,
                             SystemPowerOff& power_off) {
    // As many encoder and decoder threads as the command line uses by default; the
    // engine itself starts with one.
    engine_set_threads(std::max(1, QThread::idealThreadCount()));
    LiveEngineCalls engine;
    DesktopQuestions questions(parent);
    DesktopBatchProgress progress(parent);
    DesktopAfterConversion after(power_off, questions);
    BatchRun run(engine, questions, progress, after);
    return run.RunBatch(settings, sources);
}
