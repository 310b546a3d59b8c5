// Chapters of joined outputs: one per input, where its kept part starts in the output,
// written as the QuickTime chapter track of the iPod MP4 file; checked with ffprobe and
// MediaInfo.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine.h"
#include "media_fixtures.h"

namespace {

struct Input {
    QString path;
    const char* start = "0.000";
    const char* end = nullptr;
    const char* title = nullptr;  // none: the engine's own fallback
};

// An iPod video of the inputs joined (320x240 H.264, AAC), run to the end.
int convert(const std::vector<Input>& inputs, const QString& output) {
    engine_probe_close();
    int registered = 0;
    for (const Input& input : inputs) {
        if (!engine_add_input(input.path.toUtf8().constData(), input.start, input.end, 0)) return -1;
        const std::string i = std::to_string(registered);
        engine_add_stream_map((i + ".0:0").c_str());
        engine_add_stream_map((i + ".1:1").c_str());
        if (input.title && !engine_set_input_title(registered, input.title)) return -1;
        ++registered;
    }
    engine_set_output_format("mp4");
    engine_set_disabled_streams(0, 0, 1);
    engine_set_bitrate("b", "300000");
    engine_set_frame_rate("25");
    engine_set_frame_size("320x240");
    engine_set_video_codec("libx264");
    engine_set_video_sync(1);
    engine_set_audio_codec("aac");
    engine_set_bitrate("ab", "96000");
    engine_set_audio_rate("48000");
    engine_set_audio_channels("2");
    engine_set_audio_sync(100);
    engine_set_output_format("ipod");
    QFile::remove(output);
    if (!engine_open_output(output.toUtf8().constData())) return -1;
    RunContext context;
    return engine_run(&context);
}

struct Chapter {
    double start = 0;
    double end = 0;
    QString title;
};

std::vector<Chapter> chapters(const QString& path) {
    QString text;
    EXPECT_EQ(fixtures::run("ffprobe", {"-v", "error", "-show_chapters", "-of", "json", path}, &text), 0);
    std::vector<Chapter> found;
    const QJsonArray list = QJsonDocument::fromJson(text.toUtf8()).object()["chapters"].toArray();
    for (const auto& item : list) {
        const QJsonObject chapter = item.toObject();
        found.push_back({chapter["start_time"].toString().toDouble(), chapter["end_time"].toString().toDouble(),
                         chapter["tags"].toObject()["title"].toString()});
    }
    return found;
}

class EngineChapters : public ::testing::Test {
protected:
    void SetUp() override {
        engine_reset();
        engine_set_cpu_usage(100);
    }
    void TearDown() override { engine_reset(); }
};

TEST_F(EngineChapters, JoinedOutputHasOneChapterPerInputAtItsKeptStart) {
    const QString first = fixtures::clip("chapter_first.mp4", 2, 160, 120, 25);
    const QString middle = fixtures::clip("chapter_middle.mp4", 4, 160, 120, 25);
    const QString last = fixtures::clip("Le dernier acte.mp4", 1, 160, 120, 25);
    const QString output = fixtures::work_dir() + "/chapters_joined.mp4";
    // The middle input keeps 1.0 s to 2.5 s only; the last has no title and is named
    // after its file.
    ASSERT_EQ(
        convert({{first, "0.000", nullptr, "Première partie"}, {middle, "1.000", "2.500", "東京 — 第二部 🎬"}, {last}},
                output),
        0)
        << engine_last_error();

    const std::vector<Chapter> found = chapters(output);
    ASSERT_EQ(found.size(), 3u);
    const Chapter expected[] = {
        {0.0, 2.0, "Première partie"}, {2.0, 3.5, "東京 — 第二部 🎬"}, {3.5, 4.5, "Le dernier acte"}};
    for (size_t i = 0; i < found.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(found[i].start, expected[i].start, 0.1);
        EXPECT_NEAR(found[i].end, expected[i].end, 0.1);
        EXPECT_EQ(found[i].title, expected[i].title);
    }

    // MediaInfo, which many users check files with, reads the same from the chapter track
    // (a "Timed Text" menu whose entries are keyed by their start, _hh_mm_ss_mmm).
    QString info;
    ASSERT_EQ(fixtures::run("mediainfo", {"--Output=JSON", output}, &info), 0) << info.toStdString();
    std::vector<Chapter> menu;
    bool has_cover = false;
    for (const auto& item : QJsonDocument::fromJson(info.toUtf8()).object()["media"].toObject()["track"].toArray()) {
        const QJsonObject track = item.toObject();
        if (track["@type"].toString() == "General") has_cover = track["Cover"].toString() == "Yes";
        if (track["@type"].toString() != "Menu" || track["Format"].toString() != "Timed Text") continue;
        const QJsonObject entries = track["extra"].toObject();
        for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
            const QStringList hms = entry.key().split('_', Qt::SkipEmptyParts);
            if (hms.size() != 4) continue;
            const double start = hms[0].toInt() * 3600 + hms[1].toInt() * 60 + hms[2].toInt() + hms[3].toInt() / 1000.0;
            menu.push_back({start, 0, entry.value().toString()});
        }
    }
    EXPECT_TRUE(has_cover);
    ASSERT_EQ(menu.size(), 3u) << info.toStdString();
    for (size_t i = 0; i < menu.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(menu[i].start, expected[i].start, 0.1);
        EXPECT_EQ(menu[i].title, expected[i].title);
    }

