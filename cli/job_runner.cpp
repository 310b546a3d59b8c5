#include "job_runner.h"

#include <QString>
#include <atomic>
#include <chrono>

#include "cli_questions.h"
#include "engine.h"
#include "engine_worker.h"
#include "progress_view.h"
#include "stop_request.h"
#include "string_table.h"

namespace {

// How often the waiting thread looks for a stop request.
constexpr std::chrono::milliseconds kStopPollInterval{50};

struct RunWatch {
    ProgressView view;
    ProgressDisplay& display;
    std::atomic<bool> ended{false};
};

// Called on the worker thread, which waits until this returns: the progress text
// cannot change while it is read.
void on_progress_sent(void* receiver, int command) {
    auto* watch = static_cast<RunWatch*>(receiver);
    if (command != kEngineProgressLineReady) return;
    const ProgressLine line = ProgressLine::parse(QString::fromLocal8Bit(engine_progress_text()));
    watch->view.update(line);
    watch->display.show(watch->view, line);
}

void on_run_posted(void* receiver, int command) {
    if (command == kEngineRunEnded) static_cast<RunWatch*>(receiver)->ended.store(true);
}

}  // namespace

int run_engine_job(uint64_t job_total, bool audio_only, ProgressDisplay& display, const BatchPlace& place) {
    RunWatch watch{ProgressView(job_total, audio_only, place), display};
    RunContext context;
    context.target.receiver = &watch;
    context.target.send = on_progress_sent;
    context.target.post = on_run_posted;

    EngineWorker worker;
    if (!worker.Start(&context)) {
        engine_reset();
        return 1;
    }
    bool still_stopping_said = false;
    while (!worker.WaitFor(kStopPollInterval)) {
        // Asked again on every poll: cheap, and it never matters how far the
        // run had got when the request came.
        if (stop_requested()) engine_request_stop(1);
        if (stop_requests() > 1 && !still_stopping_said) {
            display.finish();
            print_error(clipvane_string(strings::kStillStopping));
            still_stopping_said = true;
        }
    }
    display.finish(worker.Result() == 0);
    return worker.Result();
}
