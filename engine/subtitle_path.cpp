// Subtitles on their way to the output: cues decoded, kept to the input's kept part,
// placed where the input lies in the output, and encoded as MP4 timed text.
//
// Embedded subtitle streams arrive with the other packets of their input. A side file's
// cues are read whole when the run reaches its input and handed on in time with the
// input's packets, so the muxer meets them where they belong. Each cue is cut to the
// kept part of its input (a cue across a trim edge keeps the part inside) and moved by
// where that input starts in the output, so the cues of joined inputs follow each other
// as their pictures do.
//
// A bitmap subtitle stream chosen for burn-in is decoded here too: the picture of the
// cue on screen is kept for the video path, which lays it over the source's pictures.
#include <algorithm>
#include <cstring>

extern "C" {
#include <libavutil/avstring.h>
#include <libavutil/imgutils.h>
#include <libavutil/pixdesc.h>
}

#include "transcode.h"

namespace engine {

namespace {

// What a cue without an end of its own stays on screen for.
constexpr int64_t kDefaultCueLength_us = 5000000;
// How long before a trim start a cue still on screen there may have begun.
constexpr int64_t kCueLeadIn_us = 30000000;

// The style the timed-text encoder starts from when no source gives one.
constexpr const char* kDefaultAssHeader =
    "[Script Info]\r\n"
    "ScriptType: v4.00+\r\n"
    "PlayResX: 384\r\n"
    "PlayResY: 288\r\n"
    "\r\n"
    "[V4+ Styles]\r\n"
    "Format: Name, Fontname, Fontsize, PrimaryColour, SecondaryColour, OutlineColour, BackColour, Bold, Italic, "
    "Underline, StrikeOut, ScaleX, ScaleY, Spacing, Angle, BorderStyle, Outline, Shadow, Alignment, MarginL, MarginR, "
    "MarginV, Encoding\r\n"
    "Style: Default,Arial,16,&Hffffff,&Hffffff,&H0,&H0,0,0,0,0,100,100,0,0,1,1,0,2,10,10,10,1\r\n"
    "\r\n"
    "[Events]\r\n"
    "Format: Layer, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text\r\n";

// tx3g sample description: the display flag that marks every sample of a track forced.
constexpr uint32_t kTx3gAllSamplesForced = 0x80000000u;

bool is_bitmap_subtitle(AVCodecID id) {
    const AVCodecDescriptor* desc = avcodec_descriptor_get(id);
    return desc && (desc->props & AV_CODEC_PROP_BITMAP_SUB);
}

const SideSubtitleFile* side_file_of(const InputFile& input, int index) {
    const int side = index - input.file_stream_count;
    if (side < 0 || side >= static_cast<int>(input.side_subtitles.size())) return nullptr;
    return &input.side_subtitles[static_cast<size_t>(side)];
}

// The cue's picture (a bitmap subtitle's rectangles) as one RGBA frame the size of the
// source's pictures, with its time.
void keep_burn_picture(BurnPicture& burn, int file, const AVCodecContext* dec, const AVSubtitle& sub, int64_t start_us,
                       int64_t end_us) {
    burn.pending.push_back({});
    BurnPicture::Cue& cue = burn.pending.back();
    cue.start_us = start_us;
    cue.end_us = end_us;
    if (sub.num_rects == 0) return;  // a clearing cue
    const bool forced_only = state().inputs[file].burn_forced_only;
    int w = dec->width, h = dec->height;
    for (unsigned i = 0; i < sub.num_rects; ++i) {
        w = std::max(w, sub.rects[i]->x + sub.rects[i]->w);
        h = std::max(h, sub.rects[i]->y + sub.rects[i]->h);
    }
    FramePtr frame(av_frame_alloc());
    frame->format = AV_PIX_FMT_RGBA;
    frame->width = w;
    frame->height = h;
    if (av_frame_get_buffer(frame.get(), 0) < 0) return;
    for (int y = 0; y < h; ++y) std::memset(frame->data[0] + y * frame->linesize[0], 0, static_cast<size_t>(w) * 4);
    for (unsigned i = 0; i < sub.num_rects; ++i) {
        const AVSubtitleRect* r = sub.rects[i];
        if (r->type != SUBTITLE_BITMAP || !r->data[0] || !r->data[1]) continue;
        if (forced_only && !(r->flags & AV_SUBTITLE_FLAG_FORCED)) continue;
        const auto* palette = reinterpret_cast<const uint32_t*>(r->data[1]);
        for (int y = 0; y < r->h; ++y) {
            uint8_t* row = frame->data[0] + (r->y + y) * frame->linesize[0] + r->x * 4;
            for (int x = 0; x < r->w; ++x) {
                const uint32_t argb = palette[r->data[0][y * r->linesize[0] + x]];
                row[x * 4 + 0] = static_cast<uint8_t>(argb >> 16);
                row[x * 4 + 1] = static_cast<uint8_t>(argb >> 8);
                row[x * 4 + 2] = static_cast<uint8_t>(argb);
                row[x * 4 + 3] = static_cast<uint8_t>(argb >> 24);
            }
        }
    }
    cue.picture = std::move(frame);
}

// A second reader of the input's file, opened as the run's own one was.
InputContextPtr open_again(const InputFile& input) {
    AVFormatContext* ic = avformat_alloc_context();
    if (!ic) return nullptr;
    AVDictionary* opts = nullptr;
    av_dict_copy(&opts, input.open_options, 0);
    const int opened = avformat_open_input(&ic, input.path.c_str(), input.format, &opts);
    av_dict_free(&opts);
    if (opened < 0) return nullptr;  // the context is freed on failure
    InputContextPtr owned(ic);
    if ((ic->ctx_flags & AVFMTCTX_NOHEADER) && avformat_find_stream_info(ic, nullptr) < 0) return nullptr;
    return owned;
}

// A trimmed input is sought to the key frame before its start, and its subtitle packets
// from before that are never read; a cue that began there and is still on screen at the
// start would be lost. They are read here from a second look at the file, a little
// before the start, with every other stream left aside.
void read_lead_in_cues(Run& run, int file) {
    const InputFile& input = state().inputs[file];
    if (!input.seek || state().run_start_time_us != 0) return;
    std::vector<int> wanted;
    for (int i = 0; i < input.file_stream_count; ++i) {
        const InputStream& ist = run.ist[static_cast<size_t>(input.first_stream + i)];
        if (!ist.discard && ist.decoding_needed && ist.stream->codecpar->codec_type == AVMEDIA_TYPE_SUBTITLE)
            wanted.push_back(i);
    }
    if (wanted.empty()) return;
    const InputContextPtr owned = open_again(input);
    if (!owned) return;
    AVFormatContext* ic = owned.get();
    if (static_cast<int>(ic->nb_streams) < input.file_stream_count) return;
    for (unsigned i = 0; i < ic->nb_streams; ++i)
        ic->streams[i]->discard = std::find(wanted.begin(), wanted.end(), static_cast<int>(i)) != wanted.end()
                                      ? AVDISCARD_DEFAULT
                                      : AVDISCARD_ALL;
    const int64_t from = input.seek_target_us - kCueLeadIn_us;
    if (avformat_seek_file(ic, -1, INT64_MIN, from, from, 0) < 0) return;
    PacketPtr pkt(av_packet_alloc());
    while (pkt && av_read_frame(ic, pkt.get()) >= 0) {
        const int index = pkt->stream_index;
        const AVStream* read_stream = index < static_cast<int>(ic->nb_streams) ? ic->streams[index] : nullptr;
        const int64_t ts = pkt->pts != AV_NOPTS_VALUE ? pkt->pts : pkt->dts;
        if (!read_stream || ts == AV_NOPTS_VALUE || std::find(wanted.begin(), wanted.end(), index) == wanted.end()) {
            av_packet_unref(pkt.get());
            continue;
        }
        const int64_t file_us = av_rescale_q(ts, read_stream->time_base, AV_TIME_BASE_Q);
        if (file_us >= input.seek_target_us) break;  // from here on the run reads them itself
        InputStream& ist = run.ist[static_cast<size_t>(input.first_stream + index)];
        av_packet_rescale_ts(pkt.get(), read_stream->time_base, ist.stream->time_base);
        const int64_t offset = av_rescale_q(input.ts_offset_us, AV_TIME_BASE_Q, ist.stream->time_base);
        pkt->pts = (pkt->pts != AV_NOPTS_VALUE ? pkt->pts : pkt->dts) + offset;
        pkt->dts = pkt->pts;
        ist.lead_in_read = true;
        run.side_cues.push_back({file_us + input.ts_offset_us, static_cast<int>(&ist - run.ist.data()),
                                 PacketPtr(av_packet_clone(pkt.get()))});
        av_packet_unref(pkt.get());
    }
    // Streams with no cue before the start were read as well: none of theirs is lost.
    for (const int i : wanted) run.ist[static_cast<size_t>(input.first_stream + i)].lead_in_read = true;
}

// Opens the reader of the bitmap subtitle stream burnt into the input's pictures.
void open_burn_reader(Run& run, int file) {
    const InputFile& input = state().inputs[file];
    BurnPicture& burn = run.burn[static_cast<size_t>(file)];
    burn = BurnPicture{};
    if (input.burn_subtitle < 0 || input.burn_subtitle >= input.file_stream_count) return;
    const AVStream* kept = input.streams->streams[input.burn_subtitle];
    if (!is_bitmap_subtitle(kept->codecpar->codec_id)) return;
    burn.reader = open_again(input);
    if (!burn.reader) return;
    AVFormatContext* ic = burn.reader.get();
    if (static_cast<int>(ic->nb_streams) <= input.burn_subtitle) return;
    for (unsigned i = 0; i < ic->nb_streams; ++i)
        ic->streams[i]->discard = static_cast<int>(i) == input.burn_subtitle ? AVDISCARD_DEFAULT : AVDISCARD_ALL;
    if (input.seek) {
        const int64_t from = input.seek_target_us - kCueLeadIn_us;
        avformat_seek_file(ic, -1, INT64_MIN, from, from, 0);
    }
    const AVCodec* codec = avcodec_find_decoder(kept->codecpar->codec_id);
    burn.decoder.reset(codec ? avcodec_alloc_context3(codec) : nullptr);
    if (!burn.decoder || avcodec_parameters_to_context(burn.decoder.get(), kept->codecpar) < 0) return;
    burn.decoder->pkt_timebase = ic->streams[input.burn_subtitle]->time_base;
    if (avcodec_open2(burn.decoder.get(), codec, nullptr) < 0) {
        burn.decoder.reset();
        return;
    }
    burn.stream = input.burn_subtitle;
}

// Reads and decodes the burnt-in stream's cues until one starts after the given run time.
void read_burn_cues(BurnPicture& burn, int file, int64_t up_to_us) {
    if (!burn.reader || !burn.decoder) return;
    const InputFile& input = state().inputs[file];
    PacketPtr pkt(av_packet_alloc());
    while (pkt && burn.read_to_us <= up_to_us) {
        if (av_read_frame(burn.reader.get(), pkt.get()) < 0) {
            burn.reader.reset();  // the end: every cue is in
            return;
        }
        const AVStream* read_stream = burn.reader->streams[pkt->stream_index];
        if (pkt->stream_index != burn.stream || pkt->pts == AV_NOPTS_VALUE) {
            av_packet_unref(pkt.get());
            continue;
        }
        AVSubtitle sub{};
        int got = 0;
        const int64_t pts_us = av_rescale_q(pkt->pts, read_stream->time_base, AV_TIME_BASE_Q) + input.ts_offset_us;
        const int decoded = avcodec_decode_subtitle2(burn.decoder.get(), &sub, &got, pkt.get());
        av_packet_unref(pkt.get());
        burn.read_to_us = pts_us;
        if (decoded < 0 || !got) continue;
        int64_t start_us = pts_us + static_cast<int64_t>(sub.start_display_time) * 1000;
        int64_t end_us = sub.end_display_time > sub.start_display_time && sub.end_display_time != UINT32_MAX
                             ? pts_us + static_cast<int64_t>(sub.end_display_time) * 1000
                             : start_us + kDefaultCueLength_us;
        if (keep_cue_in_range(input, &start_us, &end_us))
            keep_burn_picture(burn, file, burn.decoder.get(), sub, start_us, end_us);
        avsubtitle_free(&sub);
    }
}

}  // namespace

int process_subtitle(Run& run, InputStream& ist, AVPacket* pkt) {
    auto& s = state();
    if (!pkt) return 0;
    if (pkt->pts == AV_NOPTS_VALUE) {
        log_error(nullptr, "Subtitle packets must have a pts\n");
        return 0;
    }
    AVSubtitle sub{};
    int got = 0;
    if (avcodec_decode_subtitle2(ist.dec.get(), &sub, &got, pkt) < 0) return -1;
    if (!got) return 0;
    const int src = static_cast<int>(&ist - run.ist.data());
    const InputFile& input = s.inputs[ist.file];

    const int64_t pts_us = av_rescale_q(pkt->pts, ist.stream->time_base, AV_TIME_BASE_Q);
    int64_t start_us = pts_us + static_cast<int64_t>(sub.start_display_time) * 1000;
    int64_t end_us = sub.end_display_time > sub.start_display_time && sub.end_display_time != UINT32_MAX
                         ? pts_us + static_cast<int64_t>(sub.end_display_time) * 1000
                         : start_us + kDefaultCueLength_us;
    // Cues before the trim start came with the lead-in already; the seek may hand some again.
    const bool repeated = ist.lead_in_read && !run.feeding_side_cues && start_us < s.run_start_time_us;
    if (repeated || !keep_cue_in_range(input, &start_us, &end_us)) {
        avsubtitle_free(&sub);
        return 0;
    }
    // Run time to output time: where this input's kept part starts in the output.
    const int64_t out_start_us = std::max<int64_t>(0, start_us - s.run_start_time_us + run.input_output_start_us);
    const int64_t length_us = end_us - start_us;

    std::vector<uint8_t> buffer;
    for (auto& rec : run.records) {
        if (rec.source != src || rec.out->copy || rec.out->type != AVMEDIA_TYPE_SUBTITLE || !rec.out->encoder_open)
            continue;
        if (sub.num_rects == 0 || sub.format != 1) continue;  // timed text takes text cues only
        OutputStreamState& out = *rec.out;
        AVSubtitle timed = sub;
        timed.pts = out_start_us;
        timed.start_display_time = 0;
        timed.end_display_time = static_cast<uint32_t>(std::min<int64_t>(length_us / 1000, UINT32_MAX - 1));
        if (buffer.empty()) buffer.resize(1 << 20);
        const int size = avcodec_encode_subtitle(out.enc, buffer.data(), static_cast<int>(buffer.size()), &timed);
        if (size < 0) {
            log_error(nullptr, "Subtitle encoding failed\n");
            continue;
        }
        PacketPtr opkt(av_packet_alloc());
        if (!opkt || av_new_packet(opkt.get(), size) < 0) continue;
        std::memcpy(opkt->data, buffer.data(), static_cast<size_t>(size));
        int64_t dts = av_rescale_q(out_start_us, AV_TIME_BASE_Q, out.stream->time_base);
        // Timed text holds one cue at a time and the muxer wants each later than the last:
        // a cue starting with (or before) the previous one follows it.
        if (out.last_cue_dts != kUnset && dts <= out.last_cue_dts) dts = out.last_cue_dts + 1;
        out.last_cue_dts = dts;
        opkt->pts = opkt->dts = dts;
        opkt->duration = std::max<int64_t>(1, av_rescale_q(length_us, AV_TIME_BASE_Q, out.stream->time_base));
        opkt->stream_index = out.index;
        if (!run.stage->write(std::move(opkt))) {
            avsubtitle_free(&sub);
            return -2;
        }
    }
    avsubtitle_free(&sub);
    return 0;
}

bool read_side_subtitles(Run& run, int file) {
    auto& s = state();
    const InputFile& input = s.inputs[file];
    run.side_cues.clear();
    for (size_t k = 0; k < input.side_subtitles.size(); ++k) {
        const int index = input.file_stream_count + static_cast<int>(k);
        InputStream& ist = run.ist[static_cast<size_t>(input.first_stream + index)];
        if (ist.discard) continue;
        const SideSubtitleFile& side = input.side_subtitles[k];
        AVFormatContext* ic = nullptr;
        if (avformat_open_input(&ic, side.path.c_str(), nullptr, nullptr) < 0) {
            log_error(nullptr, "%s: the subtitle file cannot be read any more\n", side.path.c_str());
            continue;
        }
        InputContextPtr owned(ic);
        if (side.file_stream >= static_cast<int>(ic->nb_streams)) continue;
        const AVRational base = ic->streams[side.file_stream]->time_base;
        const int64_t offset = av_rescale_q(input.ts_offset_us, AV_TIME_BASE_Q, ist.stream->time_base);
        PacketPtr pkt(av_packet_alloc());
        while (av_read_frame(ic, pkt.get()) >= 0) {
            if (pkt->stream_index == side.file_stream && pkt->pts != AV_NOPTS_VALUE) {
                av_packet_rescale_ts(pkt.get(), base, ist.stream->time_base);
                pkt->pts += offset;
                pkt->dts = pkt->pts;
                const int64_t at_us = av_rescale_q(pkt->pts, ist.stream->time_base, AV_TIME_BASE_Q);
                run.side_cues.push_back(
                    {at_us, static_cast<int>(&ist - run.ist.data()), PacketPtr(av_packet_clone(pkt.get()))});
            }
            av_packet_unref(pkt.get());
        }
    }
    read_lead_in_cues(run, file);
    // Only the input being read keeps a reader open.
    for (size_t f = 0; f < run.burn.size(); ++f)
        if (static_cast<int>(f) != file) run.burn[f] = BurnPicture{};
    if (static_cast<size_t>(file) < run.burn.size()) open_burn_reader(run, file);
    std::stable_sort(run.side_cues.begin(), run.side_cues.end(),
                     [](const SideCue& a, const SideCue& b) { return a.at_us < b.at_us; });
    return true;
}

int feed_side_subtitles(Run& run, int64_t up_to_us) {
    while (!run.side_cues.empty() && run.side_cues.front().at_us <= up_to_us) {
        SideCue cue = std::move(run.side_cues.front());
        run.side_cues.pop_front();
        if (!cue.packet) continue;
        InputStream& ist = run.ist[static_cast<size_t>(cue.stream)];
        if (!ist.dec) continue;
        run.feeding_side_cues = true;
        const int result = process_subtitle(run, ist, cue.packet.get());
        run.feeding_side_cues = false;
        if (result == -2) return -2;
    }
    return 0;
}

void configure_subtitle_decoder(const InputFile& input, InputStream& ist) {
    if (const SideSubtitleFile* side = side_file_of(input, ist.index); side && !side->charset.empty())
        ist.dec->sub_charenc = av_strdup(side->charset.c_str());
}

bool give_subtitle_header(AVCodecContext* enc, const AVStream* source) {
    const char* header = kDefaultAssHeader;
    CodecPtr dec;
    if (source) {
        const AVCodec* codec = avcodec_find_decoder(source->codecpar->codec_id);
        dec.reset(codec ? avcodec_alloc_context3(codec) : nullptr);
        if (dec && avcodec_parameters_to_context(dec.get(), source->codecpar) >= 0 &&
            avcodec_open2(dec.get(), codec, nullptr) >= 0 && dec->subtitle_header && dec->subtitle_header_size > 0)
            header = reinterpret_cast<const char*>(dec->subtitle_header);
    }
    const size_t size = std::strlen(header);
    enc->subtitle_header = static_cast<uint8_t*>(av_mallocz(size + 1));
    if (!enc->subtitle_header) return false;
    std::memcpy(enc->subtitle_header, header, size);
    enc->subtitle_header_size = static_cast<int>(size);
    return true;
}

void finish_subtitle_stream(AVStream* stream, bool forced) {
    // MP4 names languages by their ISO 639-2 terminology code ("fra", not "fre").
    if (const AVDictionaryEntry* language = av_dict_get(stream->metadata, "language", nullptr, 0)) {
        const char* code = engine_language_code(language->value);
        if (code && *code) av_dict_set(&stream->metadata, "language", code, 0);
    }
    if (forced && stream->codecpar->codec_id == AV_CODEC_ID_MOV_TEXT && stream->codecpar->extradata_size >= 4) {
        uint8_t* flags = stream->codecpar->extradata;
        const uint32_t value =
            (uint32_t{flags[0]} << 24 | uint32_t{flags[1]} << 16 | uint32_t{flags[2]} << 8 | flags[3]) |
            kTx3gAllSamplesForced;
        flags[0] = static_cast<uint8_t>(value >> 24);
        flags[1] = static_cast<uint8_t>(value >> 16);
        flags[2] = static_cast<uint8_t>(value >> 8);
        flags[3] = static_cast<uint8_t>(value);
    }
}

std::string burn_text_filters(const InputFile& input, int stream) {
    const SideSubtitleFile* side = side_file_of(input, stream);
    const std::string& path = side ? side->path : input.path;
    int subtitle_number = 0;  // the filter counts the file's subtitle streams only
    if (!side)
        for (int i = 0; i < stream; ++i)
            if (input.streams->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_SUBTITLE) ++subtitle_number;
    // The path goes through both levels of libavfilter's quoting (option value, then
    // graph), so no character of a file name can change what the graph does.
    char* value = nullptr;
    char* quoted = nullptr;
    if (av_escape(&value, path.c_str(), "':\\", AV_ESCAPE_MODE_BACKSLASH, 0) < 0) return {};
    const int escaped = av_escape(&quoted, value, "'[],;\\=", AV_ESCAPE_MODE_BACKSLASH, 0);
    av_free(value);
    if (escaped < 0) return {};
    std::string filter = std::string("subtitles=filename=") + quoted;
    av_free(quoted);
    if (!side) filter += ":si=" + std::to_string(subtitle_number);
    if (side && !side->charset.empty()) filter += ":charenc=" + side->charset;
    // The graph works in input time; the filter reads the file's own times. Input time
    // is the file's time moved by the input's offset (its trim start).
    const long long offset = static_cast<long long>(-input.ts_offset_us);
    if (offset == 0) return filter;
    return "setpts=PTS+" + std::to_string(offset) + "," + filter + ",setpts=PTS-" + std::to_string(offset);
}

bool is_bitmap_stream(const AVStream* stream) {
    return is_bitmap_subtitle(stream->codecpar->codec_id);
}

}  // namespace engine

