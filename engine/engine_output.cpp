// Creating the output file and its streams.
//
// engine_open_output creates the muxer context, one stream per output type that
// is not disabled, and a configured encoder context for each; the encoders are
// opened by the run, once the first input stream tells what they receive. The file
// is written under a working name (output_file.h) that engine_run turns into the
// output's name once the file is complete.
#include <cerrno>
#include <cmath>
#include <cstring>
#include <ctime>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

extern "C" {
#include <libavutil/pixdesc.h>
}

#include "engine_state.h"
#include "output_file.h"

using engine::log_error;
using engine::state;

namespace {

// Looks up the encoder named by the settings: null with a message when the name
// is unknown or of the wrong type, the container's default when no name is set.
const AVCodec* find_encoder(const std::string& name, AVMediaType type, const AVOutputFormat* fmt, const char* path) {
    if (name.empty()) {
        const AVCodecID id = av_guess_codec(fmt, nullptr, path, nullptr, type);
        return id == AV_CODEC_ID_NONE ? nullptr : avcodec_find_encoder(id);
    }
    const AVCodec* codec = avcodec_find_encoder_by_name(name.c_str());
    // Debian's FFmpeg has no FAAC; its native AAC encoder produces the same AAC-LC.
    if (!codec && name == "libfaac") codec = avcodec_find_encoder_by_name("aac");
    if (!codec) {
        log_error(nullptr, "Unknown codec '%s'\n", name.c_str());
        return nullptr;
    }
    if (codec->type != type) {
        log_error(nullptr, "Invalid codec type '%s'\n", name.c_str());
        return nullptr;
    }
    return codec;
}

bool wants_global_header(const AVFormatContext* oc) { return (oc->oformat->flags & AVFMT_GLOBALHEADER) != 0; }

bool create_video_stream(AVFormatContext* oc, const char* path) {
    auto& s = state();
    auto& st = s.settings;
    AVStream* stream = avformat_new_stream(oc, nullptr);
    if (!stream) {
        log_error(nullptr, "Could not alloc video stream\n");
        return false;
    }
    engine::OutputSlot slot;
    slot.stream = stream;
    slot.type = AVMEDIA_TYPE_VIDEO;
    if (st.video_copy) {
        slot.copy = 1;
        stream->codecpar->codec_type = AVMEDIA_TYPE_VIDEO;
        if (st.frame_aspect > 0 && st.frame_width > 0 && st.frame_height > 0)
            stream->sample_aspect_ratio = av_d2q(st.frame_aspect * st.frame_height / st.frame_width, 255);
    } else {
        slot.codec = find_encoder(st.video_codec, AVMEDIA_TYPE_VIDEO, oc->oformat, path);
        AVCodecContext* enc = avcodec_alloc_context3(slot.codec);
        if (!enc) return false;
        enc->codec_type = AVMEDIA_TYPE_VIDEO;
        enc->thread_count = s.threads;
        if (st.video_tag) enc->codec_tag = st.video_tag;
        if ((st.global_header & 1) || (!st.global_header && wants_global_header(oc)))
            enc->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        if (st.global_header & 2) enc->flags2 |= AV_CODEC_FLAG2_LOCAL_HEADER;
        engine::apply_codec_options(enc, AVMEDIA_TYPE_VIDEO, AV_OPT_FLAG_ENCODING_PARAM);
        engine::apply_encoder_private_options(enc, slot.codec);

        AVRational rate = st.frame_rate.num ? st.frame_rate : AVRational{25, 1};
        if (slot.codec && slot.codec->supported_framerates)
            rate = slot.codec->supported_framerates[av_find_nearest_q_idx(rate, slot.codec->supported_framerates)];
        enc->framerate = rate;
        enc->time_base = av_inv_q(rate);
        enc->width = st.frame_width;
        enc->height = st.frame_height;
        // Output pixels are square: the display aspect is the frame's own.
        if (st.frame_width > 0 && st.frame_height > 0) {
            const double dar = static_cast<double>(st.frame_width) / st.frame_height;
            enc->sample_aspect_ratio = av_d2q(dar * st.frame_height / st.frame_width, 255);
            stream->sample_aspect_ratio = enc->sample_aspect_ratio;
        }
        // The players decode 8-bit 4:2:0 in TV range only, so the source's picture
        // format (10-bit, 4:2:2, full-range camera JPEG) is never carried over; only an
        // explicit engine_set_pixel_format chooses another one.
        AVPixelFormat pix = st.output_pix_fmt != AV_PIX_FMT_NONE ? st.output_pix_fmt : AV_PIX_FMT_YUV420P;
        if (slot.codec && slot.codec->pix_fmts) {
            bool listed = false;
            for (const AVPixelFormat* p = slot.codec->pix_fmts; *p != AV_PIX_FMT_NONE; ++p)
                listed = listed || *p == pix;
            if (!listed) pix = slot.codec->pix_fmts[0];
        }
        if (pix == AV_PIX_FMT_NONE) pix = AV_PIX_FMT_YUV420P;
        enc->pix_fmt = pix;
        // Said outright, so that no encoder signals the full range of its source.
        const AVPixFmtDescriptor* desc = av_pix_fmt_desc_get(pix);
        if (desc && !(desc->flags & AV_PIX_FMT_FLAG_RGB) && !engine::is_full_range_format(pix))
            enc->color_range = AVCOL_RANGE_MPEG;
        if (st.qscale || st.same_quality) {
            enc->flags |= AV_CODEC_FLAG_QSCALE;
            enc->global_quality = FF_QP2LAMBDA * (st.qscale ? st.qscale : 1);
        }
        enc->max_qdiff = st.qdiff;
        // Not given is 0, or -1 for libx264, whose own defaults say so.
        if (enc->rc_initial_buffer_occupancy <= 0) enc->rc_initial_buffer_occupancy = enc->rc_buffer_size * 3 / 4;
        if (st.pass == 1) enc->flags |= AV_CODEC_FLAG_PASS1;
        if (st.pass == 2) enc->flags |= AV_CODEC_FLAG_PASS2;
        slot.enc = enc;
        slot.pass = st.pass;
    }
    s.out_slots.push_back(slot);
    st.video_disable = 0;
    st.video_codec.clear();
    st.video_copy = 0;
    return true;
}

bool create_audio_stream(AVFormatContext* oc, const char* path) {
    auto& s = state();
    auto& st = s.settings;
    AVStream* stream = avformat_new_stream(oc, nullptr);
    if (!stream) {
        log_error(nullptr, "Could not alloc audio stream\n");
        return false;
    }
    engine::OutputSlot slot;
    slot.stream = stream;
    slot.type = AVMEDIA_TYPE_AUDIO;
    if (st.audio_copy) {
        slot.copy = 1;
        stream->codecpar->codec_type = AVMEDIA_TYPE_AUDIO;
    } else {
        slot.codec = find_encoder(st.audio_codec, AVMEDIA_TYPE_AUDIO, oc->oformat, path);
        AVCodecContext* enc = avcodec_alloc_context3(slot.codec);
        if (!enc) return false;
        enc->codec_type = AVMEDIA_TYPE_AUDIO;
        enc->thread_count = s.threads;
        if (st.audio_tag) enc->codec_tag = st.audio_tag;
        if (wants_global_header(oc)) enc->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        engine::apply_codec_options(enc, AVMEDIA_TYPE_AUDIO, AV_OPT_FLAG_ENCODING_PARAM);
        engine::apply_encoder_private_options(enc, slot.codec);
        if (st.audio_qscale > -99999.0f) {
            enc->flags |= AV_CODEC_FLAG_QSCALE;
            enc->global_quality = static_cast<int>(FF_QP2LAMBDA * st.audio_qscale);
        }
        const int channels = st.audio_channels > 0 ? st.audio_channels : 1;
        av_channel_layout_uninit(&enc->ch_layout);
        if (st.audio_channel_layout && av_popcount64(st.audio_channel_layout) == channels)
            av_channel_layout_from_mask(&enc->ch_layout, st.audio_channel_layout);
        else
            av_channel_layout_default(&enc->ch_layout, channels);
        AVSampleFormat fmt = st.audio_sample_fmt;
        if (slot.codec && slot.codec->sample_fmts) {
            bool listed = false;
            for (const AVSampleFormat* p = slot.codec->sample_fmts; *p != AV_SAMPLE_FMT_NONE; ++p)
                listed = listed || *p == fmt;
            if (!listed) fmt = slot.codec->sample_fmts[0];
        }
        enc->sample_fmt = fmt;
        int rate = st.audio_rate > 0 ? st.audio_rate : 44100;
        if (slot.codec && slot.codec->supported_samplerates) {
            int best = 0;
            for (const int* r = slot.codec->supported_samplerates; *r; ++r)
                if (!best || std::abs(*r - rate) < std::abs(best - rate)) best = *r;
            if (best != rate)
                av_log(nullptr, AV_LOG_WARNING, "Requested sampling rate unsupported using closest supported (%d)\n", best);
            enc->sample_rate = best;
        } else {
            enc->sample_rate = rate;
        }
        // Sync positions count output samples, so the time base follows the rate in use.
        enc->time_base = AVRational{1, enc->sample_rate};
        slot.enc = enc;
    }
    if (!st.audio_language.empty()) av_dict_set(&stream->metadata, "language", st.audio_language.c_str(), 0);
    st.audio_language.clear();
    s.out_slots.push_back(slot);
    st.audio_disable = 0;
    st.audio_codec.clear();
    st.audio_copy = 0;
    return true;
}

// The first input's audio stream the output's sound comes from: the one its stream maps
// name, else (as the run does without maps) its last audio stream; null without one.
const AVStream* first_input_audio() {
    const auto& s = state();
    if (s.input_count < 1 || !s.inputs[0].streams) return nullptr;
    const AVFormatContext* streams = s.inputs[0].streams;
    const AVStream* found = nullptr;
    for (int m = 0; m < s.map_count && !found; ++m) {
        const engine::StreamMap& map = s.maps[m];
        if (map.file == 0 && map.stream >= 0 && map.stream < static_cast<int>(streams->nb_streams) &&
            streams->streams[map.stream]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO)
            found = streams->streams[map.stream];
    }
    if (found || s.map_count > 0) return found;
    for (unsigned i = 0; i < streams->nb_streams; ++i)
        if (streams->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO) found = streams->streams[i];
    return found;
}

// The surround track after the stereo one: the source's own AC-3 or E-AC-3 when one
// file is converted (its frames stand alone, so any part of it can be copied), else
// the source's channels encoded as 5.1.
bool create_surround_stream(AVFormatContext* oc, int follows) {
    auto& s = state();
    auto& st = s.settings;
    const AVStream* source = first_input_audio();
    if (!source || source->codecpar->ch_layout.nb_channels <= 2) return true;
    AVStream* stream = avformat_new_stream(oc, nullptr);
    if (!stream) {
        log_error(nullptr, "Could not alloc audio stream\n");
        return false;
    }
    engine::OutputSlot slot;
    slot.stream = stream;
    slot.type = AVMEDIA_TYPE_AUDIO;
    slot.follows = follows;
    const AVCodecID id = source->codecpar->codec_id;
    if ((id == AV_CODEC_ID_AC3 || id == AV_CODEC_ID_EAC3) && s.input_count == 1) {
        slot.copy = 1;
        stream->codecpar->codec_type = AVMEDIA_TYPE_AUDIO;
    } else {
        slot.codec = avcodec_find_encoder_by_name(st.surround_codec.c_str());
        AVCodecContext* enc = avcodec_alloc_context3(slot.codec);
        if (!enc) return false;
        enc->codec_type = AVMEDIA_TYPE_AUDIO;
        enc->thread_count = s.threads;
        if (wants_global_header(oc)) enc->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        enc->bit_rate = st.surround_bits_per_second;
        av_channel_layout_uninit(&enc->ch_layout);
        av_channel_layout_from_mask(&enc->ch_layout, AV_CH_LAYOUT_5POINT1);
        enc->sample_fmt = slot.codec && slot.codec->sample_fmts ? slot.codec->sample_fmts[0] : AV_SAMPLE_FMT_FLTP;
        // AC-3 is written at 32, 44.1 or 48 kHz; the source's rate is kept where it is one of them.
        const int rate = source->codecpar->sample_rate;
        enc->sample_rate = rate == 32000 || rate == 44100 ? rate : 48000;
        enc->time_base = AVRational{1, enc->sample_rate};
        slot.enc = enc;
    }
    s.out_slots.push_back(slot);
    return true;
}

bool is_mp4_family(const AVOutputFormat* fmt) {
    return !std::strcmp(fmt->name, "mp4") || !std::strcmp(fmt->name, "ipod") || !std::strcmp(fmt->name, "mov");
}

// ID3v2.4 (UTF-8 text frames) for MP3; the index of MP4 outputs at the front.
void set_tag_and_layout_options(AVFormatContext* oc) {
    if (!oc->priv_data) return;
    if (!std::strcmp(oc->oformat->name, "mp3")) av_opt_set_int(oc->priv_data, "id3v2_version", 4, 0);
    if (is_mp4_family(oc->oformat) && state().fast_start) av_opt_set(oc->priv_data, "movflags", "+faststart", 0);
}

void discard_output(AVFormatContext*& oc) {
    auto& s = state();
    for (auto& slot : s.out_slots) avcodec_free_context(&slot.enc);
    s.out_slots.clear();
    engine::close_output_file(oc);
    avformat_free_context(oc);
    oc = nullptr;
}

// The output file is written through a descriptor the engine opened itself, the
// working file of output_file.h; libavformat gets it through these callbacks.
using engine::OutputFile;

int write_output(void* opaque, uint8_t* data, int size) {
    const int fd = static_cast<OutputFile*>(opaque)->fd();
    int done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, static_cast<size_t>(size - done));
        if (n < 0) {
            if (errno == EINTR) continue;
            return AVERROR(errno);
        }
        done += static_cast<int>(n);
    }
    return size;
}

