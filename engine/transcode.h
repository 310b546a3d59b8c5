// The run's working records, shared by the transcode loop and the video and audio paths.
//
// One InputStream per stream of every input; one OutputStreamState per output
// stream, shared by all inputs (joined inputs continue the same output streams);
// one OutputRecord per pair of input file and output stream, holding what is
// specific to that source (its picture filters, letterbox, resampler).
#pragma once

#include <atomic>
#include <cmath>
#include <deque>
#include <memory>
#include <string>
#include <vector>

extern "C" {
#include <libavutil/audio_fifo.h>
#include <libswresample/swresample.h>
}

#include "av_ptr.h"
#include "downmix_limiter.h"
#include "encode_stage.h"
#include "engine_state.h"
#include "picture_graph.h"

namespace engine {

constexpr int64_t kUnset = AV_NOPTS_VALUE;

struct InputStream {
    int file = 0;
    int index = 0;
    AVStream* stream = nullptr;
    bool discard = true;
    bool decoding_needed = false;
    CodecPtr dec;
    int64_t start_us = 0;      // rate emulation
    int64_t pts_us = 0;        // current time
    int64_t next_pts_us = kUnset;
    bool is_start = true;      // audio not yet aligned
    bool saw_key = false;      // stream copy starts at a key frame
    bool jump_reported = false;  // an implausible timestamp jump was logged for this stream
    bool past_end = false;       // a packet at or after its input's trim end was read
    bool past_end_far = false;   // ... and one well past it
    bool sound_past_declared_end = false;  // the stream's declared end proved wrong (kept_range.cpp)
    bool lead_in_read = false;  // subtitles: the cues before the trim start were read apart (subtitle_path.cpp)
};

struct OutputStreamState {
    int index = 0;
    AVStream* stream = nullptr;
    AVCodecContext* enc = nullptr; // owned by the job's OutputSlot
    AVMediaType type = AVMEDIA_TYPE_UNKNOWN;
    bool copy = false;
    bool encoder_open = false;
    int64_t frames = 0;
    int64_t sync_opts = 0;   // next frame / sample, encoder time base
    int64_t resume = 0;      // where the current input starts, same unit
    // End of the last packet handed to the muxer, stream time base; the encode stage
    // moves it for encoded streams while the loop reads it.
    std::atomic<int64_t> mux_end{0};
    FifoPtr fifo;
    int64_t last_cue_dts = kUnset;  // subtitles: the last cue's time, stream time base
    int64_t samples_fed = 0;  // sound samples handed to the encoder, without the padding of a last frame
    // Sound mixed down to fewer channels passes this on its way into the FIFO (then
    // every source of the output does, so that none overtakes what it holds).
    std::unique_ptr<DownmixLimiter> limiter;
    FILE* pass_log = nullptr;
    std::vector<char> pass_stats;
};

struct OutputRecord {
    int source = -1;          // index into the input streams, -1 none
    int file = 0;
    OutputStreamState* out = nullptr;
    // video: the source's pictures into the output's size, colour and orientation
    std::unique_ptr<PictureGraph> graph;                 // none: the pictures go to the encoder as decoded
    PictureShape graph_shape;                            // the pictures the filters were planned for
    bool graph_full_range = false;                       // ... and their range
    Orientation orientation;                             // from the source's display matrix
    bool deinterlace = false;                            // the stream, or one of its pictures, is interlaced
    bool inverse_telecine = false;                       // film in NTSC fields, to be film again
    AVRational source_rate{0, 1};                        // the stream's nominal rate, for the filters
    AVColorSpace source_matrix = AVCOL_SPC_UNSPECIFIED;  // as declared, or the usual guess
    AVColorTransferCharacteristic source_transfer = AVCOL_TRC_UNSPECIFIED;
    AVColorPrimaries source_primaries = AVCOL_PRI_UNSPECIFIED;
    int first_w = 0, first_h = 0;
    bool crop = false;
    int crop_top = 0, crop_bottom = 0, crop_left = 0, crop_right = 0;
    int first_crop_top = 0, first_crop_bottom = 0, first_crop_left = 0, first_crop_right = 0;
    bool pad = false;
    int pad_top = 0, pad_bottom = 0, pad_left = 0, pad_right = 0;
    FramePtr scaled;  // the last picture the graph made (the preview shows it)
    // audio
    ResamplerPtr swr;
    int swr_in_rate = 0, swr_in_fmt = -1;
    int swr_out_fmt = -1;  // the encoder's format, or the limiter's
    AVChannelLayout swr_in_layout{};
};

struct Run;

// The kept part of an input (kept_range.cpp): its trim range, and for its sound no more
// than its stream declares. keep_in_range decides for one decoded picture or audio
// block: a block across the start or the end is narrowed to the samples inside
// (ist.pts_us then gives its new start); false: nothing is kept.
bool keep_in_range(const InputFile& input, InputStream& ist, AVFrame* frame, AVMediaType type);
// Whether a packet read lies past the trim end (it is then not decoded); remembers it
// for the stream.
bool past_kept_end(const InputFile& input, InputStream& ist, const AVPacket* pkt);
// Whether every stream the run reads from the input has passed the trim end.
bool kept_part_read(const Run& run, const InputFile& input);

// Video path: letterbox set-up and one decoded picture into every record it feeds.
struct Letterbox {
    int top = 0, bottom = 0, left = 0, right = 0;
};
Letterbox compute_letterbox(int out_w, int out_h, int src_w, int display_h);
bool setup_video_record(OutputRecord& rec, InputStream* ist);
int write_video(Run& run, OutputRecord& rec, InputStream& ist, AVFrame* picture);
// After the source's decoder is drained: the pictures its graphs still hold (a
// deinterlacer keeps one) go to the encoder.
int flush_video(Run& run, InputStream& ist);
// Writes the colour the encoder was given into stream headers that lack it.
void declare_colour_in_headers(AVStream* stream);
void maybe_preview(Run& run, InputStream& ist, AVFrame* decoded);

// Audio path: sync, resampling, volume, FIFO framing.
int write_audio(Run& run, OutputRecord& rec, InputStream& ist, AVFrame* block);
// What the record's resampler still holds, into the output's FIFO (the end of its input).
int drain_resampler(Run& run, OutputRecord& rec);
int flush_audio(Run& run, OutputStreamState& out);

// Shared by both paths: hands a frame (none: drain) to the encode stage. 0, or -2
// when the stage has failed and the run must end (the reason is logged).
int encode_and_write(Run& run, OutputStreamState& out, FramePtr frame);
void log_write_error(int error);
// Whether a jump of gap_s seconds ahead, to input time t_in (seconds), may be closed
// with silence or repeated pictures: a jump longer than the discontinuity threshold
// that also lands past the end of its input comes from a damaged index or header,
// and filling it would mean hours of output.
bool plausible_jump(const InputFile& input, double t_in, double gap_s);
// The furthest the output may be filled (repeated pictures, inserted silence) while
// the current input is read, in the encoder's time base of `out`: where the input
// started in the output plus its kept length, and a small margin. A clock that runs
// away (a damaged header or index) so never makes more output than the input holds.
// INT64_MAX when the input's length is not known.
int64_t fill_limit(const Run& run, const OutputStreamState& out);
void throttle(Run& run);

// A side file's cue waiting for the input's packets to reach its time (run time).
struct SideCue {
    int64_t at_us = 0;
    int stream = 0;  // index into the run's input streams
    PacketPtr packet;
};

// The bitmap subtitle burnt into one input's pictures: its decoded cues in time order.
// A container stores subtitle packets near their time, while the pictures around them
// were stored (and so decoded) earlier; the cues are therefore read ahead of the
// pictures through a second look at the file that reads that stream only.
struct BurnPicture {
    struct Cue {
        int64_t start_us = 0, end_us = 0;  // run time
        FramePtr picture;                  // RGBA, the source picture's size; none: nothing shown
    };
    std::deque<Cue> pending;
    InputContextPtr reader;  // the input file, every stream but the subtitle one left aside
    CodecPtr decoder;
    int stream = -1;                 // the subtitle stream in the file
    int64_t read_to_us = INT64_MIN;  // run time of the last cue read
};

// Subtitle path (subtitle_path.cpp).
int process_subtitle(Run& run, InputStream& ist, AVPacket* pkt);
// Reads the cues of the input's side files that the run uses into run.side_cues, and
// for a trimmed input the cues of its own subtitle streams that begin before the trim
// start (the seek lands after them) but may still be on screen there.
bool read_side_subtitles(Run& run, int file);
// Hands on the side files' cues up to the given run time (INT64_MAX: all).
int feed_side_subtitles(Run& run, int64_t up_to_us);
// A side file's decoder reads its text in the file's encoding.
void configure_subtitle_decoder(const InputFile& input, InputStream& ist);
// The timed-text encoder's style comes from the source's decoder (its ASS header).
bool give_subtitle_header(AVCodecContext* enc, const AVStream* source);
// Language in the MP4 form; a forced track says so in its sample description.
void finish_subtitle_stream(AVStream* stream, bool forced);
// The filters that draw a text subtitle stream of the input into its pictures.
std::string burn_text_filters(const InputFile& input, int stream);
bool is_bitmap_stream(const AVStream* stream);
// Cuts a cue (run time) to the kept part of its input; false when nothing of it is kept.
bool keep_cue_in_range(const InputFile& input, int64_t* start_us, int64_t* end_us);
// Lays the bitmap cue shown at the picture's time over the picture (8-bit YUV).
void burn_bitmap_cue(Run& run, InputStream& ist, AVFrame* picture);

struct Run {
    RunContext* context = nullptr;
    AVFormatContext* oc = nullptr;
    std::vector<InputStream> ist;
    std::vector<std::unique_ptr<OutputStreamState>> ost;
    std::vector<OutputRecord> records; // inputs x output streams
    int nb_out = 0;
    int64_t run_start_us = 0;   // wall clock start of the packet loop
    int64_t throttle_mark_us = 0;  // wall clock end of the throttle's last pause
    int current_input = -1;
    bool preview_scaled = false;  // after 6 filtered pictures the preview shows the filtered one
    ScalerPtr preview_scaler;
    int scaled_count = 0;
    double fill_limit_s = HUGE_VAL;     // see fill_limit()
    std::unique_ptr<EncodeStage> stage; // encoders and muxer, from the header on
    int64_t input_output_start_us = 0;  // where the current input's kept part starts in the output
    std::deque<SideCue> side_cues;      // the current input's side-file (and lead-in) cues not yet handed on
    bool feeding_side_cues = false;     // process_subtitle is handed one of side_cues
    std::deque<BurnPicture> burn;       // per input
    OutputRecord* record(int file, int out) { return &records[static_cast<size_t>(file) * nb_out + out]; }
};

int64_t now_us();
// Sleeps, but wakes within a few tens of milliseconds once a stop is asked for.
void sleep_unless_stopped(int64_t duration_us);

} // namespace engine
