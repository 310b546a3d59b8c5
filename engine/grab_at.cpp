// engine_grab_frame_at: the picture on screen at a time of the probe's source, for
// the trim dialog, whose Set Start and Set End take the time of the picture shown.
//
// The picture at a time is found by seeking to the key frame before it and decoding
// on until the picture whose display covers the time. With key frames ten seconds
// apart that is up to 250 pictures; a step of one second, the dialog's usual move,
// would pay it again each time. So the decoder stays open between grabs (the cursor):
// a grab later than the last one, with no key frame between them that a seek could
// start from, decodes on from where the last one stopped. Pictures that are neither
// asked for nor referred to by others are skipped on the way, and the pictures of the
// whole seconds passed are kept, scaled, so that a step back costs no decoding.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

extern "C" {
#include <libavutil/time.h>
}

#include "engine_state.h"
#include "picture_graph.h"
#include "picture_grab.h"

using engine::log_error;
using engine::state;

namespace {

constexpr int64_t kSecondUs = 1000000;
// Kept pictures: 32 of the dialog's 480 x 360 RGB24 pictures are 16 MB.
constexpr std::size_t kMaxKeptPictures = 32;
// Without an index that says where key frames are, a grab this much later than the
// last decoded picture still decodes on rather than seeking back.
constexpr int64_t kDecodeOnWithoutIndexUs = 3 * kSecondUs;

// A decoded picture and the part of the source's time (microseconds from its start)
// it is on screen for: [start_us, end_us).
struct Picture {
    engine::FramePtr frame;
    int64_t start_us = 0;
    int64_t end_us = 0;
};

struct KeptPicture {
    int64_t position_us = 0;
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;
};

struct GrabCursor {
    int stream = -1;
    engine::CodecPtr decoder;
    engine::PacketPtr packet;
    engine::ScalerPtr scaler;
    engine::FramePtr rgb;       // the picture's size
    std::string shown_filters;  // what turns the stream's pictures upright and SDR
    Picture shown;              // the last picture answered
    Picture pending;            // decoded already, later than the last time asked for
    bool draining = false;      // the file ended; the decoder gives out what it holds
    std::vector<KeptPicture> kept;
};

GrabCursor& cursor() {
    return engine::instance_part<GrabCursor>();
}

int64_t start_offset_us(const AVFormatContext* ic) {
    return ic->start_time != AV_NOPTS_VALUE ? ic->start_time : 0;
}

int64_t position_of(const AVFormatContext* ic, const AVStream* stream, int64_t timestamp) {
    return av_rescale_q(timestamp, stream->time_base, AV_TIME_BASE_Q) - start_offset_us(ic);
}

// One picture's time on screen when the packet does not say it: one frame at the
// stream's rate.
int64_t nominal_frame_us(const AVStream* stream) {
    const AVRational rate = stream->avg_frame_rate.num > 0 ? stream->avg_frame_rate : stream->r_frame_rate;
    return rate.num > 0 && rate.den > 0 ? av_rescale(kSecondUs, rate.den, rate.num) : 0;
}

// Whether [start_us, end_us) holds the start of a whole second.
bool holds_whole_second(int64_t start_us, int64_t end_us) {
    const int64_t first = start_us <= 0 ? 0 : (start_us + kSecondUs - 1) / kSecondUs * kSecondUs;
    return first < end_us;
}

// A packet whose picture nothing needs: shown and over before the time asked for,
// holding no whole second to keep. Other pictures may still refer to it, so only
// unreferenced pictures are skipped (the decoder knows which they are).
bool picture_needless(const AVFormatContext* ic, const AVStream* stream, const AVPacket* packet, int64_t position_us) {
    if (packet->pts == AV_NOPTS_VALUE || packet->duration <= 0) return false;
    const int64_t start = position_of(ic, stream, packet->pts);
    const int64_t end = position_of(ic, stream, packet->pts + packet->duration);
    return end <= position_us && !holds_whole_second(start, end);
}

enum class Decoded { Picture, End, Failed };

// The decoder's next picture in display order, reading the stream's packets as needed.
Decoded next_picture(GrabCursor& c, AVFormatContext* ic, int64_t position_us, Picture* out) {
    const AVStream* stream = ic->streams[c.stream];
    engine::FramePtr frame(av_frame_alloc());
    if (!frame) return Decoded::Failed;
    for (;;) {
        const int received = avcodec_receive_frame(c.decoder.get(), frame.get());
        if (received == 0) break;
        if (received == AVERROR_EOF || (received == AVERROR(EAGAIN) && c.draining)) return Decoded::End;
        if (received != AVERROR(EAGAIN)) {
            log_error(nullptr, "Decode error.\n");
            return Decoded::Failed;
        }
        const int read = av_read_frame(ic, c.packet.get());
        if (read == AVERROR(EAGAIN)) {  // the context is non-blocking
            av_usleep(10000);
            continue;
        }
        if (read < 0) {
            // Pictures a threaded or reordering decoder still holds come out only when drained.
            c.draining = true;
            avcodec_send_packet(c.decoder.get(), nullptr);
            continue;
        }
        if (c.packet->stream_index != c.stream) {
            av_packet_unref(c.packet.get());
            continue;
        }
        c.decoder->skip_frame =
            picture_needless(ic, stream, c.packet.get(), position_us) ? AVDISCARD_NONREF : AVDISCARD_DEFAULT;
        const int sent = avcodec_send_packet(c.decoder.get(), c.packet.get());
        av_packet_unref(c.packet.get());
        if (sent < 0) {
            log_error(nullptr, "Decode error.\n");
            return Decoded::Failed;
        }
    }
    const int64_t timestamp = frame->best_effort_timestamp;
    // A picture without a time follows the one before it.
    out->start_us = timestamp != AV_NOPTS_VALUE ? position_of(ic, stream, timestamp)
                    : c.shown.frame             ? c.shown.end_us
                                                : position_us;
    const int64_t duration = frame->pkt_duration > 0
                                 ? av_rescale_q(frame->pkt_duration, stream->time_base, AV_TIME_BASE_Q)
                                 : nominal_frame_us(stream);
    out->end_us = out->start_us + std::max<int64_t>(duration, 0);
    out->frame = std::move(frame);
    return Decoded::Picture;
}

bool scale_into(GrabCursor& c, const AVFrame* frame, PreviewImage* picture) {
    if (!c.rgb || c.rgb->width != picture->width || c.rgb->height != picture->height) {
        c.rgb.reset(av_frame_alloc());
        if (!c.rgb) return false;
        c.rgb->width = picture->width;
        c.rgb->height = picture->height;
        c.rgb->format = AV_PIX_FMT_RGB24;
        if (av_frame_get_buffer(c.rgb.get(), 0) < 0) {
            c.rgb.reset();
            log_error(nullptr, "Alloc frame error.\n");
            return false;
        }
    }
    return engine::copy_picture(frame, c.scaler, c.rgb.get(), picture, c.shown_filters);
}

const KeptPicture* find_kept(const GrabCursor& c, int64_t position_us, const PreviewImage* picture) {
    for (const KeptPicture& kept : c.kept)
        if (kept.position_us == position_us && kept.width == picture->width && kept.height == picture->height)
            return &kept;
    return nullptr;
}

// A new kept picture at position_us, its buffer sized for the picture; null when that
// one is kept already. The one farthest from near_us goes when there are too many.
KeptPicture* new_kept(GrabCursor& c, int64_t position_us, int64_t near_us, const PreviewImage* picture) {
    if (find_kept(c, position_us, picture)) return nullptr;
    if (c.kept.size() >= kMaxKeptPictures) {
        const auto distance = [near_us](const KeptPicture& k) {
            return k.position_us > near_us ? k.position_us - near_us : near_us - k.position_us;
        };
        c.kept.erase(std::max_element(c.kept.begin(), c.kept.end(), [&](const KeptPicture& a, const KeptPicture& b) {
            return distance(a) < distance(b);
        }));
    }
    KeptPicture& kept = c.kept.emplace_back();
    kept.position_us = position_us;
    kept.width = picture->width;
    kept.height = picture->height;
    kept.rgb.resize(static_cast<std::size_t>(picture->width) * picture->height * 3);
    return &kept;
}

// The whole seconds a passed picture is on screen at, before the time asked for.
void keep_whole_seconds(GrabCursor& c, const Picture& passed, int64_t position_us, const PreviewImage* picture) {
    int64_t second = passed.start_us <= 0 ? 0 : (passed.start_us + kSecondUs - 1) / kSecondUs * kSecondUs;
    for (std::size_t n = 0; second < passed.end_us && second < position_us && n < kMaxKeptPictures;
         second += kSecondUs, ++n) {
        KeptPicture* kept = new_kept(c, second, position_us, picture);
        if (!kept) continue;
        PreviewImage target{kept->rgb.data(), picture->width, picture->height};
        if (!scale_into(c, passed.frame.get(), &target)) c.kept.pop_back();
    }
}

// Whether the picture at position_us is reached sooner by decoding on than by seeking.
bool decode_on(const GrabCursor& c, const AVFormatContext* ic, int64_t position_us) {
    if (!c.decoder || !c.shown.frame || position_us < c.shown.start_us) return false;
    const int64_t reached_us = c.pending.frame ? c.pending.start_us : c.shown.start_us;
    if (position_us <= reached_us || c.draining) return true;
    AVStream* stream = ic->streams[c.stream];
    const int64_t target = av_rescale_q(position_us + start_offset_us(ic), AV_TIME_BASE_Q, stream->time_base);
    const AVIndexEntry* key = avformat_index_get_entry_from_timestamp(stream, target, AVSEEK_FLAG_BACKWARD);
    if (!key) return position_us - reached_us <= kDecodeOnWithoutIndexUs;
    return position_of(ic, stream, key->timestamp) <= reached_us;
}

// Decodes on to the picture on screen at position_us and leaves it in c.shown.
// 1 found; 4 the first picture after a seek is no key frame, or decoding failed; 0 none.
int decode_to(GrabCursor& c, AVFormatContext* ic, int64_t position_us, bool after_seek, const PreviewImage* picture) {
    for (;;) {
        Picture next;
        if (c.pending.frame) {
            next = std::move(c.pending);
            c.pending = Picture{};
        } else {
            const Decoded decoded = next_picture(c, ic, position_us, &next);
            if (decoded == Decoded::Failed) return 4;
            // Past the last picture the last one stays on screen.
            if (decoded == Decoded::End) return c.shown.frame ? 1 : 0;
        }
        if (after_seek) {
            after_seek = false;
            if (!next.frame->key_frame) return 4;
        }
        if (next.start_us > position_us && c.shown.frame) {
            c.pending = std::move(next);
            return 1;
        }
        // The picture on screen at the time, or the first one when the time is before it.
        const bool answer = next.end_us > position_us || next.start_us >= position_us;
        if (!answer) keep_whole_seconds(c, next, position_us, picture);
        c.shown = std::move(next);
        if (answer) return 1;
    }
}

}  // namespace

