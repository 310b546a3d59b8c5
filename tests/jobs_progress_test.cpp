// Reading the engine's progress lines and what a progress display shows of them.
#include <QLocale>
#include <QStringList>
#include <utility>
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
        // The engine's first second has no speed; the pictures and the time tell it:
        // (1000 - 10) x 1 / 10 = 99 seconds.
        {"speed 0: estimated from the pictures made", 1000, false, "10:0 (fps):0 Kbps:0.0 MB:0:1", "10", "0 (fps)",
         "00:00:01", "00:01:39", 1},
        {"nothing made yet: no estimate", 1000, false, "0:0 (fps):0 Kbps:0.0 MB:0:1", "0", "0 (fps)", "00:00:01", "",
         0},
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
    view.update(ProgressLine::parse(QStringLiteral("260:0 (fps):770 Kbps:1.3 MB:10:0")));
    EXPECT_EQ(view.remaining_text(), QStringLiteral("00:00:30"));
    EXPECT_EQ(view.size_text(), QStringLiteral("1.3 MB"));
    EXPECT_EQ(view.bitrate_text(), QStringLiteral("770 Kbps"));
    EXPECT_EQ(view.percent(), 26);
}

// Numbers shown to the user take the user's form; the engine's line has a point.
TEST(ProgressView, SizeInTheUsersForm) {
    const QLocale before;
    for (const auto& [language, size] : {std::pair{QLocale::English, "1.2 MB"}, std::pair{QLocale::German, "1,2 MB"},
                                         std::pair{QLocale::French, "1,2 MB"}}) {
        QLocale::setDefault(QLocale(language));
        ProgressView view(1000, false);
        view.update(ProgressLine::parse(QStringLiteral("250:25 (fps):768 Kbps:1.2 MB:10:12")));
        EXPECT_EQ(view.size_text(), QLatin1String(size));
    }
    QLocale::setDefault(before);
}

// One of several files: the whole batch's percentage (weighed by kept seconds) and
// time left at the pace so far.
TEST(ProgressView, ShowsTheWholeBatchWhenTheJobIsOneOfSeveralFiles) {
    struct Case {
        const char* what;
        BatchPlace place;
        const char* line;
        bool several;
        const char* file;
        int batch_percent;
        const char* batch_remaining;
    };
    // 1000 frames, half done after 20 s.
    const char* half = "500:25 (fps):768 Kbps:1.2 MB:20:20";
    const Case cases[] = {
        {"one file", BatchPlace{}, half, false, "File 1 of 1", 50, "00:00:20"},
        // 40 s of 100: (0 + 0.5 x 40) / 100 = 20 %; 20 s for 20 % leaves 80 s.
        {"first of three", BatchPlace{1, 3, 0, 40, 100, 0}, half, true, "File 1 of 3", 20, "00:01:20"},
        // (40 + 0.5 x 20) / 100 = 50 %; 60 + 20 s for 50 % leaves 80 s.
        {"second of three", BatchPlace{2, 3, 40, 20, 100, 60}, half, true, "File 2 of 3", 50, "00:01:20"},
        // Lengths unknown: each file counts the same: (1 + 0.5) / 3 = 50 %.
        {"no lengths", BatchPlace{2, 3, 0, 0, 0, 30}, half, true, "File 2 of 3", 50, "00:00:50"},
        {"nothing done yet", BatchPlace{1, 2, 0, 10, 20, 0}, "0:0 (fps):0 Kbps:0.0 MB:0:0", true, "File 1 of 2", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgressView view(1000, false, c.place);
        view.update(ProgressLine::parse(QString::fromLatin1(c.line)));
        EXPECT_EQ(view.several_files(), c.several);
        EXPECT_EQ(view.file_text(), QLatin1String(c.file));
        EXPECT_EQ(view.batch_percent(), c.batch_percent);
        EXPECT_EQ(view.batch_remaining_text(), QLatin1String(c.batch_remaining));
    }
}

} // namespace
