// The probe context: one source opened for inspection only. The queue, the media
// information panel and the trim dialog read its stream information and grab single
// pictures from it; resetting the job closes it, and adding an input closes it or,
// when it holds that very source, takes it over, so it never competes with a run for
// the same file and a source's streams are looked for once per job.
#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

extern "C" {
#include <libavutil/imgutils.h>
#include <libavutil/time.h>
}

#include "av_ptr.h"
#include "engine_state.h"
#include "film_cadence.h"
#include "picture_graph.h"
#include "plausible_timing.h"
#include "picture_grab.h"
#include "probe_estimate.h"

using engine::copy_picture;
using engine::copy_text;
using engine::log_error;
using engine::open_video_decoder;
using engine::state;

namespace {

// The open parameters of the current settings; the demuxer takes out what it uses.
struct OpenParameters {
    AVDictionary* dict = engine::open_parameters();
    OpenParameters() = default;
    OpenParameters(const OpenParameters&) = delete;
    OpenParameters& operator=(const OpenParameters&) = delete;
    ~OpenParameters() { av_dict_free(&dict); }
};
// Size and modification time: a file that was written to since it was probed is read again.
struct FileStamp {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type modified{};
    bool known = false;
    bool operator==(const FileStamp&) const = default;
};

FileStamp file_stamp(const char* path) {
    std::error_code error;
    const std::filesystem::path file(std::u8string(reinterpret_cast<const char8_t*>(path)));
    FileStamp stamp;
    stamp.size = std::filesystem::file_size(file, error);
    if (error) return stamp;
    stamp.modified = std::filesystem::last_write_time(file, error);
    stamp.known = !error;
    return stamp;
}

// How the probe context was opened, beyond its path and flag: what a registration of the
// same source must match to be handed the context instead of opening the file again.
struct ProbeOrigin {
    std::string open_key;  // engine::input_open_key() at the open
    FileStamp file;
    bool forced_decoders = false;
    unsigned stream_count = 0;  // after the stream probe
    bool retimed = false;       // some stream's time unit was corrected (plausible_timing.h)
};
ProbeOrigin& probe_origin() {
    return engine::instance_part<ProbeOrigin>();
}

using FormatContextPtr = engine::InputContextPtr;
using CodecContextPtr = engine::CodecPtr;
using engine::FramePtr;
using engine::PacketPtr;
using engine::ScalerPtr;

const char* tag_value(const AVDictionary* metadata, const char* key) {
    const AVDictionaryEntry* entry = av_dict_get(metadata, key, nullptr, 0);
    return entry ? entry->value : nullptr;
}

// Forces a decoder named by the settings onto the context; logs and returns false
// when the name is unknown or names a decoder of another media type.
bool force_decoder(AVFormatContext* ctx, const std::string& name, AVMediaType type, const char* path) {
    if (name.empty()) return true;
    const AVCodec* codec = avcodec_find_decoder_by_name(name.c_str());
    if (codec && codec->type == type) {
        if (type == AVMEDIA_TYPE_VIDEO) {
            ctx->video_codec_id = codec->id;
            ctx->video_codec = codec;
        } else {
            ctx->audio_codec_id = codec->id;
            ctx->audio_codec = codec;
        }
        return true;
    }
    log_error(nullptr, codec ? "Invalid codec type '%s'\n" : "Unknown codec '%s'\n", name.c_str());
    log_error(nullptr,
              type == AVMEDIA_TYPE_VIDEO ? "%s: could not find video decoder\n" : "%s: could not find audio decoder\n",
              path);
    return false;
}

// Sample width of the uncompressed PCM codecs whose bit rate follows from rate and
// channels; 0 for every other codec.
int pcm_bits_per_sample(AVCodecID id) {
    // The PCM family occupies the first block of audio codec ids.
    if (id < AV_CODEC_ID_FIRST_AUDIO || id >= AV_CODEC_ID_ADPCM_IMA_QT) return 0;
    const int bits = av_get_exact_bits_per_sample(id);
    return (bits == 8 || bits == 16 || bits == 24 || bits == 32) ? bits : 0;
}

void describe_codec(const AVCodecParameters* par, char* out, size_t size) {
    const AVCodecID id = par->codec_id;
    if (const AVCodec* decoder = avcodec_find_decoder(id)) {
        // FFmpeg splits the MPEG audio decoders by layer and sample format ("mp3float");
        // the layer's name is what the panels expect.
        const bool mpeg_audio = id == AV_CODEC_ID_MP1 || id == AV_CODEC_ID_MP2 || id == AV_CODEC_ID_MP3;
        copy_text(out, size, mpeg_audio ? avcodec_get_name(id) : decoder->name);
    } else if (id == AV_CODEC_ID_MPEG2TS) {
        copy_text(out, size, "mpeg2ts");
    } else if (id != AV_CODEC_ID_NONE && avcodec_descriptor_get(id)) {
        copy_text(out, size, avcodec_get_name(id));
    } else {
        const unsigned tag = par->codec_tag;
        const unsigned char c[4] = {static_cast<unsigned char>(tag), static_cast<unsigned char>(tag >> 8),
                                    static_cast<unsigned char>(tag >> 16), static_cast<unsigned char>(tag >> 24)};
        if (std::isprint(c[0]) && std::isprint(c[1]) && std::isprint(c[2]) && std::isprint(c[3]))
            std::snprintf(out, size, "%c%c%c%c / 0x%04X", c[0], c[1], c[2], c[3], tag);
        else
            std::snprintf(out, size, "0x%04x", tag);
    }
}

void describe_stream(const AVStream* st, MediaStreamInfo* out) {
    const AVCodecParameters* par = st->codecpar;
    out->id = st->id;
    out->duration = static_cast<int>(static_cast<uint32_t>(st->duration));
    out->width = par->width;
    out->height = par->height;
    // The size of the picture as it is shown: a quarter turn trades width and height.
    if (engine::orientation_of(st).quarter_turn) std::swap(out->width, out->height);
    out->sample_rate = par->sample_rate;
    out->channels = par->ch_layout.nb_channels;
    out->frame_size = par->frame_size;
    // FFmpeg 5 keeps the count of frames seen while probing private; no caller reads it.
    out->frame_count = 0;
    out->attached_picture = (st->disposition & AV_DISPOSITION_ATTACHED_PIC) ? 1 : 0;
    out->forced = (st->disposition & AV_DISPOSITION_FORCED) ? 1 : 0;
    out->media_type = (par->codec_type >= AVMEDIA_TYPE_VIDEO && par->codec_type <= AVMEDIA_TYPE_ATTACHMENT)
                          ? static_cast<int>(par->codec_type)
                          : kMediaUnknown;
    const int pcm_bits = pcm_bits_per_sample(par->codec_id);
    out->bit_rate =
        pcm_bits ? par->sample_rate * par->ch_layout.nb_channels * pcm_bits : static_cast<int>(par->bit_rate);
    describe_codec(par, out->codec_name, sizeof out->codec_name);
    copy_text(out->language, sizeof out->language, tag_value(st->metadata, "language"));

    out->time_base[0] = '\0';
    out->frame_rate[0] = '\0';
    if (par->codec_type != AVMEDIA_TYPE_VIDEO) return;
    const AVRational tb = av_stream_get_codec_timebase(st);
    const int64_t divisor = av_gcd(tb.num, tb.den);
    std::snprintf(out->time_base, sizeof out->time_base, "%d/%d", divisor ? static_cast<int>(tb.num / divisor) : tb.num,
                  divisor ? static_cast<int>(tb.den / divisor) : tb.den);
    double fps = 0;
    if (st->r_frame_rate.num && st->r_frame_rate.den)
        fps = static_cast<double>(st->r_frame_rate.num) / st->r_frame_rate.den;
    else if (tb.num)
        fps = static_cast<double>(tb.den) / tb.num;
    std::snprintf(out->frame_rate, sizeof out->frame_rate, "%5.3f fps", fps);
}

// The first video stream that carries moving pictures (cover art is a video stream
// of one attached picture that a seek never returns).
int first_video_stream(const AVFormatContext* ic) {
    for (unsigned i = 0; i < ic->nb_streams; ++i) {
        const AVStream* st = ic->streams[i];
        if (st->codecpar->codec_type == AVMEDIA_TYPE_VIDEO && !(st->disposition & AV_DISPOSITION_ATTACHED_PIC))
            return static_cast<int>(i);
    }
    return -1;
}

// Makes one decoded picture what the viewer is shown (`shown`, filters) and scales it
// into the caller's RGB24 buffer.
bool copy_shown_picture(const AVFrame* frame, const std::string& shown, PreviewImage* picture) {
    char scale[96];
    std::snprintf(scale, sizeof scale, ",scale=w=%d:h=%d:flags=bicubic", picture->width, picture->height);
    const FramePtr rgb = engine::filter_picture(frame, shown + scale, AV_PIX_FMT_RGB24);
    return rgb && av_image_copy_to_buffer(picture->data, picture->width * picture->height * 3, rgb->data, rgb->linesize,
                                          AV_PIX_FMT_RGB24, picture->width, picture->height, 1) >= 0;
}

}  // namespace

