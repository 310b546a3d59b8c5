/*
 * Reads what a media file says about itself without decoding it. read_media_headers first walks
 * the MP4 boxes by hand for the brands, the place of the index, fragmentation and picture
 * reordering, then opens the file with libavformat and fills in the streams, using the box walk
 * where the demuxer leaves a gap. Profile and level come from the codec configuration records,
 * rates from the demuxer's sample index. peak_window_kbps and fits_buffer work on that sample list
 * and rely on its being sorted by decoding time.
 */
#include "media_headers.h"

#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/pixdesc.h>
}

#include "local_path.h"
#include "string_table.h"

namespace {

// Big-endian, as MP4 stores its numbers. The cast comes before the shift because a byte of 0x80 or
// more shifted by 24 would overflow an int. The caller must have made sure that four bytes are
// there.
uint32_t be32(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}
uint64_t be64(const uint8_t* p) {
    return (uint64_t{be32(p)} << 32) | be32(p + 4);
}
// Keeps the four characters as they are, trailing spaces included. Comparisons with codes such as
// "qt  " depend on that.
QString fourcc(const uint8_t* p) {
    return QString::fromLatin1(reinterpret_cast<const char*>(p), 4);
}

// ---- The MP4 box walk -----------------------------------------------------------------

struct Box {
    QString type;
    // Points into the buffer given to boxes_in and copies nothing, so a Box is valid only as long
    // as that buffer.
    const uint8_t* body;
    // Bytes of the body alone, without the 8 or 16 bytes of the header.
    size_t size;
};

// The boxes directly inside data.
std::vector<Box> boxes_in(const uint8_t* data, size_t size) {
    std::vector<Box> found;
    size_t at = 0;
    while (at + 8 <= size) {
        uint64_t length = be32(data + at);
        size_t header = 8;
        // A length of 1 announces a 64-bit length in the next 8 bytes. If these do not fit, the
        // length stays 1 and the check below ends the walk.
        if (length == 1 && at + 16 <= size) {
            length = be64(data + at + 8);
            header = 16;
        } else if (length == 0) {
            // Zero means that the box reaches to the end of its parent.
            length = size - at;
        }
        // A length shorter than its own header would wrap the subtraction below, and one past the
        // end would read outside the buffer. The walk stops there and keeps the boxes found so
        // far.
        if (length < header || length > size - at) break;
        found.push_back({fourcc(data + at + 4), data + at + header, static_cast<size_t>(length - header)});
        at += static_cast<size_t>(length);
    }
    return found;
}

// Returns the first match. The pointer refers to an element of the vector, so callers keep the
// vector in a named variable while they use it.
const Box* child(const std::vector<Box>& boxes, const char* type) {
    for (const Box& box : boxes)
        if (box.type == QLatin1String(type)) return &box;
    return nullptr;
}

struct TrackFacts {
    QString handler;
    bool reordered = false;
    int width = 0;  // of the first visual sample entry
    int height = 0;
};

// Whether a track's composition offsets differ: its pictures are decoded out of order.
bool track_reordered(const Box& trak, QString* handler, TrackFacts* facts) {
    // Goes down trak, mdia, minf, stbl one box at a time. A missing step ends the search with
    // false, which then means "no reordering found" rather than an error.
    const std::vector<Box> in_trak = boxes_in(trak.body, trak.size);
    const Box* mdia = child(in_trak, "mdia");
    if (!mdia) return false;
    const std::vector<Box> in_mdia = boxes_in(mdia->body, mdia->size);
    // The handler type follows 4 bytes of version and flags and 4 reserved ones. It is set before
    // the search goes on, so the caller can recognise a video track even if the deeper boxes are
    // missing.
    if (const Box* hdlr = child(in_mdia, "hdlr"); hdlr && hdlr->size >= 12) *handler = fourcc(hdlr->body + 8);
    const Box* minf = child(in_mdia, "minf");
    if (!minf) return false;
    const std::vector<Box> in_minf = boxes_in(minf->body, minf->size);
    const Box* stbl = child(in_minf, "stbl");
    if (!stbl) return false;
    const std::vector<Box> in_stbl = boxes_in(stbl->body, stbl->size);
    // A visual sample entry: after its 8-byte box header, 24 bytes, then width and height.
    if (const Box* stsd = child(in_stbl, "stsd"); stsd && stsd->size >= 8 + 36) {
        // The first 8 bytes of the body are version, flags and entry count, and the entry starts
        // after them. Width is thus at bytes 40 and 41 and height at 42 and 43, high byte first:
        // 0x07 0x80 is 1920. Other kinds of track pass through here too, but walk_boxes uses the
        // numbers for video alone.
        facts->width = (stsd->body[8 + 32] << 8) | stsd->body[8 + 33];
        facts->height = (stsd->body[8 + 34] << 8) | stsd->body[8 + 35];
    }
    // Without this box, pictures are shown in the order in which they are decoded.
    const Box* ctts = child(in_stbl, "ctts");
    if (!ctts || ctts->size < 8) return false;
    const uint32_t entries = be32(ctts->body + 4);
    const size_t room = (ctts->size - 8) / 8;
    // The entry count comes from the file, so it is capped by the number of 8-byte entries that
    // fit in the box.
    const size_t count = std::min<size_t>(entries, room);
    // Each entry holds a sample count and an offset, and only the offsets matter. Equal offsets
    // merely delay the whole track; offsets such as 2002 and then 5005 mean that pictures change
    // places.
    for (size_t i = 1; i < count; ++i)
        if (be32(ctts->body + 8 + i * 8 + 4) != be32(ctts->body + 8 + 4)) return true;
    return false;
}

struct BoxWalk {
    // Set only once a leading ftyp box has been read. read_media_headers ignores the brands and
    // the flags of a walk where it is false.
    bool is_mp4 = false;
    QString major_brand;
    QStringList compatible_brands;
    bool index_first = false;
    bool fragmented = false;
    bool video_reordered = false;
    int video_width = 0;
    int video_height = 0;
};

// Reads the top-level box headers (seeking over the media data) and the whole moov.
BoxWalk walk_boxes(std::FILE* file, int64_t file_bytes) {
    BoxWalk walk;
    int64_t at = 0;
    bool media_seen = false;
    while (at + 8 <= file_bytes) {
        uint8_t header[16];
        // Seeks at the start of each round, since reading a body moves the file position. Only
        // headers are read for boxes that are not needed, so a large mdat costs one seek.
        if (fseeko(file, at, SEEK_SET) != 0 || std::fread(header, 1, 8, file) != 8) break;
        uint64_t length = be32(header);
        int header_bytes = 8;
        if (length == 1) {
            if (std::fread(header + 8, 1, 8, file) != 8) break;
            length = be64(header + 8);
            header_bytes = 16;
        } else if (length == 0) {
            length = static_cast<uint64_t>(file_bytes - at);
        }
        const QString type = fourcc(header + 4);
        // A box shorter than its header would give a negative body size, and a length of zero
        // bytes would keep the loop in one place.
        if (length < static_cast<uint64_t>(header_bytes)) break;
        const int64_t body_bytes = static_cast<int64_t>(length) - header_bytes;
        // A file that does not begin with ftyp is not walked further, and the result keeps its
        // defaults.
        if (at == 0 && type != QLatin1String("ftyp")) break;
        // At least 8 bytes are needed for the major brand and the minor version. The upper bound
        // keeps a damaged length from causing a large allocation.
        if (type == QLatin1String("ftyp") && body_bytes >= 8 && body_bytes < 4096) {
            std::vector<uint8_t> body(static_cast<size_t>(body_bytes));
            if (std::fread(body.data(), 1, body.size(), file) != body.size()) break;
            walk.is_mp4 = true;
            walk.major_brand = fourcc(body.data());
            // Starts at 8 to pass over the major brand and the minor version. A 20-byte body
            // therefore gives three compatible brands.
            for (size_t b = 8; b + 4 <= body.size(); b += 4) walk.compatible_brands << fourcc(body.data() + b);
        } else if (type == QLatin1String("mdat")) {
            media_seen = true;
        } else if (type == QLatin1String("moof")) {
            walk.fragmented = true;
        } else if (type == QLatin1String("moov") && body_bytes > 0 && body_bytes < (int64_t{1} << 30)) {
            // True if no mdat came before this box, so a player can start before it has the whole
            // file.
            walk.index_first = !media_seen;
            std::vector<uint8_t> body(static_cast<size_t>(body_bytes));
            if (std::fread(body.data(), 1, body.size(), file) != body.size()) break;
            const std::vector<Box> in_moov = boxes_in(body.data(), body.size());
            // mvex announces fragments, so it marks the file as fragmented even before a moof
            // turns up.
            if (child(in_moov, "mvex")) walk.fragmented = true;
            for (const Box& box : in_moov) {
                if (box.type != QLatin1String("trak")) continue;
                QString handler;
                TrackFacts facts;
                const bool reordered = track_reordered(box, &handler, &facts);
                if (handler == QLatin1String("vide")) {
                    walk.video_reordered = reordered;
                    walk.video_width = facts.width;
                    walk.video_height = facts.height;
                    // Only the first video track counts, as read_media_headers also keeps a single
                    // video stream.
                    break;
                }
            }
        }
        at += static_cast<int64_t>(length);
    }
    return walk;
}

// ---- The codecs' configuration records --------------------------------------------------

// Bits of a NAL unit's payload, emulation prevention bytes removed.
class RbspBits {
public:
    RbspBits(const uint8_t* data, size_t size) {
        for (size_t i = 0; i < size; ++i) {
            // Inside a NAL unit 00 00 03 stands for 00 00 with the 03 inserted, so 00 00 03 01
            // becomes 00 00 01. The test looks at the raw input and not at the bytes kept.
            if (i >= 2 && data[i] == 3 && data[i - 1] == 0 && data[i - 2] == 0) continue;
            bytes_.push_back(data[i]);
        }
    }
    // Takes the highest bit of a byte first. At the end of the data it returns false and leaves
    // the value untouched.
    bool bit(unsigned* value) {
        if (at_ / 8 >= bytes_.size()) return false;
        *value = (bytes_[at_ / 8] >> (7 - at_ % 8)) & 1;
        ++at_;
        return true;
    }
    // Unsigned Exp-Golomb code: count the zeros before the first 1, then read that many more bits.
    // For 00101 there are two zeros and the rest is 01, so the value is 3 + 1 = 4.
    bool golomb(unsigned* value) {
        int zeros = 0;
        unsigned b = 0;
        while (bit(&b) && b == 0)
            if (++zeros > 31) return false;
        // b is still 0 here if the data ran out before a 1 was found.
        if (b != 1) return false;
        unsigned rest = 0;
        for (int i = 0; i < zeros; ++i) {
            if (!bit(&b)) return false;
            rest = (rest << 1) | b;
        }
        *value = (1u << zeros) - 1 + rest;
        return true;
    }

private:
    std::vector<uint8_t> bytes_;
    size_t at_ = 0;
};

// avcC: profile, constraints and level, and the entropy coder of its first picture
// parameter set.
void read_avcc(const uint8_t* p, size_t size, VideoHeaders& video) {
    // Checks the version and the length of the fixed part. On a record that breaks off later, the
    // fields read so far stay set and cabac stays empty.
    if (size < 7 || p[0] != 1) return;
    video.profile_idc = p[1];
    // This bit is constraint_set1_flag, which together with profile 66 marks Constrained Baseline.
    video.constrained = (p[2] & 0x40) != 0;
    video.level_idc = p[3];
    size_t at = 6;
    // The low five bits count the sequence parameter sets. Each is skipped by its two length bytes
    // and its content to reach the picture parameter sets.
    for (int n = p[5] & 0x1F; n > 0; --n) {
        if (at + 2 > size) return;
        at += 2 + ((size_t{p[at]} << 8) | p[at + 1]);
    }
    if (at + 1 > size || p[at] == 0) return;
    ++at;
    if (at + 2 > size) return;
    const size_t length = (size_t{p[at]} << 8) | p[at + 1];
    at += 2;
    // Needs the NAL header and at least one byte after it, since the header is cut off next.
    if (length < 2 || at + length > size) return;
    RbspBits bits(p + at + 1, length - 1);  // past the NAL header
    unsigned pps_id = 0, sps_id = 0, entropy = 0;
    // The entropy coding flag follows two variable-length ids, so both have to be read to find its
    // position. If the data ends early, cabac stays empty instead of false.
    if (bits.golomb(&pps_id) && bits.golomb(&sps_id) && bits.bit(&entropy)) video.cabac = entropy == 1;
}

void read_hvcc(const uint8_t* p, size_t size, VideoHeaders& video) {
    if (size < 23 || p[0] != 1) return;
    // Byte 1 packs the profile space in two bits, the tier in one and the profile in five: 0x22 is
    // High tier with profile 2.
    video.hevc_tier = (p[1] >> 5) & 1;
    video.profile_idc = p[1] & 0x1F;
    video.level_idc = p[12];
    video.bit_depth = 8 + (p[20] & 0x07);
}

// The MPEG-4 Part 2 visual object sequence header's profile_and_level_indication.
void read_mpeg4_config(const uint8_t* p, size_t size, VideoHeaders& video) {
    // Looks for the start code 00 00 01 B0, whose next byte is the indication. The bound leaves
    // room for that byte; without a match the field keeps its earlier value.
    for (size_t i = 0; i + 4 < size; ++i)
        if (p[i] == 0 && p[i + 1] == 0 && p[i + 2] == 1 && p[i + 3] == 0xB0) {
            video.mpeg4_profile_level = p[i + 4];
            return;
        }
}

// The type is in the top five bits, so a first byte of 0x12 gives 2. The value 31 is an escape to
// six further bits: 0xF9 0x40 gives 32 + 10 = 42.
int aac_object_type(const uint8_t* p, size_t size) {
    if (size < 1) return -1;
    int type = p[0] >> 3;
    if (type == 31 && size >= 2) type = 32 + (((p[0] & 7) << 3) | (p[1] >> 5));
    return type;
}

// An unspecified colour property becomes an empty string, so later comparisons by name need no
// special case for it.
QString colour_name(const char* name) {
    return name && std::strcmp(name, "unknown") != 0 && std::strcmp(name, "unspecified") != 0
               ? QString::fromLatin1(name)
               : QString();
}

// Sample sizes and decoding times from the demuxer's index (the MP4 sample tables).
std::vector<SampleTime> index_samples(AVStream* stream) {
    std::vector<SampleTime> samples;
    const int count = avformat_index_get_entries_count(stream);
    // A negative count would turn into a huge size in the cast, hence the lower bound of 0.
    samples.reserve(static_cast<size_t>(std::max(count, 0)));
    const double unit = av_q2d(stream->time_base);
    for (int i = 0; i < count; ++i) {
        const AVIndexEntry* entry = avformat_index_get_entry(stream, i);
        // Entries without a size carry no data for the rate or the buffer and are dropped.
        // Timestamps are converted from the stream's time base to seconds.
        if (entry && entry->size > 0) samples.push_back({static_cast<double>(entry->timestamp) * unit, entry->size});
    }
    // Both fits_buffer and peak_window_kbps need the times in rising order. The stable sort leaves
    // samples with equal times as the index had them.
    std::stable_sort(samples.begin(), samples.end(),
                     [](const SampleTime& a, const SampleTime& b) { return a.decode_s < b.decode_s; });
    return samples;
}

// Prefers the stream's own duration, then the container's, which counts in AV_TIME_BASE units. 0
// means unknown, and callers test for it before dividing.
double stream_seconds(const AVStream* stream, const AVFormatContext* ctx) {
    if (stream->duration > 0 && stream->duration != AV_NOPTS_VALUE)
        return static_cast<double>(stream->duration) * av_q2d(stream->time_base);
    if (ctx->duration > 0) return static_cast<double>(ctx->duration) / AV_TIME_BASE;
    return 0;
}

// Written as a negation so that a NaN duration also gives 0. A kilobit is 1000 bits: 750000 bytes
// over 2 seconds are 3000 kbit/s.
double sum_kbps(const std::vector<SampleTime>& samples, double seconds) {
    if (!(seconds > 0)) return 0;
    int64_t bytes = 0;
    for (const SampleTime& s : samples) bytes += s.bytes;
    return static_cast<double>(bytes) * 8 / 1000 / seconds;
}

// The first MPEG audio frame header of an MP3 file (after its ID3v2 tag): what the
// demuxer leaves unset until frames are decoded. False when none is found near the start.
bool read_mp3_frame_header(const QString& path, int* sample_rate, int* channels, int* kbps, int64_t* tag_bytes) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(local_path::ToBytes(path).constData(), "rb"),
                                                         std::fclose);
    if (!file) return false;
    std::vector<uint8_t> head(65536);
    head.resize(std::fread(head.data(), 1, head.size(), file.get()));
    size_t at = 0;
    // The tag's size is four bytes of seven bits each and does not include the 10-byte tag header.
    // Size bytes 00 00 02 01 mean 2 * 128 + 1 = 257, so the audio starts at 267.
    if (head.size() >= 10 && std::memcmp(head.data(), "ID3", 3) == 0) {
        at = 10 + ((size_t{head[6]} & 0x7F) << 21 | (size_t{head[7]} & 0x7F) << 14 | (size_t{head[8]} & 0x7F) << 7 |
                   (size_t{head[9]} & 0x7F));
        *tag_bytes = static_cast<int64_t>(at);
        // A tag with a large picture can exceed the 64 KiB already read. Then 4096 bytes are
        // loaded from the tag's end, and the search starts at the front of the new buffer.
        if (at + 4 > head.size()) {
            if (fseeko(file.get(), static_cast<off_t>(at), SEEK_SET) != 0) return false;
            head.assign(4096, 0);
            head.resize(std::fread(head.data(), 1, head.size(), file.get()));
            at = 0;
        }
    }
    static constexpr int kRates[3][3] = {{44100, 48000, 32000}, {22050, 24000, 16000}, {11025, 12000, 8000}};
    // The first row is for MPEG-1, the second for MPEG-2 and 2.5. Fifteen columns are enough
    // because index 15 is rejected before the lookup.
    static constexpr int kLayer3Kbps[2][15] = {{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},
                                               {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}};
    for (; at + 4 <= head.size(); ++at) {
        const uint8_t* h = head.data() + at;
        // A frame starts with eleven set bits. Other data can contain them too, so the fields
        // after them are checked before the position is accepted.
        if (h[0] != 0xFF || (h[1] & 0xE0) != 0xE0) continue;
        const int version = (h[1] >> 3) & 3;  // 3: MPEG-1, 2: MPEG-2, 0: MPEG-2.5
        const int layer = (h[1] >> 1) & 3;    // 1: Layer III
        const int rate_index = (h[2] >> 2) & 3;
        const int bitrate_index = h[2] >> 4;
        // Rejects reserved values and other layers, which also keeps the indexes within the
        // tables. FF FB 90 passes: MPEG-1 Layer III at 44100 Hz and 128 kbit/s.
        if (version == 1 || layer != 1 || rate_index == 3 || bitrate_index == 0 || bitrate_index == 15) continue;
        *sample_rate = kRates[version == 3 ? 0 : version == 2 ? 1 : 2][rate_index];
        *channels = (h[3] >> 6) == 3 ? 1 : 2;
        *kbps = kLayer3Kbps[version == 3 ? 0 : 1][bitrate_index];
        return true;
    }
    return false;
}

