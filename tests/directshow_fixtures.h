// Sources that only the system's media framework (GStreamer) reads, made from the
// ffmpeg tool's clips. Shared by the engine and command-line tests of that path.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>

#include "media_fixtures.h"

namespace fixtures {

// A WebM file behind an APEv2 tag: GStreamer strips the tag and plays the rest, the
// FFmpeg libraries find no container they know at the start.
inline QString tagged_in_front_clip() {
    static const QString path = [] {
        const QString plain =
            fixtures::clip(QStringLiteral("ds_plain.webm"), 2.0, 160, 120, 25, 2,
                           {"-c:v", "libvpx", "-deadline", "realtime", "-cpu-used", "8", "-c:a", "libvorbis"});
        QFile source(plain);
        if (!source.open(QIODevice::ReadOnly)) return QString();
        const auto le32 = [](quint32 v) {
            QByteArray b(4, '\0');
            qToLittleEndian(v, b.data());
            return b;
        };
        // One item (value size, flags, key with its terminator, value) between a header
        // and a footer; the size counts the items and the footer.
        const QByteArray item = le32(5) + le32(0) + QByteArray("Title", 6) + QByteArray("Clips");
        const quint32 size = static_cast<quint32>(item.size() + 32);
        const auto edge = [&](quint32 flags) {  // bit 31: the tag has a header; bit 29: this is it
            return QByteArray("APETAGEX") + le32(2000) + le32(size) + le32(1) + le32(flags) + QByteArray(8, '\0');
        };
        const QString path = fixtures::work_dir() + QStringLiteral("/ds_tagged_in_front.webm");
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly)) return QString();
        out.write(edge(0xA0000000u) + item + edge(0x80000000u) + source.readAll());
        return path;
    }();
    return path;
}

// MPEG-4 pictures in AVI under a four-character code that GStreamer knows and the
// FFmpeg libraries do not: the file opens, but no decoder is found for its video.
inline QString unknown_code_clip() {
    static const QString path = [] {
        const QString plain = fixtures::clip(QStringLiteral("ds_plain.avi"), 2.0, 160, 120, 25, 2,
                                             {"-c:v", "mpeg4", "-c:a", "pcm_s16le"});
        QFile source(plain);
        if (!source.open(QIODevice::ReadOnly)) return QString();
        QByteArray data = source.readAll();
        QByteArray header = data.left(8192);
        header.replace("FMP4", "EPVH");
        data.replace(0, header.size(), header);
        const QString path = fixtures::work_dir() + QStringLiteral("/ds_unknown_code.avi");
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly)) return QString();
        out.write(data);
        return path;
    }();
    return path;
}

}  // namespace fixtures
