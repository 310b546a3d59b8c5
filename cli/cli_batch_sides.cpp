/*
 * Runs a batch's conversions for the command line and shows their progress. One after another,
 * they go through RunJob, which returns the run's result directly. Side by side, BeginSideBySide
 * makes the lanes, StartJob gives a lane its worker, WaitForJobEnd hands back one ended lane per
 * call, and EndSideBySide drops them; lane numbers are indexes into lanes_. The workers reach the
 * shared display through Lane::progress_sent.
 */
#include "cli_batch_sides.h"

#include <chrono>

#include "cli_output.h"
#include "cli_questions.h"
#include "engine.h"
#include "engine_worker.h"
#include "job_runner.h"
#include "stop_request.h"
#include "string_table.h"

namespace {

// How long the waiting thread waits for an end before it looks for a stop request.
constexpr std::chrono::milliseconds kStopPollInterval{50};

}  // namespace

// context points back at its Lane and the worker is started with the address of context, so a Lane
// must keep its address while it runs; lanes_ therefore holds pointers, not Lanes. running is true
// from a successful Start until WaitForJobEnd has taken the result.
struct CliBatchProgress::Lane {
    Lane(ProgressDisplay& shown, int number) : display(shown), lane(number) {}
    ProgressDisplay& display;
    int lane;
    EngineInstance* instance = nullptr;
    ProgressView view{0, false};
    RunContext context;
    std::unique_ptr<EngineWorker> worker;
    bool running = false;

    // Called on the worker thread, which waits until this returns and has the job's
    // instance bound: the progress text cannot change while it is read.
    static void progress_sent(void* receiver, int command) {
        if (command != kEngineProgressLineReady) return;
        auto* self = static_cast<Lane*>(receiver);
        const ProgressLine line = ProgressLine::parse(QString::fromLocal8Bit(engine_progress_text()));
        self->view.update(line);
        self->display.show_lane(self->lane, self->view, line);
    }
};

CliBatchProgress::CliBatchProgress(ProgressDisplay& display) : display_(display) {}

CliBatchProgress::~CliBatchProgress() {
    // Runs still going (an early return) must end before their lanes go.
    StopJobs();
    for (const std::unique_ptr<Lane>& lane : lanes_)
        if (lane->worker) lane->worker->WaitFor(std::chrono::hours(24));
}

void CliBatchProgress::BeginSideBySide(int lanes) {
    lanes_.clear();
    for (int k = 0; k < lanes; ++k) lanes_.push_back(std::make_unique<Lane>(display_, k));
    display_.begin_side_by_side(lanes, place.job_count);
    print_note(QStringLiteral("Converting %1 files at once").arg(lanes));
    still_stopping_said_ = false;
}

bool CliBatchProgress::StartJob(int lane_number, uint64_t job_total, const QString& output_path, bool audio_only,
                                const QStringList& sources) {
    // False as well before BeginSideBySide, when there are no lanes yet.
    if (lane_number < 0 || lane_number >= static_cast<int>(lanes_.size())) return false;
    Lane& lane = *lanes_[static_cast<std::size_t>(lane_number)];
    display_.clear_line();
    print_note(QStringLiteral("Creating video: %1").arg(output_path));
    // Remembered now because StopJobs has to bind this instance again later, when the calling
    // thread may have another one bound.
    lane.instance = engine_instance_bound();
    lane.view = ProgressView(job_total, audio_only, place);
    lane.context = RunContext{};
    lane.context.target.receiver = &lane;
    lane.context.target.send = &Lane::progress_sent;
    lane.worker = std::make_unique<EngineWorker>();
    // Before Start, as the worker's first progress line may arrive before Start has returned. A
    // failed start takes the lane back.
    display_.begin_lane(lane_number, output_path, place, sources);
    if (!lane.worker->Start(&lane.context)) {
        display_.finish_lane(lane_number);
        lane.worker.reset();
        return false;
    }
    lane.running = true;
    return true;
}

// Returns one ended job per call; others that have ended too are found by the next calls. With no
// job running it returns lane -1 at once instead of waiting forever.
std::pair<int, BatchProgress::JobOutcome> CliBatchProgress::WaitForJobEnd() {
    for (;;) {
        int running = 0;
        for (const std::unique_ptr<Lane>& lane : lanes_) {
            if (!lane->running) continue;
            ++running;
            // A wait of zero just asks whether the run has ended.
            if (!lane->worker->WaitFor(std::chrono::milliseconds(0))) continue;
            lane->running = false;
            JobOutcome outcome;
            outcome.run_result = lane->worker->Result();
            display_.finish_lane(lane->lane, outcome.run_result == 0);
            lane->worker.reset();
            return {lane->lane, outcome};
        }
        if (running == 0) return {-1, JobOutcome{}};
        // Asked again on every poll: cheap, and it never matters how far the runs had got.
        if (stop_requested()) StopJobs();
        if (stop_requests() > 1 && !still_stopping_said_) {
            display_.clear_line();
            print_error(clipvane_string(strings::kStillStopping));
            still_stopping_said_ = true;
        }
        // Waits on the first running job; the others are looked at after it.
        for (const std::unique_ptr<Lane>& lane : lanes_) {
            // An end on another lane is noticed after at most about one poll interval.
            if (!lane->running) continue;
            lane->worker->WaitFor(kStopPollInterval);
            break;
        }
    }
}

bool CliBatchProgress::StopRequested() const {
    return stop_requested();
}

// The stop call names no run, so each running lane's instance is bound around it and the caller's
// own is put back afterwards. Repeated calls are expected: WaitForJobEnd makes one per poll.
void CliBatchProgress::StopJobs() {
    for (const std::unique_ptr<Lane>& lane : lanes_) {
        if (!lane->running) continue;
        EngineInstance* const before = engine_instance_use(lane->instance);
        engine_request_stop(1);
        engine_instance_use(before);
    }
}

void CliBatchProgress::EndSideBySide() {
    display_.end_side_by_side();
    lanes_.clear();
}

BatchProgress::JobOutcome CliBatchProgress::RunJob(uint64_t job_total, const QString& output_path, bool audio_only) {
    print_note(QStringLiteral("Creating video: %1").arg(output_path));
    display_.begin(output_path, place);
    JobOutcome outcome;
    outcome.run_result = run_engine_job(job_total, audio_only, display_, place);
    return outcome;
}

void CliRowStates::SourceStateChanged(int source_index, SourceState state, const QString& reason) {
    if (state == SourceState::Failed || state == SourceState::Skipped) {
        display_.clear_line();
        print_error(reason);
    }
    if (state == SourceState::Converting) display_.sources_waiting();
    // An index outside the batch's sources is not passed on to the display, though its reason has
    // been printed.
    if (source_index >= 0 && static_cast<std::size_t>(source_index) < sources_.size())
        display_.source_ended(sources_[static_cast<std::size_t>(source_index)].source_path, state, reason);
}