// Lets a unique_ptr own the context, so that the input is closed on each return path of
// read_media_headers.
struct CloseInput {
    void operator()(AVFormatContext* ctx) const { avformat_close_input(&ctx); }
};

}  // namespace

// Slides a window over the sorted samples and keeps its largest sum. The window excludes its far
// edge: with 1000-byte samples at 0, 0.5 and 1.0 s and a window of 1 s, the sample at 0 drops out
// as the third enters, and the peak is 16 kbit/s.
double peak_window_kbps(const std::vector<SampleTime>& samples, double window_s) {
    if (samples.empty() || !(window_s > 0)) return 0;
    int64_t in_window = 0, peak = 0;
    size_t first = 0;
    for (size_t last = 0; last < samples.size(); ++last) {
        in_window += samples[last].bytes;
        while (samples[last].decode_s - samples[first].decode_s >= window_s) in_window -= samples[first++].bytes;
        peak = std::max(peak, in_window);
    }
    return static_cast<double>(peak) * 8 / 1000 / window_s;
}

// Simulates a decoder buffer that starts full, refills at the given rate up to its size and loses
// each picture at its decoding time. With 100 kbit at 1000 kbit/s and two 80 kbit pictures 0.04 s
// apart, it goes 100, 20, 60, -20: it does not fit, and the shortfall is 20. An empty list fits.
bool fits_buffer(const std::vector<SampleTime>& samples, double rate_kbps, double buffer_kbit, double* shortfall_kbit) {
    double fullness = buffer_kbit, worst = 0;
    double last_s = samples.empty() ? 0 : samples.front().decode_s;
    for (const SampleTime& s : samples) {
        // The cap discards what would arrive while the buffer is full, so a quiet stretch cannot
        // save up more than one buffer for a later peak.
        fullness = std::min(buffer_kbit, fullness + rate_kbps * std::max(0.0, s.decode_s - last_s));
        last_s = s.decode_s;
        fullness -= static_cast<double>(s.bytes) * 8 / 1000;
        worst = std::min(worst, fullness);
        // An underflow is counted, then the decoder waits for the picture: the buffer
        // starts again from empty.
        if (fullness < 0) fullness = 0;
    }
    // Reports the deepest single underflow, not their sum, and writes it on success too, when it
    // is zero.
    if (shortfall_kbit) *shortfall_kbit = -worst;
    return worst >= 0;
}