bool engine::copy_picture(const AVFrame* frame, ScalerPtr& scaler, AVFrame* rgb, PreviewImage* picture,
                          const std::string& shown) {
    if (!shown.empty()) return copy_shown_picture(frame, shown, picture);
    // The stream may change size or format after the seek; the scaler follows the picture.
    scaler.reset(sws_getCachedContext(scaler.release(), frame->width, frame->height,
                                      static_cast<AVPixelFormat>(frame->format), picture->width, picture->height,
                                      AV_PIX_FMT_RGB24, engine::kScalerBicubic, nullptr, nullptr, nullptr));
    if (!scaler) {
        log_error(nullptr, "Alloc rescale context error:[%ld]x[%ld]-[%ld]x[%ld].\n", static_cast<long>(frame->width),
                  static_cast<long>(frame->height), static_cast<long>(picture->width),
                  static_cast<long>(picture->height));
        return false;
    }
    sws_scale(scaler.get(), frame->data, frame->linesize, 0, frame->height, rgb->data, rgb->linesize);
    av_image_copy_to_buffer(picture->data, picture->width * picture->height * 3, rgb->data, rgb->linesize,
                            AV_PIX_FMT_RGB24, picture->width, picture->height, 1);
    return true;
}

namespace {

// Decodes from the current read position until the first picture of the stream.
// 1 = key frame written to the picture, 4 = not a key frame or a decode error, 0 = none.
int decode_first_picture(AVFormatContext* ic, int stream_index, AVCodecContext* decoder, ScalerPtr& scaler,
                         AVFrame* rgb, PreviewImage* picture) {
    PacketPtr packet(av_packet_alloc());
    FramePtr frame(av_frame_alloc());
    if (!packet || !frame) return 0;
    bool draining = false;
    for (;;) {
        if (!draining) {
            const int read = av_read_frame(ic, packet.get());
            if (read == AVERROR(EAGAIN)) {  // the context is non-blocking
                av_usleep(10000);
                continue;
            }
            if (read < 0) {
                // Pictures a threaded or reordering decoder still holds come out only when drained.
                draining = true;
                avcodec_send_packet(decoder, nullptr);
            } else {
                const bool ours = packet->stream_index == stream_index;
                const int sent = ours ? avcodec_send_packet(decoder, packet.get()) : 0;
                av_packet_unref(packet.get());
                if (!ours) continue;
                if (sent < 0) {
                    log_error(nullptr, "Decode error.\n");
                    return 4;
                }
            }
        }
        const int received = avcodec_receive_frame(decoder, frame.get());
        if (received == AVERROR(EAGAIN) && !draining) continue;
        if (received == AVERROR_EOF || received == AVERROR(EAGAIN)) return 0;
        if (received < 0) {
            log_error(nullptr, "Decode error.\n");
            return 4;
        }
        if (!frame->key_frame) return 4;
        return engine::copy_picture(frame.get(), scaler, rgb, picture,
                                    engine::shown_picture_filters(ic->streams[stream_index]))
                   ? 1
                   : 0;
    }
}

}  // namespace