int64_t seek_output(void* opaque, int64_t offset, int whence) {
    const int fd = static_cast<OutputFile*>(opaque)->fd();
    if (whence == AVSEEK_SIZE) {
        struct stat st;
        return fstat(fd, &st) == 0 ? static_cast<int64_t>(st.st_size) : AVERROR(errno);
    }
    const off_t at = ::lseek(fd, static_cast<off_t>(offset), whence & ~AVSEEK_FORCE);
    return at < 0 ? AVERROR(errno) : static_cast<int64_t>(at);
}

// The muxer's second pass (MP4 fast start) reads the file it has written. It is given
// the engine's own descriptor rather than a new open of the path, which could meet a
// different file by then; reads use their own position so the writer's is untouched.
struct ReadBack {
    int fd = -1;
    int64_t position = 0;
};

int read_back(void* opaque, uint8_t* data, int size) {
    auto* back = static_cast<ReadBack*>(opaque);
    ssize_t n;
    do {
        n = ::pread(back->fd, data, static_cast<size_t>(size), static_cast<off_t>(back->position));
    } while (n < 0 && errno == EINTR);
    if (n < 0) return AVERROR(errno);
    if (n == 0) return AVERROR_EOF;
    back->position += n;
    return static_cast<int>(n);
}

int64_t seek_back(void* opaque, int64_t offset, int whence) {
    auto* back = static_cast<ReadBack*>(opaque);
    struct stat st;
    if (fstat(back->fd, &st) != 0) return AVERROR(errno);
    switch (whence & ~AVSEEK_FORCE) {
        case AVSEEK_SIZE:
            return static_cast<int64_t>(st.st_size);
        case SEEK_SET:
            back->position = offset;
            break;
        case SEEK_CUR:
            back->position += offset;
            break;
        case SEEK_END:
            back->position = static_cast<int64_t>(st.st_size) + offset;
            break;
        default:
            return AVERROR(EINVAL);
    }
    return back->position;
}

