// The output's cover picture: a JPEG at most kCoverMaxWidth pixels wide, written as an
// attached picture (MP4 "covr", MP3 APIC). The source's own cover art is used when it
// has one; a video output of a source without it gets the source's picture at 10 % of
// the kept part, so that the player shows something better than a blank.
#include <algorithm>
#include <cstring>

extern "C" {
#include <libavutil/imgutils.h>
}

#include "av_ptr.h"
#include "engine_state.h"
#include "picture_graph.h"

using engine::state;

namespace {

constexpr int kCoverMaxWidth = 600;

// Decodes one still picture (the source's own cover art).
engine::FramePtr decode_still(const std::vector<uint8_t>& data, AVCodecID codec_id) {
    const AVCodec* codec = avcodec_find_decoder(codec_id);
    if (!codec || data.empty()) return nullptr;
    engine::CodecPtr dec(avcodec_alloc_context3(codec));
    if (!dec || avcodec_open2(dec.get(), codec, nullptr) < 0) return nullptr;
    engine::PacketPtr pkt(av_packet_alloc());
    if (!pkt || av_new_packet(pkt.get(), static_cast<int>(data.size())) < 0) return nullptr;
    std::memcpy(pkt->data, data.data(), data.size());
    pkt->flags |= AV_PKT_FLAG_KEY;
    engine::FramePtr frame(av_frame_alloc());
    if (!frame || avcodec_send_packet(dec.get(), pkt.get()) < 0) return nullptr;
    avcodec_send_packet(dec.get(), nullptr);
    if (avcodec_receive_frame(dec.get(), frame.get()) < 0) return nullptr;
    return frame;
}

// The picture as the viewer is shown it: upright, and SDR for an HDR stream.
engine::FramePtr shown_picture(engine::FramePtr picture, const AVStream* stream) {
    const std::string shown = engine::shown_picture_filters(stream);
    if (shown.empty()) return picture;
    engine::FramePtr filtered = engine::filter_picture(picture.get(), shown, AV_PIX_FMT_NONE);
    const AVRational sar = picture->sample_aspect_ratio;
    if (filtered && engine::orientation_of(stream).quarter_turn && sar.num > 0 && sar.den > 0)
        filtered->sample_aspect_ratio = AVRational{sar.den, sar.num};
    return filtered ? std::move(filtered) : std::move(picture);
}

// The picture of the input's main video stream at its seek target plus offset_us.
engine::FramePtr grab_picture(const engine::InputFile& input, int64_t offset_us) {
    AVDictionary* options = nullptr;
    av_dict_copy(&options, input.open_options, 0);
    AVFormatContext* raw = nullptr;
    const int opened = avformat_open_input(&raw, input.path.c_str(), input.format, &options);
    av_dict_free(&options);
    if (opened < 0) return nullptr;
    engine::InputContextPtr ic(raw);
    if (avformat_find_stream_info(ic.get(), nullptr) < 0) return nullptr;
    int index = -1;
    for (unsigned i = 0; i < ic->nb_streams && index < 0; ++i) {
        const AVStream* st = ic->streams[i];
        if (st->codecpar->codec_type == AVMEDIA_TYPE_VIDEO && !(st->disposition & AV_DISPOSITION_ATTACHED_PIC))
            index = static_cast<int>(i);
    }
    if (index < 0) return nullptr;
    AVStream* stream = ic->streams[index];
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!codec) return nullptr;
    engine::CodecPtr dec(avcodec_alloc_context3(codec));
    if (!dec || avcodec_parameters_to_context(dec.get(), stream->codecpar) < 0) return nullptr;
    dec->pkt_timebase = stream->time_base;
    if (avcodec_open2(dec.get(), codec, nullptr) < 0) return nullptr;

    const int64_t target_us = (input.seek ? input.seek_target_us : 0) + offset_us;
    const int64_t target = av_rescale_q(target_us, AV_TIME_BASE_Q, stream->time_base);
    if (target_us > 0) av_seek_frame(ic.get(), index, target, AVSEEK_FLAG_BACKWARD);

    engine::PacketPtr pkt(av_packet_alloc());
    engine::FramePtr frame(av_frame_alloc());
    engine::FramePtr last;
    if (!pkt || !frame) return nullptr;
    // Decoding stops at the first picture at or after the target; a source that ends
    // before it gives its last picture. Bounded, so that a broken file cannot hold the run.
    for (int packets = 0; packets < 2000; ++packets) {
        const int read = av_read_frame(ic.get(), pkt.get());
        if (read >= 0 && pkt->stream_index != index) {
            av_packet_unref(pkt.get());
            continue;
        }
        avcodec_send_packet(dec.get(), read >= 0 ? pkt.get() : nullptr);
        av_packet_unref(pkt.get());
        while (avcodec_receive_frame(dec.get(), frame.get()) >= 0) {
            const int64_t pts = frame->best_effort_timestamp;
            last.reset(av_frame_clone(frame.get()));
            av_frame_unref(frame.get());
            if (pts == AV_NOPTS_VALUE || pts >= target) return shown_picture(std::move(last), stream);
        }
        if (read < 0) break;
    }
    return last ? shown_picture(std::move(last), stream) : nullptr;
}

