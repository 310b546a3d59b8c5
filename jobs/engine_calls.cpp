#include "engine_calls.h"

#include "engine.h"

int LiveEngineCalls::set_metadata(const wchar_t* title, const wchar_t* author, const wchar_t* copyright,
                              const wchar_t* comment) {
    return engine_set_metadata(title, author, copyright, comment);
}
int LiveEngineCalls::set_more_metadata(const wchar_t* album, const wchar_t* genre, const wchar_t* year) {
    return engine_set_more_metadata(album, genre, year);
}
int LiveEngineCalls::input_tags(int input, SourceTags* tags) { return engine_input_tags(input, tags); }
int LiveEngineCalls::set_cover(int on) { return engine_set_cover(on); }
int LiveEngineCalls::set_output_format(const char* name) { return engine_set_output_format(name); }
int LiveEngineCalls::set_disabled_streams(int video_off, int audio_off, int subtitle_off) {
    return engine_set_disabled_streams(video_off, audio_off, subtitle_off);
}
int LiveEngineCalls::set_bitrate(const char* option_name, const char* bits_per_second) {
    return engine_set_bitrate(option_name, bits_per_second);
}
int LiveEngineCalls::set_option(const char* name, const char* value) { return engine_set_option(name, value); }
int LiveEngineCalls::set_frame_rate(const char* text) { return engine_set_frame_rate(text); }
int LiveEngineCalls::set_frame_size(const char* text) { return engine_set_frame_size(text); }
int LiveEngineCalls::set_video_codec(const char* encoder_name) { return engine_set_video_codec(encoder_name); }
int LiveEngineCalls::set_video_sync(int method) { return engine_set_video_sync(method); }
int LiveEngineCalls::set_keep_aspect(int keep) { return engine_set_keep_aspect(keep); }
int LiveEngineCalls::set_audio_codec(const char* encoder_name) { return engine_set_audio_codec(encoder_name); }
int LiveEngineCalls::set_audio_rate(const char* hz) { return engine_set_audio_rate(hz); }
int LiveEngineCalls::set_audio_channels(const char* count) { return engine_set_audio_channels(count); }
int LiveEngineCalls::set_audio_sync(int method) { return engine_set_audio_sync(method); }
int LiveEngineCalls::set_volume(int volume_256) { return engine_set_volume(volume_256); }
int LiveEngineCalls::set_audio_language(const char* code) {
    return engine_set_audio_language(code);
}
int LiveEngineCalls::set_subtitle_codec(const char* encoder_name) {
    return engine_set_subtitle_codec(encoder_name);
}
int LiveEngineCalls::set_subtitle_language(const char* code) {
    return engine_set_subtitle_language(code);
}
int LiveEngineCalls::add_audio_stream() {
    return engine_add_audio_stream();
}
int LiveEngineCalls::add_subtitle_stream() {
    return engine_add_subtitle_stream();
}
int LiveEngineCalls::add_input_subtitle_file(int input, const char* path_utf8) {
    return engine_add_input_subtitle_file(input, path_utf8);
}
int LiveEngineCalls::set_input_burn_subtitle(int input, int stream, int forced_only) {
    return engine_set_input_burn_subtitle(input, stream, forced_only);
}
int LiveEngineCalls::set_output_overwrite(int overwrite) {
    return engine_set_output_overwrite(overwrite);
}
int LiveEngineCalls::set_stopped_output_path(const char* path_utf8) {
    return engine_set_stopped_output_path(path_utf8);
}
int LiveEngineCalls::open_output(const char* path_utf8) { return engine_open_output(path_utf8); }

int LiveEngineCalls::add_input(const char* path_utf8, const char* start, const char* end, int use_directshow) {
    return engine_add_input(path_utf8, start, end, use_directshow);
}
void LiveEngineCalls::add_stream_map(const char* map) { engine_add_stream_map(map); }
int LiveEngineCalls::set_input_title(int input, const char* title_utf8) {
    return engine_set_input_title(input, title_utf8);
}
int LiveEngineCalls::reset() { return engine_reset(); }
const char* LiveEngineCalls::last_error() { return engine_last_error(); }
void LiveEngineCalls::set_cpu_usage(int percent) { engine_set_cpu_usage(percent); }
int LiveEngineCalls::probe_close() { return engine_probe_close(); }
int LiveEngineCalls::set_video_tag(const char* tag) { return engine_set_video_tag(tag); }
int LiveEngineCalls::set_keep_hdr(int keep) { return engine_set_keep_hdr(keep); }
int LiveEngineCalls::set_surround_track(const char* encoder_name, const char* bits_per_second) {
    return engine_set_surround_track(encoder_name, bits_per_second);
}

EngineInstance* LiveEngineCalls::create_instance() { return engine_instance_create(); }
void LiveEngineCalls::use_instance(EngineInstance* instance) { engine_instance_use(instance); }
void LiveEngineCalls::destroy_instance(EngineInstance* instance) { engine_instance_destroy(instance); }
void LiveEngineCalls::set_threads(int count) { engine_set_threads(count); }
