#include "film_cadence.h"

#include <cmath>
#include <cstring>

extern "C" {
#include <libavutil/dict.h>
}

#include "av_ptr.h"
#include "picture_graph.h"

namespace engine {

namespace {

// About two seconds of NTSC video; the first frames of a file often are a still title.
constexpr int kLookedAtFrames = 60;
// Fewer frames than this (a very short source) say nothing about a cadence.
constexpr int kFewestFrames = 20;

bool near(AVRational a, AVRational b) {
    return a.num > 0 && a.den > 0 && std::abs(av_q2d(a) - av_q2d(b)) < 0.01;
}

}  // namespace

bool is_ntsc_interlaced(const AVStream* stream) {
    if (!stream || stream->codecpar->codec_type != AVMEDIA_TYPE_VIDEO) return false;
    const AVFieldOrder order = stream->codecpar->field_order;
    const bool interlaced =
        order == AV_FIELD_TT || order == AV_FIELD_BB || order == AV_FIELD_TB || order == AV_FIELD_BT;
    return interlaced && near(stream->r_frame_rate, AVRational{30000, 1001});
}

bool may_carry_film(const AVStream* stream) {
    if (is_ntsc_interlaced(stream)) return true;
    if (!stream || stream->codecpar->codec_id != AV_CODEC_ID_MPEG2VIDEO) return false;
    const AVFieldOrder order = stream->codecpar->field_order;
    return (order == AV_FIELD_PROGRESSIVE || order == AV_FIELD_UNKNOWN) &&
           near(stream->r_frame_rate, AVRational{60000, 1001});
}

bool shows_film_cadence(const char* path, int stream_index) {
    AVFormatContext* raw = nullptr;
    if (!path || avformat_open_input(&raw, path, nullptr, nullptr) < 0) return false;
    InputContextPtr ic(raw);
    if (avformat_find_stream_info(ic.get(), nullptr) < 0 || stream_index < 0 ||
        stream_index >= static_cast<int>(ic->nb_streams))
        return false;
    const AVStream* stream = ic->streams[stream_index];
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    CodecPtr decoder(codec ? avcodec_alloc_context3(codec) : nullptr);
    if (!decoder || avcodec_parameters_to_context(decoder.get(), stream->codecpar) < 0) return false;
    decoder->pkt_timebase = stream->time_base;
    if (avcodec_open2(decoder.get(), codec, nullptr) < 0) return false;
    for (unsigned i = 0; i < ic->nb_streams; ++i)
        if (static_cast<int>(i) != stream_index) ic->streams[i]->discard = AVDISCARD_ALL;

    PictureGraph graph;
    bool graph_built = false;
    int looked_at = 0, repeated = 0, flagged = 0;
    PacketPtr packet(av_packet_alloc());
    FramePtr frame(av_frame_alloc());
    FramePtr checked(av_frame_alloc());
    if (!packet || !frame || !checked) return false;
    const auto count = [&]() {
        while (graph.pull(checked.get()) >= 0) {
            const AVDictionaryEntry* verdict =
                av_dict_get(checked->metadata, "lavfi.idet.repeated.current_frame", nullptr, 0);
            ++looked_at;
            if (verdict && std::strcmp(verdict->value, "neither") != 0) ++repeated;
            av_frame_unref(checked.get());
        }
    };
    bool ended = false;
    while (looked_at < kLookedAtFrames && !ended) {
        if (av_read_frame(ic.get(), packet.get()) < 0) {
            ended = true;
            avcodec_send_packet(decoder.get(), nullptr);
        } else if (packet->stream_index == stream_index) {
            avcodec_send_packet(decoder.get(), packet.get());
        }
        av_packet_unref(packet.get());
        while (avcodec_receive_frame(decoder.get(), frame.get()) >= 0) {
            if (frame->repeat_pict > 0) ++flagged;
            if (!graph_built) {
                const PictureShape shape{frame->width, frame->height, static_cast<AVPixelFormat>(frame->format),
                                         frame->sample_aspect_ratio};
                if (!graph.build(shape, stream->time_base, "idet", AV_PIX_FMT_NONE, 1)) return false;
                graph_built = true;
            }
            graph.push(frame.get());
            av_frame_unref(frame.get());
            count();
        }
    }
    return looked_at >= kFewestFrames && (repeated * 4 >= looked_at || flagged * 4 >= looked_at);
}

std::string inverse_telecine_filters() {
    return "fieldmatch=order=auto,bwdif=mode=send_frame:parity=auto:deint=interlaced,decimate";
}

}  // namespace engine
