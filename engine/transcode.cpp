// engine_run: the transcode loop.
//
// Inputs are read strictly one after another into the same output streams. For
// every packet of the current input the mapped streams are decoded, each decoded
// picture or audio block is passed to the records it feeds (video path, audio
// path), and the encoders' packets are muxed. Between inputs the decoders are
// drained and each output stream remembers where the next input starts (its
// resume offset), so the video and audio sync of the next input continue from the
// longest stream without a gap. Progress lines go to the notification target
// about twice a second; the stop flag is checked before every packet.
#include <chrono>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "transcode.h"
#include "library_tags.h"
#include "output_file.h"

namespace engine {

int64_t now_us() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

void log_write_error(int error) {
    char reason[AV_ERROR_MAX_STRING_SIZE];
    av_strerror(error, reason, sizeof reason);
    log_error(nullptr, "Error writing output file: %s\n", reason);
}

namespace {


// What an input's output may pass its kept length by: a picture or an audio frame
// that ends a little after the others, and timestamps a little behind their length.
constexpr double kFillMargin = 0.01;
constexpr double kFillMargin_s = 1.0;

// For development only: CLIPVANE_ENGINE_PIPELINE=0 runs every step on the engine's
// worker in turn, to compare with the pipelined run.
bool pipelined() {
    static const bool allowed = [] {
        const char* v = std::getenv("CLIPVANE_ENGINE_PIPELINE");
        return !(v && std::strcmp(v, "0") == 0);
    }();
    return allowed && state().pipelined;
}

// The largest packet a stream can plausibly hold: generous for the rawest formats
// (several seconds of audio, several uncompressed pictures). A bigger one comes from a
// damaged index or header, and decoding it would only cost memory and time.
int64_t packet_limit(const AVCodecParameters* par) {
    constexpr int64_t kMiB = 1 << 20;
    if (par->codec_type == AVMEDIA_TYPE_AUDIO) {
        const int64_t rate = par->sample_rate > 0 ? par->sample_rate : 48000;
        const int64_t channels = par->ch_layout.nb_channels > 0 ? par->ch_layout.nb_channels : 2;
        return std::max<int64_t>(16 * kMiB, 10 * rate * channels * 8);
    }
    if (par->codec_type == AVMEDIA_TYPE_VIDEO)
        return std::max<int64_t>(64 * kMiB, 4LL * std::max(par->width, 0) * std::max(par->height, 0) * 8);
    return 64 * kMiB;
}

// Current time of an output stream in seconds: video by its sync position, audio by
// what has entered the audio pipeline (encoded plus waiting in the FIFO), anything
// else by its muxing time.
double output_time(const OutputStreamState& out) {
    // Cues are sparse and may be handed on ahead of the pictures: they measure nothing.
    if (out.type == AVMEDIA_TYPE_SUBTITLE) return 0;
    if (out.copy || !out.enc) return out.mux_end * av_q2d(out.stream->time_base);
    if (out.type == AVMEDIA_TYPE_VIDEO) return out.sync_opts * av_q2d(out.enc->time_base);
    if (out.type == AVMEDIA_TYPE_AUDIO) {
        const int64_t pending = out.fifo ? av_audio_fifo_size(out.fifo.get()) : 0;
        return static_cast<double>(out.sync_opts + pending) / out.enc->sample_rate;
    }
    return out.mux_end * av_q2d(out.stream->time_base);
}

// The chapter name of an input without a title of its own: its file name without the extension.
std::string file_title(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = name.find_last_of('.');
    if (dot != std::string::npos && dot > 0) name.erase(dot);
    return name;
}

// One chapter per joined input, from where its kept part starts in the output to where
// the next one starts (the last to the end). They are added just before the trailer,
// when every start is known; the MP4 muxers then write the QuickTime chapter track the
// players navigate (and the Nero list). An input that gave nothing gets no chapter.
bool add_join_chapters(Run& run, const std::vector<double>& starts) {
    auto& s = state();
    double end = 0;
    for (auto& out : run.ost) end = std::max(end, output_time(*out));
    constexpr AVRational kChapterBase{1, 1000};
    for (size_t i = 0; i < starts.size(); ++i) {
        if (starts[i] < 0) continue;
        double next = end;
        for (size_t j = i + 1; j < starts.size(); ++j) {
            if (starts[j] < 0) continue;
            next = starts[j];
            break;
        }
        const int64_t start_ms = std::llrint(starts[i] * 1000);
        const int64_t end_ms = std::llrint(next * 1000);
        if (end_ms <= start_ms) continue;
        auto* chapter = static_cast<AVChapter*>(av_mallocz(sizeof(AVChapter)));
        if (!chapter) return false;
        chapter->id = static_cast<int64_t>(run.oc->nb_chapters) + 1;
        chapter->time_base = kChapterBase;
        chapter->start = start_ms;
        chapter->end = end_ms;
        const InputFile& input = s.inputs[i];
        const std::string title = input.title.empty() ? file_title(input.path) : input.title;
        auto* grown =
            static_cast<AVChapter**>(av_realloc_array(run.oc->chapters, run.oc->nb_chapters + 1, sizeof(AVChapter*)));
        if (grown) run.oc->chapters = grown;
        if (!grown || av_dict_set(&chapter->metadata, "title", title.c_str(), 0) < 0) {
            av_dict_free(&chapter->metadata);
            av_free(chapter);
            log_error(nullptr, "Not enough memory for the chapters\n");
            return false;
        }
        run.oc->chapters[run.oc->nb_chapters++] = chapter;
    }
    return true;
}

double mux_time(const OutputStreamState& out) { return out.mux_end * av_q2d(out.stream->time_base); }

void write_progress(Run& run) {
    auto& s = state();
    const int64_t now = now_us();
    if (s.last_progress_us == 0) {
        s.last_progress_us = now;
        return;
    }
    if (now - s.last_progress_us < 500000) return;
    s.last_progress_us = now;

    int frames = 0;
    for (auto& out : run.ost)
        if (out->type == AVMEDIA_TYPE_VIDEO) {
            frames = static_cast<int>(out->frames);
            break;
        }
    const double elapsed = (now - run.run_start_us) / 1e6;
    const int fps = elapsed > 1.0 ? static_cast<int>(frames / elapsed + 0.5) : 0;
    double t = 1e10;
    for (auto& out : run.ost) {
        if (out->type == AVMEDIA_TYPE_SUBTITLE) continue;
        const double m = mux_time(*out);
        if (m > 0 && m < t) t = m;
    }
    if (t < 0.01) t = 0.01;
    const int64_t bytes = run.stage->bytes_written();
    const double kbps = bytes * 8.0 / t / 1000.0;
    double last_mux = 0.0;
    for (auto& out : run.ost)
        if (out->type != AVMEDIA_TYPE_SUBTITLE) last_mux = mux_time(*out);
    std::snprintf(s.progress, kProgressSize, "%d:%d (fps):%.0f Kbps:%.1f MB:%.0f:%.0f", frames, fps, kbps,
                  bytes / 1048576.0, last_mux, elapsed);
    const auto& target = run.context ? run.context->target : EngineNotifyTarget{};
    if (target.send) target.send(target.receiver, kEngineProgressLineReady);
}

// Stream copy of one packet into every record fed by `ist`.
int copy_packet(Run& run, InputStream& ist, AVPacket* pkt) {
    auto& s = state();
    if (!pkt) return 0;
    if (!ist.saw_key && !(pkt->flags & AV_PKT_FLAG_KEY)) return 0;
    ist.saw_key = true;
    const int src = static_cast<int>(&ist - run.ist.data());
    for (auto& rec : run.records) {
        if (rec.source != src || !rec.out->copy) continue;
        OutputStreamState& out = *rec.out;
        PacketPtr opkt(av_packet_clone(pkt));
        if (!opkt) continue;
        const int64_t shift = av_rescale_q(s.run_start_time_us, AV_TIME_BASE_Q, ist.stream->time_base);
        if (opkt->pts != AV_NOPTS_VALUE) opkt->pts -= shift;
        if (opkt->dts != AV_NOPTS_VALUE) opkt->dts -= shift;
        av_packet_rescale_ts(opkt.get(), ist.stream->time_base, out.stream->time_base);
        opkt->stream_index = out.index;
        const int64_t end = (opkt->pts != AV_NOPTS_VALUE ? opkt->pts : opkt->dts) + opkt->duration;
        if (end > out.mux_end) out.mux_end = end;
        if (out.type == AVMEDIA_TYPE_VIDEO) ++out.frames;
        if (!run.stage->write(std::move(opkt))) return -2;
    }
    return 0;
}

// Decodes one packet (or drains the decoder when pkt is null) and passes every
// picture or audio block on. Returns -1 for an undecodable packet, -2 when the run
// must fail.
int process_packet(Run& run, InputStream& ist, AVPacket* pkt) {
    auto& s = state();
    if (ist.next_pts_us == kUnset) ist.next_pts_us = ist.pts_us;
    if (pkt && pkt->dts != AV_NOPTS_VALUE) {
        ist.next_pts_us = ist.pts_us = av_rescale_q(pkt->dts, ist.stream->time_base, AV_TIME_BASE_Q);
    }
    if (!ist.decoding_needed) return copy_packet(run, ist, pkt);
    // A stream both decoded and copied (the surround track kept beside its stereo mix).
    if (copy_packet(run, ist, pkt) == -2) return -2;

    AVCodecContext* dec = ist.dec.get();
    if (dec->codec_type == AVMEDIA_TYPE_SUBTITLE) return process_subtitle(run, ist, pkt);
    if (dec->codec_type != AVMEDIA_TYPE_VIDEO && dec->codec_type != AVMEDIA_TYPE_AUDIO) return -1;
    int ret = avcodec_send_packet(dec, pkt);
    if (ret < 0 && ret != AVERROR_EOF) return -1;

    const int src = static_cast<int>(&ist - run.ist.data());
    const InputFile& input = s.inputs[ist.file];
    FramePtr frame(av_frame_alloc());
    while (true) {
        ret = avcodec_receive_frame(dec, frame.get());
        if (ret == AVERROR(EAGAIN) || ret == AVERROR_EOF) break;
        if (ret < 0) return -1;

        const int64_t ts = frame->best_effort_timestamp;
        ist.pts_us = ts != AV_NOPTS_VALUE ? av_rescale_q(ts, ist.stream->time_base, AV_TIME_BASE_Q) : ist.next_pts_us;
        if (dec->codec_type == AVMEDIA_TYPE_VIDEO) {
            int64_t duration_us = 0;
            if (frame->pkt_duration > 0)
                duration_us = av_rescale_q(frame->pkt_duration, ist.stream->time_base, AV_TIME_BASE_Q);
            else if (ist.stream->avg_frame_rate.num)
                duration_us = av_rescale_q(1, av_inv_q(ist.stream->avg_frame_rate), AV_TIME_BASE_Q);
            else if (dec->framerate.num)
                duration_us = av_rescale_q(1, av_inv_q(dec->framerate), AV_TIME_BASE_Q);
            ist.next_pts_us = ist.pts_us + duration_us;
        } else if (dec->codec_type == AVMEDIA_TYPE_AUDIO && frame->sample_rate > 0) {
            ist.next_pts_us = ist.pts_us + static_cast<int64_t>(frame->nb_samples) * 1000000 / frame->sample_rate;
        }

        throttle(run);
        if (dec->codec_type == AVMEDIA_TYPE_VIDEO) maybe_preview(run, ist, frame.get());

        if (s.settings.rate_emulation) {
            const int64_t due = ist.start_us + ist.pts_us;
            const int64_t wait = due - now_us();
            if (wait > 0) sleep_unless_stopped(wait);
        }

        // Only the kept part of a trimmed input goes on, to the picture and the sample.
        const bool kept = keep_in_range(input, ist, frame.get(), dec->codec_type);
        if (kept && (s.run_start_time_us == 0 || ist.pts_us >= s.run_start_time_us)) {
            for (auto& rec : run.records) {
                if (rec.source != src || rec.out->copy) continue;
                int r = 0;
                if (rec.out->type == AVMEDIA_TYPE_VIDEO)
                    r = write_video(run, rec, ist, frame.get());
                else if (rec.out->type == AVMEDIA_TYPE_AUDIO)
                    r = write_audio(run, rec, ist, frame.get());
                if (r == -2) return -2;
                throttle(run);
            }
        }
        av_frame_unref(frame.get());
    }
    if (!pkt && dec->codec_type == AVMEDIA_TYPE_VIDEO) return flush_video(run, ist);
    return 0;
}

// Drains the decoders of one input (or of all inputs from `first` on).
int drain_decoders(Run& run, int first_file, int last_file) {
    for (auto& ist : run.ist) {
        if (ist.file < first_file || ist.file > last_file || !ist.decoding_needed || !ist.dec) continue;
        if (process_packet(run, ist, nullptr) == -2) return -2;
    }
    return 0;
}

// For a verbose log: the options an encoder was opened with, those that differ from
// its defaults, its own (the codec's private ones) included.
void log_encoder_options(AVCodecContext* enc) {
    if (av_log_get_level() < AV_LOG_VERBOSE) return;
    char* common = nullptr;
    char* own = nullptr;
    av_opt_serialize(enc, AV_OPT_FLAG_ENCODING_PARAM, AV_OPT_SERIALIZE_SKIP_DEFAULTS, &common, '=', ' ');
    if (enc->priv_data)
        av_opt_serialize(enc->priv_data, AV_OPT_FLAG_ENCODING_PARAM, AV_OPT_SERIALIZE_SKIP_DEFAULTS, &own, '=', ' ');
    av_log(enc, AV_LOG_VERBOSE, "encoder options: %s%s%s\n", common ? common : "", common && own && *own ? " " : "",
           own ? own : "");
    av_free(common);
    av_free(own);
}

bool open_encoders(Run& run) {
    auto& s = state();
    for (size_t i = 0; i < s.out_slots.size(); ++i) {
        OutputSlot& slot = s.out_slots[i];
        OutputStreamState& out = *run.ost[i];
        if (slot.copy) {
            // Parameters come from the first input's source for this stream.
            const OutputRecord* rec = run.record(0, static_cast<int>(i));
            if (rec->source < 0) continue;
            const AVStream* in = run.ist[rec->source].stream;
            avcodec_parameters_copy(out.stream->codecpar, in->codecpar);
            // Copied pictures keep their turn: the display matrix goes along.
            size_t matrix_size = 0;
            if (const uint8_t* matrix = av_stream_get_side_data(in, AV_PKT_DATA_DISPLAYMATRIX, &matrix_size))
                if (uint8_t* copy = av_stream_new_side_data(out.stream, AV_PKT_DATA_DISPLAYMATRIX, matrix_size))
                    std::memcpy(copy, matrix, matrix_size);
            unsigned tag = 0;
            if (run.oc->oformat->codec_tag &&
                (!av_codec_get_tag2(run.oc->oformat->codec_tag, in->codecpar->codec_id, &tag) ||
                 tag != in->codecpar->codec_tag))
                out.stream->codecpar->codec_tag = 0;
            if (out.stream->codecpar->codec_id == AV_CODEC_ID_AC3) out.stream->codecpar->block_align = 0;
            if (out.stream->codecpar->codec_id == AV_CODEC_ID_MP3 && out.stream->codecpar->block_align == 1)
                out.stream->codecpar->block_align = 0;
            out.stream->time_base = in->time_base;
            continue;
        }
        if (!slot.codec || !slot.enc) {
            log_error(nullptr, "Unsupported codec for output stream\n");
            return false;
        }
        if (slot.pass == 2 && !out.pass_stats.empty()) slot.enc->stats_in = out.pass_stats.data();
        if (slot.type == AVMEDIA_TYPE_SUBTITLE && !slot.enc->subtitle_header) {
            const AVStream* source = nullptr;
            for (int f = 0; f < s.input_count && !source; ++f) {
                const OutputRecord* rec = run.record(f, static_cast<int>(i));
                if (rec->source >= 0) source = run.ist[rec->source].stream;
            }
            if (!give_subtitle_header(slot.enc, source)) {
                log_error(nullptr, "Could not alloc subtitle header\n");
                return false;
            }
        }
        if (avcodec_open2(slot.enc, slot.codec, nullptr) < 0) {
            slot.enc->stats_in = nullptr;
            log_error(nullptr, "Error while opening codec for output stream - maybe incorrect parameters such as "
                               "bit_rate, rate, width or height\n");
            return false;
        }
        out.encoder_open = true;
        log_encoder_options(slot.enc);
        avcodec_parameters_from_context(out.stream->codecpar, slot.enc);
        if (slot.type == AVMEDIA_TYPE_VIDEO) declare_colour_in_headers(out.stream);
        if (slot.type == AVMEDIA_TYPE_SUBTITLE)
            finish_subtitle_stream(out.stream, (out.stream->disposition & AV_DISPOSITION_FORCED) != 0);
        out.stream->time_base = slot.enc->time_base;
        if (slot.type == AVMEDIA_TYPE_VIDEO) {
            out.stream->avg_frame_rate = slot.enc->framerate;
            out.stream->r_frame_rate = slot.enc->framerate;
        }
        if (slot.type == AVMEDIA_TYPE_AUDIO) {
            out.fifo.reset(av_audio_fifo_alloc(slot.enc->sample_fmt, slot.enc->ch_layout.nb_channels, 1024));
            if (!out.fifo) {
                log_error(nullptr, "Could not alloc audio buf.\n");
                return false;
            }
        }
    }
    return true;
}

// Every input's decoders must exist before the run starts; each input's are opened
// only when the run reaches it (open_input_decoders).
bool check_decoders(Run& run) {
    for (auto& ist : run.ist) {
        if (!ist.decoding_needed) continue;
        const AVCodecParameters* par = ist.stream->codecpar;
        if (!avcodec_find_decoder(par->codec_id)) {
            log_error(nullptr, "Unsupported codec (id=%d) for input stream #%d.%d\n", par->codec_id, ist.file, ist.index);
            return false;
        }
    }
    return true;
}

bool open_input_decoders(Run& run, int file) {
    auto& s = state();
    for (auto& ist : run.ist) {
        if (ist.file != file || !ist.decoding_needed) continue;
        const AVCodecParameters* par = ist.stream->codecpar;
        const AVCodec* codec = avcodec_find_decoder(par->codec_id);
        ist.dec.reset(avcodec_alloc_context3(codec));
        avcodec_parameters_to_context(ist.dec.get(), par);
        ist.dec->pkt_timebase = ist.stream->time_base;
        ist.dec->thread_count = s.threads;
        apply_codec_options(ist.dec.get(), par->codec_type, AV_OPT_FLAG_DECODING_PARAM);
        if (par->codec_type == AVMEDIA_TYPE_SUBTITLE) configure_subtitle_decoder(s.inputs[file], ist);
        if (avcodec_open2(ist.dec.get(), codec, nullptr) < 0) {
            log_error(nullptr, "Error while opening codec for input stream #%d.%d\n", ist.file, ist.index);
            return false;
        }
        const AVRational rate = ist.stream->avg_frame_rate;
        ist.pts_us = rate.num ? -static_cast<int64_t>(ist.dec->has_b_frames) * 1000000 * rate.den / rate.num : 0;
        ist.next_pts_us = kUnset;
        ist.is_start = true;
    }
    return true;
}

// What the records of one input hold for its pictures and sound (scalers, pictures,
// resamplers) is made when the run reaches the input and freed when it moves on.
bool prepare_input_records(Run& run, int file) {
    for (int o = 0; o < run.nb_out; ++o) {
        OutputRecord* rec = run.record(file, o);
        if (rec->out->copy || rec->out->type != AVMEDIA_TYPE_VIDEO) continue;
        if (!setup_video_record(*rec, rec->source >= 0 ? &run.ist[rec->source] : nullptr)) return false;
    }
    return true;
}

void release_input(Run& run, int file) {
    for (auto& ist : run.ist)
        if (ist.file == file) ist.dec.reset();
    for (int o = 0; o < run.nb_out; ++o) {
        OutputRecord* rec = run.record(file, o);
        rec->graph.reset();
        rec->scaled.reset();
        rec->swr.reset();
    }
    close_input_for_run(state().inputs[file]);
}

bool open_pass_logs(Run& run) {
    auto& s = state();
    for (size_t i = 0; i < s.out_slots.size(); ++i) {
        const OutputSlot& slot = s.out_slots[i];
        if (slot.copy || !slot.enc || (slot.pass != 1 && slot.pass != 2)) continue;
        char name[64];
        std::snprintf(name, sizeof name, "%s-%d.log", "pass2", static_cast<int>(i));
        OutputStreamState& out = *run.ost[i];
        if (slot.pass == 1) {
            out.pass_log = std::fopen(name, "wb");
            if (!out.pass_log) {
                log_error(nullptr, "%s open error.\n", name);
                return false;
            }
        } else {
            FILE* f = std::fopen(name, "rb");
            if (!f) {
                log_error(nullptr, "%s reading error.\n", name);
                return false;
            }
            std::fseek(f, 0, SEEK_END);
            const long size = std::ftell(f);
            std::fseek(f, 0, SEEK_SET);
            out.pass_stats.assign(static_cast<size_t>(size > 0 ? size : 0) + 1, '\0');
            if (size > 0 && std::fread(out.pass_stats.data(), 1, static_cast<size_t>(size), f) != static_cast<size_t>(size)) {
                std::fclose(f);
                log_error(nullptr, "%s reading error.\n", name);
                return false;
            }
            std::fclose(f);
        }
    }
    return true;
}

void close_pass_logs(Run& run) {
    for (auto& out : run.ost)
        if (out->pass_log) {
            std::fclose(out->pass_log);
            out->pass_log = nullptr;
        }
    for (auto& slot : state().out_slots)
        if (slot.enc) slot.enc->stats_in = nullptr;
}

// Sends what is left: the audio FIFOs and every encoder's delayed packets.
int flush_encoders(Run& run) {
    for (auto& out : run.ost) {
        if (out->copy || !out->encoder_open) continue;
        if (out->type == AVMEDIA_TYPE_AUDIO) {
            if (flush_audio(run, *out) == -2) return -2;
        } else if (out->type == AVMEDIA_TYPE_VIDEO) {
            if (encode_and_write(run, *out, nullptr) < 0) return -2;
        }
    }
    return 0;
}

// Finishes the resamplers of the last input so their last few samples reach the FIFO.
int drain_resamplers(Run& run, int file) {
    for (int o = 0; o < run.nb_out; ++o)
        if (drain_resampler(run, *run.record(file, o)) == -2) return -2;
    return 0;
}

// *nothing_written is set when the run wrote no packet at all: the file then holds no
// picture and no sound, and no player can use it.
int transcode(RunContext* context, bool* nothing_written) {
    auto& s = state();
    *nothing_written = true;
    Run run;
    run.context = context;
    run.oc = s.output;

    for (int f = 0; f < s.input_count; ++f) {
        InputFile& input = s.inputs[f];
        input.first_stream = static_cast<int>(run.ist.size());
        input.eof_reached = 0;
        for (int i = 0; i < input.stream_count; ++i) {
            InputStream ist;
            ist.file = f;
            ist.index = i;
            ist.stream = input.streams->streams[i];
            if (s.settings.rate_emulation) ist.start_us = now_us();
            run.ist.push_back(std::move(ist));
        }
    }

    run.nb_out = static_cast<int>(s.out_slots.size());
    if (run.nb_out == 0) {
        log_error(nullptr, "Output file does not contain any stream\n");
        return 1;
    }
    for (int o = 0; o < run.nb_out; ++o) {
        auto out = std::make_unique<OutputStreamState>();
        out->index = o;
        out->stream = s.out_slots[o].stream;
        out->enc = s.out_slots[o].enc;
        out->type = s.out_slots[o].type;
        out->copy = s.out_slots[o].copy != 0;
        run.ost.push_back(std::move(out));
    }
    run.records.resize(static_cast<size_t>(s.input_count) * run.nb_out);
    for (int f = 0; f < s.input_count; ++f)
        for (int o = 0; o < run.nb_out; ++o) {
            OutputRecord* rec = run.record(f, o);
            rec->file = f;
            rec->out = run.ost[o].get();
        }

    std::vector<bool> subtitle_told(static_cast<size_t>(run.nb_out), false);
    // Sources: the k-th map feeds the k-th (input, output stream) pair; without maps
    // each pair takes the last stream of its input with the output's media type.
    // A slot that follows another (the surround track) takes that slot's source and
    // has no maps of its own: those come after every mapped slot.
    // A slot's maps are counted among the mapped slots only, so the slots after a
    // following one (other languages, subtitles) find theirs.
    int mapped_outputs = 0;
    bool alternate_audio = false;
    std::vector<int> map_position(static_cast<size_t>(run.nb_out), -1);
    for (int o = 0; o < run.nb_out; ++o) {
        if (s.out_slots[o].follows < 0) map_position[static_cast<size_t>(o)] = mapped_outputs++;
        alternate_audio = alternate_audio || s.out_slots[o].alternate;
    }
    for (size_t k = 0; k < run.records.size(); ++k) {
        OutputRecord& rec = run.records[k];
        const int o = static_cast<int>(k) % run.nb_out;
        const size_t map_index =
            static_cast<size_t>(rec.file) * mapped_outputs + static_cast<size_t>(std::max(map_position[o], 0));
        int source = -1;
        if (s.out_slots[o].follows >= 0) {
            source = run.record(rec.file, s.out_slots[o].follows)->source;
        } else if (s.map_count > 0) {
            if (map_index < static_cast<size_t>(s.map_count)) {
                const StreamMap& map = s.maps[map_index];
                if (map.stream >= 0 && map.file >= 0 && map.file < s.input_count &&
                    map.stream < s.inputs[map.file].stream_count)
                    source = s.inputs[map.file].first_stream + map.stream;
            }
        } else {
            const InputFile& input = s.inputs[rec.file];
            for (int i = 0; i < input.stream_count; ++i)
                if (input.streams->streams[i]->codecpar->codec_type == rec.out->type) source = input.first_stream + i;
        }
        // A map that names a stream of another media type cannot feed this output.
        if (source >= 0 && run.ist[source].stream->codecpar->codec_type != rec.out->type) source = -1;
        if (source >= 0 && run.ist[source].stream->discard == AVDISCARD_ALL) source = -1;
        rec.source = source;
        if (source >= 0) {
            InputStream& ist = run.ist[source];
            ist.discard = false;
            if (!rec.out->copy) ist.decoding_needed = true;
            av_dict_copy(&rec.out->stream->metadata, ist.stream->metadata, AV_DICT_DONT_OVERWRITE);
            if (rec.out->type == AVMEDIA_TYPE_SUBTITLE) {
                if (!subtitle_told[static_cast<size_t>(rec.out->index)]) {
                    // A subtitle track is what its first source says: shown by default, forced.
                    rec.out->stream->disposition =
                        ist.stream->disposition & (AV_DISPOSITION_DEFAULT | AV_DISPOSITION_FORCED);
                    subtitle_told[static_cast<size_t>(rec.out->index)] = true;
                }
            } else {
                // Players that read one audio track read the default one: the chosen
                // stereo track. The MP4 muxer keeps all audio tracks in one alternate
                // group only while no more than one of them is the default.
                if (s.out_slots[o].follows >= 0 || s.out_slots[o].alternate)
                    rec.out->stream->disposition = 0;
                else
                    rec.out->stream->disposition =
                        ist.stream->disposition | (alternate_audio ? AV_DISPOSITION_DEFAULT : 0);
            }
            if (rec.out->enc) {
                rec.out->enc->bits_per_raw_sample = ist.stream->codecpar->bits_per_raw_sample;
                rec.out->enc->chroma_sample_location = ist.stream->codecpar->chroma_location;
            }
        } else if (rec.file == 0 && rec.out->type != AVMEDIA_TYPE_SUBTITLE && !s.out_slots[o].alternate) {
            rec.out->stream->disposition = AV_DISPOSITION_DEFAULT;
        }
    }
    // Players show one subtitle track at a time: only the first marked one stays the default.
    bool default_subtitle = false;
    for (auto& out : run.ost) {
        if (out->type != AVMEDIA_TYPE_SUBTITLE || !(out->stream->disposition & AV_DISPOSITION_DEFAULT)) continue;
        if (default_subtitle) out->stream->disposition &= ~AV_DISPOSITION_DEFAULT;
        default_subtitle = true;
    }
    // Bitmap cues burnt into the pictures are read by a reader of their own (subtitle_path.cpp).
    run.burn.resize(static_cast<size_t>(s.input_count));
    // Every input's pictures are checked now, so that a job that cannot work fails
    // before it writes anything; only the first input keeps what that made.
    // Audio records make their resampler for the first decoded block, whose format is then known.
    for (int f = 0; f < s.input_count; ++f) {
        if (!prepare_input_records(run, f)) return 1;
        if (f > 0) release_input(run, f);
    }

    int result = 1;
    if (open_pass_logs(run) && open_encoders(run) && check_decoders(run)) {
        for (auto& ist : run.ist) {
            ist.pts_us = 0;
            ist.next_pts_us = kUnset;
            ist.is_start = true;
        }
        bool video_output = false;
        for (const auto& out : run.ost) video_output = video_output || out->type == AVMEDIA_TYPE_VIDEO;
        engine::add_library_tags(run.oc, video_output);
        PacketPtr cover(engine::add_cover_stream(run.oc, video_output));
        const int header = avformat_write_header(run.oc, nullptr);
        // The muxers keep the picture until they write their index (MP4) or put it
        // before the sound (MP3); a picture they refuse leaves the output without one.
        if (header >= 0 && cover) av_interleaved_write_frame(run.oc, cover.get());
        if (header < 0) {
            // A full disk or a vanished folder shows here first; say so rather than
            // blaming the codec parameters.
            const int io_error = run.oc->pb ? run.oc->pb->error : 0;
            if (io_error < 0 || header == AVERROR(ENOSPC) || header == AVERROR(EIO)) {
                log_write_error(io_error < 0 ? io_error : header);
            } else {
                log_error(nullptr, "Could not write header for output file (incorrect codec parameters ?)\n");
            }
        } else {
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
            // What inspecting the sources and taking the cover picture freed (decoders,
            // full-size pictures) goes back to the system now: the encoders' thread
            // allocates from an arena of its own and would not reuse it, so the run's
            // peak would carry both. (A sanitizer's allocator keeps the memory itself:
            // glibc's trim there walks arenas it never set up, and crashes once another
            // job is running.)
            malloc_trim(0);
#endif
            run.run_start_us = now_us();
            run.throttle_mark_us = run.run_start_us;
            run.stage = std::make_unique<EncodeStage>(run.oc, pipelined());
            result = 0;
        }
    }
    if (result != 0) {
        close_pass_logs(run);
        return 1;
    }

    PacketPtr pkt(av_packet_alloc());
    std::vector<char> no_packet(static_cast<size_t>(s.input_count), 0);
    int no_packet_count = 0;
    int current = 0;
    int previous = -1;
    std::vector<double> chapter_starts(static_cast<size_t>(s.input_count), -1.0);  // -1: never reached
    bool failed = false;

    while (!s.stop) {
        while (current < s.input_count && s.inputs[current].eof_reached) ++current;
        bool have_current = current < s.input_count;
        for (auto& out : run.ost)
            if (out->type >= 0 && out->type < 5 && out->frames >= s.settings.max_frames[out->type]) have_current = false;

        if (!have_current) {
            if (no_packet_count > 0) {
                std::fill(no_packet.begin(), no_packet.end(), 0);
                no_packet_count = 0;
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                continue;
            }
            if (feed_side_subtitles(run, INT64_MAX) == -2 ||
                drain_decoders(run, previous < 0 ? 0 : previous, s.input_count - 1) == -2)
                failed = true;
            break;
        }

        double m = 0;
        for (int o = 0; o < run.nb_out; ++o) {
            OutputRecord* rec = run.record(current, o);
            if (rec->source < 0 || no_packet[current]) continue;
            m = std::max(m, output_time(*rec->out));
        }

        if (current != previous) {
            run.preview_scaled = false;
            run.scaled_count = 0;
            // Inputs are read one after another, so each one's real-time clock starts
            // when reading it starts.
            if (s.settings.rate_emulation)
                for (auto& ist : run.ist)
                    if (ist.file == current) ist.start_us = now_us();
            if (previous >= 0) {
                if (feed_side_subtitles(run, INT64_MAX) == -2 || drain_decoders(run, previous, previous) == -2) {
                    failed = true;
                    break;
                }
                // The next input starts where the longest stream of this one ended. Each
                // stream gave only what the input holds (the filling of a last audio
                // frame is cut where the stream declares its end), or every input of a
                // long join would add that much. The nearest picture, not the one before:
                // cut down, every input's pictures would start up to a frame early and
                // the last one end that much short.
                double e = 0;
                for (auto& out : run.ost) e = std::max(e, output_time(*out));
                for (auto& out : run.ost) {
                    if (out->copy || !out->enc) continue;
                    out->resume = std::llrint(e / av_q2d(out->enc->time_base));
                }
                // The finished input's file, decoders and pictures are let go, so a long
                // join costs no more than its largest input; the next one starts afresh.
                release_input(run, previous);
                m = 0;
                for (int o = 0; o < run.nb_out; ++o) m = std::max(m, output_time(*run.record(current, o)->out));
            }
            chapter_starts[static_cast<size_t>(current)] = m;
            run.input_output_start_us = std::llrint(m * 1e6);
            const InputFile& starting = s.inputs[current];
            run.fill_limit_s = starting.kept_length_us > 0
                                   ? m + starting.kept_length_us / 1e6 * (1 + kFillMargin) + kFillMargin_s
                                   : HUGE_VAL;
            previous = current;
            if (!open_input_for_run(s.inputs[current]) || !open_input_decoders(run, current) ||
                !read_side_subtitles(run, current) || (current > 0 && !prepare_input_records(run, current))) {
                failed = true;
                break;
            }
        }

        InputFile& input = s.inputs[current];
        // A trimmed input ends once all its streams have read past the trim end; what
        // the decoders still hold of the kept part comes out when they are drained.
        if (kept_part_read(run, input)) {
            input.eof_reached = 1;
            continue;
        }

        if (s.settings.size_limit && run.stage->bytes_written() > s.settings.size_limit) break;

        const int ret = av_read_frame(input.ctx, pkt.get());
        if (ret == AVERROR(EAGAIN)) {
            no_packet[current] = 1;
            ++no_packet_count;
            continue;
        }
        if (ret < 0) {
            input.eof_reached = 1;
            if (s.settings.shortest) break;
            continue;
        }
        std::fill(no_packet.begin(), no_packet.end(), 0);
        no_packet_count = 0;

        if (pkt->stream_index >= input.file_stream_count) {
            av_packet_unref(pkt.get());
            continue;
        }
        InputStream& ist = run.ist[input.first_stream + pkt->stream_index];
        if (ist.discard) {
            av_packet_unref(pkt.get());
            continue;
        }
        if (pkt->size > packet_limit(ist.stream->codecpar)) {
            log_error(nullptr, "%s: a packet of %d bytes in stream %d is not plausible and is skipped\n",
                      input.path.c_str(), pkt->size, pkt->stream_index);
            av_packet_unref(pkt.get());
            continue;
        }
        // The run reckons in the time bases registration found.
        const AVRational read_base = input.ctx->streams[pkt->stream_index]->time_base;
        if (av_cmp_q(read_base, ist.stream->time_base) != 0)
            av_packet_rescale_ts(pkt.get(), read_base, ist.stream->time_base);
        const int64_t offset = av_rescale_q(input.ts_offset_us, AV_TIME_BASE_Q, ist.stream->time_base);
        if (pkt->dts != AV_NOPTS_VALUE) pkt->dts += offset;
        if (pkt->pts != AV_NOPTS_VALUE) pkt->pts += offset;

        if ((input.ctx->iformat->flags & AVFMT_TS_DISCONT) && pkt->dts != AV_NOPTS_VALUE &&
            ist.next_pts_us != kUnset && !s.settings.copy_ts) {
            const int64_t dts_us = av_rescale_q(pkt->dts, ist.stream->time_base, AV_TIME_BASE_Q);
            const int64_t delta = dts_us - ist.next_pts_us;
            if (std::llabs(delta) > static_cast<int64_t>(s.settings.dts_threshold * 1e6) || dts_us + 1 < ist.pts_us) {
                input.ts_offset_us -= delta;
                const int64_t d = av_rescale_q(delta, AV_TIME_BASE_Q, ist.stream->time_base);
                pkt->dts -= d;
                if (pkt->pts != AV_NOPTS_VALUE) pkt->pts -= d;
            }
        }

        if (past_kept_end(input, ist, pkt.get())) {
            av_packet_unref(pkt.get());
            continue;
        }

        // A side file's cues go out as the input's packets reach their time.
        if (!run.side_cues.empty()) {
            const int64_t at = pkt->dts != AV_NOPTS_VALUE ? pkt->dts : pkt->pts;
            if (at != AV_NOPTS_VALUE &&
                feed_side_subtitles(run, av_rescale_q(at, ist.stream->time_base, AV_TIME_BASE_Q)) == -2) {
                av_packet_unref(pkt.get());
                failed = true;
                break;
            }
        }
        const int r = process_packet(run, ist, pkt.get());
        av_packet_unref(pkt.get());
        if (r == -2) {
            failed = true;
            break;
        }
        if (r < 0 && s.stop) break;
        write_progress(run);
    }

    if (!failed) {
        if (previous >= 0 && drain_resamplers(run, previous) == -2) failed = true;
        if (!failed && flush_encoders(run) == -2) failed = true;
    }
    // Everything handed to the encoders is written before the index; a failed run
    // writes nothing more.
    if (!failed && !run.stage->finish()) failed = true;
    if (failed) run.stage->abandon();
    if (!failed && s.input_count > 1 && !add_join_chapters(run, chapter_starts)) failed = true;
    if (!failed) {
        // A stopped run must be left playable at once: no second pass over the file.
        if (s.stop && run.oc->priv_data && av_opt_find(run.oc->priv_data, "movflags", nullptr, 0, 0))
            av_opt_set(run.oc->priv_data, "movflags", "-faststart", 0);
        const int trailer = av_write_trailer(run.oc);
        if (trailer < 0 || (run.oc->pb && run.oc->pb->error < 0)) {
            log_write_error(trailer < 0 ? trailer : run.oc->pb->error);
            failed = true;
        }
    }
    close_pass_logs(run);
    *nothing_written = run.stage->packets_written() == 0;
    if (failed) return 1;
    if (s.stop) return 3;
    if (*nothing_written) {
        // Every packet was undecodable (or nothing was selected): a job that writes
        // nothing has failed, whatever the reason the decoders gave.
        if (s.input_count == 1)
            log_error(nullptr, "%s: nothing could be decoded from this file, so no output was written\n",
                      s.inputs[0].path.c_str());
        else
            log_error(nullptr, "%s: nothing could be decoded from the sources, so no output was written\n",
                      run.oc->url);
        return 1;
    }
    return 0;
}

} // namespace

void throttle(Run& run) {
    // The whole run works for the share of the wall time the CPU usage allows and then
    // rests: the time since the last rest counts whole (reading, decoding, waiting for
    // the encoder), and before resting the encoder's thread finishes what it was
    // handed, so that it rests too rather than working through the pause. Work is saved
    // up to a slice of some milliseconds before each rest, so the rests are few.
    constexpr int64_t kWorkSliceUs = 20000;
    const float fraction = state().cpu_fraction.load();
    if (!(fraction > 0.0f) || fraction >= 1.0f) {
        run.throttle_mark_us = now_us();
        return;
    }
    if (now_us() - run.throttle_mark_us < kWorkSliceUs) return;
    if (run.stage) run.stage->finish();
    const int64_t worked = now_us() - run.throttle_mark_us;
    const auto pause = static_cast<int64_t>(static_cast<double>(worked) / fraction) - worked;
    av_log(nullptr, AV_LOG_DEBUG, "Sleep:[%d]\n", static_cast<int>(pause / 1000));  // milliseconds
    sleep_unless_stopped(pause);
    run.throttle_mark_us = now_us();
}

int encode_and_write(Run& run, OutputStreamState& out, FramePtr frame) {
    return run.stage->encode(out, std::move(frame)) ? 0 : -2;
}

int64_t fill_limit(const Run& run, const OutputStreamState& out) {
    if (!std::isfinite(run.fill_limit_s) || !out.enc) return INT64_MAX;
    const double units = run.fill_limit_s / av_q2d(out.enc->time_base);
    return units < 9e18 ? static_cast<int64_t>(units) : INT64_MAX;
}

bool plausible_jump(const InputFile& input, double t_in, double gap_s) {
    if (gap_s <= state().settings.dts_threshold) return true;
    return input.duration_us > 0 && t_in <= input.duration_us / 1e6 + 1.0;
}

void sleep_unless_stopped(int64_t duration_us) {
    constexpr int64_t kSlice_us = 20000;
    const int64_t end = now_us() + duration_us;
    for (int64_t left = duration_us; left > 0 && !state().stop; left = end - now_us())
        std::this_thread::sleep_for(std::chrono::microseconds(std::min(left, kSlice_us)));
}

} // namespace engine

