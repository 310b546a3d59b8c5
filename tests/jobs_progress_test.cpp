// Reading the engine's progress lines and what a progress display shows of them.
#include <QStringList>
#include <gtest/gtest.h>

#include "progress_view.h"

namespace {

TEST(ProgressLine, SplitsAtTheFirstFiveColons) {
    struct Case {
        const char* line;
        QStringList fields;
    };
    const Case cases[] = {
        {"250:25 (fps):768 Kbps:1.2 MB:10:12", {"250", "25 (fps)", "768 Kbps", "1.2 MB", "10", "12"}},
        {"1:2:3:4:5:6:7", {"1", "2", "3", "4", "5", "6:7"}},
        {"250:25 (fps)", {"250", "25 (fps)", "", "", "", ""}},
        {"", {"", "", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const ProgressLine line = ProgressLine::parse(QString::fromLatin1(c.line));
        EXPECT_EQ((QStringList{line.frames, line.speed, line.bitrate, line.size, line.position, line.elapsed}),
                  c.fields);
    }
}

TEST(ProgressView, ShowsTheFieldsTimesAndPercentOfAJob) {
    struct Case {
        const char* what;
        uint64_t job_total;
        bool audio_only;
        const char* line;
        const char* frame;
        const char* speed;
        const char* elapsed;
        const char* remaining;
        int percent;
    };
    const Case cases[] = {
        {"video", 1000, false, "250:25 (fps):768 Kbps:1.2 MB:10:12", "250", "25 (fps)", "00:00:12", "00:00:30", 25},
        // (100 - 10) / (10 / 12) = 108 seconds
        {"audio only", 100, true, "250:25 (fps):768 Kbps:1.2 MB:10:12", "n/a", "n/a", "00:00:12", "00:01:48", 10},
        {"speed 0: no estimate", 1000, false, "10:0 (fps):0 Kbps:0.0 MB:0:1", "10", "0 (fps)", "00:00:01", "", 1},
        {"audio, nothing written yet", 100, true, "0:0 (fps):0 Kbps:0.0 MB:0:3", "n/a", "n/a", "00:00:03", "", 0},
        {"audio, no elapsed time", 100, true, "0:0 (fps):0 Kbps:0.0 MB:5:0", "n/a", "n/a", "00:00:00", "", 5},
        {"estimate of exactly 60 hours", 216001, false, "1:1 (fps):1 Kbps:0.1 MB:0:3725", "1", "1 (fps)", "01:02:05",
         "60:00:00", 0},
        {"estimate above 60 hours", 216002, false, "1:1 (fps):1 Kbps:0.1 MB:0:1", "1", "1 (fps)", "00:00:01", "", 0},
        {"no total", 0, false, "250:25 (fps):768 Kbps:1.2 MB:10:12", "250", "25 (fps)", "00:00:12", "", 0},
        {"more frames than counted", 100, false, "150:25 (fps):768 Kbps:1.2 MB:10:12", "150", "25 (fps)", "00:00:12",
         "", 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgressView view(c.job_total, c.audio_only);
        view.update(ProgressLine::parse(QString::fromLatin1(c.line)));
        EXPECT_EQ(view.frame_text(), QLatin1String(c.frame));
        EXPECT_EQ(view.speed_text(), QLatin1String(c.speed));
        EXPECT_EQ(view.elapsed_text(), QLatin1String(c.elapsed));
        EXPECT_EQ(view.remaining_text(), QLatin1String(c.remaining));
        EXPECT_EQ(view.percent(), c.percent);
    }
}

TEST(ProgressView, KeepsTheLastEstimateWhenNoNewOneCanBeMade) {
    ProgressView view(1000, false);
    view.update(ProgressLine::parse(QStringLiteral("250:25 (fps):768 Kbps:1.2 MB:10:12")));
    view.update(ProgressLine::parse(QStringLiteral("260:0 (fps):770 Kbps:1.3 MB:10:13")));
    EXPECT_EQ(view.remaining_text(), QStringLiteral("00:00:30"));
    EXPECT_EQ(view.size_text(), QStringLiteral("1.3 MB"));
    EXPECT_EQ(view.bitrate_text(), QStringLiteral("770 Kbps"));
    EXPECT_EQ(view.percent(), 26);
}

} // namespace
