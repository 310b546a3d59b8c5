// Subtitle files beside an input, and the subtitle drawn into an input's pictures.
//
// A side file is opened once at registration to find its subtitle stream; that stream
// is appended to the input's kept stream records, so the stream maps and the burn-in
// choice name it like any stream of the input. The run reads the side file's cues when
// it reaches the input (subtitle_path.cpp).
#include <cstdio>
#include <cstring>
#include <vector>

extern "C" {
#include <libavutil/avstring.h>
}

#include "engine_state.h"

using engine::log_error;
using engine::state;

namespace {

// Old SubRip files are mostly in the Windows code page of their language; a file that
// is not valid UTF-8 is read as Windows-1252 (which holds Latin-1's letters too).
constexpr const char* kLegacySubtitleCharset = "CP1252";
// Subtitle files are small; a file far larger is no subtitle file.
constexpr long kMaxSubtitleFileBytes = 64L << 20;

bool is_utf8_file(const char* path) {
    FILE* f = std::fopen(path, "rb");
    if (!f) return true;  // the demuxer says why it cannot be read
    std::vector<uint8_t> text;
    uint8_t chunk[65536];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0 && static_cast<long>(text.size()) < kMaxSubtitleFileBytes)
        text.insert(text.end(), chunk, chunk + n);
    std::fclose(f);
    const uint8_t* p = text.data();
    const uint8_t* end = p + text.size();
    // A character cut at the read limit is no fault of the text.
    const uint8_t* checked_end = static_cast<long>(text.size()) >= kMaxSubtitleFileBytes ? end - 4 : end;
    while (p < checked_end) {
        int32_t code = 0;
        if (av_utf8_decode(&code, &p, end, 0) < 0) return false;
    }
    return true;
}

}  // namespace

int engine_add_input_subtitle_file(int input, const char* path) {
    auto& s = state();
    if (input < 0 || input >= s.input_count || !path || !s.inputs[input].streams) return -1;
    if (!engine::path_fits(path) || !engine::not_a_waiting_file(path)) return -1;
    engine::InputFile& in = s.inputs[input];
    AVFormatContext* ic = nullptr;
    const int opened = avformat_open_input(&ic, path, nullptr, nullptr);
    if (opened < 0) {
        char reason[AV_ERROR_MAX_STRING_SIZE];
        av_strerror(opened, reason, sizeof reason);
        log_error(nullptr, "%s: %s\n", path, reason);
        return -1;
    }
    int found = -1;
    if (avformat_find_stream_info(ic, nullptr) >= 0)
        for (unsigned i = 0; i < ic->nb_streams && found < 0; ++i)
            if (ic->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_SUBTITLE) found = static_cast<int>(i);
    // Only text subtitles live in side files; bitmap ones come with their pictures.
    const AVCodecDescriptor* desc =
        found >= 0 ? avcodec_descriptor_get(ic->streams[found]->codecpar->codec_id) : nullptr;
    if (!desc || !(desc->props & AV_CODEC_PROP_TEXT_SUB)) {
        log_error(nullptr, "%s: no subtitles could be read from this file\n", path);
        avformat_close_input(&ic);
        return -1;
    }
    const AVStream* from = ic->streams[found];
    AVStream* to = avformat_new_stream(in.streams, nullptr);
    if (!to || avcodec_parameters_copy(to->codecpar, from->codecpar) < 0 ||
        av_dict_copy(&to->metadata, from->metadata, 0) < 0) {
        log_error(nullptr, "%s: not enough memory\n", path);
        avformat_close_input(&ic);
        return -1;
    }
    to->time_base = from->time_base;
    to->start_time = from->start_time;
    to->duration = from->duration;
    avformat_close_input(&ic);

    engine::SideSubtitleFile side;
    side.path = path;
    side.file_stream = found;
    if (!is_utf8_file(path)) side.charset = kLegacySubtitleCharset;
    in.side_subtitles.push_back(side);
    return in.stream_count++;
}

int engine_set_input_burn_subtitle(int input, int stream, int forced_only) {
    auto& s = state();
    if (input < 0 || input >= s.input_count) return 0;
    engine::InputFile& in = s.inputs[input];
    if (stream < 0) {
        in.burn_subtitle = -1;
        return 1;
    }
    if (stream >= in.stream_count || in.streams->streams[stream]->codecpar->codec_type != AVMEDIA_TYPE_SUBTITLE) {
        log_error(nullptr, "Input %d has no subtitle stream %d\n", input, stream);
        return 0;
    }
    in.burn_subtitle = stream;
    in.burn_forced_only = forced_only != 0;
    return 1;
}
