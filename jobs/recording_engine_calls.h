// An EngineCalls that configures nothing and records every call as a line of text,
// for tests of the code that drives the engine. Header-only so that any test
// executable can use it without a library of its own.
//
// Lines look like "set_option(coder,0)", "add_input(/a.mp4,0.000,-,0)" ("-" for a
// null text), "set_metadata(title,author,copyright,comment)". input_tags is a question,
// not a setting: it is answered from source_tags (by input) and not recorded.
#pragma once

#include <QString>
#include <QStringList>
#include <cstring>
#include <map>
#include <set>
#include <string>

#include "engine_calls.h"

class RecordingEngineCalls final : public EngineCalls {
public:
    QStringList calls;
    int open_output_result = 1;
    std::set<QString> failing_inputs; // add_input fails for these UTF-8 paths
    std::string last_error_text = "recorded last error";
    std::map<int, SourceTags> source_tags;  // what input_tags answers; any other input has no tags

    // The recorded lines that begin with prefix (for example "set_option(").
    QStringList calls_starting_with(const QString& prefix) const {
        QStringList found;
        for (const QString& call : calls) {
            if (call.startsWith(prefix))
                found << call;
        }
        return found;
    }

    int set_metadata(const wchar_t* title, const wchar_t* author, const wchar_t* copyright,
                     const wchar_t* comment) override {
        record("set_metadata", {QString::fromWCharArray(title), QString::fromWCharArray(author),
                                QString::fromWCharArray(copyright), QString::fromWCharArray(comment)});
        return 1;
    }
    int set_more_metadata(const wchar_t* album, const wchar_t* genre, const wchar_t* year) override {
        return record("set_more_metadata",
                      {QString::fromWCharArray(album), QString::fromWCharArray(genre), QString::fromWCharArray(year)});
    }
    int input_tags(int input, SourceTags* tags) override {
        std::memset(tags, 0, sizeof *tags);
        if (const auto found = source_tags.find(input); found != source_tags.end()) *tags = found->second;
        return 1;
    }
    int set_cover(int on) override { return record("set_cover", {QString::number(on)}); }
    int set_video_tag(const char* tag) override { return record("set_video_tag", {text(tag)}); }
    int set_keep_hdr(int keep) override { return record("set_keep_hdr", {QString::number(keep)}); }
    int set_surround_track(const char* encoder_name, const char* bits_per_second) override {
        return record("set_surround_track", {text(encoder_name), text(bits_per_second)});
    }
    int set_output_format(const char* name) override { return record("set_output_format", {text(name)}); }
    int set_disabled_streams(int video_off, int audio_off, int subtitle_off) override {
        return record("set_disabled_streams",
                      {QString::number(video_off), QString::number(audio_off), QString::number(subtitle_off)});
    }
    int set_bitrate(const char* option_name, const char* bits_per_second) override {
        return record("set_bitrate", {text(option_name), text(bits_per_second)});
    }
    int set_option(const char* name, const char* value) override {
        record("set_option", {text(name), text(value)});
        return 0;
    }
    int set_frame_rate(const char* value) override { return record("set_frame_rate", {text(value)}); }
    int set_frame_size(const char* value) override { return record("set_frame_size", {text(value)}); }
    int set_video_codec(const char* encoder_name) override { return record("set_video_codec", {text(encoder_name)}); }
    int set_video_sync(int method) override { return record("set_video_sync", {QString::number(method)}); }
    int set_keep_aspect(int keep) override { return record("set_keep_aspect", {QString::number(keep)}); }
    int set_audio_codec(const char* encoder_name) override { return record("set_audio_codec", {text(encoder_name)}); }
    int set_audio_rate(const char* hz) override { return record("set_audio_rate", {text(hz)}); }
    int set_audio_channels(const char* count) override { return record("set_audio_channels", {text(count)}); }
    int set_audio_sync(int method) override { return record("set_audio_sync", {QString::number(method)}); }
    int set_volume(int volume_256) override { return record("set_volume", {QString::number(volume_256)}); }
    int set_audio_language(const char* code) override { return record("set_audio_language", {text(code)}); }
    int add_audio_stream() override { return record("add_audio_stream", {}); }
    int set_subtitle_codec(const char* encoder_name) override {
        return record("set_subtitle_codec", {text(encoder_name)});
    }
    int set_subtitle_language(const char* code) override { return record("set_subtitle_language", {text(code)}); }
    int add_subtitle_stream() override { return record("add_subtitle_stream", {}); }
    // A side file becomes the stream numbered side_file_stream_base and on, per input.
    int side_file_stream_base = 10;
    std::map<int, int> side_files_added;
    int add_input_subtitle_file(int input, const char* path_utf8) override {
        record("add_input_subtitle_file", {QString::number(input), text(path_utf8)});
        return side_file_stream_base + side_files_added[input]++;
    }
    int set_input_burn_subtitle(int input, int stream, int forced_only) override {
        return record("set_input_burn_subtitle",
                      {QString::number(input), QString::number(stream), QString::number(forced_only)});
    }
    int set_output_overwrite(int overwrite) override {
        return record("set_output_overwrite", {QString::number(overwrite)});
    }
    int set_stopped_output_path(const char* path_utf8) override {
        return record("set_stopped_output_path", {text(path_utf8)});
    }
    int open_output(const char* path_utf8) override {
        record("open_output", {text(path_utf8)});
        return open_output_result;
    }
    int add_input(const char* path_utf8, const char* start, const char* end, int use_directshow) override {
        record("add_input", {text(path_utf8), text(start), text(end), QString::number(use_directshow)});
        return failing_inputs.count(text(path_utf8)) != 0 ? 0 : 1;
    }
    void add_stream_map(const char* map) override { record("add_stream_map", {text(map)}); }
    int set_input_title(int input, const char* title_utf8) override {
        return record("set_input_title", {QString::number(input), text(title_utf8)});
    }
    int reset() override { return record("reset", {}); }
    const char* last_error() override { return last_error_text.c_str(); }
    void set_cpu_usage(int percent) override { record("set_cpu_usage", {QString::number(percent)}); }
    int probe_close() override { return record("probe_close", {}); }

private:
    static QString text(const char* value) {
        return value != nullptr ? QString::fromUtf8(value) : QStringLiteral("-");
    }
    int record(const char* name, const QStringList& arguments) {
        calls << QString::fromLatin1(name) + QLatin1Char('(') + arguments.join(QLatin1Char(',')) + QLatin1Char(')');
        return 1;
    }
};
