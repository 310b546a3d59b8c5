// The trim rules without the dialog, over a probe that answers as a test needs: the
// range check, the preview size, which grab results count, and the range buttons;
// then over the engine, that the picture shown is the one at the position.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "media_fixtures.h"
#include "trim_session.h"

namespace {

constexpr int64_t kSecond = 1000000;

class ScriptedProbe final : public SourceProbe {
public:
    int open(const char*, int) override { return opens_ok ? 1 : 0; }
    int close() override { return 1; }
    int info_estimate(MediaInfo* info) override {
        std::memset(info, 0, sizeof(*info));
        info->duration = duration_us;
        info->stream_count = static_cast<int>(videos.size());
        for (std::size_t i = 0; i < videos.size(); ++i) {
            info->streams[i].media_type = kMediaVideo;
            info->streams[i].width = videos[i].first;
            info->streams[i].height = videos[i].second;
        }
        return 1;
    }
    int grab_frame(const char* time_text, PreviewImage*, int64_t* position_us) override {
        grabs.emplace_back(time_text);
        if ((grab_result == 1 || grab_result == 4) && position_us)
            *position_us = static_cast<int64_t>(std::stod(time_text) * kSecond);
        return grab_result;
    }

    bool opens_ok = true;
    int64_t duration_us = 95400000;
    std::vector<std::pair<int, int>> videos{{320, 240}};
    int grab_result = 1;
    std::vector<std::string> grabs;
};

}  // namespace

TEST(TrimSession, RangeCheckKeepsAGoodRangeAndResetsABadOne) {
    struct Case {
        int64_t start, end, want_start, want_end;
    };
    const int64_t d = 95400000;
    for (const Case c : {Case{0, d, 0, d}, Case{10 * kSecond, 20 * kSecond, 10 * kSecond, 20 * kSecond},
                         Case{20 * kSecond, 20 * kSecond, 0, d}, Case{30 * kSecond, 20 * kSecond, 0, d},
                         Case{0, d + 1, 0, d}, Case{0, -5, 0, d}, Case{0, 0, 0, d}}) {
        SCOPED_TRACE(testing::Message() << c.start << ".." << c.end);
        ScriptedProbe probe;
        TrimSession session(probe);
        ASSERT_TRUE(session.Open("clip.mp4", false, c.start, c.end));
        EXPECT_EQ(session.start(), c.want_start);
        EXPECT_EQ(session.end(), c.want_end);
        EXPECT_EQ(session.range_maximum(), 95);
        EXPECT_EQ(session.duration_text(), "00:01:35");
        EXPECT_EQ(session.position(), c.want_start / kSecond);
    }
}

