// The queue's rules without widgets: which row is selected after Remove, what Move
// swaps and when it is possible, Clear, refused files, the totals with their MB/GB
// threshold, the bit rate and join mode reaching every row, and the saved values the
// queue starts from.
#include <QFile>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>
#include <map>

#include "app_settings.h"
#include "source_queue.h"
#include "string_table.h"

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

constexpr int64_t kSecond = 1000000;

// Every file opens and shows one 640x360 video stream, except the ones named refused;
// durations and sizes per file name.
class FakeProbe final : public SourceProbe {
public:
    QSet<QString> refused;
    std::map<QString, int64_t> durations_us;
    std::map<QString, int64_t> file_sizes;

    int open(const char* path, int) override {
        current_ = QString::fromUtf8(path);
        return refused.contains(current_) ? 0 : 1;
    }
    int close() override { return 1; }
    int info_estimate(MediaInfo* info) override {
        *info = MediaInfo{};
        info->duration = durations_us.count(current_) ? durations_us[current_] : 10 * kSecond;
        info->file_size = file_sizes.count(current_) ? file_sizes[current_] : 1024 * 1024;
        info->stream_count = 1;
        info->streams[0].media_type = kMediaVideo;
        info->streams[0].width = 640;
        info->streams[0].height = 360;
        std::strcpy(info->streams[0].codec_name, "h264");
        return 1;
    }
    int grab_frame(const char*, PreviewImage*, int64_t*) override { return 1; }

private:
    QString current_;
};

QString name(int i) {
    return QStringLiteral("/videos/clip%1.mp4").arg(i);
}

// The queue's rows as the names of their items, in order.
QStringList item_paths(const SourceQueue& queue) {
    QStringList paths;
    for (int row = 0; row < queue.row_count(); ++row) paths << queue.item(row).path_text();
    return paths;
}

void fill(SourceQueue& queue, int rows) {
    for (int i = 0; i < rows; ++i) {
        QString refusal;
        ASSERT_EQ(queue.AddSource(name(i), false, false, &refusal), i) << refusal.toStdString();
    }
}

}  // namespace

TEST(SourceQueue, RemoveSelectsTheNextRowOrThePreviousAtTheEnd) {
    struct Case {
        int rows;
        int selected;
        bool removed;
        int selected_after;
        QStringList left;
    };
    const Case cases[] = {
        {3, 2, true, 1, {name(0), name(1)}},  // the last of three: the new last row
        {3, 0, true, 0, {name(1), name(2)}},
        {3, 1, true, 1, {name(0), name(2)}},
        {1, 0, true, -1, {}},  // the only row: nothing selected
        {3, -1, false, -1, {name(0), name(1), name(2)}},
        {0, -1, false, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << " rows, row " << c.selected << " selected");
        FakeProbe probe;
        SourceQueue queue(probe, 1360);
        fill(queue, c.rows);
        queue.Select(c.selected);
        EXPECT_EQ(queue.RemoveSelected(), c.removed);
        EXPECT_EQ(queue.selected_row(), c.selected_after);
        EXPECT_EQ(item_paths(queue), c.left);
        for (int row = 0; row < queue.row_count(); ++row)
            EXPECT_EQ(queue.item(row).is_selected(), row == c.selected_after) << "row " << row;
    }
}

TEST(SourceQueue, CommandStatesFollowTheSelection) {
    struct Case {
        int rows;
        int selected;
        bool remove, clear, up, down, trim;
    };
    const Case cases[] = {
        {0, -1, false, false, false, false, false}, {3, -1, false, true, false, false, false},
        {3, 0, true, true, false, true, true},      {3, 1, true, true, true, true, true},
        {3, 2, true, true, true, false, true},      {1, 0, true, true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << " rows, row " << c.selected << " selected");
        FakeProbe probe;
        SourceQueue queue(probe, 1360);
        fill(queue, c.rows);
        queue.Select(c.selected);
        EXPECT_EQ(queue.CanRemove(), c.remove);
        EXPECT_EQ(queue.CanClear(), c.clear);
        EXPECT_EQ(queue.CanMoveUp(), c.up);
        EXPECT_EQ(queue.CanMoveDown(), c.down);
        EXPECT_EQ(queue.CanTrim(), c.trim);
        // A command that is not possible changes nothing.
        if (!c.up) {
            EXPECT_FALSE(queue.MoveSelectedUp());
        }
        if (!c.down) {
            EXPECT_FALSE(queue.MoveSelectedDown());
        }
        EXPECT_EQ(queue.selected_row(), c.selected);
    }
}

