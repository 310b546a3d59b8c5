// Damaged sources, made at test time from small ffmpeg outputs with one header or
// index field changed, as a damaged download or a faulty writer leaves them.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdint>
#include <cstring>

#include "media_fixtures.h"

namespace fixtures {

namespace damaged_detail {

inline uint32_t le32(const QByteArray& bytes, qsizetype at) {
    uint32_t value = 0;
    std::memcpy(&value, bytes.constData() + at, 4);
    return value;
}

inline void put_le32(QByteArray& bytes, qsizetype at, uint32_t value) {
    std::memcpy(bytes.data() + at, &value, 4);
}

// Copies `source` to `name` in the work folder with `patch` applied; empty when the
// patch found nothing to change.
template <typename Patch>
QString patched_copy(const QString& source, const QString& name, Patch patch) {
    QFile in(source);
    if (source.isEmpty() || !in.open(QIODevice::ReadOnly)) return QString();
    QByteArray bytes = in.readAll();
    if (!patch(bytes)) return QString();
    const QString path = work_dir() + "/" + name;
    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() ? path : QString();
}

}  // namespace damaged_detail

// A raw-video AVI whose headers claim 16000x16000 pictures: no picture of it can be
// decoded (the packets hold 64x48 pictures).
inline QString huge_picture_avi() {
    using namespace damaged_detail;
    static const QString path = patched_copy(
        make("raw_small.avi",
             {"-f", "lavfi", "-i", "testsrc2=size=64x48:rate=10", "-t", "1", "-c:v", "rawvideo", "-pix_fmt", "bgr24"}),
        "huge_pictures.avi", [](QByteArray& bytes) {
            const qsizetype avih = bytes.indexOf("avih");
            const qsizetype strf = bytes.indexOf("strf");
            if (avih < 0 || strf < 0) return false;
            for (const qsizetype at : {avih + 8 + 32, avih + 8 + 36, strf + 8 + 4, strf + 8 + 8})
                put_le32(bytes, at, 16000);  // dwWidth, dwHeight; biWidth, biHeight
            return true;
        });
    return path;
}

// A 2-second AVI whose index gives one audio chunk a size with a high bit set: the
// audio timestamps after it jump by hours.
inline QString damaged_index_avi() {
    using namespace damaged_detail;
    static const QString path =
        patched_copy(make("index_good.avi", {"-f", "lavfi", "-i", "testsrc2=size=64x48:rate=10", "-f", "lavfi", "-i",
                                             "sine=frequency=440:sample_rate=8000", "-t", "2", "-c:v", "mjpeg", "-c:a",
                                             "pcm_s16le", "-ac", "1"}),
                     "index_damaged.avi", [](QByteArray& bytes) {
                         const qsizetype idx1 = bytes.indexOf("idx1");
                         if (idx1 < 0) return false;
                         const uint32_t entries = le32(bytes, idx1 + 4) / 16;
                         int audio_seen = 0;
                         for (uint32_t k = 0; k < entries; ++k) {
                             const qsizetype entry = idx1 + 8 + 16 * static_cast<qsizetype>(k);
                             if (bytes.mid(entry, 4) != "01wb" || ++audio_seen < 3) continue;
                             put_le32(bytes, entry + 12, le32(bytes, entry + 12) | 0x40000000u);
                             return true;
                         }
                         return false;
                     });
    return path;
}

// 3-second AVIs (160x120 25 fps MPEG-4; with sound: 8 kHz PCM) whose video header has
// the high byte of dwScale set, as one damaged byte leaves it: the pictures' unit becomes
// 42,949,673 s instead of 1/25 s, and the clip declares about 900,000 hours.
inline QString absurd_rate_avi(bool with_sound) {
    using namespace damaged_detail;
    const auto build = [](bool sound) {
        QStringList args{"-f", "lavfi", "-i", "testsrc2=size=160x120:rate=25:duration=3"};
        if (sound)
            args +=
                QStringList{"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=8000:duration=3", "-c:a", "pcm_s16le"};
        args += QStringList{"-c:v", "mpeg4"};
        const QString name = sound ? QStringLiteral("absurd_rate.avi") : QStringLiteral("absurd_rate_silent.avi");
        return patched_copy(make("good_" + name, args), name, [](QByteArray& bytes) {
            const qsizetype type = bytes.indexOf("vids");  // fccType of the video stream header
            if (type < 8 || bytes.mid(type - 8, 4) != "strh") return false;
            bytes[type + 20 + 3] = 0x40;  // dwScale's high byte
            return true;
        });
    };
    static const QString sound = build(true);
    static const QString silent = build(false);
    return with_sound ? sound : silent;
}

// A 3-second Matroska file (25 fps MPEG-4, AAC) with a cluster every half second, one of
// which says it starts 9 s later than it does: the pictures and sound after it lie 9 s
// ahead, then fall back.
inline QString jumping_clock_mkv() {
    static const QString path = damaged_detail::patched_copy(
        make("clock_good.mkv", {"-f", "lavfi", "-i", "testsrc2=size=160x120:rate=25:duration=3", "-f", "lavfi", "-i",
                                "sine=frequency=440:sample_rate=48000:duration=3", "-c:v", "mpeg4", "-c:a", "aac",
                                "-cluster_time_limit", "500", "-write_crc32", "0"}),
        "clock_jump.mkv", [](QByteArray& bytes) {
            // The fourth cluster's Timecode element (ID 0xE7, two bytes of milliseconds).
            qsizetype cluster = -1;
            for (int k = 0; k < 4; ++k) {
                cluster = bytes.indexOf("\x1f\x43\xb6\x75", cluster + 1);
                if (cluster < 0) return false;
            }
            const qsizetype timecode = bytes.indexOf("\xe7\x82", cluster);
            if (timecode < 0 || timecode > cluster + 16) return false;
            const int ms =
                (static_cast<uint8_t>(bytes[timecode + 2]) << 8 | static_cast<uint8_t>(bytes[timecode + 3])) + 9000;
            bytes[timecode + 2] = static_cast<char>(ms >> 8);
            bytes[timecode + 3] = static_cast<char>(ms & 0xff);
            return true;
        });
    return path;
}

}  // namespace fixtures
