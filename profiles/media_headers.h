// What a player sees of an MP4 (M4V, M4A) or MP3 file before it plays it, read from the
// file's headers and sample tables only: nothing is decoded, so a file of any length is
// read in a moment. libavformat's demuxers give the streams, their sample sizes and
// times; a walk over the MP4 boxes adds what they leave out (where the index lies, the
// brands, whether pictures are reordered), and the codecs' own configuration records
// (avcC, hvcC, the MPEG-4 visual object sequence, AudioSpecificConfig) give profile,
// level and entropy coder.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

struct SampleTime {
    double decode_s;  // decoding time
    int64_t bytes;
};

struct VideoHeaders {
    QString codec;  // libavcodec's name: "h264", "hevc", "mpeg4", ...
    QString tag;    // the sample entry: "avc1", "hvc1", "hev1", "mp4v"; empty outside MP4
    int width = 0;
    int height = 0;
    double frames_per_second = 0;  // average over the stream
    int profile_idc = -1;          // H.264 profile_idc, HEVC general_profile_idc; -1 unknown
    bool constrained = false;      // H.264 constraint_set1: Constrained Baseline
    int level_idc = -1;            // H.264 level_idc (31 = 3.1), HEVC general_level_idc (153 = 5.1)
    int mpeg4_profile_level = -1;  // MPEG-4 Part 2 profile_and_level_indication
    int hevc_tier = 0;
    std::optional<bool> cabac;  // H.264 entropy coder, from the picture parameter set
    bool reordered = false;     // pictures are stored out of display order (B-frames)
    int bit_depth = 8;
    QString pixel_format;                 // as libavformat tells it, may be empty
    QString primaries, transfer, matrix;  // the colour description, empty: unspecified
    double duration_s = 0;
    double average_kbps = 0;
    double peak_one_second_kbps = 0;
    std::vector<SampleTime> samples;  // in decoding order
};

struct AudioHeaders {
    QString codec;             // "aac", "mp3", "ac3", "eac3", ...
    int aac_object_type = -1;  // 2 = AAC-LC, 5 = HE-AAC (SBR), 29 = HE-AAC v2
    int sample_rate = 0;
    int channels = 0;
    double average_kbps = 0;
    bool default_track = true;
};

struct MediaHeaders {
    bool readable = false;
    QString problem;      // why not, when not readable
    QString container;    // "mp4" (the MP4/QuickTime family), "mp3", or the demuxer's name
    QString major_brand;  // MP4 only
    QStringList compatible_brands;
    bool index_first = false;  // moov before the media data (fast start)
    bool fragmented = false;   // movie fragments (moof): the iPod-era players read none
    int64_t file_bytes = 0;
    std::optional<VideoHeaders> video;  // the first video stream that is not a cover picture
    std::vector<AudioHeaders> audio;
};

// Reads the headers of the file at path (UTF-8 or the system's bytes as local_path gives them).
MediaHeaders read_media_headers(const QString& path);

// The peak bit rate of a stream over every window of the given length (kbit/s).
double peak_window_kbps(const std::vector<SampleTime>& samples, double window_s);

// Whether a stream of these samples, fed into a buffer of buffer_kbit at rate_kbps
// (starting full), never runs dry; *shortfall_kbit says by how much it would.
bool fits_buffer(const std::vector<SampleTime>& samples, double rate_kbps, double buffer_kbit,
                 double* shortfall_kbit = nullptr);