MediaHeaders read_media_headers(const QString& path) {
    MediaHeaders headers;
    const QByteArray local = local_path::ToBytes(path);
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(local.constData(), "rb"), std::fclose);
    if (!file) {
        headers.problem = QString::fromLocal8Bit(std::strerror(errno));
        return headers;
    }
    headers.file_bytes = QFileInfo(path).size();
    const BoxWalk walk = walk_boxes(file.get(), headers.file_bytes);
    // The handle is no longer needed, as libavformat opens the path itself.
    file.reset();

    AVFormatContext* raw = nullptr;
    if (const int error = avformat_open_input(&raw, local.constData(), nullptr, nullptr); error < 0) {
        char text[AV_ERROR_MAX_STRING_SIZE] = {};
        av_strerror(error, text, sizeof text);
        headers.problem = QString::fromUtf8(text);
        return headers;
    }
    // From here the pointer owns the context. It is taken over only after a successful open.
    std::unique_ptr<AVFormatContext, CloseInput> ctx(raw);
    const QString demuxer = QString::fromLatin1(ctx->iformat->name);
    // The demuxer's name is a list of formats. One that contains mp4 is shortened to that;
    // otherwise the first name is used, so "matroska,webm" becomes "matroska".
    headers.container = demuxer.contains(QLatin1String("mp4")) ? QStringLiteral("mp4") : demuxer.section(',', 0, 0);
    if (walk.is_mp4) {
        headers.major_brand = walk.major_brand;
        headers.compatible_brands = walk.compatible_brands;
        headers.index_first = walk.index_first;
        headers.fragmented = walk.fragmented;
    }

    for (unsigned i = 0; i < ctx->nb_streams; ++i) {
        AVStream* stream = ctx->streams[i];
        const AVCodecParameters* par = stream->codecpar;
        const QString codec = QString::fromLatin1(avcodec_get_name(par->codec_id));
        char tag[AV_FOURCC_MAX_STRING_SIZE] = {};
        if (par->codec_tag) av_fourcc_make_string(tag, par->codec_tag);
        // Cover art appears as a video stream with the attached picture flag. Skipping it keeps a
        // song with a cover a music file, which decides the rules check_container and check_audio
        // apply.
        if (par->codec_type == AVMEDIA_TYPE_VIDEO && !(stream->disposition & AV_DISPOSITION_ATTACHED_PIC) &&
            !headers.video) {
            VideoHeaders video;
            video.codec = codec;
            video.tag = QString::fromLatin1(tag).trimmed();
            // Without decoding, libavformat leaves some streams' size unset (MPEG-4 Part 2
            // in MP4); the sample entry holds it.
            video.width = par->width > 0 ? par->width : walk.video_width;
            video.height = par->height > 0 ? par->height : walk.video_height;
            if (par->extradata && par->extradata_size > 0) {
                const auto size = static_cast<size_t>(par->extradata_size);
                if (par->codec_id == AV_CODEC_ID_H264) read_avcc(par->extradata, size, video);
                if (par->codec_id == AV_CODEC_ID_HEVC) read_hvcc(par->extradata, size, video);
                if (par->codec_id == AV_CODEC_ID_MPEG4) read_mpeg4_config(par->extradata, size, video);
            }
            // The configuration record has priority; the demuxer's values fill in only what is
            // still negative, that is, unread.
            if (video.profile_idc < 0 && par->profile >= 0) video.profile_idc = par->profile;
            if (video.level_idc < 0 && par->level >= 0) video.level_idc = par->level;
            video.reordered = walk.video_reordered;
            if (par->format >= 0)
                video.pixel_format = QString::fromLatin1(av_get_pix_fmt_name(static_cast<AVPixelFormat>(par->format)));
            video.primaries = colour_name(av_color_primaries_name(par->color_primaries));
            video.transfer = colour_name(av_color_transfer_name(par->color_trc));
            video.matrix = colour_name(av_color_space_name(par->color_space));
            video.samples = index_samples(stream);
            video.duration_s = stream_seconds(stream, ctx.get());
            // Without an average rate from the demuxer, the rate is samples over duration: 240
            // samples in 10 seconds are 24 fps.
            if (stream->avg_frame_rate.num > 0 && stream->avg_frame_rate.den > 0)
                video.frames_per_second = av_q2d(stream->avg_frame_rate);
            else if (video.duration_s > 0)
                video.frames_per_second = static_cast<double>(video.samples.size()) / video.duration_s;
            video.average_kbps = sum_kbps(video.samples, video.duration_s);
            // The sample index gives the real average. The declared rate, in bits per second, is
            // used only if the index or the duration yields nothing.
            if (video.average_kbps <= 0 && par->bit_rate > 0) video.average_kbps = par->bit_rate / 1000.0;
            video.peak_one_second_kbps = peak_window_kbps(video.samples, 1.0);
            headers.video = std::move(video);
        } else if (par->codec_type == AVMEDIA_TYPE_AUDIO) {
            AudioHeaders audio;
            audio.codec = codec;
            audio.sample_rate = par->sample_rate;
            audio.channels = par->ch_layout.nb_channels;
            if (par->codec_id == AV_CODEC_ID_AAC && par->extradata)
                audio.aac_object_type = aac_object_type(par->extradata, static_cast<size_t>(par->extradata_size));
            const std::vector<SampleTime> samples = index_samples(stream);
            audio.average_kbps = sum_kbps(samples, stream_seconds(stream, ctx.get()));
            if (audio.average_kbps <= 0 && par->bit_rate > 0) audio.average_kbps = par->bit_rate / 1000.0;
            int frame_kbps = 0;
            int64_t tag_bytes = 0;
            if (par->codec_id == AV_CODEC_ID_MP3 && audio.sample_rate <= 0 &&
                read_mp3_frame_header(path, &audio.sample_rate, &audio.channels, &frame_kbps, &tag_bytes)) {
                // A variable rate file's first frame says little: the frames' bytes (the file
                // after its tag) over the duration.
                const double seconds = stream_seconds(stream, ctx.get());
                audio.average_kbps = seconds > 0
                                         ? static_cast<double>(headers.file_bytes - tag_bytes) * 8 / 1000 / seconds
                                         : static_cast<double>(frame_kbps);
            }
            // The first audio track counts as default even when it is not flagged, so a file with
            // audio has at least one default track, and possibly more.
            audio.default_track = (stream->disposition & AV_DISPOSITION_DEFAULT) != 0 || headers.audio.empty();
            headers.audio.push_back(audio);
        }
    }
    // The container fields may be filled by now, but without a usable stream the result stays
    // unreadable and carries a problem text.
    if (!headers.video && headers.audio.empty()) {
        headers.problem = clipvane_string(strings::kCheckNoStreams);
        return headers;
    }
    // Set last, so the early returns above leave it alone and callers can rely on it before they
    // use the other fields.
    headers.readable = true;
    return headers;
}
