// Inspecting sources for the queue away from the thread that shows them: each file's
// first look and inspection (InspectForQueue) runs on a pool of threads, one per
// processor the process may use, each with an engine instance of its own (made when the
// thread first inspects, kept for the thread's life, destroyed when the pool ends). The
// results come back on the thread that owns this object, in the order the files were
// given, whatever order the threads finish in; files are taken up in that order too.
//
// Cancel drops every file given so far: those not yet begun are never inspected, and
// the results of those under way are thrown away.
#pragma once

#include <QObject>
#include <QString>
#include <QThreadPool>
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "source_item.h"

class BackgroundInspection : public QObject {
    Q_OBJECT
public:
    struct Result {
        QString path;                      // as the row keeps it (InspectForQueue's queued_path)
        std::unique_ptr<SourceItem> item;  // null: refused
        QString refusal;                   // why, when refused
    };
    // Called with the next results in the order given, as soon as all earlier ones are in.
    using Sink = std::function<void(std::vector<Result>& results)>;

    // probe: forwards to the engine of the calling thread (LiveSourceProbe), so that
    // each pool thread reaches its own instance; it must outlive this object, as must
    // the items' own use of it.
    BackgroundInspection(SourceProbe& probe, SourcePictures pictures, QObject* parent = nullptr);
    ~BackgroundInspection() override;

    void SetSink(Sink sink) { sink_ = std::move(sink); }
    // Queues a file for inspection with the queue's join mode and bit rate of now (the
    // queue applies its current ones when the item arrives); the item keeps the folder
    // below the output folder its output goes to (SourceItem::set_output_subfolder).
    void Inspect(const QString& path, bool use_directshow, bool join_mode, int output_bitrate_kbps,
                 const QString& output_subfolder = {});
    void Cancel();
    // Files given and not yet handed to the sink.
    int pending() const { return static_cast<int>(waiting_.size()); }
    int thread_count() const { return pool_.maxThreadCount(); }

signals:
    // Every file given so far has been handed to the sink (or cancelled).
    void finished();

private:
    struct Waiting {
        uint64_t ticket;
        bool done = false;
        Result result;
    };
    void arrived(uint64_t ticket, std::shared_ptr<Result> result);

    SourceProbe& probe_;
    SourcePictures pictures_;
    Sink sink_;
    std::deque<Waiting> waiting_;
    uint64_t next_ticket_ = 1;
    // Bumped by Cancel: a task of an earlier generation does nothing.
    std::shared_ptr<std::atomic<uint64_t>> generation_ = std::make_shared<std::atomic<uint64_t>>(0);
    QThreadPool pool_;
};
