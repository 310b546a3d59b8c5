// Registering the job's inputs and the stream maps.
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <utility>
#include <vector>

extern "C" {
#include <libavutil/avstring.h>
#include <libavutil/pixdesc.h>
}

#include "av_ptr.h"
#include "engine_state.h"
#include "plausible_timing.h"

using engine::log_error;
using engine::state;

namespace {

// Looks up a forced decoder; logs and returns false when the name is unusable.
bool check_forced_decoder(const std::string& name, AVMediaType type, const char* path) {
    if (name.empty()) return true;
    const AVCodec* codec = avcodec_find_decoder_by_name(name.c_str());
    if (!codec) {
        log_error(nullptr, "Unknown codec '%s'\n", name.c_str());
    } else if (codec->type != type) {
        log_error(nullptr, "Invalid codec type '%s'\n", name.c_str());
    } else {
        return true;
    }
    log_error(nullptr,
              type == AVMEDIA_TYPE_VIDEO ? "%s: could not find video decoder\n" : "%s: could not find audio decoder\n",
              path);
    return false;
}

// A copy of the stream records registration found, owned by a context without a demuxer.
AVFormatContext* keep_streams(const AVFormatContext* ic) {
    AVFormatContext* kept = avformat_alloc_context();
    if (!kept) return nullptr;
    if (av_dict_copy(&kept->metadata, ic->metadata, 0) < 0) {
        avformat_free_context(kept);
        return nullptr;
    }
    // An Ogg file's comments (its title among them) are those of its stream; they are
    // the file's tags.
    if (ic->iformat && !std::strcmp(ic->iformat->name, "ogg"))
        for (unsigned i = 0; i < ic->nb_streams; ++i)
            if (ic->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO) {
                av_dict_copy(&kept->metadata, ic->streams[i]->metadata, AV_DICT_DONT_OVERWRITE);
                break;
            }
    for (unsigned i = 0; i < ic->nb_streams; ++i) {
        const AVStream* from = ic->streams[i];
        AVStream* to = avformat_new_stream(kept, nullptr);
        if (!to || avcodec_parameters_copy(to->codecpar, from->codecpar) < 0 ||
            av_dict_copy(&to->metadata, from->metadata, 0) < 0) {
            avformat_free_context(kept);
            return nullptr;
        }
        to->id = from->id;
        to->time_base = from->time_base;
        to->start_time = from->start_time;
        to->duration = from->duration;
        to->avg_frame_rate = from->avg_frame_rate;
        to->r_frame_rate = from->r_frame_rate;
        to->sample_aspect_ratio = from->sample_aspect_ratio;
        to->disposition = from->disposition;
        to->discard = from->discard;
        // The display matrix (a phone's turn) and the HDR descriptions come along too.
        for (int k = 0; k < from->nb_side_data; ++k) {
            const AVPacketSideData& side = from->side_data[k];
            uint8_t* data = av_stream_new_side_data(to, side.type, side.size);
            if (!data) {
                avformat_free_context(kept);
                return nullptr;
            }
            std::memcpy(data, side.data, side.size);
        }
    }
    return kept;
}

// Whether a freshly opened file still has the streams registration found.
// Side files' streams follow the file's own in `kept`; only the file's own are compared.
bool same_streams(const AVFormatContext* ic, const AVFormatContext* kept, int file_stream_count) {
    if (static_cast<int>(ic->nb_streams) != file_stream_count) return false;
    for (unsigned i = 0; i < ic->nb_streams; ++i) {
        const AVCodecParameters* a = ic->streams[i]->codecpar;
        const AVCodecParameters* b = kept->streams[i]->codecpar;
        if (a->codec_type != b->codec_type || a->codec_id != b->codec_id) return false;
    }
    return true;
}

}  // namespace

