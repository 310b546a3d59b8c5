// The "directshow" input format: sources that the FFmpeg decoders cannot handle are
// decoded by the system's media framework (GstFileHandler) and handed to the engine as
// raw pictures at a constant frame rate and PCM sound, like any other input.
//
// The format never reads the file itself (AVFMT_NOFILE) and is never chosen by
// detection: the engine forces it when a source is added with the use-DirectShow flag.
// This file is the only one that touches AVInputFormat's callback members, which
// FFmpeg releases after 5.1 no longer expose.
#include <algorithm>
#include <climits>
#include <cstddef>
#include <memory>
#include <vector>

#include "engine_state.h"
#include "gst_decoder.h"

using engine::log_error;

namespace {

struct StreamRecord {
    int number = 0;  // the handler's stream number
    int index = 0;   // the library stream's number
    engine::DecodedStreamHeader header;
    int64_t read_position = 0;  // next frame (video) or sample (audio)
    int packet_bytes = 0;
    int64_t packet_samples = 1;  // video 1; audio the samples of one video frame
    bool ended = false;          // the decoder ran out in a stream of unknown length
};

struct FormatState {
    engine::GstFileHandler handler;
    std::vector<StreamRecord> streams;
    int stream_count = 0;
    int next_stream = 0;
};

// libavformat allocates this zeroed and frees it; the options of the private class
// live in it, the state behind a pointer that read_header and read_close own.
struct PrivateData {
    const AVClass* av_class;
    int allow_float_audio;
    FormatState* state;
};

const AVOption kOptions[] = {
    {"allow_float_audio",
     "deliver float sound as 32-bit float instead of 16-bit integers",
     offsetof(PrivateData, allow_float_audio),
     AV_OPT_TYPE_BOOL,
     {.i64 = 0},
     0,
     1,
     AV_OPT_FLAG_DECODING_PARAM,
     nullptr},
    {nullptr, nullptr, 0, AV_OPT_TYPE_INT, {.i64 = 0}, 0, 0, 0, nullptr},
};

constexpr uint16_t kWaveFormatPcm = 1;
constexpr uint16_t kWaveFormatFloat = 3;

FormatState* state_of(AVFormatContext* s) {
    return static_cast<PrivateData*>(s->priv_data)->state;
}

// The codec of a wave format tag and sample width, as a wave file reader decides it.
AVCodecID pcm_codec(uint16_t format_tag, int bits) {
    const AVCodecTag* const tags[] = {avformat_get_riff_audio_tags(), nullptr};
    const AVCodecID base = av_codec_get_id(tags, format_tag);
    if (base == AV_CODEC_ID_PCM_S16LE && format_tag == kWaveFormatPcm) {
        switch (bits) {
            case 8:
                return AV_CODEC_ID_PCM_U8;
            case 16:
                return AV_CODEC_ID_PCM_S16LE;
            case 24:
                return AV_CODEC_ID_PCM_S24LE;
            case 32:
                return AV_CODEC_ID_PCM_S32LE;
            default:
                return AV_CODEC_ID_NONE;
        }
    }
    if (base == AV_CODEC_ID_PCM_F32LE && format_tag == kWaveFormatFloat)
        return bits == 64 ? AV_CODEC_ID_PCM_F64LE : AV_CODEC_ID_PCM_F32LE;
    return base;
}

AVRational reduced(int64_t num, int64_t den) {
    AVRational q{0, 1};
    av_reduce(&q.num, &q.den, num, den, INT_MAX);
    return q;
}

int add_audio_stream(AVFormatContext* s, FormatState& state, const engine::DecodedFileInfo& file, int number,
                     StreamRecord& record) {
    engine::DecodedSoundFormat wave;
    if (state.handler.sound_format(number, &wave) != engine::kHandlerOk) return 0;
    AVStream* st = avformat_new_stream(s, nullptr);
    if (!st) return AVERROR(ENOMEM);
    AVCodecParameters* par = st->codecpar;
    par->codec_type = AVMEDIA_TYPE_AUDIO;
    par->block_align = wave.block_align;
    av_channel_layout_default(&par->ch_layout, wave.channels);
    par->sample_rate = wave.sample_rate;
    par->bit_rate = static_cast<int64_t>(wave.avg_bytes_per_second) * 8;
    par->bits_per_coded_sample = wave.bits_per_sample;
    par->codec_tag = wave.format_tag;
    par->codec_id = pcm_codec(wave.format_tag, wave.bits_per_sample);

    record.packet_samples = file.rate ? static_cast<int64_t>(wave.sample_rate) * file.scale / file.rate : 0;
    if (record.packet_samples <= 0) record.packet_samples = 1;
    record.packet_bytes = static_cast<int>(wave.bits_per_sample * wave.channels * record.packet_samples / 8);
    st->time_base = reduced(record.header.scale, record.header.rate);
    st->start_time = 0;
    // Without a duration a sound-only source would have no length at all: nothing else
    // in the file tells it.
    if (record.header.length >= 0) st->duration = record.header.length;
    record.index = st->index;
    return 1;
}

int add_video_stream(AVFormatContext* s, FormatState& state, int number, StreamRecord& record) {
    engine::DecodedPictureFormat bitmap;
    if (state.handler.picture_format(number, &bitmap) != engine::kHandlerOk) return 0;
    AVStream* st = avformat_new_stream(s, nullptr);
    if (!st) return AVERROR(ENOMEM);
    const engine::DecodedStreamHeader& h = record.header;
    record.packet_bytes = static_cast<int>(h.sample_size);
    record.packet_samples = 1;

    AVCodecParameters* par = st->codecpar;
    par->codec_type = AVMEDIA_TYPE_VIDEO;
    par->width = bitmap.width;
    par->height = bitmap.height;
    par->bits_per_coded_sample = bitmap.bit_count;
    par->bit_rate = h.scale ? static_cast<int64_t>(h.rate) * h.sample_size * 8 / h.scale : 0;
    par->codec_tag = bitmap.compression;
    const AVCodecTag* const tags[] = {avformat_get_riff_video_tags(), nullptr};
    par->codec_id = av_codec_get_id(tags, bitmap.compression);
    if (par->codec_id == AV_CODEC_ID_RAWVIDEO) par->format = AV_PIX_FMT_YUV420P;  // what the I420 code names
    if (bitmap.aspect_num != bitmap.aspect_den) {
        par->sample_aspect_ratio = reduced(bitmap.aspect_num, bitmap.aspect_den);
        st->sample_aspect_ratio = par->sample_aspect_ratio;
    }
    st->r_frame_rate = reduced(h.rate, h.scale);
    st->avg_frame_rate = st->r_frame_rate;
    st->time_base = reduced(h.scale, h.rate);
    st->start_time = 0;
    if (h.length >= 0) st->duration = h.length;
    record.index = st->index;
    return 1;
}

int read_header(AVFormatContext* s) {
    auto* priv = static_cast<PrivateData*>(s->priv_data);
    auto state = std::make_unique<FormatState>();

    if (const long result = state->handler.open(s->url ? s->url : "", priv->allow_float_audio != 0)) {
        log_error(nullptr, "AVIFileOpen failed with error %ld\n", result);
        return AVERROR(EINVAL);
    }
    engine::DecodedFileInfo file;
    const long described = state->handler.file_info(&file);
    // Starting the framework may have taken over the libraries' log callback (see
    // GstFileHandler); the engine's last-error buffer depends on getting it back.
    engine::install_log_callback();
    if (const long result = described) {
        log_error(nullptr, "AVIFileInfo failed with error %ld\n", result);
        // The framework's own words are what tells the user why; they stay the last error.
        if (!state->handler.error().empty()) log_error(nullptr, "%s\n", state->handler.error().c_str());
        return result == engine::kHandlerCannotDecode ? AVERROR_INVALIDDATA : AVERROR_EXTERNAL;
    }

    state->streams.reserve(static_cast<size_t>(file.stream_count));
    for (int i = 0; i < file.stream_count; ++i) {
        StreamRecord record;
        record.number = i;
        if (state->handler.stream_header(i, &record.header) != engine::kHandlerOk) continue;
        const int added = record.header.type == engine::DecodedStreamType::Audio
                              ? add_audio_stream(s, *state, file, i, record)
                              : add_video_stream(s, *state, i, record);
        if (added < 0) return added;
        if (added > 0) state->streams.push_back(record);
    }
    state->stream_count = static_cast<int>(state->streams.size());
    state->next_stream = 0;
    priv->state = state.release();
    return 0;
}

bool at_end(const StreamRecord& record) {
    return record.ended || (record.header.length >= 0 && record.read_position >= record.header.length);
}

bool discarded(AVFormatContext* s, const StreamRecord& record) {
    return s->streams[record.index]->discard >= AVDISCARD_ALL;
}

// The stream to read from, starting at the next one in turn: streams that reached
// their end are passed over, so one stream ending does not cut off the others' tails,
// and so are streams nobody reads while another one is still wanted. -1 at the end.
int pick_stream(AVFormatContext* s, const FormatState& state) {
    int fallback = -1;
    for (int step = 0; step < state.stream_count; ++step) {
        const int i = (state.next_stream + step) % state.stream_count;
        const StreamRecord& record = state.streams[static_cast<size_t>(i)];
        if (at_end(record)) continue;
        if (!discarded(s, record)) return i;
        if (fallback < 0) fallback = i;
    }
    return fallback;
}

// The stream after the current one, cyclically, passing over streams the caller
// discards and stopping when it comes back to the current one.
int following_stream(AVFormatContext* s, const FormatState& state, int current) {
    for (int step = 1; step < state.stream_count; ++step) {
        const int i = (current + step) % state.stream_count;
        if (!discarded(s, state.streams[static_cast<size_t>(i)])) return i;
    }
    return current;
}

int read_packet(AVFormatContext* s, AVPacket* pkt) {
    FormatState& state = *state_of(s);
    for (;;) {
        const int current = pick_stream(s, state);
        if (current < 0) return AVERROR_EOF;
        StreamRecord& record = state.streams[static_cast<size_t>(current)];
        int64_t count = record.packet_samples;
        if (record.header.length >= 0) count = std::min(count, record.header.length - record.read_position);

        const int allocated = av_new_packet(pkt, std::max(record.packet_bytes, 1));
        if (allocated < 0) return allocated;
        size_t bytes = 0;
        int64_t samples = 0;
        const long result = state.handler.read(record.number, record.read_position, count, pkt->data,
                                               static_cast<size_t>(pkt->size), &bytes, &samples);
        const int64_t position = record.read_position;
        record.read_position += record.packet_samples;
        state.next_stream = following_stream(s, state, current);
        if (result != engine::kHandlerOk) {
            av_packet_unref(pkt);
            log_error(nullptr, "%s\n",
                      state.handler.error().empty() ? "Reading the source failed" : state.handler.error().c_str());
            return -1;
        }
        if (samples == 0) {  // a stream of unknown length came to its end
            av_packet_unref(pkt);
            record.ended = true;
            continue;
        }
        pkt->size = static_cast<int>(bytes);
        pkt->stream_index = record.index;
        pkt->pts = position;
        pkt->dts = position;
        pkt->duration = samples;
        pkt->flags |= AV_PKT_FLAG_KEY;
        return pkt->size;
    }
}

// A seek in the video stream to frame t puts every stream at its sample of frame t:
// audio at t x samples per frame. A seek in an audio stream (a sound-only source) comes
// in samples and is first turned into frames of that stream's packets.
int read_seek(AVFormatContext* s, int stream_index, int64_t timestamp, int) {
    FormatState& state = *state_of(s);
    const StreamRecord* seeking = nullptr;
    for (const StreamRecord& record : state.streams)
        if (record.index == stream_index) seeking = &record;
    const int64_t t = std::max<int64_t>(timestamp, 0);
    for (StreamRecord& record : state.streams) {
        if (seeking) {
            record.read_position = av_rescale(t, record.packet_samples, seeking->packet_samples);
        } else {  // no stream named: the time is in microseconds
            record.read_position = av_rescale_q(t, AV_TIME_BASE_Q, s->streams[record.index]->time_base);
        }
        record.ended = false;
    }
    return 0;
}

int read_close(AVFormatContext* s) {
    auto* priv = static_cast<PrivateData*>(s->priv_data);
    delete priv->state;
    priv->state = nullptr;
    return 0;
}

const AVClass* format_class() {
    static const AVClass instance = [] {
        AVClass c{};
        c.class_name = "directshow";
        c.item_name = av_default_item_name;
        c.option = kOptions;
        c.version = LIBAVUTIL_VERSION_INT;
        return c;
    }();
    return &instance;
}

}  // namespace

namespace engine {

const AVInputFormat* directshow_format() {
    static const AVInputFormat instance = [] {
        AVInputFormat f{};
        f.name = "directshow";
        f.long_name = "directshow";
        f.flags = AVFMT_NOFILE;
        f.extensions = "directshow";  // never matches a real file: the format is only forced
        f.priv_class = format_class();
        f.priv_data_size = sizeof(PrivateData);
        f.read_header = read_header;
        f.read_packet = read_packet;
        f.read_close = read_close;
        f.read_seek = read_seek;
        return f;
    }();
    return &instance;
}

}  // namespace engine
