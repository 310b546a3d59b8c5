// The engine operations the job code makes, behind one seam.
//
// The argument builder and the job forming talk to the engine only through this
// interface, so tests can record the calls instead of configuring the real engine.
// LiveEngineCalls is the production implementation: each member forwards to the
// engine_* function of the same name, arguments and result unchanged.
#pragma once

#include "engine.h"

class EngineCalls {
public:
    virtual ~EngineCalls() = default;

    virtual int set_metadata(const wchar_t* title, const wchar_t* author, const wchar_t* copyright,
                             const wchar_t* comment) = 0;
    virtual int set_more_metadata(const wchar_t* album, const wchar_t* genre, const wchar_t* year) = 0;
    virtual int input_tags(int input, SourceTags* tags) = 0;
    virtual int set_cover(int on) = 0;
    virtual int set_output_format(const char* name) = 0;
    virtual int set_disabled_streams(int video_off, int audio_off, int subtitle_off) = 0;
    virtual int set_bitrate(const char* option_name, const char* bits_per_second) = 0;
    virtual int set_option(const char* name, const char* value) = 0;
    virtual int set_frame_rate(const char* text) = 0;
    virtual int set_frame_size(const char* text) = 0;
    virtual int set_video_codec(const char* encoder_name) = 0;
    virtual int set_video_sync(int method) = 0;
    virtual int set_keep_aspect(int keep) = 0;
    virtual int set_audio_codec(const char* encoder_name) = 0;
    virtual int set_audio_rate(const char* hz) = 0;
    virtual int set_audio_channels(const char* count) = 0;
    virtual int set_audio_sync(int method) = 0;
    virtual int set_volume(int volume_256) = 0;
    virtual int set_audio_language(const char* code) = 0;
    virtual int add_audio_stream() = 0;
    virtual int set_subtitle_codec(const char* encoder_name) = 0;
    virtual int set_subtitle_language(const char* code) = 0;
    virtual int add_subtitle_stream() = 0;
    virtual int add_input_subtitle_file(int input, const char* path_utf8) = 0;
    virtual int set_input_burn_subtitle(int input, int stream, int forced_only) = 0;
    virtual int set_output_overwrite(int overwrite) = 0;
    virtual int set_stopped_output_path(const char* path_utf8) = 0;
    virtual int open_output(const char* path_utf8) = 0;

    virtual int add_input(const char* path_utf8, const char* start, const char* end,
                          int use_directshow) = 0;
    virtual void add_stream_map(const char* map) = 0;
    virtual int set_input_title(int input, const char* title_utf8) = 0;
    virtual int reset() = 0;
    virtual const char* last_error() = 0;
    virtual void set_cpu_usage(int percent) = 0;
    virtual int probe_close() = 0;
    // Today's players: the stream tag, HDR kept, the surround track (engine.h).
    virtual int set_video_tag(const char* tag) = 0;
    virtual int set_keep_hdr(int keep) = 0;
    virtual int set_surround_track(const char* encoder_name, const char* bits_per_second) = 0;

    // Jobs side by side (engine.h "Instances"): each job on an instance of its own,
    // bound on the calling thread while it is formed. A recorder has none: it makes
    // null instances and the calls go on as for one instance.
    virtual EngineInstance* create_instance() { return nullptr; }
    virtual void use_instance(EngineInstance*) {}
    virtual void destroy_instance(EngineInstance*) {}
    virtual void set_threads(int) {}
};

class LiveEngineCalls final : public EngineCalls {
public:
    int set_metadata(const wchar_t* title, const wchar_t* author, const wchar_t* copyright,
                     const wchar_t* comment) override;
    int set_more_metadata(const wchar_t* album, const wchar_t* genre, const wchar_t* year) override;
    int input_tags(int input, SourceTags* tags) override;
    int set_cover(int on) override;
    int set_output_format(const char* name) override;
    int set_disabled_streams(int video_off, int audio_off, int subtitle_off) override;
    int set_bitrate(const char* option_name, const char* bits_per_second) override;
    int set_option(const char* name, const char* value) override;
    int set_frame_rate(const char* text) override;
    int set_frame_size(const char* text) override;
    int set_video_codec(const char* encoder_name) override;
    int set_video_sync(int method) override;
    int set_keep_aspect(int keep) override;
    int set_audio_codec(const char* encoder_name) override;
    int set_audio_rate(const char* hz) override;
    int set_audio_channels(const char* count) override;
    int set_audio_sync(int method) override;
    int set_volume(int volume_256) override;
    int set_audio_language(const char* code) override;
    int add_audio_stream() override;
    int set_subtitle_codec(const char* encoder_name) override;
    int set_subtitle_language(const char* code) override;
    int add_subtitle_stream() override;
    int add_input_subtitle_file(int input, const char* path_utf8) override;
    int set_input_burn_subtitle(int input, int stream, int forced_only) override;
    int set_output_overwrite(int overwrite) override;
    int set_stopped_output_path(const char* path_utf8) override;
    int open_output(const char* path_utf8) override;

    int add_input(const char* path_utf8, const char* start, const char* end,
                  int use_directshow) override;
    void add_stream_map(const char* map) override;
    int set_input_title(int input, const char* title_utf8) override;
    int reset() override;
    const char* last_error() override;
    void set_cpu_usage(int percent) override;
    int probe_close() override;
    int set_video_tag(const char* tag) override;
    int set_keep_hdr(int keep) override;
    int set_surround_track(const char* encoder_name, const char* bits_per_second) override;
    EngineInstance* create_instance() override;
    void use_instance(EngineInstance* instance) override;
    void destroy_instance(EngineInstance* instance) override;
    void set_threads(int count) override;
};