namespace engine {

bool path_fits(const char* path) {
    if (std::strlen(path) <= kMaxPathBytes) return true;
    log_error(nullptr, "The path is too long (more than %d bytes): %.100s...\n", static_cast<int>(kMaxPathBytes), path);
    return false;
}

bool not_a_waiting_file(const char* path) {
    // A pipe or socket opens only when something writes to it, which may be never:
    // the open would wait for ever and the probe and the run read a source twice.
    struct stat info;
    if (::stat(path, &info) != 0 || (!S_ISFIFO(info.st_mode) && !S_ISSOCK(info.st_mode))) return true;
    log_error(nullptr, "Can not read '%s': it is a pipe or a socket, not a file\n", path);
    return false;
}

bool open_input_for_run(InputFile& input) {
    if (input.ctx) return true;
    AVFormatContext* ic = avformat_alloc_context();
    if (!ic) return false;
    apply_format_options(ic, AV_OPT_FLAG_DECODING_PARAM);
    ic->flags |= AVFMT_FLAG_NONBLOCK;
    AVDictionary* opts = nullptr;
    av_dict_copy(&opts, input.open_options, 0);
    const int opened = avformat_open_input(&ic, input.path.c_str(), input.format, &opts);
    av_dict_free(&opts);
    if (opened < 0) {
        char reason[AV_ERROR_MAX_STRING_SIZE];
        av_strerror(opened, reason, sizeof reason);
        log_error(nullptr, "%s: %s\n", input.path.c_str(), reason);
        return false;
    }
    // Containers with a header list their streams at once; the rest find them only
    // by reading, which the stream probe does again.
    if (((ic->ctx_flags & AVFMTCTX_NOHEADER) || !same_streams(ic, input.streams, input.file_stream_count)) &&
        avformat_find_stream_info(ic, nullptr) < 0) {
        log_error(nullptr, "%s: could not find codec parameters\n", input.path.c_str());
        avformat_close_input(&ic);
        return false;
    }
    if (!same_streams(ic, input.streams, input.file_stream_count)) {
        log_error(nullptr, "%s: the file has changed since it was added\n", input.path.c_str());
        avformat_close_input(&ic);
        return false;
    }
    for (unsigned i = 0; i < ic->nb_streams; ++i) ic->streams[i]->discard = input.streams->streams[i]->discard;
    // The file's header still holds the damaged unit; its packets are read in the corrected one.
    for (const int i : input.retimed_streams) {
        const AVStream* kept = input.streams->streams[i];
        AVStream* st = ic->streams[i];
        st->time_base = kept->time_base;
        st->r_frame_rate = kept->r_frame_rate;
        st->avg_frame_rate = kept->avg_frame_rate;
    }
    if (input.seek && avformat_seek_file(ic, -1, INT64_MIN, input.seek_target_us, input.seek_target_us, 0) < 0)
        av_log(nullptr, AV_LOG_INFO, "%s: could not seek to position %0.3f\n", input.path.c_str(),
               input.seek_target_us / 1e6);
    input.ctx = ic;
    return true;
}

void close_input_for_run(InputFile& input) {
    avformat_close_input(&input.ctx);
}

void release_input(InputFile& input) {
    close_input_for_run(input);
    avformat_free_context(input.streams);
    input.streams = nullptr;
    av_dict_free(&input.open_options);
}

}  // namespace engine

