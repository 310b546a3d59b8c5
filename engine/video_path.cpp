// Video path: letterbox, crop, scale, pad, frame-rate sync and the preview picture.
#include <algorithm>
#include <cmath>
#include <cstring>

extern "C" {
#include <libavutil/imgutils.h>
#include <libavutil/pixdesc.h>
}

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

FramePtr alloc_picture(int w, int h, AVPixelFormat fmt) {
    FramePtr f(av_frame_alloc());
    if (!f) return f;
    f->width = w;
    f->height = h;
    f->format = fmt;
    if (w <= 0 || h <= 0 || av_frame_get_buffer(f.get(), 0) < 0) f.reset();
    return f;
}

// Fills a whole planar YUV picture with the pad colour.
void fill_picture(AVFrame* f, const int color[3]) {
    const AVPixFmtDescriptor* desc = av_pix_fmt_desc_get(static_cast<AVPixelFormat>(f->format));
    if (!desc || (desc->flags & AV_PIX_FMT_FLAG_RGB) || desc->comp[0].depth != 8) {
        for (int p = 0; p < 4 && f->data[p]; ++p) std::memset(f->data[p], 0, static_cast<size_t>(f->linesize[p]) * f->height);
        return;
    }
    for (int p = 0; p < 3 && f->data[p]; ++p) {
        const int h = p ? AV_CEIL_RSHIFT(f->height, desc->log2_chroma_h) : f->height;
        const int w = p ? AV_CEIL_RSHIFT(f->width, desc->log2_chroma_w) : f->width;
        for (int y = 0; y < h; ++y) std::memset(f->data[p] + static_cast<ptrdiff_t>(y) * f->linesize[p], color[p], w);
    }
}

// Copies `inner` into `target` at (left, top); both share the pixel format.
void place_picture(AVFrame* target, const AVFrame* inner, int left, int top) {
    const AVPixFmtDescriptor* desc = av_pix_fmt_desc_get(static_cast<AVPixelFormat>(target->format));
    for (int p = 0; p < 4 && inner->data[p] && target->data[p]; ++p) {
        const int sy = p == 1 || p == 2 ? desc->log2_chroma_h : 0;
        const int bytes = av_image_get_linesize(static_cast<AVPixelFormat>(inner->format), inner->width, p);
        const int rows = AV_CEIL_RSHIFT(inner->height, sy);
        const int x_bytes = av_image_get_linesize(static_cast<AVPixelFormat>(target->format), left, p);
        for (int y = 0; y < rows; ++y)
            std::memcpy(target->data[p] + static_cast<ptrdiff_t>((top >> sy) + y) * target->linesize[p] + x_bytes,
                        inner->data[p] + static_cast<ptrdiff_t>(y) * inner->linesize[p], bytes);
    }
}

int scaler_flags() {
    int64_t flags = SWS_BICUBIC;
    if (state().scaler_defaults) av_opt_get_int(state().scaler_defaults, "sws_flags", 0, &flags);
    return static_cast<int>(flags);
}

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

// The ranges are given before the scaler is set up, so that swscale plans a real
// conversion of every sample value (16..235 luma, 16..240 chroma) instead of a copy
// that merely relabels the picture.
SwsContext* new_scaler(int src_w, int src_h, AVPixelFormat src_fmt, bool src_full, int dst_w, int dst_h,
                       AVPixelFormat dst_fmt, bool dst_full) {
    SwsContext* scaler = sws_alloc_context();
    if (!scaler) return nullptr;
    av_opt_set_int(scaler, "srcw", src_w, 0);
    av_opt_set_int(scaler, "srch", src_h, 0);
    av_opt_set_int(scaler, "src_format", src_fmt, 0);
    av_opt_set_int(scaler, "src_range", src_full ? 1 : 0, 0);
    av_opt_set_int(scaler, "dstw", dst_w, 0);
    av_opt_set_int(scaler, "dsth", dst_h, 0);
    av_opt_set_int(scaler, "dst_format", dst_fmt, 0);
    av_opt_set_int(scaler, "dst_range", dst_full ? 1 : 0, 0);
    av_opt_set_int(scaler, "sws_flags", scaler_flags(), 0);
    if (sws_init_context(scaler, nullptr, nullptr) < 0) {
        sws_freeContext(scaler);
        return nullptr;
    }
    return scaler;
}