namespace engine {

namespace {

// BT.601 (the matrix of DVD, DVB and most Blu-ray subtitles' films), limited range.
void rgb_to_yuv(int r, int g, int b, int* y, int* u, int* v) {
    *y = (66 * r + 129 * g + 25 * b + 128) / 256 + 16;
    *u = (-38 * r - 74 * g + 112 * b + 128) / 256 + 128;
    *v = (112 * r - 94 * g - 18 * b + 128) / 256 + 128;
}

}  // namespace

void burn_bitmap_cue(Run& run, InputStream& ist, AVFrame* picture) {
    if (run.burn.size() <= static_cast<size_t>(ist.file)) return;
    BurnPicture& burn = run.burn[static_cast<size_t>(ist.file)];
    const int64_t t = ist.pts_us;
    // A cue starting up to a second after the picture is read too: it may end the one shown.
    read_burn_cues(burn, ist.file, t + 1000000);
    // Cues are decoded ahead of the pictures they belong to; those over are let go.
    while (burn.pending.size() > 1 && burn.pending[1].start_us <= t) burn.pending.pop_front();
    if (burn.pending.empty()) return;
    const BurnPicture::Cue& cue = burn.pending.front();
    if (!cue.picture || t < cue.start_us || t >= cue.end_us) return;
    const AVPixFmtDescriptor* desc = av_pix_fmt_desc_get(static_cast<AVPixelFormat>(picture->format));
    if (!desc || (desc->flags & (AV_PIX_FMT_FLAG_RGB | AV_PIX_FMT_FLAG_PAL)) || desc->nb_components < 3 ||
        desc->comp[0].depth != 8 || !(desc->flags & AV_PIX_FMT_FLAG_PLANAR))
        return;
    if (av_frame_make_writable(picture) < 0) return;
    const AVFrame* sub = cue.picture.get();
    const int w = std::min(sub->width, picture->width);
    const int h = std::min(sub->height, picture->height);
    const int cw = desc->log2_chroma_w, ch = desc->log2_chroma_h;
    for (int y = 0; y < h; ++y) {
        const uint8_t* src = sub->data[0] + y * sub->linesize[0];
        uint8_t* luma = picture->data[0] + y * picture->linesize[0];
        const bool chroma_row = (y & ((1 << ch) - 1)) == 0;
        uint8_t* cb = picture->data[1] + (y >> ch) * picture->linesize[1];
        uint8_t* cr = picture->data[2] + (y >> ch) * picture->linesize[2];
        for (int x = 0; x < w; ++x) {
            const int a = src[x * 4 + 3];
            if (a == 0) continue;
            int Y, U, V;
            rgb_to_yuv(src[x * 4], src[x * 4 + 1], src[x * 4 + 2], &Y, &U, &V);
            luma[x] = static_cast<uint8_t>((Y * a + luma[x] * (255 - a)) / 255);
            if (chroma_row && (x & ((1 << cw) - 1)) == 0) {
                uint8_t& c1 = cb[x >> cw];
                uint8_t& c2 = cr[x >> cw];
                c1 = static_cast<uint8_t>((U * a + c1 * (255 - a)) / 255);
                c2 = static_cast<uint8_t>((V * a + c2 * (255 - a)) / 255);
            }
        }
    }
}

}  // namespace engine