// Encodes the picture as a baseline JPEG no wider than kCoverMaxWidth, keeping its
// display shape (the pixels of the result are square).
engine::PacketPtr encode_jpeg(const AVFrame* picture, AVRational sar) {
    if (picture->width <= 0 || picture->height <= 0) return nullptr;
    const double shape = (sar.num > 0 && sar.den > 0 ? av_q2d(sar) : 1.0) * picture->width / picture->height;
    int width = std::min(kCoverMaxWidth, static_cast<int>(picture->height * shape + 0.5));
    width = std::max(2, width & ~1);
    const int height = std::max(2, static_cast<int>(width / shape + 0.5) & ~1);

    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MJPEG);
    if (!codec) return nullptr;
    engine::CodecPtr enc(avcodec_alloc_context3(codec));
    if (!enc) return nullptr;
    enc->width = width;
    enc->height = height;
    enc->pix_fmt = AV_PIX_FMT_YUVJ420P;
    enc->color_range = AVCOL_RANGE_JPEG;
    enc->time_base = AVRational{1, 25};
    enc->flags |= AV_CODEC_FLAG_QSCALE;
    enc->global_quality = FF_QP2LAMBDA * 3;
    if (avcodec_open2(enc.get(), codec, nullptr) < 0) return nullptr;

    engine::FramePtr scaled(av_frame_alloc());
    if (!scaled) return nullptr;
    scaled->width = width;
    scaled->height = height;
    scaled->format = AV_PIX_FMT_YUVJ420P;
    if (av_frame_get_buffer(scaled.get(), 0) < 0) return nullptr;
    engine::ScalerPtr scaler(sws_getContext(picture->width, picture->height,
                                            static_cast<AVPixelFormat>(picture->format), width, height,
                                            AV_PIX_FMT_YUVJ420P, SWS_BICUBIC, nullptr, nullptr, nullptr));
    if (!scaler) return nullptr;
    sws_scale(scaler.get(), picture->data, picture->linesize, 0, picture->height, scaled->data, scaled->linesize);
    scaled->pts = 0;

    engine::PacketPtr pkt(av_packet_alloc());
    if (!pkt || avcodec_send_frame(enc.get(), scaled.get()) < 0 || avcodec_receive_packet(enc.get(), pkt.get()) < 0)
        return nullptr;
    return pkt;
}

bool is_jpeg_within_width(const std::vector<uint8_t>& data, AVCodecID codec_id, const AVFrame* decoded) {
    return codec_id == AV_CODEC_ID_MJPEG && !data.empty() && decoded->width <= kCoverMaxWidth;
}

}  // namespace

namespace engine {

// Adds the cover picture's stream to the output (before its header) and returns the
// one packet to write after the header; null when the output gets no cover. A source
// whose picture cannot be had costs the output its cover, never the run.
AVPacket* add_cover_stream(AVFormatContext* oc, bool video_output) {
    auto& s = state();
    if (!s.cover || s.input_count == 0 || !oc) return nullptr;
    const char* name = oc->oformat->name;
    if (std::strcmp(name, "mp4") && std::strcmp(name, "ipod") && std::strcmp(name, "mov") && std::strcmp(name, "mp3"))
        return nullptr;
    const InputFile& input = s.inputs[0];

    PacketPtr pkt;
    int width = 0, height = 0;
    if (!input.cover.empty()) {
        FramePtr still = decode_still(input.cover, input.cover_codec);
        if (still && is_jpeg_within_width(input.cover, input.cover_codec, still.get())) {
            pkt.reset(av_packet_alloc());
            if (pkt && av_new_packet(pkt.get(), static_cast<int>(input.cover.size())) == 0) {
                std::memcpy(pkt->data, input.cover.data(), input.cover.size());
                width = still->width;
                height = still->height;
            } else {
                pkt.reset();
            }
        } else if (still) {
            pkt = encode_jpeg(still.get(), still->sample_aspect_ratio);
        }
    }
    if (!pkt && video_output) {
        int64_t kept_us = input.duration_limit_us;
        if (kept_us <= 0 && input.duration_us != AV_NOPTS_VALUE)
            kept_us = input.duration_us - (input.seek ? input.seek_target_us : 0);
        FramePtr picture = grab_picture(input, std::max<int64_t>(0, kept_us / 10));
        if (picture) pkt = encode_jpeg(picture.get(), picture->sample_aspect_ratio);
    }
    if (!pkt) return nullptr;
    if (!width) {
        // The encoder's own picture: its size is what encode_jpeg chose.
        FramePtr check = decode_still(std::vector<uint8_t>(pkt->data, pkt->data + pkt->size), AV_CODEC_ID_MJPEG);
        if (!check) return nullptr;
        width = check->width;
        height = check->height;
    }

    AVStream* stream = avformat_new_stream(oc, nullptr);
    if (!stream) return nullptr;
    stream->codecpar->codec_type = AVMEDIA_TYPE_VIDEO;
    stream->codecpar->codec_id = AV_CODEC_ID_MJPEG;
    stream->codecpar->width = width;
    stream->codecpar->height = height;
    stream->disposition = AV_DISPOSITION_ATTACHED_PIC;
    // The ID3 picture type players show as the album's cover (the MP3 muxer's default is "Other").
    av_dict_set(&stream->metadata, "comment", "Cover (front)", 0);
    stream->time_base = AVRational{1, 90000};
    pkt->stream_index = stream->index;
    pkt->flags |= AV_PKT_FLAG_KEY;
    pkt->pts = pkt->dts = 0;
    pkt->duration = 0;
    return pkt.release();
}

}  // namespace engine
