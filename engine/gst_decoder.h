// Decoding through GStreamer, the system's own media framework, for the "directshow"
// input format.
//
// GstFileHandler is the file handler the "directshow" format reads through: it opens
// a path, asks for the file and stream descriptions, and reads pictures by frame number
// and sound by sample number. Behind it every stream has a pipeline of its own
// (file -> decodebin -> videorate/videoconvert or audioconvert -> appsink), so a seek in
// one stream never disturbs the other and neither can stall the other's decoding.
// Pictures come as packed I420 at a constant frame rate (videorate repeats or drops
// frames); sound as interleaved little-endian integer PCM, float converted to 16 bits
// unless float is allowed.
//
// Nothing here knows libavformat; the header knows no GStreamer type either.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

enum class DecodedStreamType { Video, Audio };

// Result codes of the handler's operations; the format prints them in its messages.
enum GstHandlerResult : long {
    kHandlerOk = 0,
    kHandlerNoPath = 1,        // open without a path
    kHandlerNoFramework = 2,   // GStreamer could not be initialised
    kHandlerCannotDecode = 3,  // the source could not be opened or decoded (see error())
    kHandlerNoStream = 4,      // stream number out of range
    kHandlerReadFailed = 5,    // decoding failed while reading (see error())
    kHandlerBufferTooSmall = 6,
};

// One stream as the format needs it: its type, time base, length and picture or sound form.
struct DecodedStreamHeader {
    DecodedStreamType type = DecodedStreamType::Video;
    uint32_t scale = 1;  // time base = scale / rate
    uint32_t rate = 1;
    int64_t start = 0;
    int64_t length = -1;  // frames (video) or samples (audio); -1 when the framework cannot tell
    uint32_t suggested_buffer_size = 0;
    int32_t quality = -1;
    uint32_t sample_size = 0;  // bytes of one picture, or of one sample of all channels
    int frame_width = 0;       // frame rectangle (video)
    int frame_height = 0;
    std::string name;
};

// The bitmap header of a video stream.
struct DecodedPictureFormat {
    int width = 0;
    int height = 0;
    int bit_count = 0;
    uint32_t compression = 0;  // four-character code, first character in the low byte
    int aspect_num = 1;        // pixel aspect ratio
    int aspect_den = 1;
};

// The wave format header of an audio stream.
struct DecodedSoundFormat {
    uint16_t format_tag = 0;  // 1 integer PCM, 3 IEEE float
    int channels = 0;
    int sample_rate = 0;
    int avg_bytes_per_second = 0;
    int block_align = 0;
    int bits_per_sample = 0;
};

struct DecodedFileInfo {
    int stream_count = 0;
    int width = 0;
    int height = 0;
    uint32_t scale = 1;  // the video frame duration (a nominal one for sound-only files)
    uint32_t rate = 1;
    int64_t length = -1;  // video frames
    std::string file_type;
};

class GstFileHandler {
public:
    GstFileHandler();
    ~GstFileHandler();
    GstFileHandler(const GstFileHandler&) = delete;
    GstFileHandler& operator=(const GstFileHandler&) = delete;

    // Only stores the path; the decoding starts on the first description request.
    // allow_float_audio keeps 32-bit float sound instead of converting it to 16 bits.
    long open(const std::string& path_utf8, bool allow_float_audio);

    // Stream 0 is the video stream when the source has one, else the audio stream;
    // stream 1 is the audio stream when the source has both. The first call in the
    // process starts GStreamer, whose FFmpeg-based plugin takes over FFmpeg's log
    // callback: whoever relies on that callback installs it again afterwards.
    long file_info(DecodedFileInfo* info);
    long stream_header(int stream, DecodedStreamHeader* header);
    long picture_format(int stream, DecodedPictureFormat* format);
    long sound_format(int stream, DecodedSoundFormat* format);

    // Reads count frames (video: 1) or samples starting at start into buffer. Within the
    // stream's length a picture the decoder no longer delivers repeats the last one and
    // missing sound is silence; past the length, or at the end of a stream of unknown
    // length, nothing is read (bytes_read 0).
    long read(int stream, int64_t start, int64_t count, void* buffer, size_t buffer_size, size_t* bytes_read,
              int64_t* samples_read);

    // The framework's or the path search's error text after a failed operation.
    const std::string& error() const;

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
