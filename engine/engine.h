// The conversion engine: an in-process transcoder on the FFmpeg libraries.
//
// The engine has no command line. A front end configures one job at a time with
// one call per setting, registers the inputs (with their trim ranges) and the
// stream maps, opens the output and then calls engine_run() on a worker thread.
// The state of a job and of the probe context belongs to an engine instance. A thread
// works with the process's own instance unless it binds another (engine_instance_use):
// several jobs can then run side by side, and sources be inspected on other threads,
// each instance on one thread at a time (besides the calls allowed during its run).
//
// Calling order for one job:
//   for each source: engine_add_input(...), then engine_add_stream_map(...) per output stream
//     (the first registration closes the probe, or takes it over when it holds that source);
//   the settings calls (inputs first: adding an input overwrites size, rates and formats);
//   engine_open_output(path);
//   engine_set_cpu_usage(), engine_set_preview_target(), engine_run() on the worker.
//
// Results: 1 success / 0 failure for set-up and probe calls; engine_run gives
// 0 converted, 1 failed, 3 stopped; engine_grab_frame 1 picture, 4 first picture
// not a key frame (or decoding failed), 3 no decoder, 0 other failure;
// engine_set_option 0 or -1. After any failure engine_last_error() holds the most
// recent error-level message of the engine or the FFmpeg libraries.
//
// Threads: while engine_run() works, another thread may call only
// engine_request_stop, engine_set_cpu_usage, engine_set_preview_target,
// engine_take_preview_flag and engine_progress_text.
#pragma once

#include <cstdint>

// An RGB24 picture buffer owned by the caller: width x height x 3 bytes, rows top to bottom.
struct PreviewImage {
    unsigned char* data = nullptr;
    int width = 0;
    int height = 0;
};

// Commands the engine delivers to the notification target of a run.
enum : int {
    kEngineRunEnded = 1,           // posted once after the run ended and the job was reset
    kEngineProgressLineReady = 1018 // sent after each progress line; the worker waits for the handler
};

// Stands in for the progress dialog's window: "send" must return only after the
// command was handled (the worker waits); "post" may return at once.
struct EngineNotifyTarget {
    void* receiver = nullptr;
    void (*send)(void* receiver, int command) = nullptr;
    void (*post)(void* receiver, int command) = nullptr;
};

struct RunContext {
    PreviewImage* preview = nullptr; // not read by the run
    EngineNotifyTarget target;
};

enum EngineMediaType : int {
    kMediaUnknown = -1,
    kMediaVideo = 0,
    kMediaAudio = 1,
    kMediaData = 2,
    kMediaSubtitle = 3,
    kMediaAttachment = 4,
};

struct MediaStreamInfo {
    int id;
    int duration;     // stream time base, low 32 bits
    int bit_rate;     // bits per second
    int width;
    int height;
    int sample_rate;
    int channels;
    int frame_size;   // audio samples per codec frame
    int frame_count;  // frames the decoder saw while probing
    int media_type;   // EngineMediaType
    int attached_picture; // 1: the file's cover art, not a picture track
    int forced;           // subtitles: 1 when the stream is marked forced
    char codec_name[32];
    char language[8];
    char time_base[32];  // video only: "%d/%d"
    char frame_rate[32]; // video only: "%5.3f fps"
};

enum { kMediaInfoMaxStreams = 20 };

struct MediaInfo {
    char title[512];
    char author[512];
    char copyright[512];
    char comment[512];
    char album[512];
    char genre[32];
    int64_t duration; // microseconds, -1 unknown
    int64_t file_size;
    int bit_rate;
    int stream_count;
    MediaStreamInfo streams[kMediaInfoMaxStreams];
};

// ---- Lifetime ----------------------------------------------------------------
// Also sets the process's LC_NUMERIC to "C" (each call): the libraries read and write
// numbers through the C library, and a number means the same in every locale.
int engine_init();
int engine_shutdown();
const char* engine_last_error();
int engine_reset();
// Also writes the engine's and the libraries' log messages up to this FFmpeg log level
// to the standard error (AV_LOG_VERBOSE, 40: what a verbose command line shows, with
// the options each encoder is opened with and the picture filters); AV_LOG_QUIET (-8),
// the start, writes none. The last-error text is kept either way.
void engine_set_log_echo(int max_level);

// ---- Instances -------------------------------------------------------------------
// A job and a probe context of their own, initialised like the process's instance
// (engine_init); the process's instance is never destroyed.
struct EngineInstance;
EngineInstance* engine_instance_create();
// Resets and frees it; no thread may use it any more (a run on it must have ended).
void engine_instance_destroy(EngineInstance* instance);
// Every engine_* call of the calling thread works with this instance from now on (null:
// the process's own). Returns the one bound before. A run's worker thread binds its
// job's instance before engine_run; the engine's own threads of that run follow it.
// Messages that FFmpeg's own threads log go to the process's instance's last error.
EngineInstance* engine_instance_use(EngineInstance* instance);
// The instance bound on the calling thread (null: the process's own).
EngineInstance* engine_instance_bound();