bool make_scaler(OutputRecord& rec, int src_w, int src_h, AVPixelFormat src_fmt, bool src_full, AVCodecContext* enc) {
    const int dst_w = enc->width - rec.pad_left - rec.pad_right;
    const int dst_h = enc->height - rec.pad_top - rec.pad_bottom;
    rec.scaler.reset(new_scaler(src_w - rec.crop_left - rec.crop_right, src_h - rec.crop_top - rec.crop_bottom, src_fmt,
                                src_full, dst_w, dst_h, enc->pix_fmt, is_full_range_output(enc)));
    rec.scaler_w = src_w;
    rec.scaler_h = src_h;
    rec.scaler_fmt = src_fmt;
    rec.scaler_full_range = src_full;
    return rec.scaler != nullptr;
}

} // namespace

bool setup_video_record(OutputRecord& rec, InputStream* ist) {
    auto& s = state();
    const auto& st = s.settings;
    AVCodecContext* enc = rec.out->enc;
    if (!enc) return true;
    if (!ist) {
        rec.resample = true;
        rec.scaled = alloc_picture(enc->width, enc->height, enc->pix_fmt);
        return true;
    }
    const AVCodecParameters* par = ist->stream->codecpar;
    if (par->format == AV_PIX_FMT_NONE) {
        log_error(nullptr, "Video pixel format is unknown, stream cannot be decoded\n");
        return false;
    }
    const int src_w = par->width;
    const int src_h = par->height;
    int display_h = src_h;
    AVRational sar = ist->stream->sample_aspect_ratio.num ? ist->stream->sample_aspect_ratio : par->sample_aspect_ratio;
    if (sar.num > 0 && sar.den > 0) {
        int dar_num = 0, dar_den = 0;
        av_reduce(&dar_num, &dar_den, static_cast<int64_t>(sar.num) * src_w, static_cast<int64_t>(sar.den) * src_h, 1048576);
        if (dar_num > 0) display_h = static_cast<int>(static_cast<int64_t>(src_w) * dar_den / dar_num);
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
    if (s.keep_aspect == 1) {
        const Letterbox box = compute_letterbox(enc->width, enc->height, src_w, display_h);
        rec.pad_top = box.top;
        rec.pad_bottom = box.bottom;
        rec.pad_left = box.left;
        rec.pad_right = box.right;
        av_log(nullptr, AV_LOG_DEBUG, "src widthxheight:%d, %d  tgt widthxheight:%d, %d\n", src_w, display_h, enc->width,
               enc->height);
        av_log(nullptr, AV_LOG_DEBUG, "pad:%d, %d, %d, %d\n", rec.pad_top, rec.pad_bottom, rec.pad_left, rec.pad_right);
        av_log(nullptr, AV_LOG_DEBUG, "band:%d, %d, %d, %d\n", rec.crop_top, rec.crop_bottom, rec.crop_left,
               rec.crop_right);
    }
    rec.crop = rec.crop_top || rec.crop_bottom || rec.crop_left || rec.crop_right;
    rec.pad = rec.pad_top || rec.pad_bottom || rec.pad_left || rec.pad_right;
    const int inner_w = enc->width - rec.pad_left - rec.pad_right;
    const int inner_h = enc->height - rec.pad_top - rec.pad_bottom;
    // Compared with the inner (unpadded) size, so that a picture that only needs
    // borders is never padded at a size other than its own.
    const auto src_fmt = static_cast<AVPixelFormat>(par->format);
    const bool src_full = is_full_range(src_fmt, par->color_range);
    rec.resample = inner_w != src_w - rec.crop_left - rec.crop_right ||
                   inner_h != src_h - rec.crop_top - rec.crop_bottom || src_fmt != enc->pix_fmt || rec.crop ||
                   src_full != is_full_range_output(enc);
    if (rec.pad) {
        rec.final_pic = alloc_picture(enc->width, enc->height, enc->pix_fmt);
        if (!rec.final_pic) {
            log_error(nullptr, "Cannot allocate temp picture, check pix fmt\n");
            return false;
        }
        fill_picture(rec.final_pic.get(), st.pad_color);
    }
    if (rec.resample) {
        rec.scaled = alloc_picture(inner_w, inner_h, enc->pix_fmt);
        if (!rec.scaled) {
            log_error(nullptr, "Cannot allocate temp picture, check pix fmt\n");
            return false;
        }
        if (!make_scaler(rec, src_w, src_h, src_fmt, src_full, enc)) {
            log_error(nullptr, "Cannot get resampling context\n");
            return false;
        }
    }
    return true;
}

int write_video(Run& run, OutputRecord& rec, InputStream& ist, AVFrame* picture) {
    auto& s = state();
    const auto& st = s.settings;
    OutputStreamState& out = *rec.out;
    AVCodecContext* enc = out.enc;

    const double t_in = static_cast<double>(ist.pts_us - s.run_start_time_us) / 1e6;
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
    if (copies <= 0) return 0;

    AVFrame* current = picture;
    const auto fmt = static_cast<AVPixelFormat>(picture->format);
    const bool src_full = is_full_range(fmt, picture->color_range);
    if (!rec.resample && src_full != is_full_range_output(enc)) {
        // Only the pictures tell the range of some streams: convert from the first such one on.
        rec.scaled = alloc_picture(enc->width - rec.pad_left - rec.pad_right,
                                   enc->height - rec.pad_top - rec.pad_bottom, enc->pix_fmt);
        if (!rec.scaled) return 0;
        rec.resample = true;
        rec.scaler_w = 0;  // makes the scaler below
    }
    if (rec.resample) {
        if (picture->width != rec.scaler_w || picture->height != rec.scaler_h || fmt != rec.scaler_fmt ||
            src_full != rec.scaler_full_range) {
            // The picture changed size mid-stream: keep the crop in proportion, even.
            if (rec.first_w > 0 && rec.first_h > 0) {
                rec.crop_top = (rec.first_crop_top * picture->height / rec.first_h) & ~1;
                rec.crop_bottom = (rec.first_crop_bottom * picture->height / rec.first_h) & ~1;
                rec.crop_left = (rec.first_crop_left * picture->width / rec.first_w) & ~1;
                rec.crop_right = (rec.first_crop_right * picture->width / rec.first_w) & ~1;
            }
            if (!make_scaler(rec, picture->width, picture->height, fmt, src_full, enc)) {
                log_error(nullptr, "Cannot get resampling context\n");
                return 0;
            }
        }
        const AVPixFmtDescriptor* desc = av_pix_fmt_desc_get(fmt);
        const uint8_t* src[4] = {};
        for (int p = 0; p < 4 && picture->data[p]; ++p) {
            const int sy = (p == 1 || p == 2) ? desc->log2_chroma_h : 0;
            const int x_bytes = av_image_get_linesize(fmt, rec.crop_left, p);
            src[p] = picture->data[p] + static_cast<ptrdiff_t>(rec.crop_top >> sy) * picture->linesize[p] +
                     (x_bytes > 0 ? x_bytes : 0);
        }
        if (av_frame_make_writable(rec.scaled.get()) < 0) return 0;
        sws_scale(rec.scaler.get(), src, picture->linesize, 0, picture->height - rec.crop_top - rec.crop_bottom,
                  rec.scaled->data, rec.scaled->linesize);
        current = rec.scaled.get();
        if (++run.scaled_count >= 6) run.preview_scaled = true;
    }
    if (rec.pad) {
        if (av_frame_make_writable(rec.final_pic.get()) < 0) return 0;
        place_picture(rec.final_pic.get(), current, rec.pad_left, rec.pad_top);
        current = rec.final_pic.get();
    }

    for (int64_t i = 0; i < copies && !(i > 0 && s.stop); ++i) {
        FramePtr frame(av_frame_clone(current));
        if (!frame) return -2;
        frame->pts = out.sync_opts;
        frame->pict_type = AV_PICTURE_TYPE_NONE;
        frame->interlaced_frame = picture->interlaced_frame;
        frame->top_field_first = picture->top_field_first;
        frame->quality = st.same_quality ? picture->quality : enc->global_quality;
        frame->sample_aspect_ratio = enc->sample_aspect_ratio;
        frame->color_range = enc->color_range;
        if (encode_and_write(run, out, std::move(frame)) < 0) return -2;
        ++out.sync_opts;
        ++out.frames;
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
            if (rec.source == src && rec.scaled) {
                picture = rec.pad && rec.final_pic ? rec.final_pic.get() : rec.scaled.get();
                break;
            }
    // One scaler for the run, remade only when the picture's size or format changes;
    // it writes straight into the target's rows.
    run.preview_scaler.reset(sws_getCachedContext(run.preview_scaler.release(), picture->width, picture->height,
                                                  static_cast<AVPixelFormat>(picture->format), target->width,
                                                  target->height, AV_PIX_FMT_RGB24, SWS_BICUBIC, nullptr, nullptr,
                                                  nullptr));
    if (!run.preview_scaler) return;
    uint8_t* rows[4] = {target->data, nullptr, nullptr, nullptr};
    const int stride[4] = {target->width * 3, 0, 0, 0};
    sws_scale(run.preview_scaler.get(), picture->data, picture->linesize, 0, picture->height, rows, stride);
    s.preview_ready = 1;
}

} // namespace engine
