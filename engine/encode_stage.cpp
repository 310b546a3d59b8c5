#include "encode_stage.h"

#include <algorithm>
#include <cstdio>

#include "transcode.h"

namespace engine {

namespace {

// A few pictures smooth out the two sides' uneven pace (a key frame, a slow
// decode); more would only cost memory. Audio frames are small and many.
constexpr int kMaxQueuedPictures = 4;
constexpr size_t kMaxQueuedJobs = 48;

bool is_picture(const OutputStreamState* out) {
    return out && out->type == AVMEDIA_TYPE_VIDEO;
}

}  // namespace

EncodeStage::EncodeStage(AVFormatContext* output, bool threaded)
    : output_(output), threaded_(threaded), encoded_(av_packet_alloc()) {
    if (output_->pb) header_bytes_ = avio_tell(output_->pb);
    bytes_written_ = header_bytes_;
    // The encoder's thread works with the instance of the run that made it.
    if (threaded_)
        worker_ = std::thread([this, instance = bound_instance()] {
            engine_instance_use(instance);
            work();
        });
}

EncodeStage::~EncodeStage() {
    abandon();
}

bool EncodeStage::encode(OutputStreamState& out, FramePtr frame) {
    Job job;
    job.out = &out;
    job.frame = std::move(frame);
    return submit(std::move(job));
}

bool EncodeStage::write(PacketPtr packet) {
    Job job;
    job.packet = std::move(packet);
    return submit(std::move(job));
}

bool EncodeStage::submit(Job job) {
    if (failed_) return false;
    if (!threaded_) {
        run_job(job);
        return !failed_;
    }
    std::unique_lock lock(mutex_);
    const bool picture = is_picture(job.out) && job.frame;
    room_.wait(lock, [&] {
        return failed_ || quit_ ||
               (jobs_.size() < kMaxQueuedJobs && (!picture || queued_pictures_ < kMaxQueuedPictures));
    });
    if (failed_ || quit_) return false;
    if (picture) ++queued_pictures_;
    jobs_.push_back(std::move(job));
    work_ready_.notify_one();
    return true;
}

bool EncodeStage::finish() {
    if (threaded_) {
        std::unique_lock lock(mutex_);
        room_.wait(lock, [&] { return (jobs_.empty() || failed_ || quit_) && !busy_; });
    }
    return !failed_;
}

void EncodeStage::abandon() {
    if (!worker_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
        jobs_.clear();
        queued_pictures_ = 0;
    }
    work_ready_.notify_all();
    room_.notify_all();
    worker_.join();
}

void EncodeStage::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        work_ready_.wait(lock, [&] { return quit_ || !jobs_.empty(); });
        if (quit_) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        if (is_picture(job.out) && job.frame) --queued_pictures_;
        busy_ = true;
        lock.unlock();
        room_.notify_all();
        if (!failed_) run_job(job);
        job = Job{};  // the picture's buffer goes back before the loop may wait for it
        lock.lock();
        busy_ = false;
        if (failed_) jobs_.clear();
        room_.notify_all();
    }
}

void EncodeStage::run_job(Job& job) {
    if (!job.out) {
        if (!mux(job.packet.get())) failed_ = true;
        return;
    }
    if (encode_now(*job.out, job.frame.get())) return;
    // A picture the encoder refuses ends the run; a lost audio frame is only a gap.
    if (job.out->type == AVMEDIA_TYPE_VIDEO) {
        log_error(nullptr, "Video encoding failed\n");
        failed_ = true;
    } else {
        log_error(nullptr, "Audio encoding failed\n");
    }
}

// False when the encoder failed; a write error sets failed_ and is logged here.
bool EncodeStage::encode_now(OutputStreamState& out, AVFrame* frame) {
    AVCodecContext* enc = out.enc;
    int ret = avcodec_send_frame(enc, frame);
    if (ret < 0 && ret != AVERROR_EOF) return false;
    AVPacket* pkt = encoded_.get();
    while (true) {
        ret = avcodec_receive_packet(enc, pkt);
        if (ret == AVERROR(EAGAIN) || ret == AVERROR_EOF) break;
        if (ret < 0) return false;
        if (out.pass_log && enc->stats_out) std::fputs(enc->stats_out, out.pass_log);
        if (pkt->duration == 0 && out.type == AVMEDIA_TYPE_VIDEO) pkt->duration = 1;
        av_packet_rescale_ts(pkt, enc->time_base, out.stream->time_base);
        pkt->stream_index = out.index;
        const int64_t end = (pkt->pts != AV_NOPTS_VALUE ? pkt->pts : pkt->dts) + pkt->duration;
        if (end > out.mux_end) out.mux_end = end;
        const bool written = mux(pkt);
        av_packet_unref(pkt);
        if (!written) {
            failed_ = true;
            return true;  // already said why
        }
    }
    return true;
}

bool EncodeStage::mux(AVPacket* packet) {
    handed_bytes_ += packet->size;  // the muxer takes the packet's data
    const int ret = av_interleaved_write_frame(output_, packet);
    if (ret < 0) {
        log_write_error(ret);
        return false;
    }
    ++packets_written_;
    const int64_t in_file = output_->pb ? avio_tell(output_->pb) : 0;
    bytes_written_ = std::max(in_file, header_bytes_ + handed_bytes_);
    return true;
}

}  // namespace engine