// ---- Settings used by the front ends -----------------------------------------
int engine_set_output_format(const char* name);
int engine_set_disabled_streams(int video_off, int audio_off, int subtitle_off);
int engine_set_bitrate(const char* option_name, const char* bits_per_second);
int engine_set_option(const char* name, const char* value);
int engine_set_frame_rate(const char* text);
int engine_set_frame_size(const char* text);
int engine_set_video_codec(const char* encoder_name);
int engine_set_audio_codec(const char* encoder_name);
int engine_set_audio_rate(const char* hz);
int engine_set_audio_channels(const char* count);
int engine_set_video_sync(int method);
int engine_set_audio_sync(int method);
int engine_set_volume(int volume_256);
int engine_set_keep_aspect(int keep);
int engine_set_metadata(const wchar_t* title, const wchar_t* author, const wchar_t* copyright,
                        const wchar_t* comment);
void engine_set_cpu_usage(int percent);

// ---- Tags, cover picture and layout of the output ----------------------------------
// The tags engine_set_metadata has no room for; UTF-8 safe like it. Reset: none.
int engine_set_more_metadata(const wchar_t* album, const wchar_t* genre, const wchar_t* year);

// A registered input's own tags (container tags, else those of its first audio
// stream; the title only the container's, an Ogg file's comments counting as such),
// UTF-8, each cut at a character boundary to fit.
struct SourceTags {
    char title[512];
    char artist[512];
    char album[512];
    char genre[256];
    char year[32];
    char comment[512];
    char copyright[512];
};
// 1 with *tags filled (empty texts where the source has none), 0 for no such input.
int engine_input_tags(int input, SourceTags* tags);

// Cover picture: with 1 (reset value) a video output carries a JPEG picture at most
// 600 pixels wide, the first input's own cover art or else its picture at 10 % of its
// kept part; an MP3 output carries the first input's own cover art only. 0: none.
int engine_set_cover(int on);
// MP4 outputs are finished with their index before the media data (one more pass
// over the file at the end), unless the run was stopped. Reset value 1.
int engine_set_fast_start(int on);

// ---- Today's players ------------------------------------------------------------
// 1: an HDR source (PQ or HLG) keeps its HDR where the video encoder writes 10-bit
// pictures (libx265): 10-bit 4:2:0 output with the source's transfer, BT.2020 colour and
// its mastering-display and light-level data; 0 (reset value): tone-mapped to SDR.
int engine_set_keep_hdr(int keep);
// A video output gets a second audio track after its first, carrying the sound of the
// first input's mapped audio stream when that has more than two channels: copied as it
// is when it is AC-3 or E-AC-3 and the job has one input, otherwise encoded with
// encoder_name at bits_per_second as 5.1. It is not the default track (players that
// read one track read the first). Called before engine_open_output; reset: no such track.
int engine_set_surround_track(const char* encoder_name, const char* bits_per_second);

// ---- Further settings ---------------------------------------------------------
int engine_set_input_format(const char* name);
int engine_set_crop(int left, int top, int right, int bottom);
int engine_set_pad(int left, int top, int right, int bottom);
int engine_set_pad_color(int r, int g, int b);
int engine_set_pixel_format(const char* name);
int engine_set_aspect(float display_aspect);
int engine_set_qscale(int qscale);
int engine_set_qdiff(int qdiff);
int engine_set_same_quality(int on);
int engine_set_subtitle_codec(const char* encoder_name);
int engine_set_video_tag(const char* tag);
int engine_set_audio_tag(const char* tag);
int engine_set_audio_qscale(float qscale);
int engine_set_audio_drift(float seconds);
int engine_set_dts_threshold(float seconds);
int engine_set_copy_ts(int on);
int engine_set_shortest(int on);
int engine_set_rate_emulation(int on);
int engine_set_frame_limits(int video, int data, int audio);
int engine_set_size_limit(int64_t bytes);
int engine_set_pass(int pass);
int engine_set_global_header(int bits);
int engine_set_threads(int count);
int engine_set_mux_preload(float seconds);
int engine_set_record_timestamp(const char* date);
int engine_set_input_offset(const char* time_text);
int engine_set_audio_language(const char* code);
int engine_set_subtitle_language(const char* code);
int engine_set_video_channel(const char* number);
int engine_set_video_standard(const char* standard);