int open_read_back(AVFormatContext* oc, AVIOContext** pb, const char* url, int flags, AVDictionary**) {
    // Only the output itself, and only for reading: the muxers the engine uses open nothing else.
    if (!oc->pb || !oc->url || !url || std::strcmp(url, oc->url) != 0 || (flags & AVIO_FLAG_WRITE))
        return AVERROR(EPERM);
    constexpr int kBufferSize = 32768;
    auto* back = new ReadBack{static_cast<OutputFile*>(oc->pb->opaque)->fd(), 0};
    auto* buffer = static_cast<unsigned char*>(av_malloc(kBufferSize));
    *pb = buffer ? avio_alloc_context(buffer, kBufferSize, 0, back, read_back, nullptr, seek_back) : nullptr;
    if (!*pb) {
        av_free(buffer);
        delete back;
        return AVERROR(ENOMEM);
    }
    return 0;
}

int close_read_back(AVFormatContext*, AVIOContext* pb) {
    if (!pb) return 0;
    delete static_cast<ReadBack*>(pb->opaque);
    av_freep(&pb->buffer);
    avio_context_free(&pb);
    return 0;
}

bool open_output_file(AVFormatContext* oc, const char* path, bool overwrite) {
    std::unique_ptr<OutputFile> file = OutputFile::create(path, overwrite);
    if (!file) return false;
    constexpr int kBufferSize = 32768;
    auto* buffer = static_cast<unsigned char*>(av_malloc(kBufferSize));
    AVIOContext* pb =
        buffer ? avio_alloc_context(buffer, kBufferSize, 1, file.get(), nullptr, write_output, seek_output) : nullptr;
    if (!pb) {
        av_free(buffer);
        return false;
    }
    file.release();
    oc->pb = pb;
    oc->io_open = open_read_back;
    oc->io_close2 = close_read_back;
    return true;
}

} // namespace