TEST(SourceQueue, MoveSwapsTheItemsAndLeavesTheRowTextsInPlace) {
    FakeProbe probe;
    SourceQueue queue(probe, 1360);
    fill(queue, 3);
    queue.Select(2);
    ASSERT_TRUE(queue.MoveSelectedUp());
    EXPECT_EQ(queue.selected_row(), 1);
    ASSERT_TRUE(queue.MoveSelectedUp());
    EXPECT_EQ(queue.selected_row(), 0);
    EXPECT_EQ(item_paths(queue), (QStringList{name(2), name(0), name(1)}));
    EXPECT_EQ(queue.row_text(0), name(0));
    EXPECT_EQ(queue.row_text(2), name(2));
    EXPECT_TRUE(queue.item(0).is_selected());
    EXPECT_FALSE(queue.item(2).is_selected());

    ASSERT_TRUE(queue.MoveSelectedDown());
    EXPECT_EQ(item_paths(queue), (QStringList{name(0), name(2), name(1)}));
    EXPECT_EQ(queue.selected_row(), 1);

    // Start converts in the order the user arranged.
    const std::vector<JobSource> jobs = queue.JobSources();
    ASSERT_EQ(jobs.size(), 3u);
    EXPECT_EQ(jobs[0].source_path, name(0));
    EXPECT_EQ(jobs[1].source_path, name(2));
    EXPECT_EQ(jobs[2].source_path, name(1));
}

TEST(SourceQueue, ClearEmptiesTheQueueOnce) {
    FakeProbe probe;
    SourceQueue queue(probe, 1360);
    EXPECT_FALSE(queue.ClearQueue());
    fill(queue, 3);
    EXPECT_TRUE(queue.ClearQueue());
    EXPECT_EQ(queue.row_count(), 0);
    EXPECT_EQ(queue.selected_row(), -1);
    EXPECT_EQ(queue.SumTargetSizeKB(), 0);
    EXPECT_FALSE(queue.ClearQueue());
}

TEST(SourceQueue, RefusedFileLeavesQueueAndSelectionAlone) {
    FakeProbe probe;
    SourceQueue queue(probe, 1360);
    fill(queue, 2);
    queue.Select(0);
    // A file that is there but cannot be decoded, and a path where nothing is.
    QTemporaryDir dir;
    const QString broken = dir.filePath(QStringLiteral("broken.avi"));
    QFile(broken).open(QIODevice::WriteOnly);
    const QString missing = dir.filePath(QStringLiteral("missing.avi"));
    probe.refused.insert(broken);
    probe.refused.insert(missing);
    QString refusal;
    EXPECT_EQ(queue.AddSource(broken, false, false, &refusal), -1);
    EXPECT_EQ(refusal, clipvane_string(strings::kCannotOpenSource) + QLatin1Char('\n') + broken);
    EXPECT_EQ(queue.AddSource(missing, false, false, &refusal), -1);
    EXPECT_EQ(refusal, clipvane_string(strings::kFileDoesNotExist) + QLatin1Char('\n') + missing);
    EXPECT_EQ(queue.row_count(), 2);
    EXPECT_EQ(queue.selected_row(), 0);

    // The next file still arrives, at the end, selected.
    EXPECT_EQ(queue.AddSource(name(7), false, false, &refusal), 2);
    EXPECT_EQ(queue.selected_row(), 2);
}

