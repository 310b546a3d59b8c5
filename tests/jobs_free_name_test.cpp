// The free-name rule for an output file that already exists.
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

} // namespace