int engine_add_input(const char* path, const char* start, const char* end, int use_directshow) {
    auto& s = state();
    auto& st = s.settings;
    // When the probe holds this source as it would be opened here, its streams are
    // already found: the inspection's context is taken over rather than the file read
    // again. Otherwise the probe is closed, so that it never competes with the run.
    engine::InputContextPtr probed(engine::take_probe(path, use_directshow));
    if (!path || !engine::path_fits(path) || !engine::not_a_waiting_file(path)) return 0;
    if (s.input_count >= engine::kMaxInputs) {
        log_error(nullptr, "Too many input files (at most %d)\n", engine::kMaxInputs);
        return 0;
    }
    int64_t start_us = 0, end_us = 0;
    for (const auto& [text, value] : {std::pair{start, &start_us}, std::pair{end, &end_us}}) {
        if (!engine::parse_time_us(text, value)) {
            log_error(nullptr, "Invalid time: %s\n", text);
            return 0;
        }
    }

    if (!check_forced_decoder(st.video_decoder, AVMEDIA_TYPE_VIDEO, path) ||
        !check_forced_decoder(st.audio_decoder, AVMEDIA_TYPE_AUDIO, path))
        return 0;

    const AVInputFormat* fmt = st.input_format;
    if (use_directshow) {
        fmt = engine::directshow_format();
        if (!fmt) log_error(nullptr, "Unknown input or output format: %s\n", "directshow");
    }
    AVDictionary* kept_options = engine::open_parameters();
    AVFormatContext* ic = probed.release();
    std::vector<int> retimed;  // a taken probe has none (its lengths are already checked)
    if (!ic) {
        ic = avformat_alloc_context();
        engine::apply_format_options(ic, AV_OPT_FLAG_DECODING_PARAM);
        ic->flags |= AVFMT_FLAG_NONBLOCK;
        AVDictionary* opts = nullptr;
        av_dict_copy(&opts, kept_options, 0);
        const uint64_t messages_before = engine::error_message_count();
        const int opened = avformat_open_input(&ic, path, fmt, &opts);
        av_dict_free(&opts);
        if (opened < 0) {
            av_dict_free(&kept_options);
            // The libraries often say nothing about a file they cannot open; without this
            // line the caller would show whatever older message the buffer still holds.
            // Through the system decoders their own reason, when they gave one, is kept.
            if (use_directshow && engine::error_message_count() != messages_before) return 0;
            char reason[AV_ERROR_MAX_STRING_SIZE];
            av_strerror(opened, reason, sizeof reason);
            log_error(nullptr, "%s: %s\n", path, reason);
            return 0;  // avformat_open_input freed the context
        }
        if (avformat_find_stream_info(ic, nullptr) < 0) {
            log_error(nullptr, "%s: could not find codec parameters\n", path);
            av_dict_free(&kept_options);
            avformat_close_input(&ic);
            return 0;
        }
        if (!engine::make_timing_plausible(ic, path, &retimed)) {
            av_dict_free(&kept_options);
            avformat_close_input(&ic);
            return 0;
        }
    }

    const int64_t file_start = ic->start_time != AV_NOPTS_VALUE ? ic->start_time : 0;
    const int64_t seek_target = start_us + file_start;
    if (start_us != 0) {
        if (avformat_seek_file(ic, -1, INT64_MIN, seek_target, seek_target, 0) < 0) {
            av_log(nullptr, AV_LOG_INFO, "%s: could not seek to position %0.3f\n", path, seek_target / 1e6);
            s.run_start_time_us = start_us;
        } else {
            s.run_start_time_us = 0;
        }
    }

    for (unsigned i = 0; i < ic->nb_streams; ++i) {
        AVStream* stream = ic->streams[i];
        AVCodecParameters* par = stream->codecpar;
        switch (par->codec_type) {
            case AVMEDIA_TYPE_VIDEO: {
                st.frame_width = par->width;
                st.frame_height = par->height;
                st.frame_pix_fmt = static_cast<AVPixelFormat>(par->format);
                AVRational sar =
                    stream->sample_aspect_ratio.num ? stream->sample_aspect_ratio : par->sample_aspect_ratio;
                if (par->height > 0) {
                    st.frame_aspect =
                        static_cast<float>(av_q2d(sar.num ? sar : AVRational{1, 1}) * par->width / par->height);
                }
                if (stream->r_frame_rate.num && stream->r_frame_rate.den) st.frame_rate = stream->r_frame_rate;
                if (st.video_disable) stream->discard = AVDISCARD_ALL;
                break;
            }
            case AVMEDIA_TYPE_AUDIO:
                st.audio_channels = par->ch_layout.nb_channels;
                st.audio_channel_layout = par->ch_layout.order == AV_CHANNEL_ORDER_NATIVE ? par->ch_layout.u.mask : 0;
                st.audio_rate = par->sample_rate;
                st.audio_sample_fmt = static_cast<AVSampleFormat>(par->format);
                if (st.audio_disable) stream->discard = AVDISCARD_ALL;
                break;
            case AVMEDIA_TYPE_SUBTITLE:
                if (st.subtitle_disable) stream->discard = AVDISCARD_ALL;
                break;
            case AVMEDIA_TYPE_DATA:
            case AVMEDIA_TYPE_ATTACHMENT:
            case AVMEDIA_TYPE_UNKNOWN:
                break;
            default:
                log_error(nullptr, "Invalide stream type\n");
                av_dict_free(&kept_options);
                avformat_close_input(&ic);
                return 0;
        }
    }

    AVFormatContext* kept_streams = keep_streams(ic);
    if (!kept_streams) {
        log_error(nullptr, "%s: not enough memory\n", path);
        av_dict_free(&kept_options);
        avformat_close_input(&ic);
        return 0;
    }
    engine::InputFile& input = s.inputs[s.input_count];
    input = engine::InputFile{};
    input.path = path;
    input.format = ic->iformat;
    input.open_options = kept_options;
    input.seek = start_us != 0;
    if (s.input_count == 0) {
        for (unsigned i = 0; i < ic->nb_streams; ++i) {
            const AVStream* stream = ic->streams[i];
            if (!(stream->disposition & AV_DISPOSITION_ATTACHED_PIC) || stream->attached_pic.size <= 0) continue;
            input.cover.assign(stream->attached_pic.data, stream->attached_pic.data + stream->attached_pic.size);
            input.cover_codec = stream->codecpar->codec_id;
            break;
        }
    }
    input.seek_target_us = seek_target;
    // A length guessed from the bit rate is no measure of where the file ends.
    if (ic->duration_estimation_method != AVFMT_DURATION_FROM_BITRATE) input.duration_us = ic->duration;
    input.streams = kept_streams;
    input.retimed_streams = std::move(retimed);
    input.stream_count = static_cast<int>(ic->nb_streams);
    input.file_stream_count = input.stream_count;
    // Closed until the run reaches it: a join of many files holds one at a time.
    avformat_close_input(&ic);
    input.duration_limit_us = (end && *end) ? end_us - start_us : 0;
    if (input.duration_limit_us > 0)
        input.kept_length_us = input.duration_limit_us;
    else if (input.duration_us != AV_NOPTS_VALUE && input.duration_us > 0)
        input.kept_length_us = std::max<int64_t>(input.duration_us - start_us, 0);
    input.ts_offset_us = st.input_offset_us - (st.copy_ts ? 0 : seek_target);
    ++s.input_count;

    st.input_format = nullptr;
    st.output_format = nullptr;
    st.video_channel = 0;
    st.video_channel_text.clear();
    st.video_decoder.clear();
    st.audio_decoder.clear();
    return 1;
}

