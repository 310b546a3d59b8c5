// Engine-wide state shared by the engine's own files (never included by front ends).
//
// The settings below are the process-global job settings; engine_reset() puts
// them back to their reset values (except the few that survive a job). The job
// objects (inputs, output) are owned here and released by the job reset.
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <atomic>
#include <climits>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <vector>

#include "engine.h"

namespace engine {

constexpr int kMaxInputs = 1024;
constexpr int kMaxStreamMaps = 1024;
constexpr int kLastErrorSize = 1024;
constexpr int kProgressSize = 128;
constexpr int kScalerBicubic = SWS_BICUBIC;  // 4

// One registered input. Registration opens the file to check it and closes it again;
// what it learnt (the stream records, how to open and where to start) is kept, and the
// run opens the file only while it reads it, so a long join holds one open input at a
// time.
// A subtitle file beside an input (SubRip, ASS/SSA, WebVTT): its cues are a stream of
// that input, numbered after the input file's own streams.
struct SideSubtitleFile {
    std::string path;
    int file_stream = 0;  // the subtitle stream within the side file
    std::string charset;  // the text's encoding when it is not UTF-8 ("CP1252"); empty: UTF-8
};

struct InputFile {
    int eof_reached = 0;
    int first_stream = 0;  // index of the file's first stream in the run's stream list
    int stream_count = 0;  // the file's own streams and then one per side file
    int file_stream_count = 0;  // the streams of the file itself
    std::vector<SideSubtitleFile> side_subtitles;
    // The subtitle stream drawn into this input's pictures (one of stream_count), -1 none.
    int burn_subtitle = -1;
    bool burn_forced_only = false;   // only its cues marked forced
    int64_t duration_limit_us = 0;   // 0 = read to the end
    AVFormatContext* ctx = nullptr;  // the open demuxer, only while the run reads this input
    int64_t ts_offset_us = 0;        // added to every packet time of this input
    std::string path;
    const AVInputFormat* format = nullptr;  // forced at registration; null = detected
    AVDictionary* open_options = nullptr;   // the open parameters registration used
    bool seek = false;                      // the start is not 0: seek there when opened
    int64_t seek_target_us = 0;
    int64_t duration_us = AV_NOPTS_VALUE;  // the container's duration, unset when only estimated
    // How long the kept part lasts (to the trim end, else to the file's end); unset when
    // the file's length is not known.
    int64_t kept_length_us = AV_NOPTS_VALUE;
    // The streams as registration found them (codec parameters, time bases, rates,
    // metadata); a context without a demuxer, used only as their owner.
    AVFormatContext* streams = nullptr;
    // Streams whose declared time unit the file could not hold: their packets are read in
    // the corrected unit of `streams` (plausible_timing.h).
    std::vector<int> retimed_streams;
    // The name of this input's chapter in a joined output (UTF-8); empty: its file name.
    std::string title;
    // The file's own cover art (its first attached picture), kept for the first input only.
    std::vector<uint8_t> cover;
    AVCodecID cover_codec = AV_CODEC_ID_NONE;
};

struct StreamMap {
    int file = -1;
    int stream = -1;
    int sync = -1;  // stored, not used
};

// The job settings. Member initialisers are the reset values.
// One output stream as engine_open_output created it: the muxer's stream and the
// configured (not yet opened) encoder context, or the copy marker.
struct OutputSlot {
    AVStream* stream = nullptr;
    AVCodecContext* enc = nullptr;
    const AVCodec* codec = nullptr;  // null: no usable encoder (the run fails)
    AVMediaType type = AVMEDIA_TYPE_UNKNOWN;
    int copy = 0;
    int pass = 0;
    // A second audio track fed by the same source as the slot of this index (the
    // surround track after the stereo one); -1: fed by the stream maps.
    int follows = -1;
    // Another audio language of the source beside the chosen track (engine_add_audio_stream):
    // encoded as that track is, never the default one.
    bool alternate = false;
};

struct Settings {
    // output frame
    int frame_width = 0;
    int frame_height = 0;
    AVPixelFormat frame_pix_fmt = AV_PIX_FMT_NONE;   // follows the last input; used to open raw inputs
    AVPixelFormat output_pix_fmt = AV_PIX_FMT_NONE;  // only engine_set_pixel_format chooses it
    float frame_aspect = 0;                          // display aspect, used only when video is copied
    AVRational frame_rate{25, 1};
    int crop_left = 0, crop_top = 0, crop_right = 0, crop_bottom = 0;
    int pad_left = 0, pad_top = 0, pad_right = 0, pad_bottom = 0;
    int pad_color[3] = {16, 128, 128};
    int video_disable = 0, audio_disable = 0, subtitle_disable = 0;
    std::string video_codec, audio_codec, subtitle_codec;  // encoder names, "copy" or empty
    std::string video_decoder, audio_decoder;              // forced decoders (unused by the GUI)
    int video_copy = 0, audio_copy = 0, subtitle_copy = 0;
    unsigned video_tag = 0, audio_tag = 0;
    int qscale = 0;
    int qdiff = 3;
    int same_quality = 0;
    float audio_qscale = -99999.0f;
    int pass = 0;
    int global_header = 0;
    // audio
    int audio_rate = 44100;
    int audio_channels = 1;
    uint64_t audio_channel_layout = 0;
    AVSampleFormat audio_sample_fmt = AV_SAMPLE_FMT_S16;
    std::string audio_language, subtitle_language;
    int volume = 256;
    // sync and run
    int video_sync = 1;
    int audio_sync = 0;
    float audio_drift = 0.1f;
    float dts_threshold = 10.0f;
    int copy_ts = 0;
    int shortest = 0;
    int rate_emulation = 0;
    int64_t max_frames[5] = {INT64_MAX, INT64_MAX, INT64_MAX, INT64_MAX, INT64_MAX};  // by AVMediaType
    int64_t size_limit = 0;
    float mux_preload = 0.5f;
    int64_t record_timestamp = 0;
    int64_t input_offset_us = 0;
    std::string video_channel_text, video_standard;
    int video_channel = 0;
    // formats chosen for the next input / the output
    const AVInputFormat* input_format = nullptr;
    const AVOutputFormat* output_format = nullptr;
    int scaler_flags = kScalerBicubic;
    int output_overwrite = 0;         // the output may replace a file at its path
    std::string stopped_output_path;  // a stopped run's file is given this name; empty: the output's
    // An HDR source keeps its HDR (10-bit, its transfer and BT.2020) where the video
    // encoder writes 10-bit pictures; otherwise every HDR source is tone-mapped.
    int keep_hdr = 0;
    // The surround track: encoder and bit rate for a source whose sound has more than
    // two channels; empty: no such track.
    std::string surround_codec;
    int64_t surround_bits_per_second = 0;
};

// Samples of an AAC sound: the encoder's priming before it, the padding after it.
struct GaplessInfo {
    int64_t priming = 0, padding = 0, length = 0;
};

struct State {
    int initialised = 0;
    // default option contexts: one per media type, one format, one scaler
    AVCodecContext* codec_defaults[AVMEDIA_TYPE_NB] = {};
    AVFormatContext* format_defaults = nullptr;
    SwsContext* scaler_defaults = nullptr;
    std::vector<std::string> applied_options;
    // private options of encoders whose names moved out of the generic set (by encoder name)
    std::vector<std::pair<std::string, std::pair<std::string, std::string>>> encoder_private;