TEST(TrimSession, FirstPictureAtTheStartAndPreviewFitsInto480x360) {
    struct Case {
        int width, height, want_width, want_height;
    };
    for (const Case c :
         {Case{1920, 1080, 480, 270}, Case{720, 576, 450, 360}, Case{320, 240, 480, 360}, Case{0, 0, 480, 360}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        ScriptedProbe probe;
        probe.videos = {{c.width, c.height}};
        TrimSession session(probe);
        ASSERT_TRUE(session.Open("clip.mp4", false, 12345678, 60 * kSecond));
        EXPECT_EQ(session.preview().width, c.want_width);
        EXPECT_EQ(session.preview().height, c.want_height);
        ASSERT_EQ(probe.grabs.size(), 1u);
        EXPECT_EQ(probe.grabs[0], "00:00:12.345");
        EXPECT_EQ(session.length_text(), "00:00:47");
    }
}

TEST(TrimSession, OnlyDeliveredPicturesMoveTheTimeThatSetStartTakes) {
    struct Case {
        int grab_result;
        int64_t want_current;
        int want_pictures;
    };
    // 4: the seek missed the key frame: the time counts, the picture is not renewed.
    for (const Case c : {Case{1, 40 * kSecond, 2}, Case{4, 40 * kSecond, 1}, Case{3, 0, 1}, Case{0, 0, 1}}) {
        SCOPED_TRACE(testing::Message() << "grab result " << c.grab_result);
        ScriptedProbe probe;
        TrimSession session(probe);
        ASSERT_TRUE(session.Open("clip.mp4", false, 0, 95400000));
        probe.grab_result = c.grab_result;
        session.MoveTo(40);
        EXPECT_EQ(probe.grabs.back(), "40.000");
        EXPECT_EQ(session.current_position(), c.want_current);
        EXPECT_EQ(session.picture_count(), c.want_pictures);
        EXPECT_EQ(session.picker_seconds(), c.want_current / kSecond);
        session.SetStart();
        EXPECT_EQ(session.start(), c.want_current);
        // The same position again asks for nothing.
        const std::size_t grabs = probe.grabs.size();
        session.MoveTo(40);
        EXPECT_EQ(probe.grabs.size(), grabs);
    }
}

TEST(TrimSession, AnUnopenedSourceKeepsItsRange) {
    ScriptedProbe probe;
    probe.opens_ok = false;
    TrimSession session(probe);
    EXPECT_FALSE(session.Open("gone.mp4", false, 10 * kSecond, 20 * kSecond));
    session.SetStart();
    session.SetEnd();
    EXPECT_EQ(session.start(), 10 * kSecond);
    EXPECT_EQ(session.end(), 20 * kSecond);
    EXPECT_EQ(session.duration_text(), "");
    EXPECT_FALSE(session.StepBy(TrimSession::Step::Forward1));
}

// Music has no pictures to look for: the slider's time is the time Set Start and Set
// End take, and nothing is grabbed (only cover art, which is no moving picture).
TEST(TrimSession, MusicIsTrimmedBySliderTimeWithoutGrabs) {
    ScriptedProbe probe;
    probe.videos.clear();
    TrimSession session(probe);
    ASSERT_TRUE(session.Open("song.flac", false, 0, 95400000));
    EXPECT_TRUE(session.audio_only());
    session.MoveTo(30);
    EXPECT_EQ(session.picker_seconds(), 30);
    session.SetStart();
    EXPECT_TRUE(session.StepBy(TrimSession::Step::Forward60));
    session.SetEnd();
    EXPECT_EQ(session.start(), 30 * kSecond);
    EXPECT_EQ(session.end(), 90 * kSecond);
    EXPECT_EQ(session.length_text(), "00:01:00");
    EXPECT_TRUE(probe.grabs.empty());
    EXPECT_EQ(session.picture_count(), 0);
}

namespace {

// A 24-second 160x120 H.264 clip whose pictures show their time (each second one grey,
// 9 luma steps above the one before) with one key frame every 10 seconds, as cameras
// and downloads often have them.
QString seconds_clip() {
    return fixtures::make("trim_seconds.mp4",
                          {"-f", "lavfi", "-i",
                           "nullsrc=size=160x120:rate=25:duration=24,format=yuv420p,"
                           "geq=lum='16+9*floor(T)':cb=128:cr=128",
                           "-c:v", "libx264", "-g", "250", "-keyint_min", "250", "-sc_threshold", "0"});
}

int second_shown(const PreviewImage& picture) {
    const std::size_t bytes = static_cast<std::size_t>(picture.width) * picture.height * 3;
    double sum = 0;
    for (std::size_t i = 0; i < bytes; ++i) sum += picture.data[i];
    return static_cast<int>(sum / static_cast<double>(bytes) / (9.0 * 255.0 / 219.0) + 0.5);
}

}  // namespace

// What the user sees is where Set Start cuts: after ">" five times the picture is the
// one at 5 s, a typed 20 shows 20 s, and Set Start takes the time of the picture shown.
TEST(TrimSession, ThePictureShownIsThePictureAtThePosition) {
    const QString path = seconds_clip();
    ASSERT_FALSE(path.isEmpty());
    LiveSourceProbe probe;
    TrimSession session(probe);
    ASSERT_TRUE(session.Open(path.toUtf8(), false, 0, 24 * kSecond));
    EXPECT_EQ(second_shown(session.preview()), 0);
    for (int step = 1; step <= 5; ++step) {
        // The dialog prepares the next picture while the user looks (every other step
        // here): what is shown stays, and ">" then shows the next second all the same.
        if (step % 2 == 0) {
            EXPECT_TRUE(session.PrepareNextStep());
            EXPECT_EQ(second_shown(session.preview()), step - 1);
        }
        ASSERT_TRUE(session.StepBy(TrimSession::Step::Forward1));
        EXPECT_EQ(second_shown(session.preview()), step);
    }
    EXPECT_EQ(session.picker_seconds(), 5);
    session.SetStart();
    EXPECT_EQ(session.start(), 5 * kSecond);

    ASSERT_TRUE(session.TypeTime(0, 0, 20));
    EXPECT_EQ(second_shown(session.preview()), 20);
    ASSERT_TRUE(session.StepBy(TrimSession::Step::Back1));
    EXPECT_EQ(second_shown(session.preview()), 19);
    session.SetEnd();
    EXPECT_EQ(session.end(), 19 * kSecond);
    probe.close();
}
