#include "background_inspection.h"

#include <QMetaObject>

#include "engine.h"
#include "engine_threads.h"
#include "source_queue.h"

namespace {

// The engine instance of a pool thread: made on its first inspection, destroyed when the
// thread ends (the pool's threads end with the pool).
struct ThreadEngine {
    EngineInstance* instance = nullptr;
    ~ThreadEngine() {
        if (instance == nullptr) return;
        engine_probe_close();
        engine_instance_use(nullptr);
        engine_instance_destroy(instance);
    }
};

void bind_thread_engine() {
    thread_local ThreadEngine engine;
    if (engine.instance != nullptr) return;
    engine.instance = engine_instance_create();
    engine_instance_use(engine.instance);
}

}  // namespace

BackgroundInspection::BackgroundInspection(SourceProbe& probe, SourcePictures pictures, QObject* parent)
    : QObject(parent), probe_(probe), pictures_(pictures) {
    pool_.setMaxThreadCount(DefaultEngineThreads());
    // The threads keep their engine instances until the pool ends.
    pool_.setExpiryTimeout(-1);
}

BackgroundInspection::~BackgroundInspection() {
    Cancel();
    pool_.waitForDone();
}

void BackgroundInspection::Inspect(const QString& path, bool use_directshow, bool join_mode,
                                   int output_bitrate_kbps, const QString& output_subfolder) {
    const uint64_t ticket = next_ticket_++;
    waiting_.push_back(Waiting{ticket, false, {}});
    const uint64_t generation = generation_->load();
    pool_.start([this, ticket, generation, path, use_directshow, join_mode, output_bitrate_kbps, output_subfolder,
                 current = generation_] {
        // A cancelled file is not looked at; this object waits for its tasks before it goes.
        if (current->load() != generation) return;
        bind_thread_engine();
        auto result = std::make_shared<Result>();
        result->item = InspectForQueue(probe_, path, use_directshow, join_mode, output_bitrate_kbps, pictures_,
                                       &result->refusal, &result->path);
        if (result->item) result->item->set_output_subfolder(output_subfolder);
        // The file stays open in this thread's probe only until its next inspection.
        QMetaObject::invokeMethod(
            this, [this, ticket, result] { arrived(ticket, result); }, Qt::QueuedConnection);
    });
}

void BackgroundInspection::Cancel() {
    ++*generation_;
    pool_.clear();
    const bool had_waiting = !waiting_.empty();
    waiting_.clear();
    if (had_waiting) emit finished();
}

void BackgroundInspection::arrived(uint64_t ticket, std::shared_ptr<Result> result) {
    // Tickets only grow: one not found was cancelled.
    for (Waiting& waiting : waiting_) {
        if (waiting.ticket != ticket) continue;
        waiting.done = true;
        waiting.result = std::move(*result);
        break;
    }
    std::vector<Result> ready;
    while (!waiting_.empty() && waiting_.front().done) {
        ready.push_back(std::move(waiting_.front().result));
        waiting_.pop_front();
    }
    if (ready.empty()) return;
    if (sink_) sink_(ready);
    if (waiting_.empty()) emit finished();
}