TEST(SourceQueue, TotalsTextsSwitchToGBAbove1024MB) {
    struct Case {
        int64_t kb;
        const char* target;
        const char* source;
    };
    const Case cases[] = {
        {0, "Total Target File Size (Estimate): 0.00 MB", "Total Source File Size: 0.00 MB"},
        {1536, "Total Target File Size (Estimate): 1.50 MB", "Total Source File Size: 1.50 MB"},
        {1048576, "Total Target File Size (Estimate): 1024.00 MB", "Total Source File Size: 1024.00 MB"},
        {1048577, "Total Target File Size (Estimate): 1.00 GB", "Total Source File Size: 1.00 GB"},
        {3221225472LL, "Total Target File Size (Estimate): 3072.00 GB", "Total Source File Size: 3072.00 GB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kb);
        EXPECT_EQ(TargetTotalText(c.kb), QString::fromLatin1(c.target));
        EXPECT_EQ(SourceTotalText(c.kb), QString::fromLatin1(c.source));
    }
}

TEST(SourceQueue, BitRateReachesEveryRowAndRowsAddedLater) {
    FakeProbe probe;
    probe.durations_us = {{name(0), 100 * kSecond}, {name(1), 60 * kSecond}, {name(2), 30 * kSecond}};
    SourceQueue queue(probe, 1360);
    fill(queue, 2);
    EXPECT_EQ(queue.SumTargetSizeKB(), (100 + 60) * 1360 / 8);
    EXPECT_EQ(queue.SetOutputBitrateAll(800), 100 * 800 / 8 + 60 * 800 / 8);
    EXPECT_EQ(queue.item(0).output_bitrate(), 800);
    QString refusal;
    ASSERT_EQ(queue.AddSource(name(2), false, false, &refusal), 2);
    EXPECT_EQ(queue.item(2).output_bitrate(), 800);
    EXPECT_EQ(queue.SumTargetSizeKB(), (100 + 60 + 30) * 800 / 8);
    EXPECT_EQ(queue.SumSourceSizeKB(), 3 * 1024);
}

TEST(SourceQueue, SumsDoNotWrapPast2TB) {
    // Three 11-hour sources at 200 Mbit/s: about 1 TB of estimate each.
    FakeProbe probe;
    SourceQueue queue(probe, 200000);
    for (int i = 0; i < 3; ++i) {
        probe.durations_us[name(i)] = 40000 * kSecond;
        probe.file_sizes[name(i)] = 1000LL * 1024 * 1024 * 1024;
    }
    fill(queue, 3);
    EXPECT_EQ(queue.SumTargetSizeKB(), 3LL * 40000 * 200000 / 8);
    EXPECT_EQ(queue.SumSourceSizeKB(), 3LL * 1000 * 1024 * 1024);
}

TEST(SourceQueue, JoinModeReachesEveryRow) {
    FakeProbe probe;
    SourceQueue queue(probe, 1360);
    fill(queue, 3);
    queue.SetJoinMode(true);
    for (int row = 0; row < 3; ++row) EXPECT_FALSE(queue.item(row).output_name_enabled()) << row;
    QString refusal;
    ASSERT_EQ(queue.AddSource(name(3), false, true, &refusal), 3);
    EXPECT_FALSE(queue.item(3).output_name_enabled());
    queue.SetJoinMode(false);
    for (int row = 0; row < 4; ++row) EXPECT_TRUE(queue.item(row).output_name_enabled()) << row;
}

TEST(SourceQueueSettings, OutputBitrateFromTheSavedOptions) {
    struct Case {
        const char* video;  // nullptr: not saved
        const char* audio;
        int total;
    };
    // A saved rate the options would not take counts as its default (1200, 160), as the
    // options pane reads it.
    const Case cases[] = {
        {nullptr, nullptr, 1200 + 160}, {"768", "128", 896},   {"1500 kbps", "", 1200 + 160},
        {"abc", "96", 1200 + 96},       {"-300", "160", 1360}, {"99999999999", "160", 1360},
        {"20000", "640", 20640},        {"9", "3", 1360},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.video ? c.video : "(none)") << " + " << (c.audio ? c.audio : "(none)"));
        {
            app_settings::Store store;
            store->remove(QStringLiteral("Video Bitrate"));
            store->remove(QStringLiteral("Audio Bitrate"));
            if (c.video) store->setValue(QStringLiteral("Video Bitrate"), QString::fromLatin1(c.video));
            if (c.audio) store->setValue(QStringLiteral("Audio Bitrate"), QString::fromLatin1(c.audio));
        }
        EXPECT_EQ(InitialOutputBitrate(), c.total);
    }
}

// "Music" writes no video: its estimates count the audio alone, also at start-up.
TEST(SourceQueueSettings, MusicTotalsCountTheAudioAlone) {
    EXPECT_EQ(TotalOutputBitrate(QStringLiteral("Video"), QStringLiteral("1200"), QStringLiteral("160")), 1360);
    EXPECT_EQ(TotalOutputBitrate(QStringLiteral("Music"), QStringLiteral("1200"), QStringLiteral("160")), 160);
    app_settings::Store store;
    store->setValue(QStringLiteral("Format"), QStringLiteral("Music"));
    store->setValue(QStringLiteral("Video Bitrate"), QStringLiteral("1200"));
    store->setValue(QStringLiteral("Audio Bitrate"), QStringLiteral("192"));
    EXPECT_EQ(InitialOutputBitrate(), 192);
    store->remove(QStringLiteral("Format"));
    EXPECT_EQ(InitialOutputBitrate(), 1392);
}

TEST(SourceQueueSettings, LastPathIsKeptBetweenRuns) {
    EXPECT_EQ(LastPath(), QString());
    SetLastPath(QStringLiteral("/home/me/Videos/holiday 2.mkv"));
    EXPECT_EQ(LastPath(), QStringLiteral("/home/me/Videos/holiday 2.mkv"));
    app_settings::Store store;
    EXPECT_EQ(store->value(QStringLiteral("Last Path")).toString(), QStringLiteral("/home/me/Videos/holiday 2.mkv"));
    // A saved value no one could have chosen is not offered.
    for (const QString& unusable : {QString(10 * 1024 * 1024, QLatin1Char('p')), QStringLiteral("/a\nb.mkv")}) {
        store->setValue(QStringLiteral("Last Path"), unusable);
        store->sync();
        EXPECT_EQ(LastPath(), QString());
    }
}
