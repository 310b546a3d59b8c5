/*
 * Planar float sound passes through a small libavfilter graph (buffer source, limiter, format
 * conversion, buffer sink) and ends up in the caller's audio FIFO. A successful open must come
 * first; push then copies each block into the graph, and finish flushes what the lookahead still
 * holds. Both collect through drain. The running totals in_ and out_ count samples per channel:
 * in_ also stamps the input, and their difference is what held() reports.
 */
#include "downmix_limiter.h"

#include <cstdio>
#include <cstring>
#include <string>

extern "C" {
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
#include <libavutil/frame.h>
#include <libavutil/opt.h>
}

#include "av_ptr.h"
#include "engine_state.h"

namespace engine {

// Can be called again to start over. The graph owns both filter contexts, so source_ and sink_ are
// nulled whenever it goes; a null source_ makes push fail and finish do nothing.
bool DownmixLimiter::open(const AVChannelLayout& layout, int rate, AVSampleFormat out_format) {
    graph_.reset(avfilter_graph_alloc());
    source_ = sink_ = nullptr;
    in_ = out_ = 0;
    finished_ = false;
    av_channel_layout_uninit(&layout_);
    av_channel_layout_copy(&layout_, &layout);
    rate_ = rate;
    if (!graph_) return false;
    graph_->nb_threads = 1;

    char layout_name[128] = "";
    av_channel_layout_describe(&layout, layout_name, sizeof layout_name);
    char args[256];
    // With a time base of 1/rate a timestamp is a sample count, so in_ serves directly as pts:
    // after two blocks of 1024 the third starts at 2048.
    std::snprintf(args, sizeof args, "sample_rate=%d:sample_fmt=%s:channel_layout=%s:time_base=1/%d", rate,
                  av_get_sample_fmt_name(kInputFormat), layout_name, rate);
    // No auto level: the gain stays 1 wherever the sum is below the ceiling. The delay
    // of the lookahead is taken out, so the sound stays in step with the pictures.
    char chain[256];
    std::snprintf(chain, sizeof chain,
                  "alimiter=limit=%.3f:level=0:latency=1:attack=5:release=50,aformat=sample_fmts=%s", kCeiling,
                  av_get_sample_fmt_name(out_format));
    int ret =
        avfilter_graph_create_filter(&source_, avfilter_get_by_name("abuffer"), "in", args, nullptr, graph_.get());
    if (ret >= 0)
        ret = avfilter_graph_create_filter(&sink_, avfilter_get_by_name("abuffersink"), "out", nullptr, nullptr,
                                           graph_.get());
    if (ret >= 0) {
        // The lists are named from outside the chain: the source's open output feeds the chain's
        // input, and the chain's output feeds the sink.
        AVFilterInOut* outputs = avfilter_inout_alloc();
        AVFilterInOut* inputs = avfilter_inout_alloc();
        if (outputs && inputs) {
            outputs->name = av_strdup("in");
            outputs->filter_ctx = source_;
            inputs->name = av_strdup("out");
            inputs->filter_ctx = sink_;
            ret = avfilter_graph_parse_ptr(graph_.get(), chain, &inputs, &outputs, nullptr);
        } else {
            ret = AVERROR(ENOMEM);
        }
        avfilter_inout_free(&inputs);
        avfilter_inout_free(&outputs);
    }
    if (ret >= 0) ret = avfilter_graph_config(graph_.get(), nullptr);
    if (ret < 0) {
        char reason[AV_ERROR_MAX_STRING_SIZE];
        av_strerror(ret, reason, sizeof reason);
        log_error(nullptr, "Cannot set up the sound limiter \"%s\": %s\n", chain, reason);
        graph_.reset();
        source_ = sink_ = nullptr;
        return false;
    }
    return true;
}

int DownmixLimiter::push(uint8_t* const* data, int samples, AVAudioFifo* fifo) {
    if (!source_ || finished_) return AVERROR(EINVAL);
    if (samples <= 0) return 0;
    FramePtr frame(av_frame_alloc());
    if (!frame) return AVERROR(ENOMEM);
    frame->nb_samples = samples;
    frame->format = kInputFormat;
    frame->sample_rate = rate_;
    av_channel_layout_copy(&frame->ch_layout, &layout_);
    frame->pts = in_;
    int ret = av_frame_get_buffer(frame.get(), 0);
    if (ret < 0) return ret;
    // Bytes of one plane, as each channel has its own: 1024 float samples make 4096.
    const int bytes = samples * av_get_bytes_per_sample(kInputFormat);
    for (int c = 0; c < layout_.nb_channels; ++c) std::memcpy(frame->extended_data[c], data[c], bytes);
    ret = av_buffersrc_add_frame(source_, frame.get());
    if (ret < 0) return ret;
    // Counted only once the graph has accepted the block, so a refused one shifts no later
    // timestamp.
    in_ += samples;
    return drain(fifo);
}

int DownmixLimiter::finish(AVAudioFifo* fifo) {
    if (!source_ || finished_) return 0;
    finished_ = true;
    // A null frame marks the end of the stream and makes the limiter release its tail.
    const int ret = av_buffersrc_add_frame(source_, nullptr);
    if (ret < 0) return ret;
    return drain(fifo);
}

int DownmixLimiter::drain(AVAudioFifo* fifo) {
    FramePtr frame(av_frame_alloc());
    if (!frame) return AVERROR(ENOMEM);
    while (true) {
        const int ret = av_buffersink_get_frame(sink_, frame.get());
        // Needing more input and having reached the end are both normal ways to stop.
        if (ret == AVERROR(EAGAIN) || ret == AVERROR_EOF) return 0;
        if (ret < 0) return ret;
        const int n = frame->nb_samples;
        // The FIFO must have been created with open's out_format and the same channel count.
        const int written = av_audio_fifo_write(fifo, reinterpret_cast<void**>(frame->extended_data), n);
        av_frame_unref(frame.get());
        if (written < n) return AVERROR(ENOMEM);
        out_ += n;
    }
}

}  // namespace engine