int engine::open_video_decoder(const AVFormatContext* ic, int* index, CodecContextPtr& decoder, int thread_count) {
    *index = first_video_stream(ic);
    if (*index < 0) {
        log_error(nullptr, "Didn't find a video stream\n");
        return 0;
    }
    const AVStream* stream = ic->streams[*index];
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!codec) {
        log_error(nullptr, "Unsupport decoder.\n");
        return 3;
    }
    decoder.reset(avcodec_alloc_context3(codec));
    if (!decoder || avcodec_parameters_to_context(decoder.get(), stream->codecpar) < 0) {
        log_error(nullptr, "Open decoder error.\n");
        return 0;
    }
    decoder->thread_count = thread_count >= 0 ? thread_count : state().threads;
    decoder->pkt_timebase = stream->time_base;
    if (avcodec_open2(decoder.get(), codec, nullptr) < 0) {
        log_error(nullptr, "Open decoder error.\n");
        return 0;
    }
    return 1;
}

namespace {

// A source opened through the "directshow" path reaches libavformat as the pictures and
// sound the system's decoders made of it (rawvideo, PCM), with no file behind it. Its
// description is the file as it is stored: the size on disk and, where the built-in
// demuxers read the container, the codecs, bit rates and languages of the streams that
// are decoded (the first video and the first audio stream, as the decoding pipelines
// take them).
struct StoredSource {
    std::string path;
    FileStamp stamp;
    bool read = false;
    int bit_rate = 0;
    std::optional<MediaStreamInfo> video;
    std::optional<MediaStreamInfo> audio;
};

StoredSource read_stored_source(const std::string& path, const FileStamp& stamp) {
    StoredSource stored;
    stored.path = path;
    stored.stamp = stamp;
    // A container the demuxers cannot read keeps the decoded description; their
    // complaint is no error of a source the system's decoders opened.
    std::string kept_error(state().last_error);
    AVFormatContext* raw = nullptr;
    if (avformat_open_input(&raw, path.c_str(), nullptr, nullptr) >= 0) {
        engine::InputContextPtr ctx(raw);
        if (avformat_find_stream_info(ctx.get(), nullptr) >= 0) {
            stored.read = true;
            stored.bit_rate = static_cast<int>(std::clamp<int64_t>(ctx->bit_rate, 0, INT_MAX));
            for (unsigned i = 0; i < ctx->nb_streams; ++i) {
                const AVStream* st = ctx->streams[i];
                const AVMediaType type = st->codecpar->codec_type;
                const bool moving_video =
                    type == AVMEDIA_TYPE_VIDEO && !(st->disposition & AV_DISPOSITION_ATTACHED_PIC);
                std::optional<MediaStreamInfo>* slot = moving_video                 ? &stored.video
                                                       : type == AVMEDIA_TYPE_AUDIO ? &stored.audio
                                                                                    : nullptr;
                if (slot == nullptr || slot->has_value()) continue;
                describe_stream(st, &slot->emplace());
            }
        }
    }
    copy_text(state().last_error, sizeof state().last_error, kept_error.c_str());
    return stored;
}

void describe_stored_source(const std::string& path, MediaInfo* info) {
    const FileStamp stamp = file_stamp(path.c_str());
    if (stamp.known) info->file_size = static_cast<int64_t>(stamp.size);
    // A source is described several times while it is added and trimmed.
    StoredSource& last = engine::instance_part<StoredSource>();
    if (last.path != path || !(last.stamp == stamp)) last = read_stored_source(path, stamp);
    if (!last.read) return;
    info->bit_rate = last.bit_rate;
    for (int i = 0; i < info->stream_count; ++i) {
        MediaStreamInfo& decoded = info->streams[i];
        const std::optional<MediaStreamInfo>* stored = decoded.media_type == kMediaVideo   ? &last.video
                                                       : decoded.media_type == kMediaAudio ? &last.audio
                                                                                           : nullptr;
        if (stored == nullptr || !stored->has_value()) continue;
        copy_text(decoded.codec_name, sizeof decoded.codec_name, (*stored)->codec_name);
        decoded.bit_rate = (*stored)->bit_rate;
        if (decoded.language[0] == '\0') copy_text(decoded.language, sizeof decoded.language, (*stored)->language);
    }
}

// Film carried as NTSC video shows the rate of its pictures (see film_cadence.h): the
// rate a "Source" output keeps, at which the engine makes it film again. The look at
// its pictures is taken once per file as it is now.
void describe_film_rate(const std::string& path, const AVFormatContext* ic, MediaInfo* info) {
    struct Verdict {
        std::string path;
        FileStamp stamp;
        int stream = -1;
        bool film = false;
    };
    static Verdict last;
    for (int i = 0; i < info->stream_count; ++i) {
        if (!engine::may_carry_film(ic->streams[i])) continue;
        const FileStamp stamp = file_stamp(path.c_str());
        if (last.path != path || !(last.stamp == stamp) || last.stream != i)
            last = Verdict{path, stamp, i, engine::shows_film_cadence(path.c_str(), i)};
        if (last.film)
            std::snprintf(info->streams[i].frame_rate, sizeof info->streams[i].frame_rate, "%5.3f fps",
                          av_q2d(engine::kFilmRate));
    }
}

}  // namespace

