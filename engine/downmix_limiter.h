// A lookahead limiter (libavfilter's alimiter) for sound mixed down to fewer channels.
//
// Centre and surrounds join the fronts at their usual weights without the sum being
// divided, so a film keeps its loudness in stereo; the limiter holds the few peaks
// where the sum would pass full scale just under it, instead of the whole film being
// made quieter to leave room for them.
#pragma once

#include <cstdint>
#include <memory>

extern "C" {
#include <libavfilter/avfilter.h>
#include <libavutil/audio_fifo.h>
#include <libavutil/channel_layout.h>
#include <libavutil/samplefmt.h>
}

namespace engine {

class DownmixLimiter {
public:
    DownmixLimiter() = default;
    DownmixLimiter(const DownmixLimiter&) = delete;
    DownmixLimiter& operator=(const DownmixLimiter&) = delete;
    ~DownmixLimiter() { av_channel_layout_uninit(&layout_); }

    // The peak the limiter lets through: 2 dB under full scale. The AAC encoder's
    // overshoot on dense sound (up to about 0.7 dB) then stays more than 1 dB below it.
    static constexpr double kCeiling = 0.794;
    // Samples come in as `kInputFormat` in `layout` at `rate`, go out as `out_format`.
    static constexpr AVSampleFormat kInputFormat = AV_SAMPLE_FMT_FLTP;

    bool open(const AVChannelLayout& layout, int rate, AVSampleFormat out_format);
    // Hands `samples` samples (planes of kInputFormat) to the limiter and moves what
    // it gives into `fifo`. Negative: a libavfilter error.
    int push(uint8_t* const* data, int samples, AVAudioFifo* fifo);
    // The end of the sound: what the limiter holds goes into `fifo`.
    int finish(AVAudioFifo* fifo);
    // Samples handed in that have not come out yet (the lookahead).
    int64_t held() const { return in_ - out_; }

private:
    int drain(AVAudioFifo* fifo);

    struct GraphDeleter {
        void operator()(AVFilterGraph* g) const { avfilter_graph_free(&g); }
    };
    std::unique_ptr<AVFilterGraph, GraphDeleter> graph_;
    AVFilterContext* source_ = nullptr;
    AVFilterContext* sink_ = nullptr;
    AVChannelLayout layout_{};
    int rate_ = 0;
    int64_t in_ = 0, out_ = 0;
    bool finished_ = false;
};

}  // namespace engine
