// Video path: each source's pictures through its filters (deinterlace, crop, scale and
// colour, tone-map, turn upright, letterbox), frame-rate sync and the preview picture.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

extern "C" {
#include <libavutil/mastering_display_metadata.h>
#include <libavutil/opt.h>
#include <libavutil/pixdesc.h>
}

#include "film_cadence.h"
#include "transcode.h"

namespace engine {

Letterbox compute_letterbox(int out_w, int out_h, int src_w, int display_h) {
    Letterbox box;
    if (out_w <= 0 || out_h <= 0 || src_w <= 0 || display_h <= 0) return box;
    const float rw = static_cast<float>(src_w) / static_cast<float>(out_w);
    const float rh = static_cast<float>(display_h) / static_cast<float>(out_h);
    const float r = rw >= rh ? rw : rh;
    const int scaled_w = static_cast<int>(static_cast<float>(src_w) / r);
    const int scaled_h = static_cast<int>(static_cast<float>(display_h) / r);
    const int p = (out_h - scaled_h) / 2;
    box.top = p < 0 ? 0 : p;
    box.bottom = p;
    if (box.top % 2) {
        box.top -= 1;
        box.bottom = p + 1;
    }
    if (box.bottom < 0) box.bottom = 0;
    const int q = (out_w - scaled_w) / 2;
    if (q < 0) {
        box.left = box.right = 0;
    } else if (q % 2) {
        box.left = q - 1;
        box.right = q + 1;
    } else {
        box.left = box.right = q;
    }
    return box;
}

namespace {

bool is_yuv(AVPixelFormat fmt) {
    const AVPixFmtDescriptor* desc = av_pix_fmt_desc_get(fmt);
    return desc && !(desc->flags & AV_PIX_FMT_FLAG_RGB) && desc->nb_components >= 3;
}

// Full-range YUV: a "yuvj" format, or a plain one whose range says so (phones and
// some cameras write full-range H.264 as yuv420p).
bool is_full_range(AVPixelFormat fmt, AVColorRange range) {
    return is_yuv(fmt) && (is_full_range_format(fmt) || range == AVCOL_RANGE_JPEG);
}

bool is_full_range_output(const AVCodecContext* enc) {
    return enc->color_range == AVCOL_RANGE_JPEG || is_full_range_format(enc->pix_fmt);
}

// The usual line between standard and high definition.
bool is_hd(int width, int height) {
    return width >= 1280 || height >= 720;
}

bool is_interlaced(AVFieldOrder order) {
    return order == AV_FIELD_TT || order == AV_FIELD_BB || order == AV_FIELD_TB || order == AV_FIELD_BT;
}

// A colour matrix as the colormatrix filter names it; null for one it cannot convert.
const char* matrix_family(AVColorSpace matrix) {
    switch (matrix) {
        case AVCOL_SPC_BT709:
            return "bt709";
        case AVCOL_SPC_BT470BG:
        case AVCOL_SPC_SMPTE170M:
            return "bt601";
        case AVCOL_SPC_SMPTE240M:
            return "smpte240m";
        case AVCOL_SPC_FCC:
            return "fcc";
        case AVCOL_SPC_BT2020_NCL:
        case AVCOL_SPC_BT2020_CL:
            return "bt2020";
        default:
            return nullptr;
    }
}

// What the source's pictures are in: what the stream declares, or the usual guess by
// its size (BT.601 for standard definition, BT.709 for HD; BT.2020 for HDR).
void read_source_colour(OutputRecord& rec, const AVCodecParameters* par) {
    const bool hd = is_hd(par->width, par->height);
    const bool pal = par->height == 576 || par->height == 288;
    rec.source_transfer = par->color_trc;
    const bool hdr = is_hdr(rec.source_transfer);
    rec.source_matrix = par->color_space;
    if (!matrix_family(rec.source_matrix))
        rec.source_matrix = hdr ? AVCOL_SPC_BT2020_NCL : hd ? AVCOL_SPC_BT709 : AVCOL_SPC_SMPTE170M;
    rec.source_primaries = par->color_primaries;
    if (rec.source_primaries == AVCOL_PRI_UNSPECIFIED || rec.source_primaries == AVCOL_PRI_RESERVED ||
        rec.source_primaries == AVCOL_PRI_RESERVED0)
        rec.source_primaries = hdr   ? AVCOL_PRI_BT2020
                               : hd  ? AVCOL_PRI_BT709
                               : pal ? AVCOL_PRI_BT470BG
                                     : AVCOL_PRI_SMPTE170M;
    if (rec.source_transfer == AVCOL_TRC_UNSPECIFIED || rec.source_transfer == AVCOL_TRC_RESERVED ||
        rec.source_transfer == AVCOL_TRC_RESERVED0)
        rec.source_transfer = hd ? AVCOL_TRC_BT709 : AVCOL_TRC_SMPTE170M;
}

// 10-bit 4:2:0 pictures, where the encoder writes them: what an HDR source is kept in.
bool encoder_writes_10_bit(const AVCodecContext* enc) {
    if (!enc->codec || !enc->codec->pix_fmts) return false;
    for (const AVPixelFormat* p = enc->codec->pix_fmts; *p != AV_PIX_FMT_NONE; ++p)
        if (*p == AV_PIX_FMT_YUV420P10) return true;
    return false;
}

// Whether the output keeps the source's HDR instead of tone-mapping it.
bool keeps_hdr(const AVCodecContext* enc, const OutputRecord& rec) {
    return state().settings.keep_hdr && is_hdr(rec.source_transfer) && encoder_writes_10_bit(enc);
}

// x265 takes the mastering display and light level as its own parameters; they are
// added to those the job set, in the units x265 reads (0.00002 for the chromaticities,
// 0.0001 cd/m2 for the luminances).
void pass_hdr_metadata(AVCodecContext* enc, const AVStream* source, AVStream* out) {
    std::string params;
    size_t size = 0;
    if (const auto* display = reinterpret_cast<const AVMasteringDisplayMetadata*>(
            av_stream_get_side_data(source, AV_PKT_DATA_MASTERING_DISPLAY_METADATA, &size));
        display && display->has_primaries && display->has_luminance) {
        const auto chroma = [](AVRational r) { return static_cast<long>(std::lround(av_q2d(r) * 50000)); };
        const auto light = [](AVRational r) { return static_cast<long>(std::lround(av_q2d(r) * 10000)); };
        char text[256];
        // x265 orders them green, blue, red; the side data red, green, blue.
        std::snprintf(text, sizeof text, "master-display=G(%ld,%ld)B(%ld,%ld)R(%ld,%ld)WP(%ld,%ld)L(%ld,%ld)",
                      chroma(display->display_primaries[1][0]), chroma(display->display_primaries[1][1]),
                      chroma(display->display_primaries[2][0]), chroma(display->display_primaries[2][1]),
                      chroma(display->display_primaries[0][0]), chroma(display->display_primaries[0][1]),
                      chroma(display->white_point[0]), chroma(display->white_point[1]), light(display->max_luminance),
                      light(display->min_luminance));
        params += text;
        if (uint8_t* copy = av_stream_new_side_data(out, AV_PKT_DATA_MASTERING_DISPLAY_METADATA, size))
            std::memcpy(copy, display, size);
    }
    if (const auto* light = reinterpret_cast<const AVContentLightMetadata*>(
            av_stream_get_side_data(source, AV_PKT_DATA_CONTENT_LIGHT_LEVEL, &size))) {
        params += (params.empty() ? "" : ":") + std::string("max-cll=") + std::to_string(light->MaxCLL) + "," +
                  std::to_string(light->MaxFALL);
        if (uint8_t* copy = av_stream_new_side_data(out, AV_PKT_DATA_CONTENT_LIGHT_LEVEL, size))
            std::memcpy(copy, light, size);
    }
    if (params.empty() || !enc->priv_data || !av_opt_find(enc->priv_data, "x265-params", nullptr, 0, 0)) return;
    uint8_t* set = nullptr;
    if (av_opt_get(enc->priv_data, "x265-params", 0, &set) >= 0 && set && *set)
        params = reinterpret_cast<const char*>(set) + (":" + params);
    av_free(set);
    av_opt_set(enc->priv_data, "x265-params", ("hdr10=1:" + params).c_str(), 0);
}

// The colour the output declares in its stream and container, which its pictures are
// converted to: the matrix of its size (BT.601 for standard definition, BT.709 for HD),
// the source's primaries and transfer (BT.709 once an HDR source is tone-mapped), and
// TV range unless a full-range picture format was asked for.
void declare_output_colour(AVCodecContext* enc, const OutputRecord* rec) {
    if (rec && keeps_hdr(enc, *rec)) {
        enc->colorspace = AVCOL_SPC_BT2020_NCL;
        enc->color_primaries = AVCOL_PRI_BT2020;
        enc->color_trc = rec->source_transfer;
        enc->color_range = AVCOL_RANGE_MPEG;
        return;
    }
    const bool hd = is_hd(enc->width, enc->height);
    enc->colorspace = hd ? AVCOL_SPC_BT709 : AVCOL_SPC_SMPTE170M;
    if (!rec || is_hdr(rec->source_transfer)) {
        enc->color_primaries = rec || hd ? AVCOL_PRI_BT709 : AVCOL_PRI_SMPTE170M;
        enc->color_trc = rec || hd ? AVCOL_TRC_BT709 : AVCOL_TRC_SMPTE170M;
    } else {
        enc->color_primaries = rec->source_primaries;
        enc->color_trc = rec->source_transfer;
    }
    enc->color_range = is_full_range_format(enc->pix_fmt) ? AVCOL_RANGE_JPEG : AVCOL_RANGE_MPEG;
}

// The pad colour is kept as Y, Cb, Cr; the pad filter takes it as RGB and converts it
// back with the BT.601 TV-range matrix.
std::string pad_colour_text(const int yuv[3]) {
    const double y = 1.164 * (yuv[0] - 16), u = yuv[1] - 128, v = yuv[2] - 128;
    const auto channel = [](double c) { return std::clamp(static_cast<int>(std::lround(c)), 0, 255); };
    char text[16];
    std::snprintf(text, sizeof text, "0x%02X%02X%02X", channel(y + 1.596 * v), channel(y - 0.392 * u - 0.813 * v),
                  channel(y + 2.017 * u));
    return text;
}

std::string scaler_flag_names() {
    std::string names = "bicubic";
    uint8_t* text = nullptr;
    if (state().scaler_defaults && av_opt_get(state().scaler_defaults, "sws_flags", 0, &text) >= 0 && text && *text)
        names = reinterpret_cast<const char*>(text);
    av_free(text);
    return names;
}

// The filters one source's pictures need on their way to the encoder, in this order:
// deinterlace (fields belong together only in the stored picture), crop, scale with the
// range and colour conversions (or tone-map an HDR source, in linear light at the output
// size), turn upright (after scaling, so the turn moves the small picture), letterbox.
// Empty when the decoded pictures can go to the encoder as they are.
std::string picture_chain(const OutputRecord& rec, const PictureShape& in, bool in_full, const AVCodecContext* enc) {
    std::vector<std::string> steps;
    char step[512];
    if (rec.inverse_telecine)
        steps.push_back(inverse_telecine_filters());
    else if (rec.deinterlace)
        steps.emplace_back("bwdif=mode=send_frame:parity=auto:deint=interlaced");
    // Text drawn on the source's own picture, before any crop, scale or letterbox: it
    // lands inside the picture, at the size the film shows it.
    const InputFile& input = state().inputs[rec.file];
    if (input.burn_subtitle >= 0 && !is_bitmap_stream(input.streams->streams[input.burn_subtitle])) {
        const std::string burn = burn_text_filters(input, input.burn_subtitle);
        if (!burn.empty()) steps.push_back(burn);
    }
    const int cropped_w = in.width - rec.crop_left - rec.crop_right;
    const int cropped_h = in.height - rec.crop_top - rec.crop_bottom;
    if (rec.crop) {
        std::snprintf(step, sizeof step, "crop=w=%d:h=%d:x=%d:y=%d", cropped_w, cropped_h, rec.crop_left, rec.crop_top);
        steps.emplace_back(step);
    }
    const int inner_w = enc->width - rec.pad_left - rec.pad_right;
    const int inner_h = enc->height - rec.pad_top - rec.pad_bottom;
    const int scaled_w = rec.orientation.quarter_turn ? inner_h : inner_w;
    const int scaled_h = rec.orientation.quarter_turn ? inner_w : inner_h;
    const bool out_full = is_full_range_output(enc);
    if (is_hdr(rec.source_transfer) && !is_hdr(enc->color_trc)) {
        steps.push_back(tone_map_filters(rec.source_transfer, rec.source_primaries, rec.source_matrix, in_full,
                                         scaled_w, scaled_h, enc->colorspace, out_full, enc->pix_fmt));
    } else {
        const bool yuv = is_yuv(in.format);
        const char* from = matrix_family(rec.source_matrix);
        const char* to = matrix_family(enc->colorspace);
        if (scaled_w != cropped_w || scaled_h != cropped_h || in.format != enc->pix_fmt || in_full != out_full ||
            !yuv) {
            // The ranges are given outright, so that swscale converts every sample value
            // (16..235 luma, 16..240 chroma) instead of merely relabelling the picture.
            std::snprintf(step, sizeof step, "scale=w=%d:h=%d:flags=%s:in_range=%s:out_range=%s", scaled_w, scaled_h,
                          scaler_flag_names().c_str(), in_full ? "full" : "limited", out_full ? "full" : "limited");
            steps.emplace_back(step);
            // From RGB the scaler itself applies the output's matrix.
            if (!yuv && to) steps.back() += std::string(":out_color_matrix=") + to;
        }
        // YUV to YUV, swscale does not convert matrices; this filter does, at the output size.
        if (yuv && from && to && std::strcmp(from, to) != 0)
            steps.emplace_back(std::string("colormatrix=") + from + ":" + to);
    }
    if (!rec.orientation.filters.empty()) steps.push_back(rec.orientation.filters);
    if (rec.pad) {
        std::snprintf(step, sizeof step, "pad=w=%d:h=%d:x=%d:y=%d:color=%s", enc->width, enc->height, rec.pad_left,
                      rec.pad_top, pad_colour_text(state().settings.pad_color).c_str());
        steps.emplace_back(step);
    }
    std::string chain;
    for (const auto& s : steps) chain += (chain.empty() ? "" : ",") + s;
    return chain;
}

// (Re)plans the filters for pictures of `shape` and range `full`: a graph when they
// need any, none when they go as they are.
bool plan_pictures(OutputRecord& rec, const PictureShape& shape, bool full) {
    const AVCodecContext* enc = rec.out->enc;
    rec.graph_shape = shape;
    rec.graph_full_range = full;
    const std::string chain = picture_chain(rec, shape, full, enc);
    if (chain.empty()) {
        rec.graph.reset();
        return true;
    }
    av_log(nullptr, AV_LOG_VERBOSE, "picture filters: %s\n", chain.c_str());
    auto graph = std::make_unique<PictureGraph>();
    // Slices on several threads pay off for work on the source's full pictures (a
    // deinterlacer, a tone-map); for a scale and pad alone the hand-offs cost more than
    // they save, and the decoder and encoder keep the processors busy anyway.
    const bool heavy = rec.deinterlace || is_hdr(rec.source_transfer);
    if (!graph->build(shape, AV_TIME_BASE_Q, chain, enc->pix_fmt, heavy ? state().threads : 1, rec.source_rate))
        return false;
    rec.graph = std::move(graph);
    return true;
}

// How many times the frame-rate sync sends a picture of input time pts_us: 0 drops it,
// more repeat it. It may move the stream's sync position, but only when the picture is sent.
int64_t sync_copies(Run& run, OutputRecord& rec, InputStream& ist, int64_t pts_us) {
    auto& s = state();
    const auto& st = s.settings;
    OutputStreamState& out = *rec.out;
    const AVCodecContext* enc = out.enc;

    const double t_in = static_cast<double>(pts_us - s.run_start_time_us) / 1e6;
    const double tb = av_q2d(enc->time_base);
    const double d = t_in / tb - static_cast<double>(out.sync_opts - out.resume);
    int64_t copies = 1;
    const int method = st.video_sync;
    // Each picture goes out once at least; repeats and jumps stop at the input's end.
    const int64_t limit_units = fill_limit(run, out);
    const auto jump_to = [&](int64_t target) { return std::min(target, std::max(out.sync_opts, limit_units)); };
    if (method > 0 || (method < 0 && tb > 0.001)) {
        if (d < -1.1) {
            copies = 0;
        } else if (method == 2 || (method < 0 && (run.oc->oformat->flags & AVFMT_VARIABLE_FPS))) {
            if (d <= -0.6)
                copies = 0;
            else if (d > 0.6)
                out.sync_opts = jump_to(out.resume + std::llrint(t_in / tb));
        } else if (d > 1.1) {
            copies = std::llrint(d);
            if (!plausible_jump(s.inputs[ist.file], t_in, d * tb)) {
                if (!ist.jump_reported)
                    log_error(nullptr, "%s: the pictures' timestamps jump %.0f s ahead; the jump is ignored\n",
                              s.inputs[ist.file].path.c_str(), d * tb);
                ist.jump_reported = true;
                copies = 1;
            }
            copies = std::clamp<int64_t>(limit_units - out.sync_opts, 1, copies);
        }
    } else {
        out.sync_opts = jump_to(out.resume + std::llrint(t_in / tb));
    }
    const int64_t limit = st.max_frames[AVMEDIA_TYPE_VIDEO];
    if (limit != INT64_MAX) copies = std::min(copies, limit - out.frames);
    return copies;
}

// Sends one finished picture (its time pts_us, input time) to the encoder as often as
// the frame-rate sync says.
int send_picture(Run& run, OutputRecord& rec, InputStream& ist, const AVFrame* current, int64_t pts_us) {
    auto& s = state();
    const auto& st = s.settings;
    OutputStreamState& out = *rec.out;
    AVCodecContext* enc = out.enc;
    const int64_t copies = sync_copies(run, rec, ist, pts_us);
    for (int64_t i = 0; i < copies && !(i > 0 && s.stop); ++i) {
        FramePtr frame(av_frame_clone(current));
        if (!frame) return -2;
        frame->pts = out.sync_opts;
        frame->pict_type = AV_PICTURE_TYPE_NONE;
        frame->quality = st.same_quality ? current->quality : enc->global_quality;
        frame->sample_aspect_ratio = enc->sample_aspect_ratio;
        frame->color_range = enc->color_range;
        frame->color_primaries = enc->color_primaries;
        frame->color_trc = enc->color_trc;
        frame->colorspace = enc->colorspace;
        if (encode_and_write(run, out, std::move(frame)) < 0) return -2;
        ++out.sync_opts;
        ++out.frames;
    }
    return 0;
}

// Everything the graph has finished goes to the encoder.
int drain_graph(Run& run, OutputRecord& rec, InputStream& ist) {
    FramePtr filtered(av_frame_alloc());
    if (!filtered) return -2;
    if (!rec.scaled) rec.scaled.reset(av_frame_alloc());
    for (;;) {
        const int got = rec.graph->pull(filtered.get());
        if (got == AVERROR(EAGAIN) || got == AVERROR_EOF) return 0;
        if (got < 0) {
            log_error(nullptr, "Cannot convert the pictures of %s\n", state().inputs[ist.file].path.c_str());
            return -2;
        }
        const int64_t pts_us = av_rescale_q(filtered->pts, rec.graph->output_time_base(), AV_TIME_BASE_Q);
        if (rec.scaled) {
            av_frame_unref(rec.scaled.get());
            av_frame_ref(rec.scaled.get(), filtered.get());
        }
        if (++run.scaled_count >= 6) run.preview_scaled = true;
        const int sent = send_picture(run, rec, ist, filtered.get(), pts_us);
        av_frame_unref(filtered.get());
        if (sent < 0) return sent;
    }
}

int flush_graph(Run& run, OutputRecord& rec, InputStream& ist) {
    if (!rec.graph) return 0;
    rec.graph->push(nullptr);  // a graph already ended refuses it, and has nothing more
    return drain_graph(run, rec, ist);
}

}  // namespace

bool setup_video_record(OutputRecord& rec, InputStream* ist) {
    auto& s = state();
    const auto& st = s.settings;
    AVCodecContext* enc = rec.out->enc;
    if (!enc) return true;
    rec.graph.reset();
    if (!ist) {
        if (rec.file == 0 && !rec.out->encoder_open) declare_output_colour(enc, nullptr);
        return true;
    }
    const AVCodecParameters* par = ist->stream->codecpar;
    if (par->format == AV_PIX_FMT_NONE) {
        log_error(nullptr, "Video pixel format is unknown, stream cannot be decoded\n");
        return false;
    }
    rec.orientation = orientation_of(ist->stream);
    rec.deinterlace = is_interlaced(par->field_order);
    rec.source_rate = ist->stream->r_frame_rate;
    // Film is made whole again where the output is to be film: the jobs give an NTSC
    // source that shows the pulldown cadence the film rate (see shows_film_cadence), and
    // a user who asks for 23.976 from 29.97 interlaced video gets every fifth frame
    // dropped either way, better the repeated one. Any other output rate keeps all
    // fields' motion through the deinterlacer. (Soft pulldown needs nothing: its
    // pictures are whole, and their times are the film's.)
    rec.inverse_telecine = is_ntsc_interlaced(ist->stream) && enc->time_base.num > 0 &&
                           std::fabs(av_q2d(av_inv_q(enc->time_base)) - av_q2d(kFilmRate)) < 0.01;
    read_source_colour(rec, par);
    if (rec.file == 0 && !rec.out->encoder_open) {
        if (keeps_hdr(enc, rec)) {
            enc->pix_fmt = AV_PIX_FMT_YUV420P10;
            pass_hdr_metadata(enc, ist->stream, rec.out->stream);
        }
        declare_output_colour(enc, &rec);
    }

    const int src_w = par->width;
    const int src_h = par->height;
    AVRational sar = ist->stream->sample_aspect_ratio.num ? ist->stream->sample_aspect_ratio : par->sample_aspect_ratio;
    // The letterbox is made for the picture as it is shown: turned a quarter, its width is
    // the stored height, and a non-square pixel is as tall as it was wide.
    const int shown_w = rec.orientation.quarter_turn ? src_h : src_w;
    const int shown_h = rec.orientation.quarter_turn ? src_w : src_h;
    const AVRational shown_sar = rec.orientation.quarter_turn ? AVRational{sar.den, sar.num} : sar;
    int display_h = shown_h;
    if (shown_sar.num > 0 && shown_sar.den > 0) {
        int dar_num = 0, dar_den = 0;
        av_reduce(&dar_num, &dar_den, static_cast<int64_t>(shown_sar.num) * shown_w,
                  static_cast<int64_t>(shown_sar.den) * shown_h, 1048576);
        if (dar_num > 0) display_h = static_cast<int>(static_cast<int64_t>(shown_w) * dar_den / dar_num);
    }
    rec.crop_top = st.crop_top;
    rec.crop_bottom = st.crop_bottom;
    rec.crop_left = st.crop_left;
    rec.crop_right = st.crop_right;
    rec.first_crop_top = rec.crop_top;
    rec.first_crop_bottom = rec.crop_bottom;
    rec.first_crop_left = rec.crop_left;
    rec.first_crop_right = rec.crop_right;
    rec.first_w = src_w;
    rec.first_h = src_h;
    rec.pad_top = rec.pad_bottom = rec.pad_left = rec.pad_right = 0;
    if (s.keep_aspect == 1) {
        const Letterbox box = compute_letterbox(enc->width, enc->height, shown_w, display_h);
        rec.pad_top = box.top;
        rec.pad_bottom = box.bottom;
        rec.pad_left = box.left;
        rec.pad_right = box.right;
        av_log(nullptr, AV_LOG_DEBUG, "src widthxheight:%d, %d  tgt widthxheight:%d, %d\n", shown_w, display_h,
               enc->width, enc->height);
        av_log(nullptr, AV_LOG_DEBUG, "pad:%d, %d, %d, %d\n", rec.pad_top, rec.pad_bottom, rec.pad_left, rec.pad_right);
        av_log(nullptr, AV_LOG_DEBUG, "band:%d, %d, %d, %d\n", rec.crop_top, rec.crop_bottom, rec.crop_left,
               rec.crop_right);
    }
    rec.crop = rec.crop_top || rec.crop_bottom || rec.crop_left || rec.crop_right;
    rec.pad = rec.pad_top || rec.pad_bottom || rec.pad_left || rec.pad_right;
    const auto src_fmt = static_cast<AVPixelFormat>(par->format);
    const PictureShape shape{src_w, src_h, src_fmt, sar};
    if (!plan_pictures(rec, shape, is_full_range(src_fmt, par->color_range))) {
        log_error(nullptr, "Cannot get resampling context\n");
        return false;
    }
    return true;
}

int write_video(Run& run, OutputRecord& rec, InputStream& ist, AVFrame* picture) {
    burn_bitmap_cue(run, ist, picture);
    const auto fmt = static_cast<AVPixelFormat>(picture->format);
    const bool full = is_full_range(fmt, picture->color_range);
    const bool resized = picture->width != rec.graph_shape.width || picture->height != rec.graph_shape.height;
    // Only the pictures tell some streams' range, interlacing or true size and format:
    // the filters are planned again from the first picture that differs, after what the
    // old ones still hold has gone out.
    const bool newly_interlaced = picture->interlaced_frame && !rec.deinterlace;
    if (resized || fmt != rec.graph_shape.format || full != rec.graph_full_range || newly_interlaced) {
        if (flush_graph(run, rec, ist) < 0) return -2;
        if (newly_interlaced) rec.deinterlace = true;
        // The picture changed size mid-stream: keep the crop in proportion, even.
        if (resized && rec.first_w > 0 && rec.first_h > 0) {
            rec.crop_top = (rec.first_crop_top * picture->height / rec.first_h) & ~1;
            rec.crop_bottom = (rec.first_crop_bottom * picture->height / rec.first_h) & ~1;
            rec.crop_left = (rec.first_crop_left * picture->width / rec.first_w) & ~1;
            rec.crop_right = (rec.first_crop_right * picture->width / rec.first_w) & ~1;
        }
        PictureShape shape = rec.graph_shape;
        shape.width = picture->width;
        shape.height = picture->height;
        shape.format = fmt;
        // Pictures the output's encoder cannot take must not reach it: the run ends,
        // with libavfilter's reason logged.
        if (!plan_pictures(rec, shape, full)) return -2;
    }
    if (!rec.graph) return send_picture(run, rec, ist, picture, ist.pts_us);
    // A picture the sync drops is not filtered either, unless a deinterlacer needs it as
    // the neighbour of the next one (it also holds one back, so the sync cannot tell yet).
    if (!rec.deinterlace && sync_copies(run, rec, ist, ist.pts_us) <= 0) return 0;

    const int64_t decoded_pts = picture->pts;
    picture->pts = ist.pts_us;  // the graph keeps input time, in microseconds
    const int pushed = rec.graph->push(picture);
    picture->pts = decoded_pts;
    if (pushed < 0) {
        log_error(nullptr, "Cannot convert the pictures of %s\n", state().inputs[ist.file].path.c_str());
        return -2;
    }
    return drain_graph(run, rec, ist);
}

int flush_video(Run& run, InputStream& ist) {
    const int src = static_cast<int>(&ist - run.ist.data());
    for (auto& rec : run.records) {
        if (rec.source != src || rec.out->copy || rec.out->type != AVMEDIA_TYPE_VIDEO) continue;
        if (flush_graph(run, rec, ist) < 0) return -2;
    }
    return 0;
}

void maybe_preview(Run& run, InputStream& ist, AVFrame* decoded) {
    auto& s = state();
    PreviewImage* target = s.preview_target.load();
    if (!target || !target->data || target->width <= 0 || target->height <= 0 || s.preview_ready.load() == 1) return;
    const int64_t now = now_us();
    if (s.last_preview_us == 0) {
        s.last_preview_us = now;
        return;
    }
    if (now - s.last_preview_us < 500000) return;
    s.last_preview_us = now;

    const int src = static_cast<int>(&ist - run.ist.data());
    const AVFrame* picture = decoded;
    if (run.preview_scaled)
        for (auto& rec : run.records)
            if (rec.source == src && rec.scaled && rec.scaled->data[0]) {
                picture = rec.scaled.get();
                break;
            }
    // One scaler for the run, remade only when the picture's size or format changes;
    // it writes straight into the target's rows.
    run.preview_scaler.reset(sws_getCachedContext(
        run.preview_scaler.release(), picture->width, picture->height, static_cast<AVPixelFormat>(picture->format),
        target->width, target->height, AV_PIX_FMT_RGB24, SWS_BICUBIC, nullptr, nullptr, nullptr));
    if (!run.preview_scaler) return;
    uint8_t* rows[4] = {target->data, nullptr, nullptr, nullptr};
    const int stride[4] = {target->width * 3, 0, 0, 0};
    sws_scale(run.preview_scaler.get(), picture->data, picture->linesize, 0, picture->height, rows, stride);
    s.preview_ready = 1;
}

namespace {

// Bits of an MPEG-4 Visual header, most significant first.
class HeaderBits {
public:
    explicit HeaderBits(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool read(int count, unsigned* value) {
        *value = 0;
        for (int i = 0; i < count; ++i, ++at_) {
            if (at_ / 8 >= size_) return false;
            *value = (*value << 1) | ((data_[at_ / 8] >> (7 - at_ % 8)) & 1);
        }
        return true;
    }
    size_t at() const { return at_; }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

void put_bits(std::vector<uint8_t>& out, size_t& at, int count, unsigned value) {
    for (int i = count - 1; i >= 0; --i, ++at) {
        if (at / 8 >= out.size()) out.push_back(0);
        if ((value >> i) & 1) out[at / 8] |= static_cast<uint8_t>(0x80 >> (at % 8));
    }
}

}  // namespace

void declare_colour_in_headers(AVStream* stream) {
    AVCodecParameters* par = stream->codecpar;
    // libx264 writes the colour into its stream itself; FFmpeg's MPEG-4 Part 2 encoder
    // leaves the visual object's "video signal type" out, so it is added here.
    if (par->codec_id != AV_CODEC_ID_MPEG4 || !par->extradata || par->extradata_size < 6 ||
        par->color_primaries == AVCOL_PRI_UNSPECIFIED)
        return;
    const uint8_t* data = par->extradata;
    const size_t size = static_cast<size_t>(par->extradata_size);
    size_t object = 0;
    while (object + 4 <= size &&
           !(data[object] == 0 && data[object + 1] == 0 && data[object + 2] == 1 && data[object + 3] == 0xB5))
        ++object;
    if (object + 4 > size) return;
    const size_t body = object + 4;
    HeaderBits bits(data + body, size - body);
    unsigned identified = 0, value = 0, type = 0, signal = 0;
    if (!bits.read(1, &identified) || (identified && !bits.read(7, &value)) || !bits.read(4, &type) || type != 1)
        return;
    const size_t signal_at = bits.at();
    if (!bits.read(1, &signal) || signal) return;
    size_t next = body + (bits.at() + 7) / 8;  // the stuffing ends the object at a byte
    while (next + 3 <= size && !(data[next] == 0 && data[next + 1] == 0 && data[next + 2] == 1)) ++next;
    if (next + 3 > size) return;

    std::vector<uint8_t> object_bits(data + body, data + body + (signal_at + 7) / 8);
    if (signal_at % 8) object_bits.back() &= static_cast<uint8_t>(0xFF << (8 - signal_at % 8));
    size_t at = signal_at;
    put_bits(object_bits, at, 1, 1);                                             // video_signal_type
    put_bits(object_bits, at, 3, 5);                                             // video_format: unspecified
    put_bits(object_bits, at, 1, par->color_range == AVCOL_RANGE_JPEG ? 1 : 0);  // video_range
    put_bits(object_bits, at, 1, 1);                                             // colour_description
    put_bits(object_bits, at, 8, static_cast<unsigned>(par->color_primaries));
    put_bits(object_bits, at, 8, static_cast<unsigned>(par->color_trc));
    put_bits(object_bits, at, 8, static_cast<unsigned>(par->color_space));
    put_bits(object_bits, at, 1, 0);  // next_start_code(): a zero, then ones to the byte
    while (at % 8) put_bits(object_bits, at, 1, 1);

    std::vector<uint8_t> headers(data, data + body);
    headers.insert(headers.end(), object_bits.begin(), object_bits.end());
    headers.insert(headers.end(), data + next, data + size);
    auto* grown = static_cast<uint8_t*>(av_mallocz(headers.size() + AV_INPUT_BUFFER_PADDING_SIZE));
    if (!grown) return;
    std::memcpy(grown, headers.data(), headers.size());
    av_free(par->extradata);
    par->extradata = grown;
    par->extradata_size = static_cast<int>(headers.size());
}

}  // namespace engine