    // The players navigate the QuickTime chapter track (a text track the others refer to),
    // not only the Nero list.
    QString text;
    ASSERT_EQ(fixtures::run("ffprobe", {"-v", "error", "-show_streams", "-of", "json", output}, &text), 0);
    int text_tracks = 0;
    for (const auto& item : QJsonDocument::fromJson(text.toUtf8()).object()["streams"].toArray())
        if (item.toObject()["codec_tag_string"].toString() == "text") ++text_tracks;
    EXPECT_EQ(text_tracks, 1) << text.toStdString();
}

// Each joined input adds its own length, however many there are. The decoders give out
// the filling of each input's last AAC frame as sound (19 ms here); kept, it moved every
// later chapter and the end by that much more.
TEST_F(EngineChapters, ManyShortInputsEachAddTheirOwnLength) {
    constexpr int kInputs = 20;
    constexpr double kLength_s = 0.6;  // 15 pictures, 28.1 AAC frames
    constexpr double kFrame_s = 1 / 25.0;
    const QString piece = fixtures::clip("chapter_piece.mp4", kLength_s, 160, 120, 25);
    const QString output = fixtures::work_dir() + "/chapters_many.mp4";
    ASSERT_EQ(convert(std::vector<Input>(kInputs, Input{piece}), output), 0) << engine_last_error();

    const std::vector<Chapter> found = chapters(output);
    ASSERT_EQ(found.size(), static_cast<size_t>(kInputs));
    for (int i = 0; i < kInputs; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(found[i].start, i * kLength_s, kFrame_s);
    }
    const QJsonObject probed = fixtures::probe(output);
    for (const char* type : {"video", "audio"}) {
        SCOPED_TRACE(type);
        EXPECT_NEAR(fixtures::stream(probed, type)["duration"].toString().toDouble(), kInputs * kLength_s, kFrame_s);
    }
}

TEST_F(EngineChapters, SingleInputGetsNoChapters) {
    const QString source = fixtures::clip("chapter_single.mp4", 1, 160, 120, 25);
    const QString output = fixtures::work_dir() + "/chapters_single.mp4";
    ASSERT_EQ(convert({{source, "0.000", nullptr, "Alone"}}, output), 0) << engine_last_error();
    EXPECT_TRUE(chapters(output).empty());
}

TEST_F(EngineChapters, TitlesAreCheckedAndCutAtACharacterBoundary) {
    const QString source = fixtures::clip("chapter_title.mp4", 1, 160, 120, 25);
    const QString output = fixtures::work_dir() + "/chapters_titles.mp4";
    EXPECT_EQ(engine_set_input_title(0, "no input yet"), 0);
    ASSERT_EQ(engine_add_input(source.toUtf8().constData(), "0.000", nullptr, 0), 1);
    ASSERT_EQ(engine_add_input(source.toUtf8().constData(), "0.000", nullptr, 0), 1);
    EXPECT_EQ(engine_set_input_title(2, "past the inputs"), 0);
    EXPECT_EQ(engine_set_input_title(-1, "before them"), 0);
    EXPECT_EQ(engine_set_input_title(0, nullptr), 0);
    EXPECT_EQ(engine_set_input_title(0, "bad \xC3\x28 text"), 0);
    engine_reset();

    // 127 two-byte characters and one more: 256 bytes, the last character must go whole.
    std::string long_title;
    for (int i = 0; i < 128; ++i) long_title += "é";
    ASSERT_EQ(convert({{source, "0.000", nullptr, long_title.c_str()}, {source, "0.000", nullptr, "Zwei"}}, output), 0)
        << engine_last_error();
    const std::vector<Chapter> found = chapters(output);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].title, QString::fromUtf8(long_title.substr(0, 254)));
    EXPECT_EQ(found[1].title, "Zwei");
}

}  // namespace