namespace engine {

void close_output_file(AVFormatContext* oc) {
    if (!oc || !oc->pb || (oc->oformat->flags & AVFMT_NOFILE)) return;
    AVIOContext* pb = oc->pb;
    avio_flush(pb);
    auto* file = static_cast<OutputFile*>(pb->opaque);
    av_freep(&pb->buffer);
    avio_context_free(&oc->pb);
    // Removes the working file unless the run gave it its name.
    delete file;
}

OutputFile* output_file(AVFormatContext* oc) {
    if (!oc || !oc->pb || (oc->oformat->flags & AVFMT_NOFILE)) return nullptr;
    return static_cast<OutputFile*>(oc->pb->opaque);
}

}  // namespace engine

int engine_open_output(const char* path) {
    auto& s = state();
    auto& st = s.settings;
    if (!path || !engine::path_fits(path)) return 0;
    if (s.output) discard_output(s.output); // a second call replaces the first output
    const AVOutputFormat* fmt = st.output_format;
    if (!fmt) fmt = av_guess_format(nullptr, path, nullptr);
    if (!fmt) {
        log_error(nullptr, "Unable to find a suitable output format for '%s'\n", path);
        return 0;
    }
    AVFormatContext* oc = nullptr;
    if (avformat_alloc_output_context2(&oc, fmt, nullptr, nullptr) < 0 || !oc) {
        log_error(nullptr, "Unable to find a suitable output format for '%s'\n", path);
        return 0;
    }
    oc->url = av_strdup(path);

    const bool video_output = !st.video_disable;
    if (!st.video_disable && !create_video_stream(oc, path)) {
        log_error(nullptr, "Error Create Video Stream.\n");
        discard_output(oc);
        return 0;
    }
    const int audio_slot = static_cast<int>(s.out_slots.size());
    const bool audio_output = !st.audio_disable;
    if (audio_output && !create_audio_stream(oc, path)) {
        log_error(nullptr, "Error Create Audio Stream.\n");
        discard_output(oc);
        return 0;
    }
    if (video_output && audio_output && !st.surround_codec.empty() && !create_surround_stream(oc, audio_slot)) {
        log_error(nullptr, "Error Create Audio Stream.\n");
        discard_output(oc);
        return 0;
    }

    if (st.record_timestamp) {
        char when[64];
        const time_t t = static_cast<time_t>(st.record_timestamp);
        struct tm tm_utc;
        gmtime_r(&t, &tm_utc);
        std::strftime(when, sizeof when, "%Y-%m-%dT%H:%M:%S.000000Z", &tm_utc);
        av_dict_set(&oc->metadata, "creation_time", when, 0);
    }
    if (s.meta_set) {
        // The keys the MP4 muxers write as iTunes "ilst" atoms and the MP3 muxer as ID3
        // frames (the author is the artist there: (c)ART, TPE1; the year is the date).
        const std::pair<const char*, const std::string*> meta[] = {
            {"title", &s.meta_title},     {"artist", &s.meta_author}, {"copyright", &s.meta_copyright},
            {"comment", &s.meta_comment}, {"album", &s.meta_album},   {"genre", &s.meta_genre},
            {"date", &s.meta_year}};
        for (const auto& [key, value] : meta)
            if (!value->empty()) av_dict_set(&oc->metadata, key, value->c_str(), 0);
    }
    set_tag_and_layout_options(oc);

    if (!(fmt->flags & AVFMT_NOFILE)) {
        if (!open_output_file(oc, path, st.output_overwrite != 0)) {
            log_error(nullptr, "Could not open '%s'\n", path);
            discard_output(oc);
            return 0;
        }
    }
    oc->max_delay = 700000;
    oc->flags |= AVFMT_FLAG_NONBLOCK;
    engine::apply_format_options(oc, AV_OPT_FLAG_ENCODING_PARAM);

    s.output = oc;
    st.output_format = nullptr;
    st.input_format = nullptr;
    // A stop asked for from here on belongs to this job; an older one does not.
    s.stop = 0;
    return 1;
}

