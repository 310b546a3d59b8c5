// Subtitle cues for the tests: written as SubRip text for a source, and read back from an
// output's timed-text track with the ffmpeg tool.
#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <vector>

#include "media_fixtures.h"

namespace fixtures {

// Times within a few milliseconds match: a source whose first timestamp is below zero
// (the AAC priming an MKV made from an MP4 keeps) has all of its times moved by that much
// in the output, pictures and sound alike.
constexpr int kCueToleranceMs = 25;

struct Cue {
    int start_ms = 0;
    int end_ms = 0;
    QString text;
    bool operator==(const Cue& o) const {
        return std::abs(start_ms - o.start_ms) <= kCueToleranceMs && std::abs(end_ms - o.end_ms) <= kCueToleranceMs &&
               text == o.text;
    }
};

inline void PrintTo(const Cue& cue, std::ostream* os) {
    *os << cue.start_ms << "-" << cue.end_ms << " " << cue.text.toStdString();
}

inline QString srt_time(int ms) {
    return QString::asprintf("%02d:%02d:%02d,%03d", ms / 3600000, ms / 60000 % 60, ms / 1000 % 60, ms % 1000);
}

inline QByteArray srt_text(const std::vector<Cue>& cues) {
    QString text;
    for (size_t i = 0; i < cues.size(); ++i)
        text += QString::number(i + 1) + "\n" + srt_time(cues[i].start_ms) + " --> " + srt_time(cues[i].end_ms) + "\n" +
                cues[i].text + "\n\n";
    return text.toUtf8();
}

inline QString write_file(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

// The cues of the output's subtitle stream `index` (among its subtitle streams), as ffmpeg reads them.
inline std::vector<Cue> read_cues(const QString& path, int index) {
    // One file per test program: the programs run side by side in the shared work folder.
    const QString srt = work_dir() + QStringLiteral("/read_back_%1.srt").arg(QCoreApplication::applicationPid());
    QFile::remove(srt);
    EXPECT_EQ(run("ffmpeg", {"-v", "error", "-y", "-i", path, "-map", QString("0:s:%1").arg(index), srt}), 0);
    QFile file(srt);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList blocks = QString::fromUtf8(file.readAll()).replace("\r", "").split("\n\n", Qt::SkipEmptyParts);
    static const QRegularExpression times(R"((\d+):(\d+):(\d+),(\d+) --> (\d+):(\d+):(\d+),(\d+))");
    std::vector<Cue> cues;
    for (const QString& block : blocks) {
        const QStringList lines = block.split('\n');
        const auto m = lines.size() >= 3 ? times.match(lines[1]) : QRegularExpressionMatch();
        if (!m.hasMatch()) continue;
        const auto ms = [&](int first) {
            return ((m.captured(first).toInt() * 60 + m.captured(first + 1).toInt()) * 60 +
                    m.captured(first + 2).toInt()) *
                       1000 +
                   m.captured(first + 3).toInt();
        };
        cues.push_back({ms(1), ms(5), lines.mid(2).join('\n')});
    }
    return cues;
}

}  // namespace fixtures
