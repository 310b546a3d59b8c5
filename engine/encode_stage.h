// The encoding side of a run: the encoders and the muxer.
//
// The transcode loop reads, decodes, scales and resamples; what it makes for the
// encoders (pictures, audio frames) and for the muxer (copied and subtitle packets)
// is handed over here in the order it was made. With `threaded` set the work runs
// on a thread of its own, fed through a short queue, so that decoding the next
// pictures overlaps with encoding the last ones; without it every job runs at once
// on the caller's thread. Either way each encoder receives the same frames in the
// same order and the muxer the same packets, so the output is the same.
//
// The queue holds a few pictures at most: memory stays flat, and a stop or the end
// of the run waits only for those.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>

#include "av_ptr.h"

namespace engine {

struct OutputStreamState;

class EncodeStage {
public:
    EncodeStage(AVFormatContext* output, bool threaded);
    ~EncodeStage();
    EncodeStage(const EncodeStage&) = delete;
    EncodeStage& operator=(const EncodeStage&) = delete;

    // Hands a frame to the encoder of `out`; no frame drains that encoder. False once
    // the stage has failed (the reason is already logged): the run must end.
    bool encode(OutputStreamState& out, FramePtr frame);
    // Hands a packet, ready for the muxer, to be written after everything before it.
    bool write(PacketPtr packet);
    // Waits until every job handed over is done. False when the stage has failed.
    bool finish();
    // Drops what waits and stops the thread: the run has failed and writes no more.
    void abandon();

    bool failed() const { return failed_.load(); }
    int64_t packets_written() const { return packets_written_.load(); }
    // Bytes of the output so far: in the file, or handed to the muxer, which holds
    // packets back until every stream has some (the video encoder's look-ahead delays
    // the first pictures by seconds, and the sound made meanwhile waits). The loop
    // reads it for the progress line and the size limit.
    int64_t bytes_written() const { return bytes_written_.load(); }

private:
    struct Job {
        OutputStreamState* out = nullptr;  // null: `packet` goes to the muxer as it is
        FramePtr frame;
        PacketPtr packet;
    };

    bool submit(Job job);
    void work();
    void run_job(Job& job);
    bool encode_now(OutputStreamState& out, AVFrame* frame);
    bool mux(AVPacket* packet);

    AVFormatContext* output_;
    bool threaded_;
    std::atomic<bool> failed_{false};
    std::atomic<int64_t> packets_written_{0};
    std::atomic<int64_t> bytes_written_{0};
    int64_t header_bytes_ = 0;  // the file's size when the stage began: the header
    int64_t handed_bytes_ = 0;  // packet bytes handed to the muxer
    PacketPtr encoded_;

    std::mutex mutex_;
    std::condition_variable work_ready_;  // the worker waits for jobs
    std::condition_variable room_;        // the loop waits for room, finish() for the end
    std::deque<Job> jobs_;
    int queued_pictures_ = 0;
    bool busy_ = false;
    bool quit_ = false;
    std::thread worker_;
};

}  // namespace engine
