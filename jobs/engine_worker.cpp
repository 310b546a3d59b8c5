#include "engine_worker.h"

#include <system_error>

EngineWorker::~EngineWorker() {
    if (thread_.joinable()) thread_.join();
}

bool EngineWorker::Start(RunContext* context, void (*on_ended)(void*, int), void* receiver) {
    if (started_) return false;
    try {
        // The run works with the instance its job was configured on.
        thread_ = std::thread([this, context, on_ended, receiver, instance = engine_instance_bound()] {
            engine_instance_use(instance);
            const int result = engine_run(context);
            {
                const std::lock_guard<std::mutex> lock(mutex_);
                result_.store(result);
                done_.store(true);
            }
            ended_.notify_all();
            if (on_ended) on_ended(receiver, result);
        });
    } catch (const std::system_error&) {
        return false;
    }
    started_ = true;
    return true;
}

bool EngineWorker::WaitFor(std::chrono::milliseconds timeout) {
    if (!started_) return true;
    {
        std::unique_lock<std::mutex> lock(mutex_);
        if (!ended_.wait_for(lock, timeout, [this] { return done_.load(); })) return false;
    }
    if (thread_.joinable()) thread_.join();
    return true;
}
