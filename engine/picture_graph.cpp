#include "picture_graph.h"

#include <cmath>
#include <cstdio>
#include <cstring>

extern "C" {
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
#include <libavutil/display.h>
#include <libavutil/opt.h>
#include <libavutil/pixdesc.h>
}

#include "engine_state.h"

namespace engine {

namespace {

const char* zscale_transfer(AVColorTransferCharacteristic t) {
    return t == AVCOL_TRC_ARIB_STD_B67 ? "arib-std-b67" : "smpte2084";
}
const char* zscale_primaries(AVColorPrimaries p) {
    switch (p) {
        case AVCOL_PRI_BT709:
            return "709";
        case AVCOL_PRI_SMPTE170M:
            return "170m";
        case AVCOL_PRI_BT470BG:
            return "bt470bg";
        case AVCOL_PRI_SMPTE432:
            return "smpte432";
        default:
            return "2020";
    }
}
const char* zscale_matrix(AVColorSpace m) {
    switch (m) {
        case AVCOL_SPC_BT709:
            return "709";
        case AVCOL_SPC_SMPTE170M:
        case AVCOL_SPC_BT470BG:
            return "170m";
        case AVCOL_SPC_BT2020_CL:
            return "2020_cl";
        default:
            return "2020_ncl";
    }
}

}  // namespace

bool is_hdr(AVColorTransferCharacteristic transfer) {
    return transfer == AVCOL_TRC_SMPTE2084 || transfer == AVCOL_TRC_ARIB_STD_B67;
}

std::string tone_map_filters(AVColorTransferCharacteristic in_transfer, AVColorPrimaries in_primaries,
                             AVColorSpace in_matrix, bool in_full, int width, int height, AVColorSpace out_matrix,
                             bool out_full, AVPixelFormat out_format) {
    char size[48] = "";
    if (width > 0 && height > 0) std::snprintf(size, sizeof size, "w=%d:h=%d:filter=bicubic:", width, height);
    const char* format = av_get_pix_fmt_name(out_format);
    char chain[512];
    std::snprintf(chain, sizeof chain,
                  "zscale=%stin=%s:pin=%s:min=%s:rin=%s:t=linear:npl=100,format=gbrpf32le,zscale=p=709,"
                  "tonemap=tonemap=hable:desat=0,zscale=t=709:m=%s:r=%s,format=%s",
                  size, zscale_transfer(in_transfer), zscale_primaries(in_primaries), zscale_matrix(in_matrix),
                  in_full ? "full" : "limited", zscale_matrix(out_matrix), out_full ? "full" : "limited",
                  format ? format : "yuv420p");
    return chain;
}

std::string shown_picture_filters(const AVStream* stream) {
    if (!stream) return {};
    std::string chain = orientation_of(stream).filters;
    const AVCodecParameters* par = stream->codecpar;
    if (is_hdr(par->color_trc)) {
        const AVColorSpace matrix = par->color_space == AVCOL_SPC_UNSPECIFIED ? AVCOL_SPC_BT2020_NCL : par->color_space;
        const std::string tone_map =
            tone_map_filters(par->color_trc, par->color_primaries, matrix, par->color_range == AVCOL_RANGE_JPEG, 0, 0,
                             AVCOL_SPC_BT709, false, AV_PIX_FMT_YUV420P);
        chain = chain.empty() ? tone_map : tone_map + "," + chain;
    }
    return chain;
}

FramePtr filter_picture(const AVFrame* picture, const std::string& chain, AVPixelFormat out_format) {
    PictureGraph graph;
    const PictureShape shape{picture->width, picture->height, static_cast<AVPixelFormat>(picture->format),
                             picture->sample_aspect_ratio};
    FramePtr out(av_frame_alloc());
    if (!out || !graph.build(shape, AV_TIME_BASE_Q, chain, out_format, 1) ||
        graph.push(const_cast<AVFrame*>(picture)) < 0 || graph.push(nullptr) < 0 || graph.pull(out.get()) < 0)
        return nullptr;
    return out;
}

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
                         AVPixelFormat out_format, int threads, AVRational frame_rate) {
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
    if (frame_rate.num > 0 && frame_rate.den > 0) {
        const size_t used = std::strlen(args);
        std::snprintf(args + used, sizeof args - used, ":frame_rate=%d/%d", frame_rate.num, frame_rate.den);
    }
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