namespace engine {

void probe_close() {
    auto& s = state();
    // The picture cursor's decoder belongs to the context being closed.
    reset_grab_cursor();
    avformat_close_input(&s.probe);
    s.probe_path.clear();
    s.probe_directshow = 0;
    probe_origin() = ProbeOrigin{};
}

std::string input_open_key() {
    auto& s = state();
    std::string key;
    char* text = nullptr;
    AVDictionary* parameters = open_parameters();
    if (av_dict_get_string(parameters, &text, '=', ',') >= 0 && text) key = text;
    av_dict_free(&parameters);
    av_freep(&text);
    key += '|';
    if (s.format_defaults &&
        av_opt_serialize(s.format_defaults, AV_OPT_FLAG_DECODING_PARAM, AV_OPT_SERIALIZE_SKIP_DEFAULTS, &text, '=',
                         ',') >= 0 &&
        text)
        key += text;
    av_freep(&text);
    return key;
}

AVFormatContext* take_probe(const char* path, int use_directshow) {
    auto& s = state();
    const ProbeOrigin& origin = probe_origin();
    const int directshow = use_directshow ? 1 : 0;
    // Only a file that still is what was probed, opened in the same way; and only when
    // reading cannot have changed its streams (containers without a header add streams
    // as they find them, so what a grab read could show up in the registration).
    const bool same = s.probe && path && s.probe_path == path && s.probe_directshow == directshow &&
                      !origin.forced_decoders && !origin.retimed && (directshow || !s.settings.input_format) &&
                      !(s.probe->ctx_flags & AVFMTCTX_NOHEADER) && s.probe->nb_streams == origin.stream_count &&
                      origin.open_key == input_open_key() && origin.file.known && file_stamp(path) == origin.file;
    if (!same) {
        probe_close();
        return nullptr;
    }
    AVFormatContext* taken = s.probe;
    s.probe = nullptr;
    probe_close();
    return taken;
}

void estimate_unknown_duration(MediaInfo* info) {
    if (info->duration != -1) return;
    int64_t sum = 0;
    for (int i = 0; i < info->stream_count; ++i) {
        const MediaStreamInfo& st = info->streams[i];
        if (st.bit_rate >= 0)
            sum += st.bit_rate;
        else if (st.media_type == kMediaVideo || st.media_type == kMediaAudio)
            return;
    }
    // Below 8 bit/s the byte rate is 0 and would divide by zero.
    const int64_t bytes_per_second = sum / 8;
    if (info->file_size == 0 || bytes_per_second <= 0) return;
    info->duration = info->file_size / bytes_per_second * 1000000;
    info->bit_rate = static_cast<int>(std::min<int64_t>(sum, INT_MAX));
}

}  // namespace engine