void engine_add_stream_map(const char* text) {
    auto& s = state();
    if (!text || s.map_count >= engine::kMaxStreamMaps) return;
    engine::StreamMap map;
    char* p = nullptr;
    map.file = static_cast<int>(std::strtol(text, &p, 0));
    if (*p) ++p;
    map.stream = static_cast<int>(std::strtol(p, &p, 0));
    if (*p) {
        ++p;
        map.sync = static_cast<int>(std::strtol(p, &p, 0));
    } else {
        map.sync = map.stream;
    }
    s.maps[s.map_count++] = map;
}

int engine_set_input_title(int input, const char* title) {
    auto& s = state();
    if (input < 0 || input >= s.input_count || !title) return 0;
    // The Nero chapter list keeps at most 255 bytes of a title: it is cut here at a
    // character boundary rather than there in the middle of one.
    constexpr size_t kMaxTitleBytes = 255;
    const auto* p = reinterpret_cast<const uint8_t*>(title);
    const uint8_t* end = p + std::strlen(title);
    size_t kept = 0;
    while (p < end) {
        int32_t code = 0;
        if (av_utf8_decode(&code, &p, end, 0) < 0) {
            log_error(nullptr, "The chapter title of input %d is not UTF-8 text\n", input);
            return 0;
        }
        const size_t used = static_cast<size_t>(reinterpret_cast<const char*>(p) - title);
        if (used <= kMaxTitleBytes) kept = used;
    }
    s.inputs[input].title.assign(title, kept);
    return 1;
}

int engine_input_tags(int index, SourceTags* tags) {
    auto& s = state();
    if (!tags || index < 0 || index >= s.input_count || !s.inputs[index].streams) return 0;
    const AVFormatContext* kept = s.inputs[index].streams;
    // Ogg and some Matroska files keep their tags on the audio stream rather than the file.
    const AVDictionary* stream_tags = nullptr;
    for (unsigned i = 0; i < kept->nb_streams && !stream_tags; ++i)
        if (kept->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO) stream_tags = kept->streams[i]->metadata;
    const auto find = [&](std::initializer_list<const char*> keys) -> const char* {
        for (const AVDictionary* dict : {static_cast<const AVDictionary*>(kept->metadata), stream_tags})
            for (const char* key : keys)
                if (const AVDictionaryEntry* e = av_dict_get(dict, key, nullptr, 0); e && e->value && *e->value)
                    return e->value;
        return nullptr;
    };
    // A stream's title is the name of that track ("English", "Commentary"), never the work's.
    const AVDictionaryEntry* title = av_dict_get(kept->metadata, "title", nullptr, 0);
    engine::copy_text(tags->title, sizeof tags->title, title && title->value ? title->value : nullptr);
    engine::copy_text(tags->artist, sizeof tags->artist, find({"artist", "author", "album_artist"}));
    engine::copy_text(tags->album, sizeof tags->album, find({"album"}));
    engine::copy_text(tags->genre, sizeof tags->genre, find({"genre"}));
    engine::copy_text(tags->year, sizeof tags->year, find({"date", "year"}));
    engine::copy_text(tags->comment, sizeof tags->comment, find({"comment", "description"}));
    engine::copy_text(tags->copyright, sizeof tags->copyright, find({"copyright"}));
    return 1;
}
