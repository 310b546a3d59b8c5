#include "picture_graph.h"

#include <cmath>
#include <cstdio>

extern "C" {
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
#include <libavutil/display.h>
#include <libavutil/opt.h>
}

#include "engine_state.h"

namespace engine {

Orientation orientation_of(const int32_t* m) {
    Orientation o;
    if (!m) return o;
    // libavutil gives the counter-clockwise angle; the turn to apply is clockwise.
    const double angle = av_display_rotation_get(m);
    if (std::isnan(angle)) return o;
    double turn = -std::round(angle);
    turn -= 360 * std::floor(turn / 360 + 0.9 / 360);
    // A mirrored matrix shows as a flipped axis (a negative scale) on top of the turn.
    if (std::fabs(turn - 90) < 1.0) {
        o.filters = m[3] > 0 ? "transpose=cclock_flip" : "transpose=clock";
        o.quarter_turn = true;
    } else if (std::fabs(turn - 270) < 1.0) {
        o.filters = m[3] < 0 ? "transpose=clock_flip" : "transpose=cclock";
        o.quarter_turn = true;
    } else if (std::fabs(turn - 180) < 1.0) {
        if (m[0] < 0) o.filters = "hflip";
        if (m[4] < 0) o.filters += o.filters.empty() ? "vflip" : ",vflip";
    } else if (std::fabs(turn) < 1.0) {
        if (m[4] < 0) o.filters = "vflip";
    }
    // Other angles are not quarter turns; the pictures are left as stored.
    return o;
}

Orientation orientation_of(const AVStream* stream) {
    if (!stream) return {};
    size_t size = 0;
    const uint8_t* data = av_stream_get_side_data(stream, AV_PKT_DATA_DISPLAYMATRIX, &size);
    if (!data || size < 9 * sizeof(int32_t)) return {};
    return orientation_of(reinterpret_cast<const int32_t*>(data));
}

bool PictureGraph::build(const PictureShape& in, AVRational time_base, const std::string& chain,
                         AVPixelFormat out_format, int threads) {
    graph_.reset(avfilter_graph_alloc());
    source_ = sink_ = nullptr;
    in_ = in;
    if (!graph_) {
        log_error(nullptr, "Cannot get resampling context\n");
        return false;
    }
    graph_->nb_threads = threads > 0 ? threads : 1;
    // Scalers the graph adds by itself (a format step) use the engine's scaler flags too.
    char* flags = nullptr;
    if (state().scaler_defaults &&
        av_opt_get(state().scaler_defaults, "sws_flags", 0, reinterpret_cast<uint8_t**>(&flags)) >= 0 && flags) {
        const std::string opts = std::string("flags=") + flags;
        graph_->scale_sws_opts = av_strdup(opts.c_str());
    }
    av_free(flags);

    const AVRational sar = in.sample_aspect.num > 0 && in.sample_aspect.den > 0 ? in.sample_aspect : AVRational{1, 1};
    char args[256];
    std::snprintf(args, sizeof args, "video_size=%dx%d:pix_fmt=%d:time_base=%d/%d:pixel_aspect=%d/%d", in.width,
                  in.height, static_cast<int>(in.format), time_base.num, time_base.den, sar.num, sar.den);
    int ret = avfilter_graph_create_filter(&source_, avfilter_get_by_name("buffer"), "in", args, nullptr, graph_.get());
    if (ret >= 0)
        ret = avfilter_graph_create_filter(&sink_, avfilter_get_by_name("buffersink"), "out", nullptr, nullptr,
                                           graph_.get());
    if (ret >= 0 && out_format != AV_PIX_FMT_NONE) {
        const AVPixelFormat formats[] = {out_format, AV_PIX_FMT_NONE};
        ret = av_opt_set_int_list(sink_, "pix_fmts", formats, AV_PIX_FMT_NONE, AV_OPT_SEARCH_CHILDREN);
    }
    if (ret >= 0) {
        if (chain.empty()) {
            ret = avfilter_link(source_, 0, sink_, 0);
        } else {
            AVFilterInOut* outputs = avfilter_inout_alloc();
            AVFilterInOut* inputs = avfilter_inout_alloc();
            if (outputs && inputs) {
                outputs->name = av_strdup("in");
                outputs->filter_ctx = source_;
                inputs->name = av_strdup("out");
                inputs->filter_ctx = sink_;
                ret = avfilter_graph_parse_ptr(graph_.get(), chain.c_str(), &inputs, &outputs, nullptr);
            } else {
                ret = AVERROR(ENOMEM);
            }
            avfilter_inout_free(&inputs);
            avfilter_inout_free(&outputs);
        }
    }
    if (ret >= 0) ret = avfilter_graph_config(graph_.get(), nullptr);
    if (ret < 0) {
        char reason[AV_ERROR_MAX_STRING_SIZE];
        av_strerror(ret, reason, sizeof reason);
        log_error(nullptr, "Cannot set up the picture filters \"%s\": %s\n", chain.c_str(), reason);
        graph_.reset();
        source_ = sink_ = nullptr;
        return false;
    }
    return true;
}

int PictureGraph::push(AVFrame* picture) {
    if (!source_) return AVERROR(EINVAL);
    return av_buffersrc_add_frame_flags(source_, picture, AV_BUFFERSRC_FLAG_KEEP_REF);
}

int PictureGraph::pull(AVFrame* picture) {
    if (!sink_) return AVERROR_EOF;
    return av_buffersink_get_frame(sink_, picture);
}

AVRational PictureGraph::output_time_base() const {
    return sink_ ? av_buffersink_get_time_base(sink_) : AVRational{1, AV_TIME_BASE};
}

}  // namespace engine