int engine_probe_open(const char* path, int use_directshow) {
    auto& s = state();
    auto& settings = s.settings;
    const int directshow = use_directshow ? 1 : 0;
    if (s.probe && path && s.probe_path == path && s.probe_directshow == directshow) return 1;
    engine::probe_close();
    if (!path) {
        log_error(nullptr, "Error while opening file\n");
        return 0;
    }
    // A longer path than the system takes is refused as such, never cut to another name.
    if (!engine::path_fits(path) || !engine::not_a_waiting_file(path)) return 0;

    FormatContextPtr ctx(avformat_alloc_context());
    OpenParameters options;
    if (!ctx) {
        log_error(nullptr, "Error while opening file\n");
        return 0;
    }

    const AVInputFormat* format = nullptr;
    if (directshow) {
        format = engine::directshow_format();
        if (!format) log_error(nullptr, "Unknown input or output format: %s\n", "directshow");
    }
    if (!force_decoder(ctx.get(), settings.video_decoder, AVMEDIA_TYPE_VIDEO, path) ||
        !force_decoder(ctx.get(), settings.audio_decoder, AVMEDIA_TYPE_AUDIO, path))
        return 0;
    engine::apply_format_options(ctx.get(), AV_OPT_FLAG_DECODING_PARAM);
    ctx->flags |= AVFMT_FLAG_NONBLOCK;

    AVFormatContext* raw = ctx.release();
    // Taken first: a change while the file is read makes it differ from any later stamp.
    const FileStamp stamp_before_open = file_stamp(path);
    const uint64_t messages_before = engine::error_message_count();
    const int opened = avformat_open_input(&raw, path, format, &options.dict);
    ctx.reset(raw);  // null when the open failed: the library freed the context
    if (opened < 0) {
        // Through the system decoders the reason they gave is what the user needs to see.
        if (directshow && engine::error_message_count() != messages_before) return 0;
        log_error(nullptr, "Error while opening file\n");
        return 0;
    }
    if (avformat_find_stream_info(ctx.get(), nullptr) < 0) {
        log_error(nullptr, "Can not decode this video file.\n");
        return 0;
    }
    std::vector<int> retimed;
    if (!engine::make_timing_plausible(ctx.get(), path, &retimed)) return 0;

    ProbeOrigin origin;
    origin.open_key = engine::input_open_key();
    origin.file = stamp_before_open;
    origin.forced_decoders = !settings.video_decoder.empty() || !settings.audio_decoder.empty();
    origin.stream_count = ctx->nb_streams;
    // Registration opens such a file afresh, so that it knows which streams it corrects.
    origin.retimed = !retimed.empty();
    settings.video_decoder.clear();
    settings.audio_decoder.clear();
    s.probe = ctx.release();
    s.probe_path = path;
    s.probe_directshow = directshow;
    probe_origin() = origin;
    return 1;
}

