// The free-name rule for an output file that already exists, and the name of a stopped
// job's file.
#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>

#include "existing_output.h"

namespace {

TEST(FreeOutputName, CountsOnFromTheNameAndSkipsTakenNames) {
    struct Case {
        const char* path;
        QStringList taken;
        const char* expected;
    };
    const Case cases[] = {
        {"/out/clip.mp4", {}, "/out/clip_0.mp4"},
        {"/out/clip.mp4", {"/out/clip_0.mp4", "/out/clip_1.mp4"}, "/out/clip_2.mp4"},
        {"/out/clip_7.mp4", {}, "/out/clip_8.mp4"},
        {"/out/clip_7.mp4", {"/out/clip_8.mp4"}, "/out/clip_9.mp4"},
        {"/out/clip_.mp4", {}, "/out/clip_1.mp4"},
        {"/out/clip_007.mp4", {}, "/out/clip_8.mp4"},
        {"/out/clip7.mp4", {}, "/out/clip7_0.mp4"},
        {"/out/clip.final.mp4", {}, "/out/clip.final_0.mp4"},
        {"/out/_3.mp4", {}, "/out/_4.mp4"},
        // Too many digits to be a counter: the name is kept whole.
        {"/out/clip_12345678901.mp4", {}, "/out/clip_12345678901_0.mp4"},
        // A "." only in a folder name is no extension; the counter goes at the end.
        {"/out/v1.2/clip", {}, "/out/v1.2/clip_0"},
        {"/out/v1.2/clip_3", {}, "/out/v1.2/clip_4"},
        {"/out/v1.2_5/clip", {}, "/out/v1.2_5/clip_0"},
        {"clip.mp4", {}, "clip_0.mp4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const QSet<QString> taken(c.taken.begin(), c.taken.end());
        const auto exists = [&](const QString& path) { return taken.contains(path); };
        EXPECT_EQ(free_output_name(QString::fromUtf8(c.path), exists), QString::fromUtf8(c.expected));
    }
}

TEST(StoppedOutputPath, SaysStoppedBesideTheFinishedNameAndFitsAFolderEntry) {
    const QString long_stem(250, QLatin1Char('a'));
    const QString wide_stem = QString(84, QChar(0x65e5));                // 252 bytes of three-byte characters
    const QString far_stem = QStringLiteral("\U0001F3AC").repeated(63);  // 252 bytes of four-byte characters
    struct Case {
        QString path;
        QString expected;
    };
    const Case cases[] = {
        {"/out/clip.mp4", "/out/clip (stopped).mp4"},
        {"/out/clip_3.m4a", "/out/clip_3 (stopped).m4a"},
        {"/out/v1.2/clip", "/out/v1.2/clip (stopped)"},
        {"clip.final.mp3", "clip.final (stopped).mp3"},
        {"/out/" + long_stem + ".mp4", "/out/" + long_stem.left(241) + " (stopped).mp4"},
        {"/out/" + wide_stem + ".mp4", "/out/" + wide_stem.left(80) + " (stopped).mp4"},
        // Four-byte characters are never cut in half.
        {"/out/" + far_stem + ".mp4", "/out/" + far_stem.left(2 * 60) + " (stopped).mp4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const QString stopped = stopped_output_path(c.path);
        EXPECT_EQ(stopped, c.expected);
        EXPECT_LE(stopped.section(QLatin1Char('/'), -1).toUtf8().size(), 255);
    }
}

} // namespace