void engine::reset_grab_cursor() {
    cursor() = GrabCursor{};
}

int engine_grab_frame_at(const char* time_text, PreviewImage* picture, int64_t* position_us) {
    int64_t position = 0;
    AVFormatContext* ic = engine::grab_source(time_text, picture, &position);
    if (!ic) return 0;
    if (!picture->data || picture->width <= 0 || picture->height <= 0) {
        log_error(nullptr, "Alloc frame error.\n");
        return 0;
    }
    GrabCursor& c = cursor();
    if (const KeptPicture* kept = find_kept(c, position, picture)) {
        std::memcpy(picture->data, kept->rgb.data(), kept->rgb.size());
        if (position_us) *position_us = position;
        return 1;
    }
    if (!c.decoder) {
        engine::CodecPtr decoder;
        int index = -1;
        // Every processor the decoder may use: the dialog waits for the picture.
        if (const int opened = engine::open_video_decoder(ic, &index, decoder, 0); opened != 1) return opened;
        c = GrabCursor{};
        c.decoder = std::move(decoder);
        c.stream = index;
        c.shown_filters = engine::shown_picture_filters(ic->streams[index]);
        c.packet.reset(av_packet_alloc());
        if (!c.packet) {
            engine::reset_grab_cursor();
            return 0;
        }
    }

    const bool seek = !decode_on(c, ic, position);
    if (seek) {
        AVStream* stream = ic->streams[c.stream];
        const int64_t target = av_rescale_q(position + start_offset_us(ic), AV_TIME_BASE_Q, stream->time_base);
        if (av_seek_frame(ic, c.stream, target, AVSEEK_FLAG_BACKWARD) < 0) {
            log_error(nullptr, "Could not seek to position %0.3f\n", position / 1e6);
            c.shown = Picture{};
            c.pending = Picture{};
            return 0;
        }
        avcodec_flush_buffers(c.decoder.get());
        c.shown = Picture{};
        c.pending = Picture{};
        c.draining = false;
    }
    const int found = decode_to(c, ic, position, seek, picture);
    if (found != 1) {
        // Where the decoder stands is not known any more: the next grab seeks.
        c.shown = Picture{};
        c.pending = Picture{};
        if (found == 4 && position_us) *position_us = position;
        return found;
    }
    if (!scale_into(c, c.shown.frame.get(), picture)) return 0;
    if (KeptPicture* kept = new_kept(c, position, position, picture))
        std::memcpy(kept->rgb.data(), picture->data, kept->rgb.size());
    if (position_us) *position_us = position;
    return 1;
}