int engine_probe_close() {
    engine::probe_close();
    return 1;
}

int engine_probe_info(MediaInfo* info) {
    const AVFormatContext* ic = state().probe;
    if (!ic || !info) return 0;
    copy_text(info->title, sizeof info->title, tag_value(ic->metadata, "title"));
    // Containers now call the author the artist (ID3 TPE1, MP4 (c)ART).
    const char* author = tag_value(ic->metadata, "author");
    copy_text(info->author, sizeof info->author, author ? author : tag_value(ic->metadata, "artist"));
    copy_text(info->copyright, sizeof info->copyright, tag_value(ic->metadata, "copyright"));
    copy_text(info->comment, sizeof info->comment, tag_value(ic->metadata, "comment"));
    copy_text(info->album, sizeof info->album, tag_value(ic->metadata, "album"));
    copy_text(info->genre, sizeof info->genre, tag_value(ic->metadata, "genre"));
    info->duration = ic->duration == AV_NOPTS_VALUE ? -1 : ic->duration;
    info->file_size = ic->pb ? std::max<int64_t>(avio_size(ic->pb), 0) : 0;
    info->bit_rate = static_cast<int>(ic->bit_rate);
    // FFmpeg allows more streams per file than the record holds; the rest are not described.
    info->stream_count = static_cast<int>(std::min<unsigned>(ic->nb_streams, kMediaInfoMaxStreams));
    for (int i = 0; i < info->stream_count; ++i) describe_stream(ic->streams[i], &info->streams[i]);
    if (state().probe_directshow)
        describe_stored_source(state().probe_path, info);
    else
        describe_film_rate(state().probe_path, ic, info);
    return 1;
}

int engine_probe_info_estimate(MediaInfo* info) {
    if (!engine_probe_info(info)) return 0;
    engine::estimate_unknown_duration(info);
    return 1;
}

AVFormatContext* engine::grab_source(const char* time_text, const PreviewImage* picture, int64_t* position_us) {
    AVFormatContext* ic = state().probe;
    if (!ic || !picture) return nullptr;
    if (!parse_time_us(time_text, position_us)) {
        log_error(nullptr, "Invalid time: %s\n", time_text);
        return nullptr;
    }
    return ic;
}