int engine_add_subtitle_stream() {
    auto& s = state();
    if (!s.output) return 0;
    AVStream* stream = avformat_new_stream(s.output, nullptr);
    if (!stream) {
        log_error(nullptr, "Could not alloc stream\n");
        return 0;
    }
    engine::OutputSlot slot;
    slot.stream = stream;
    slot.type = AVMEDIA_TYPE_SUBTITLE;
    auto& st = s.settings;
    if (st.subtitle_copy) {
        slot.copy = 1;
        stream->codecpar->codec_type = AVMEDIA_TYPE_SUBTITLE;
    } else {
        slot.codec = find_encoder(st.subtitle_codec, AVMEDIA_TYPE_SUBTITLE, s.output->oformat, s.output->url);
        slot.enc = avcodec_alloc_context3(slot.codec);
        slot.enc->codec_type = AVMEDIA_TYPE_SUBTITLE;
        slot.enc->time_base = AVRational{1, 1000};
    }
    if (!st.subtitle_language.empty()) av_dict_set(&stream->metadata, "language", st.subtitle_language.c_str(), 0);
    st.subtitle_language.clear();
    s.out_slots.push_back(slot);
    return 1;
}

int engine_add_audio_stream() {
    auto& s = state();
    auto& st = s.settings;
    if (!s.output) return 0;
    const engine::OutputSlot* chosen = nullptr;
    for (const engine::OutputSlot& slot : s.out_slots) {
        // The stream maps count every audio track before the subtitle tracks.
        if (slot.type == AVMEDIA_TYPE_SUBTITLE) {
            log_error(nullptr, "An audio stream cannot follow the subtitle streams\n");
            return 0;
        }
        if (!chosen && slot.type == AVMEDIA_TYPE_AUDIO && slot.follows < 0 && !slot.alternate) chosen = &slot;
    }
    if (!chosen) {
        log_error(nullptr, "The output has no audio stream for another language to follow\n");
        return 0;
    }
    engine::OutputSlot slot;
    slot.type = AVMEDIA_TYPE_AUDIO;
    slot.alternate = true;
    AVCodecContext* enc = nullptr;
    if (chosen->copy) {
        slot.copy = 1;
    } else {
        const AVCodecContext* model = chosen->enc;
        slot.codec = chosen->codec;
        enc = avcodec_alloc_context3(slot.codec);
        if (!enc) return 0;
        engine::apply_codec_options(enc, AVMEDIA_TYPE_AUDIO, AV_OPT_FLAG_ENCODING_PARAM);
        engine::apply_encoder_private_options(enc, slot.codec);
        // What engine_open_output chose for the chosen track, from its settings (since cleared).
        enc->codec_type = AVMEDIA_TYPE_AUDIO;
        enc->thread_count = model->thread_count;
        enc->codec_tag = model->codec_tag;
        enc->flags = model->flags;
        enc->flags2 = model->flags2;
        enc->global_quality = model->global_quality;
        enc->bit_rate = model->bit_rate;
        enc->sample_fmt = model->sample_fmt;
        enc->sample_rate = model->sample_rate;
        enc->time_base = model->time_base;
        av_channel_layout_uninit(&enc->ch_layout);
        if (av_channel_layout_copy(&enc->ch_layout, &model->ch_layout) < 0) {
            avcodec_free_context(&enc);
            return 0;
        }
    }
    AVStream* stream = avformat_new_stream(s.output, nullptr);
    if (!stream) {
        avcodec_free_context(&enc);
        log_error(nullptr, "Could not alloc audio stream\n");
        return 0;
    }
    stream->codecpar->codec_type = AVMEDIA_TYPE_AUDIO;
    slot.stream = stream;
    slot.enc = enc;
    if (!st.audio_language.empty()) av_dict_set(&stream->metadata, "language", st.audio_language.c_str(), 0);
    st.audio_language.clear();
    s.out_slots.push_back(slot);
    return 1;
}