int engine_run(RunContext* context) {
    using namespace engine;
    auto& s = state();
    if (s.input_count == 0) {
        log_error(nullptr, "Must supply at least one input file\n");
        return 1;
    }
    int result;
    bool nothing_written = false;
    GaplessInfo gapless;
    std::vector<std::pair<std::string, std::string>> mp4_items;
    const std::string comment = s.meta_set ? s.meta_comment : std::string();
    if (!s.output) {
        log_error(nullptr, "No output file was opened\n");
        result = 1;
    } else {
        result = transcode(context, &nothing_written);
        gapless = s.gapless;
        mp4_items = s.mp4_items;
        // The file is complete (a stopped run's too: its trailer is written) and is given
        // its name now; only a file at its name when the run ends counts. A file without
        // a single picture or sound (a stop in the first moments, or a source nothing
        // could be decoded from) is not named: the job reset removes it with the rest of
        // a failed run's file.
        OutputFile* file = output_file(s.output);
        if (file && result != 1 && !nothing_written) {
            avio_flush(s.output->pb);
            if (!std::strcmp(s.output->oformat->name, "mp3") && !comment.empty())
                write_mp3_comment(file->working_path(), comment);
            if (gapless.length > 0)
                mp4_items.emplace_back(kItunesGaplessItem,
                                       itunes_gapless_text(gapless.priming, gapless.padding, gapless.length));
            if (!mp4_items.empty()) write_mp4_items(file->working_path(), mp4_items);
            const std::string& stopped_name = s.settings.stopped_output_path;
            const std::string& target = result == 3 && !stopped_name.empty() ? stopped_name : file->final_path();
            std::string published;
            if (!file->publish(target, &published)) result = 1;
        }
    }
    engine_reset();
    if (context && context->target.post) context->target.post(context->target.receiver, kEngineRunEnded);
    return result;
}