int engine_grab_frame(const char* time_text, PreviewImage* picture, int64_t* position_us) {
    int64_t position = 0;
    AVFormatContext* ic = engine::grab_source(time_text, picture, &position);
    if (!ic) return 0;
    int index = -1;
    CodecContextPtr decoder;
    if (const int opened = open_video_decoder(ic, &index, decoder); opened != 1) return opened;
    AVStream* stream = ic->streams[index];
    const int64_t target = position + (ic->start_time != AV_NOPTS_VALUE ? ic->start_time : 0);

    // The seek moves the context away from where engine_grab_frame_at stopped.
    engine::reset_grab_cursor();
    if (av_seek_frame(ic, index, av_rescale_q(target, AV_TIME_BASE_Q, stream->time_base), AVSEEK_FLAG_BACKWARD) < 0) {
        log_error(nullptr, "Could not seek to position %0.3f\n", position / 1e6);
        return 0;
    }

    FramePtr rgb(av_frame_alloc());
    if (rgb) {
        rgb->width = picture->width;
        rgb->height = picture->height;
        rgb->format = AV_PIX_FMT_RGB24;
    }
    if (!rgb || !picture->data || picture->width <= 0 || picture->height <= 0 ||
        av_frame_get_buffer(rgb.get(), 0) < 0) {
        log_error(nullptr, "Alloc frame error.\n");
        return 0;
    }
    ScalerPtr scaler(sws_getContext(decoder->width, decoder->height, decoder->pix_fmt, picture->width, picture->height,
                                    AV_PIX_FMT_RGB24, engine::kScalerBicubic, nullptr, nullptr, nullptr));
    if (!scaler) {
        log_error(nullptr, "Alloc rescale context error:[%ld]x[%ld]-[%ld]x[%ld].\n", static_cast<long>(decoder->width),
                  static_cast<long>(decoder->height), static_cast<long>(picture->width),
                  static_cast<long>(picture->height));
        return 0;
    }

    // Only the first picture after the key frame is wanted; pictures nothing refers to
    // need not be decoded on the way.
    decoder->skip_frame = AVDISCARD_NONREF;
    const int result = decode_first_picture(ic, index, decoder.get(), scaler, rgb.get(), picture);
    if ((result == 1 || result == 4) && position_us) *position_us = position;
    return result;
}

int engine_probe_video_decoder() {
    const AVFormatContext* ic = state().probe;
    if (!ic) return 0;
    int index = -1;
    CodecContextPtr decoder;
    return open_video_decoder(ic, &index, decoder);
}

int engine_grab_cover(PreviewImage* picture) {
    AVFormatContext* ic = state().probe;
    if (!ic || !picture || !picture->data || picture->width <= 0 || picture->height <= 0) return 0;
    const AVStream* stream = nullptr;
    for (unsigned i = 0; i < ic->nb_streams && !stream; ++i) {
        const AVStream* candidate = ic->streams[i];
        if ((candidate->disposition & AV_DISPOSITION_ATTACHED_PIC) && candidate->attached_pic.size > 0)
            stream = candidate;
    }
    if (!stream) return 0;
    // A picture that will not decode only leaves the row without it: warnings, which
    // never reach the last-error text.
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    CodecContextPtr decoder(codec ? avcodec_alloc_context3(codec) : nullptr);
    if (!decoder || avcodec_parameters_to_context(decoder.get(), stream->codecpar) < 0 ||
        avcodec_open2(decoder.get(), codec, nullptr) < 0) {
        av_log(nullptr, AV_LOG_WARNING, "Cover art: no decoder\n");
        return 0;
    }
    FramePtr frame(av_frame_alloc());
    FramePtr rgb(av_frame_alloc());
    if (!frame || !rgb) return 0;
    // The picture is one packet the demuxer keeps aside; sending it and draining gives
    // the one frame.
    if (avcodec_send_packet(decoder.get(), &stream->attached_pic) < 0 ||
        avcodec_send_packet(decoder.get(), nullptr) < 0 || avcodec_receive_frame(decoder.get(), frame.get()) < 0) {
        av_log(nullptr, AV_LOG_WARNING, "Cover art: the picture does not decode\n");
        return 0;
    }
    rgb->width = picture->width;
    rgb->height = picture->height;
    rgb->format = AV_PIX_FMT_RGB24;
    if (av_frame_get_buffer(rgb.get(), 0) < 0) return 0;
    ScalerPtr scaler;
    return copy_picture(frame.get(), scaler, rgb.get(), picture) ? 1 : 0;
}

void engine::copy_text(char* field, size_t size, const char* text) {
    if (!text) text = "";
    size_t n = std::strlen(text);
    if (n >= size) {
        n = size - 1;
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    }
    std::memcpy(field, text, n);
    field[n] = '\0';
}