// ---- Job set-up ---------------------------------------------------------------
// A path_utf8 (here and for the probe) is the file's name as the system has it: UTF-8,
// except that a Linux name may hold bytes that are not, and they are passed as they are.
int engine_add_input(const char* path_utf8, const char* start, const char* end, int use_directshow);
void engine_add_stream_map(const char* map);
// The chapter title of the registered input at the given position (0 the first, as in
// the stream maps): a joined output has one chapter per input, starting where that
// input's kept part starts in the output. Text that is not UTF-8 is refused; a title is
// cut at a character boundary to 255 bytes. Without one, the chapter takes the input's
// file name without its extension. The job reset clears the titles.
int engine_set_input_title(int input, const char* title_utf8);
// The output normally becomes a new file and is never written through a symbolic
// link; with overwrite set (the user agreed to replace an existing file) the file or
// link at the path is replaced when the run gives the output its name. Reset value 0.
int engine_set_output_overwrite(int overwrite);
// The name a stopped run's file is given (UTF-8): it is playable, but holds only part
// of the conversion, so it does not take the finished file's name. Nothing at that name
// is ever replaced: a taken name gives the first free numbered one. Reset: none, the
// stopped file takes the output's name.
int engine_set_stopped_output_path(const char* path_utf8);
// Creates the output: it is written under a hidden working name in the output's folder
// (leftovers of killed runs there are removed first) and named by engine_run once it is
// complete. Fails when something is at the path and overwrite is not set.
int engine_open_output(const char* path_utf8);
// Adds one more audio output stream (after engine_open_output, before any subtitle
// stream): another audio language of the sources beside the chosen track, converted as
// that track is (same encoder, rate, channels, bit rate and options; sound with more
// channels mixed down as for it), with the language of engine_set_audio_language, then
// cleared. Its sources come from the stream maps, which count it after the chosen track
// (the surround track has no maps). It is not the default track; with one, the chosen
// track is. 0 without an output or a chosen audio track, or after a subtitle stream.
int engine_add_audio_stream();
// Adds one subtitle output stream (after engine_open_output), with the encoder of
// engine_set_subtitle_codec ("mov_text": MP4 timed text) and the language of
// engine_set_subtitle_language, both then cleared. Its sources come from the stream
// maps, which count it after the video and audio streams. A cue is cut to its input's
// kept part and moved to where that input lies in the output; the track carries its
// first source's default and forced flags (only one track stays the default).
int engine_add_subtitle_stream();
// A subtitle file (SubRip, ASS/SSA, WebVTT) beside the registered input at position
// `input`: its cues become a stream of that input, numbered after the file's own
// streams and side files added before. Returns that stream number, for the stream maps
// and engine_set_input_burn_subtitle; -1 when the file holds no subtitles that can be
// read. Text that is not UTF-8 is read as Windows-1252.
int engine_add_input_subtitle_file(int input, const char* path_utf8);
// Draws a subtitle stream of the input (-1: none, the reset value) into its pictures,
// inside the source's picture before it is scaled or letterboxed: text through libass,
// bitmap subtitles (DVD, Blu-ray, DVB) laid over the picture. 0 when the input has no
// such subtitle stream. With forced_only, only the cues marked forced are drawn (a DVD
// title's forced subpictures: what the characters say in another language).
int engine_set_input_burn_subtitle(int input, int stream, int forced_only);

// ---- Run ------------------------------------------------------------------------
// A run that wrote no picture and no sound removes its output file: it fails (1)
// unless it was stopped (3). A run converts (0) or stops (3) only with its file at its
// name when it ends: a file that cannot be named (its folder or the file itself was
// deleted or moved meanwhile) fails the run with the file's name and the reason. When a
// file appeared at the name during the run and may not be replaced, the output takes
// the first free numbered name.
int engine_run(RunContext* context);
// Honoured from engine_open_output on, however early in the run it comes.
void engine_request_stop(int flag);
void engine_set_preview_target(PreviewImage* target);
int engine_take_preview_flag();
const char* engine_progress_text();

// ---- Probe and grab --------------------------------------------------------------
int engine_probe_open(const char* path_utf8, int use_directshow);
int engine_probe_close();
int engine_probe_info(MediaInfo* info);
int engine_probe_info_estimate(MediaInfo* info);
int engine_grab_frame(const char* time_text, PreviewImage* picture, int64_t* position_us);
// The picture on screen at the time: decoded from the key frame before it up to the
// time itself, where engine_grab_frame stops at that key frame. Results and position
// as engine_grab_frame (4: the picture after the seek was no key frame, or decoding
// failed). Moving on through a source is cheap: a grab a little later than the last
// one decodes on from where that one stopped, and the pictures of the whole seconds
// passed on the way are kept at the picture's size, so a step back to one of them
// decodes nothing. Any other read of the probe context forgets both.
int engine_grab_frame_at(const char* time_text, PreviewImage* picture, int64_t* position_us);
// Whether engine_grab_frame would find a decoder for the probe context's video, found
// without reading or decoding anything: 1 the decoder opens, 3 no decoder (the DirectShow
// path may have one), 0 no video stream or the decoder does not open. Fails with the
// messages engine_grab_frame gives for the same causes.
int engine_probe_video_decoder();
// The probe context's cover art (its first attached picture), scaled into the picture.
// 1 picture written, 0 none (no cover art, or it cannot be decoded). No seek and no
// error message: a source without cover art is no failure.
int engine_grab_cover(PreviewImage* picture);
const wchar_t* engine_language_name(const char* code3);
const wchar_t* engine_language_name2(const char* code2);
// The ISO 639-2 terminology code ("fra"), the form MP4 files store, for a two-letter
// DVD code ("fr") or either three-letter code ("fre", "fra"), any case; "" when the
// code names no language of the lists.
const char* engine_language_code(const char* code);