    InputFile inputs[kMaxInputs];
    int input_count = 0;
    StreamMap maps[kMaxStreamMaps];
    int map_count = 0;
    AVFormatContext* output = nullptr;
    std::vector<OutputSlot> out_slots;
    // Start time of the run: 0, or the requested start of the last input whose seek failed.
    int64_t run_start_time_us = 0;

    Settings settings;
    int keep_aspect = 1;  // not reset
    int threads = 1;      // not reset
    // Encoding overlaps decoding on a thread of its own; off, every step runs on the
    // engine's worker in turn (same output). Not reset.
    bool pipelined = true;
    std::string meta_title, meta_author, meta_copyright, meta_comment, meta_album;
    int meta_set = 0;
    std::string meta_genre, meta_year;
    int cover = 1;       // reset value 1
    // The sound of the run's AAC output in an MP4 file, for the gapless playback tag;
    // length 0: none.
    GaplessInfo gapless;
    // iTunes items the MP4 muxer cannot write, added once the file is complete.
    std::vector<std::pair<std::string, std::string>> mp4_items;
    int fast_start = 1;  // reset value 1

    char last_error[kLastErrorSize] = {};
    bool previous_ended_line = true;  // the last kept message's format ended its line
    std::atomic<uint64_t> kept_messages{0};
    char progress[kProgressSize] = {};
    std::atomic<int> stop{0};
    std::atomic<float> cpu_fraction{1.0f};
    std::atomic<PreviewImage*> preview_target{nullptr};
    std::atomic<int> preview_ready{0};

    // probe context
    AVFormatContext* probe = nullptr;
    std::string probe_path;
    int probe_directshow = 0;

    // times that persist across runs (microseconds, 0 = unset)
    int64_t last_progress_us = 0;
    int64_t last_preview_us = 0;

