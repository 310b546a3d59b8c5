// The worker thread of one engine run. Every front end runs a job the same way:
// engine_run on a thread of its own while the starting thread keeps serving the
// run's notifications (progress lines are handed over synchronously, so the
// starting thread must never simply block on the worker while one may be pending).
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine.h"

class EngineWorker {
public:
    EngineWorker() = default;
    EngineWorker(const EngineWorker&) = delete;
    EngineWorker& operator=(const EngineWorker&) = delete;
    // Waits for a run still going: the engine's state must not outlive its caller.
    ~EngineWorker();

    // Starts engine_run(context) on a new thread, with the engine instance bound on the
    // calling thread (the job's); false when no thread could be made.
    // on_ended, when given, is called on the worker right after engine_run returned
    // (also for runs that end before the engine could post its end).
    bool Start(RunContext* context, void (*on_ended)(void* receiver, int result) = nullptr, void* receiver = nullptr);

    bool Running() const { return started_ && !done_.load(); }
    // Waits up to timeout for the run to end; true once it has (and the thread is joined).
    bool WaitFor(std::chrono::milliseconds timeout);
    // engine_run's result once the run ended: 0 converted, 1 failed, 3 stopped.
    int Result() const { return result_.load(); }

private:
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable ended_;
    std::atomic<bool> done_{false};
    std::atomic<int> result_{1};
    bool started_ = false;
};