    // What the engine's own files keep beside the probe context (the grab cursor, how
    // the probe was opened, the last source's stored description): one of each kind
    // per instance, made on first use (instance_part).
    std::mutex parts_mutex;
    std::map<std::type_index, std::shared_ptr<void>> parts;
};

// The state of the engine instance the calling thread works with: the one bound by
// engine_instance_use, else the process's own.
State& state();
// The instance bound on the calling thread (null: the process's own), for the engine's
// own threads of a run to work with the same one (EncodeStage).
EngineInstance* bound_instance();

// The part of kind T of the calling thread's instance (see State::parts).
template <class T>
T& instance_part() {
    State& s = state();
    std::lock_guard lock(s.parts_mutex);
    std::shared_ptr<void>& slot = s.parts[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
}

// Logging: everything goes through av_log so that the engine's messages and the
// libraries' share one path; the callback keeps error-level messages only.
void log_error(void* avcl, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
// Copies text (none: empty) into a fixed field, cut at a UTF-8 character boundary when
// it does not fit.
void copy_text(char* field, size_t size, const char* text);
void install_log_callback();
void set_log_echo(int max_level);

// Parses "%ld.%03d" seconds, plain seconds or hh:mm:ss[.fff]; empty or null is 0.
// Returns false on text it cannot read.
bool parse_time_us(const char* text, int64_t* out_us);

// Options handed to avformat_open_input from the current settings (rates, size, channel, standard).
AVDictionary* open_parameters();

// Copies every applied option that exists on the default context with the given flags
// (AV_OPT_FLAG_DECODING_PARAM or AV_OPT_FLAG_ENCODING_PARAM plus the media type's flag).
void apply_codec_options(AVCodecContext* target, AVMediaType type, int direction_flag);
void apply_format_options(AVFormatContext* target, int direction_flag);
// Private options of the named encoder collected by engine_set_option (names that moved).
void apply_encoder_private_options(AVCodecContext* target, const AVCodec* codec);

// The "yuvj" formats: full-range YUV by definition (decoders of camera JPEG give them).
inline bool is_full_range_format(AVPixelFormat fmt) {
    return fmt == AV_PIX_FMT_YUVJ420P || fmt == AV_PIX_FMT_YUVJ422P || fmt == AV_PIX_FMT_YUVJ444P ||
           fmt == AV_PIX_FMT_YUVJ440P || fmt == AV_PIX_FMT_YUVJ411P;
}
// Closes the output's file (the job reset, or an output that could not be set up);
// a file the run did not give its name is removed.
void close_output_file(AVFormatContext* oc);
class OutputFile;
// The output's working file (output_file.h); null for outputs without a file.
OutputFile* output_file(AVFormatContext* oc);

// Adds the output's cover picture stream (before the header is written) and returns
// the packet to write once it is; null when the output gets no cover.
AVPacket* add_cover_stream(AVFormatContext* oc, bool video_output);

// Writes the comment of a finished MP3 file as the ID3v2 comments frame (COMM) the
// players read, in place of the user text frame libavformat writes for it.
bool write_mp3_comment(const std::string& path, const std::string& comment);

// Closes the probe context (used by engine_add_input and the job reset).
void probe_close();
// The open parameters and demuxer options an input would be opened with now, as text.
std::string input_open_key();
// Registration's side of the probe: the probe context when it holds this very source,
// opened as the registration would open it and unchanged on disk (its stream
// information then need not be found again); the caller owns it. Otherwise the probe is
// closed and null returned. Either way the probe is closed afterwards.
AVFormatContext* take_probe(const char* path, int use_directshow);

// Opens a registered input for reading (the run calls it when it reaches the input):
// the streams must be those registration found, and the start is sought again.
// Logs and returns false when the file cannot be read as it was.
bool open_input_for_run(InputFile& input);
// Closes the input's demuxer; its kept records stay.
void close_input_for_run(InputFile& input);
// Frees everything of a registered input (the job reset).
void release_input(InputFile& input);

// The longest path the system accepts, in bytes without the terminating zero.
#ifdef PATH_MAX
constexpr size_t kMaxPathBytes = PATH_MAX - 1;
#else
constexpr size_t kMaxPathBytes = 4095;
#endif
// Refuses (with a message saying so) a path longer than the system accepts; a path
// is never cut to fit.
bool path_fits(const char* path);
// False, said in the log, for a pipe or socket: opening one waits for a writer.
bool not_a_waiting_file(const char* path);

// The "directshow" input format (decoding through GStreamer), forced by the use-DirectShow flag.
const AVInputFormat* directshow_format();

// How many error-level messages have reached the last-error buffer so far; lets a
// caller keep a more precise message that a library call has just logged.
uint64_t error_message_count();

}  // namespace engine
