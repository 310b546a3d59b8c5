// A queued source item: the inspection's fallbacks and refusals, the texts its row
// shows, trims and the estimated output size; the DVD title check.
#include <QDir>
#include <QFile>
#include <climits>
#include <QLocale>
#include <QFileInfo>
#include <cstring>
#include <deque>
#include <set>
#include <gtest/gtest.h>

#include "codec_names.h"
#include "dvd_audio.h"
#include "media_fixtures.h"
#include "source_item.h"
#include "source_queue.h"
#include "string_table.h"

// Readable QString values in failure messages.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

constexpr int64_t kSecond = 1000000;

MediaStreamInfo stream(int type, const char* codec, int width = 0, int height = 0) {
    MediaStreamInfo s{};
    s.media_type = type;
    std::strcpy(s.codec_name, codec);
    s.width = width;
    s.height = height;
    if (type == kMediaVideo) std::strcpy(s.frame_rate, "25.000 fps");
    return s;
}

MediaStreamInfo audio(const char* codec, const char* language, int channels, int bit_rate, int sample_rate) {
    MediaStreamInfo s = stream(kMediaAudio, codec);
    std::strcpy(s.language, language);
    s.channels = channels;
    s.bit_rate = bit_rate;
    s.sample_rate = sample_rate;
    return s;
}

MediaStreamInfo cover_art(const char* codec, int width, int height) {
    MediaStreamInfo s = stream(kMediaVideo, codec, width, height);
    s.attached_picture = 1;
    return s;
}

struct Description {
    int64_t duration_us = 90 * kSecond + 500000;
    int64_t file_size = 12939428;  // 12.34 MB
    int bit_rate = 1143000;
    std::vector<MediaStreamInfo> streams = {stream(kMediaVideo, "mpeg4", 640, 360),
                                            audio("aac", "eng", 2, 128000, 48000)};
};

// Answers opens and grabs from scripts (the last answer repeats) and records them.
class ScriptedProbe final : public SourceProbe {
public:
    std::deque<int> open_results{1};
    std::deque<int> grab_results{1};
    Description description;
    QStringList calls;

    int open(const char* path, int use_directshow) override {
        calls << QStringLiteral("open(%1,%2)").arg(QString::fromUtf8(path)).arg(use_directshow);
        return next(open_results);
    }
    int close() override { return 1; }
    int info_estimate(MediaInfo* info) override {
        *info = MediaInfo{};
        std::strcpy(info->title, "Holiday");
        std::strcpy(info->genre, "Camera");
        info->duration = description.duration_us;
        info->file_size = description.file_size;
        info->bit_rate = description.bit_rate;
        info->stream_count = static_cast<int>(description.streams.size());
        for (std::size_t i = 0; i < description.streams.size(); ++i) info->streams[i] = description.streams[i];
        return 1;
    }
    int grab_frame(const char* time_text, PreviewImage* picture, int64_t*) override {
        calls << QStringLiteral("grab(%1,%2x%3)")
                     .arg(QString::fromLatin1(time_text))
                     .arg(picture->width)
                     .arg(picture->height);
        return next(grab_results);
    }
    int grab_cover(PreviewImage* picture) override {
        calls << QStringLiteral("cover(%1x%2)").arg(picture->width).arg(picture->height);
        return cover_result;
    }
    int video_decoder() override {
        calls << QStringLiteral("decoder()");
        return next(decoder_results);
    }
    QStringList grabs() const { return calls.filter(QStringLiteral("grab(")); }
    int cover_result = 0;
    std::deque<int> decoder_results{1};

private:
    static int next(std::deque<int>& results) {
        const int result = results.front();
        if (results.size() > 1) results.pop_front();
        return result;
    }
};

const QString kPath = QStringLiteral("/videos/holiday.mkv");

QString refused(bool grab_failure) {
    return clipvane_string(strings::kCannotOpenSource) + QLatin1Char('\n') + kPath +
           (grab_failure ? QStringLiteral("\n") : QString());
}

TEST(SourceItemInspection, OpenAndGrabFallbacks) {
    struct Case {
        const char* name;
        bool created_with_directshow;
        std::deque<int> opens;
        std::deque<int> grabs;
        int accepted;
        bool directshow_after;
        bool seek_unreliable;
        QStringList calls;  // the probe calls up to the thumbnail
        int refusal;        // 0 none, 1 open failure, 2 grab failure
    };
    const Case cases[] = {
        {"plain", false, {1}, {1}, 1, false, false, {"open(/videos/holiday.mkv,0)", "grab(00:00:01.000,120x67)"}, 0},
        {"open falls back to DirectShow",
         false,
         {0, 1},
         {1},
         1,
         true,
         false,
         {"open(/videos/holiday.mkv,0)", "open(/videos/holiday.mkv,1)", "grab(00:00:01.000,120x67)"},
         0},
        {"neither path opens",
         false,
         {0},
         {1},
         0,
         true,
         false,
         {"open(/videos/holiday.mkv,0)", "open(/videos/holiday.mkv,1)"},
         1},
        {"added with DirectShow: one try", true, {0}, {1}, 0, true, false, {"open(/videos/holiday.mkv,1)"}, 1},
        {"second grab time",
         false,
         {1},
         {0, 1},
         1,
         false,
         false,
         // The picture at 0 is not the slider's: the slider's own is grabbed.
         {"open(/videos/holiday.mkv,0)", "grab(00:00:01.000,120x67)", "grab(00:00:00.000,120x67)",
          "open(/videos/holiday.mkv,0)", "grab(1.000,120x67)"},
         0},
        {"no picture at all",
         false,
         {1},
         {0},
         0,
         false,
         false,
         {"open(/videos/holiday.mkv,0)", "grab(00:00:01.000,120x67)", "grab(00:00:00.000,120x67)"},
         2},
        {"seek misses the key frame",
         false,
         {1},
         {4},
         1,
         false,
         true,
         {"open(/videos/holiday.mkv,0)", "grab(00:00:01.000,120x67)"},
         0},
        {"no decoder: DirectShow, whatever the grab says then",
         false,
         {1},
         {3, 0},
         1,
         true,
         false,
         {"open(/videos/holiday.mkv,0)", "grab(00:00:01.000,120x67)", "open(/videos/holiday.mkv,1)",
          "grab(00:00:01.000,120x67)", "open(/videos/holiday.mkv,1)", "grab(1.000,120x67)"},
         0},
        {"no decoder: the DirectShow path's picture is the thumbnail",
         false,
         {1},
         {3, 1},
         1,
         true,
         false,
         {"open(/videos/holiday.mkv,0)", "grab(00:00:01.000,120x67)", "open(/videos/holiday.mkv,1)",
          "grab(00:00:01.000,120x67)"},
         0},
        {"no decoder on the DirectShow path",
         true,
         {1},
         {3},
         0,
         true,
         false,
         {"open(/videos/holiday.mkv,1)", "grab(00:00:01.000,120x67)"},
         2},
        {"no decoder, DirectShow cannot open",
         false,
         {1, 0},
         {3},
         0,
         true,
         false,
         {"open(/videos/holiday.mkv,0)", "grab(00:00:01.000,120x67)", "open(/videos/holiday.mkv,1)"},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedProbe probe;
        probe.open_results = c.opens;
        probe.grab_results = c.grabs;
        SourceItem item(probe, 1360, c.created_with_directshow);
        EXPECT_EQ(item.InspectSource(kPath, false), c.accepted);
        EXPECT_EQ(item.use_directshow(), c.directshow_after);
        EXPECT_EQ(item.seek_unreliable(), c.seek_unreliable);
        EXPECT_EQ(probe.calls, c.calls);
        EXPECT_EQ(item.refusal_message(), c.refusal == 0 ? QString() : refused(c.refusal == 2));
        if (c.seek_unreliable) {
            EXPECT_TRUE(item.TakeSeekWarning());
            EXPECT_FALSE(item.TakeSeekWarning()) << "the warning shows once per inspection";
        }
    }
}

// A new source costs one grab: the preview is sized before it, and the picture at the
// slider's first position is the thumbnail. Later moves grab as before.
TEST(SourceItemInspection, OneGrabPerNewSource) {
    ScriptedProbe probe;
    SourceItem item(probe, 1360, false);
    ASSERT_EQ(item.InspectSource(kPath, false), 1);
    EXPECT_EQ(probe.grabs(), QStringList{"grab(00:00:01.000,120x67)"});
    EXPECT_TRUE(item.has_picture());
    EXPECT_EQ(item.slider_position(), 1);
    EXPECT_EQ(item.last_position(), 1);
    EXPECT_FALSE(item.ShowPreviewAt(1)) << "the slider's picture is already there";
    EXPECT_TRUE(item.ShowPreviewAt(0));
    EXPECT_TRUE(item.ShowPreviewAt(1));
    EXPECT_EQ(probe.grabs(), (QStringList{"grab(00:00:01.000,120x67)", "grab(0.000,120x67)", "grab(1.000,120x67)"}));
}

// A front end that shows no pictures (the command line) grabs none: the inspection asks
// only whether the video has a decoder, with the same fallbacks and refusals as a grab;
// neither the slider nor a trim grabs, and music gets no cover art.
TEST(SourceItemInspection, WithoutPicturesNothingIsGrabbed) {
    struct Case {
        const char* name;
        std::vector<MediaStreamInfo> streams;
        std::deque<int> opens;
        std::deque<int> decoders;
        int accepted;
        bool directshow_after;
        QStringList calls;
        int refusal;  // 0 none, 1 open failure, 2 grab failure
    };
    const Description video;
    const std::vector<MediaStreamInfo> song = {audio("flac", "", 2, 0, 44100), cover_art("png", 600, 600)};
    const QString open0 = QStringLiteral("open(/videos/holiday.mkv,0)");
    const QString open1 = QStringLiteral("open(/videos/holiday.mkv,1)");
    const Case cases[] = {
        {"decoder found", video.streams, {1}, {1}, 1, false, {open0, "decoder()"}, 0},
        {"no decoder: DirectShow", video.streams, {1}, {3}, 1, true, {open0, "decoder()", open1}, 0},
        {"no decoder, DirectShow cannot open", video.streams, {1, 0}, {3}, 0, true, {open0, "decoder()", open1}, 1},
        {"decoder does not open", video.streams, {1}, {0}, 0, false, {open0, "decoder()"}, 2},
        {"music with cover art", song, {1}, {1}, 1, false, {open0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedProbe probe;
        probe.description.streams = c.streams;
        probe.open_results = c.opens;
        probe.decoder_results = c.decoders;
        probe.cover_result = 1;
        SourceItem item(probe, 1360, false, SourcePictures::None);
        EXPECT_EQ(item.InspectSource(kPath, false), c.accepted);
        EXPECT_EQ(item.use_directshow(), c.directshow_after);
        EXPECT_EQ(item.refusal_message(), c.refusal == 0 ? QString() : refused(c.refusal == 2));
        if (c.accepted) {
            EXPECT_FALSE(item.has_picture());
            EXPECT_FALSE(item.ShowPreviewAt(30));
            EXPECT_FALSE(item.ShowPreviewAt(0));
            EXPECT_FALSE(item.ApplyTrim(10 * kSecond, 40 * kSecond));
            EXPECT_EQ(item.selected_seconds(), 30);
        }
        EXPECT_EQ(probe.calls, c.calls);
    }
}

TEST(SourceItemInspection, InformationLine) {
    struct Case {
        const char* name;
        int64_t duration_us;
        int64_t file_size;
        int bit_rate;
        int output_bitrate;
        const char* line;
        int target_size_kb;
        int slider_maximum;
    };
    const Case cases[] = {
        {"90.5 s", 90 * kSecond + 500000, 12939428, 1143000, 1360,
         "12.34 MB, 00:01:30.500, 1143 Kbps Target Size: 14.94 MB, Title:Holiday, App:Camera", 15300, 90},
        {"no duration", -1, 12939428, 0, 1360, "12.34 MB, Title:Holiday, App:Camera", 0, 0},
        {"exactly 1024 MB", 2 * kSecond, 1073741824, 0, 8,
         "1024.00 MB, 00:00:02.000 Target Size: 0.00 MB, "
         "Title:Holiday, App:Camera",
         2, 2},
        {"above 1024 MB", 3 * 3600 * kSecond + 61 * kSecond + 7000, 1073741825, 999, 8,
         "1.00 GB, 03:01:01.007, 0 Kbps Target Size: 10.61 MB, Title:Holiday, App:Camera", 10861, 10861},
        {"target of exactly 1024 MB", 1048576 * kSecond, 1048576, 8000, 8,
         "1.00 MB, 291:16:16.000, 8 Kbps Target Size: 1024.00 MB, Title:Holiday, App:Camera", 1048576, 1048576},
        {"target above 1024 MB", 1048577 * kSecond, 1048576, 8000, 8,
         "1.00 MB, 291:16:17.000, 8 Kbps Target Size: 1.00 GB, Title:Holiday, App:Camera", 1048577, 1048577},
        // A damaged header's length: the estimate stops at the largest size instead of
        // wrapping round to a negative one.
        {"absurd length", 1073741825LL * kSecond, 172980, 0, 1360,
         "0.16 MB, 298261:37:05.000 Target Size: 2048.00 GB, Title:Holiday, App:Camera", INT_MAX, 1073741825},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedProbe probe;
        probe.description.duration_us = c.duration_us;
        probe.description.file_size = c.file_size;
        probe.description.bit_rate = c.bit_rate;
        SourceItem item(probe, c.output_bitrate, false);
        ASSERT_EQ(item.InspectSource(kPath, false), 1);
        EXPECT_EQ(item.information_line(), QString::fromUtf8(c.line));
        EXPECT_EQ(item.target_size_kb(), c.target_size_kb);
        EXPECT_EQ(item.slider_maximum(), c.slider_maximum);
        EXPECT_EQ(item.source_size_kb(), static_cast<int>(c.file_size / 1024));
        EXPECT_EQ(item.trim_end(), std::max<int64_t>(c.duration_us, 0));
    }
}

// Decimal numbers shown to the user take the user's form; the probe's texts, written
// for every locale alike, have a point.
TEST(SourceItemInspection, DecimalNumbersInTheUsersForm) {
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German));
    ScriptedProbe probe;
    probe.description.duration_us = 90 * kSecond + 500000;
    std::strcpy(probe.description.streams[0].frame_rate, "29.970 fps");
    SourceItem item(probe, 1360, false);
    ASSERT_EQ(item.InspectSource(kPath, false), 1);
    QLocale::setDefault(before);
    EXPECT_EQ(item.information_line(),
              QStringLiteral("12,34 MB, 00:01:30.500, 1143 Kbps Target Size: 14,94 MB, Title:Holiday, App:Camera"));
    EXPECT_EQ(item.video_line(), QStringLiteral("640X360, 29,97 fps, MPEG4"));
    EXPECT_EQ(item.job_source().frame_rate, QStringLiteral("29.970 fps")) << "the job reads the probe's own text";
    QLocale::setDefault(QLocale(QLocale::German));
    EXPECT_EQ(TargetTotalText(15300), QStringLiteral("Total Target File Size (Estimate): 14,94 MB"));
    EXPECT_EQ(SourceTotalText(2 * 1048576 + 524288), QStringLiteral("Total Source File Size: 2,50 GB"));
    QLocale::setDefault(before);
}

TEST(SourceItemInspection, ShortSourceShowsNoThumbnailUntilTheSliderMoves) {
    ScriptedProbe probe;
    probe.description.duration_us = 800000;
    SourceItem item(probe, 1360, false);
    ASSERT_EQ(item.InspectSource(kPath, false), 1);
    EXPECT_EQ(probe.grabs(), QStringList{"grab(00:00:00.000,120x67)"});
    EXPECT_EQ(item.slider_position(), 0);
    EXPECT_EQ(item.information_line().left(25), QStringLiteral("12.34 MB, 00:00:00.800, 1"));
    EXPECT_FALSE(item.ShowPreviewAt(0));
    EXPECT_TRUE(item.ShowPreviewAt(1));
    EXPECT_EQ(probe.grabs().last(), QStringLiteral("grab(1.000,120x67)"));
}

TEST(SourceItemInspection, StreamLinesAndAudioChoice) {
    ScriptedProbe probe;
    probe.description.streams = {
        stream(kMediaVideo, "h264", 1920, 1080), audio("dca", "eng", 6, 1536000, 48000),
        stream(kMediaSubtitle, "subrip"),        audio("aac", "xyz", 2, 128000, 44100),
        audio("libamr_nb", "", 1, 0, 0),         audio("mp3", "FRE", 3, -1, 22050),
        stream(kMediaVideo, "mpeg4", 720, 480),
    };
    SourceItem item(probe, 1360, true);
    ASSERT_EQ(item.InspectSource(kPath, true), 1);
    EXPECT_EQ(item.video_line(), QStringLiteral("720X480, 25 fps, MPEG4"));
    EXPECT_EQ(item.video_stream(), 6);
    EXPECT_EQ(item.preview().width, 120);
    EXPECT_EQ(item.preview().height, 80);

    std::vector<QString> texts;
    std::vector<int> indexes;
    for (const SourceItem::AudioEntry& entry : item.audio_entries()) {
        texts.push_back(entry.text);
        indexes.push_back(entry.stream_index);
    }
    const QString french = QString::fromWCharArray(engine_language_name("fre"));
    EXPECT_EQ(texts, (std::vector<QString>{"English, 5.1 Channels, 1536 Kbps, 48000 Hz, DTS",
                                           ", Stereo, 128 Kbps, 44100 Hz, AAC", "Mono, amr_nb",
                                           french + ", 3 Channels, 22050 Hz, MP3"}));
    EXPECT_EQ(indexes, (std::vector<int>{1, 3, 4, 5}));
    EXPECT_EQ(item.audio_stream(), 1);
    item.SelectAudioEntry(1);
    EXPECT_EQ(item.audio_stream(), 3);
    EXPECT_EQ(item.job_source().audio_stream, 3);
    // The chosen video stream's rate and the title tag go with the job (for "Source" and chapters).
    EXPECT_EQ(item.job_source().frame_rate, QStringLiteral("25.000 fps"));
    EXPECT_EQ(item.job_source().title, QStringLiteral("Holiday"));

    EXPECT_EQ(item.output_name(), QStringLiteral("holiday"));
    EXPECT_FALSE(item.output_name_enabled()) << "join mode on";
    item.EnableOutputName(false);
    EXPECT_TRUE(item.output_name_enabled());
}

TEST(SourceItemInspection, ThumbnailKeepsThePictureShape) {
    struct Case {
        int width, height, preview_width, preview_height;
    };
    const Case cases[] = {
        {640, 480, 120, 90}, {720, 480, 120, 80}, {100, 100, 90, 90}, {1920, 800, 120, 50}, {0, 0, 120, 90}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        ScriptedProbe probe;
        probe.description.streams = {stream(kMediaVideo, "h264", c.width, c.height)};
        SourceItem item(probe, 1360, false);
        ASSERT_EQ(item.InspectSource(kPath, false), 1);
        EXPECT_EQ(item.preview().width, c.preview_width);
        EXPECT_EQ(item.preview().height, c.preview_height);
        EXPECT_EQ(item.audio_stream(), -1);
    }
}

// A source without moving pictures is music: queued without any grab (only its cover
// art, once), "None" for video, no video stream for the job. Cover art beside a video
// is never taken for the video. Neither sound nor pictures: refused.
TEST(SourceItemInspection, SourcesWithoutVideoAreMusic) {
    struct Case {
        const char* name;
        std::vector<MediaStreamInfo> streams;
        int cover_result;
        int accepted;
        bool audio_only;
        bool has_picture;
        QStringList calls;
        const char* video_line;
        int video_stream;
    };
    const QString open = QStringLiteral("open(/videos/holiday.mkv,0)");
    const Case cases[] = {
        {"wav", {audio("pcm_s16le", "", 2, 1411200, 44100)}, 0, 1, true, false, {open}, "None", -1},
        {"flac with cover art",
         {audio("flac", "", 2, 0, 44100), cover_art("png", 600, 600)},
         1,
         1,
         true,
         true,
         {open, "cover(90x90)"},
         "None",
         -1},
        {"cover art that does not decode",
         {cover_art("mjpeg", 300, 200), audio("mp3", "", 2, 192000, 44100)},
         0,
         1,
         true,
         false,
         {open, "cover(120x80)"},
         "None",
         -1},
        {"video with cover art",
         {stream(kMediaVideo, "h264", 640, 360), audio("aac", "", 2, 128000, 48000), cover_art("png", 600, 600)},
         1,
         1,
         false,
         true,
         {open, "grab(00:00:01.000,120x67)"},
         "640X360, 25 fps, H264",
         0},
        {"neither sound nor pictures",
         {stream(kMediaSubtitle, "subrip"), cover_art("png", 10, 10)},
         1,
         0,
         true,
         false,
         {open},
         "",
         -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedProbe probe;
        probe.description.streams = c.streams;
        probe.cover_result = c.cover_result;
        SourceItem item(probe, 1360, false);
        ASSERT_EQ(item.InspectSource(kPath, false), c.accepted) << item.refusal_message().toStdString();
        EXPECT_EQ(probe.calls, c.calls);
        if (!c.accepted) {
            EXPECT_EQ(item.refusal_message(), refused(true));
            continue;
        }
        EXPECT_EQ(item.audio_only(), c.audio_only);
        EXPECT_EQ(item.has_picture(), c.has_picture);
        EXPECT_EQ(item.video_line(), QLatin1String(c.video_line));
        EXPECT_EQ(item.video_stream(), c.video_stream);
        EXPECT_EQ(item.job_source().video_stream, c.video_stream);
        EXPECT_EQ(item.audio_entries().size(), 1u);
        if (!c.audio_only) continue;

        // The slider and the trim work without looking for pictures.
        const int calls_before = static_cast<int>(probe.calls.size());
        EXPECT_FALSE(item.ShowPreviewAt(30));
        EXPECT_EQ(item.slider_position(), 30);
        EXPECT_FALSE(item.ApplyTrim(10 * kSecond, 40 * kSecond));
        EXPECT_EQ(probe.calls.size(), calls_before);
        EXPECT_EQ(item.selected_seconds(), 30);
        EXPECT_EQ(item.slider_maximum(), 30);
        EXPECT_EQ(item.has_picture(), c.has_picture) << "the cover art stays";
        EXPECT_EQ(item.job_source().trim_start_us, 10 * kSecond);
        EXPECT_EQ(item.job_source().trim_end_us, 40 * kSecond);
    }
}

TEST(SourceItemTrim, KeptPartDrivesSliderEstimateAndJob) {
    ScriptedProbe probe;
    probe.description.duration_us = 90 * kSecond;
    SourceItem item(probe, 1360, false);
    ASSERT_EQ(item.InspectSource(kPath, false), 1);
    const QString full_duration_text = item.info_text();

    EXPECT_TRUE(item.ApplyTrim(12345000, 60 * kSecond));
    EXPECT_EQ(probe.grabs().last(), QStringLiteral("grab(12.345,120x67)"));
    EXPECT_EQ(item.selected_seconds(), 47);
    EXPECT_EQ(item.slider_maximum(), 47);
    EXPECT_EQ(item.slider_position(), 0);
    EXPECT_EQ(item.target_size_kb(), 47 * 1360 / 8);
    // The row shows what is kept: its length and where it lies in the source.
    EXPECT_EQ(full_duration_text, QStringLiteral("12.34 MB, 00:01:30.000, 1143 Kbps"));
    EXPECT_EQ(item.info_text(),
              QStringLiteral("12.34 MB, 00:00:47.655 (from 00:00:12.345 to 00:01:00.000), 1143 Kbps"));
    EXPECT_EQ(item.target_text(), QStringLiteral(" Target Size: 7.80 MB"));

    // Slider positions count from the kept part's start.
    EXPECT_TRUE(item.ShowPreviewAt(3));
    EXPECT_EQ(probe.grabs().last(), QStringLiteral("grab(15.000,120x67)"));
    EXPECT_TRUE(item.ShowPreviewAt(0));
    EXPECT_EQ(probe.grabs().last(), QStringLiteral("grab(12.345,120x67)"));

    item.SetOutputBitrate(800);
    EXPECT_EQ(item.target_size_kb(), 47 * 800 / 8);

    // After the next trim the slider stands at 0; the position shown before the trim
    // is a new place in the new kept part and gets its own picture.
    EXPECT_TRUE(item.ShowPreviewAt(1));
    EXPECT_TRUE(item.ApplyTrim(20 * kSecond, 60 * kSecond));
    EXPECT_TRUE(item.ShowPreviewAt(1)) << "position 1 of the new kept part is grabbed";
    EXPECT_EQ(probe.grabs().last(), QStringLiteral("grab(21.000,120x67)"));
    EXPECT_TRUE(item.ApplyTrim(12345000, 60 * kSecond));

    const JobSource job = item.job_source();
    EXPECT_EQ(job.source_path, kPath);
    EXPECT_EQ(job.trim_start_us, 12345000);
    EXPECT_EQ(job.trim_end_us, 60 * kSecond);
    EXPECT_EQ(job.duration_us, 90 * kSecond);
    EXPECT_EQ(job.video_stream, 0);
    EXPECT_EQ(job.audio_stream, 1);
    EXPECT_EQ(job.output_name, QStringLiteral("holiday"));
}

TEST(SourceItemInspection, PathThatDoesNotFitIsRefusedUnopened) {
    ScriptedProbe probe;
    SourceItem item(probe, 1360, false);
    const QString long_path = QLatin1Char('/') + QString(4095, QLatin1Char('a'));
    EXPECT_EQ(item.InspectSource(long_path, false), 0);
    EXPECT_TRUE(probe.calls.isEmpty());
    // The file is not blamed for a path the system cannot take.
    EXPECT_TRUE(item.refusal_message().startsWith(QStringLiteral("The path is too long")))
        << item.refusal_message().left(80).toStdString();
    EXPECT_TRUE(item.refusal_message().endsWith(long_path));
    EXPECT_EQ(open_failure_message(long_path), item.refusal_message());
    bool directshow = false;
    EXPECT_FALSE(CheckSourceForQueue(probe, long_path, &directshow));
}

TEST(CodecNames, ShownNames) {
    const std::pair<const char*, const char*> cases[] = {
        {"dca", "DTS"},          {"liba52", "AC3"},       {"libamr_nb", "amr_nb"}, {"libamr_wb", "amr_wb"},
        {"libfaac", "AAC"},      {"libgsm", "GSM"},       {"libgsm_ms", "GSM_MS"}, {"libmp3lame", "MP3"},
        {"libtheora", "Theora"}, {"libvorbis", "Vorbis"}, {"libx264", "H264"},     {"libxvid", "XviD"},
        {"divx", "DivX"},        {"mpeg4", "MPEG4"},      {"DCA", "DCA"},          {"mpeg2video", "MPEG2VIDEO"},
    };
    for (const auto& [codec, shown] : cases)
        EXPECT_EQ(shown_codec_name(QString::fromLatin1(codec)), QString::fromLatin1(shown)) << codec;
}

TEST(DvdTitleFile, NamesTellTitleSetAndVob) {
    const QString dvd = fixtures::work_dir() + QStringLiteral("/dvd_names/VIDEO_TS/");
    ASSERT_TRUE(QDir().mkpath(dvd));
    QFile ifo(dvd + QStringLiteral("VIDEO_TS.IFO"));
    ASSERT_TRUE(ifo.open(QIODevice::WriteOnly));
    ifo.close();
    const QString plain = fixtures::work_dir() + QStringLiteral("/");

    struct Case {
        QString path;
        bool title_file;
        int title_set;
        int vob;
        QString vts_ifo;
    };
    const Case cases[] = {
        {dvd + "VTS_01_0.VOB", true, 1, 0, dvd + "VTS_01_0.IFO"},
        {dvd + "VTS_01_1.VOB", true, 1, 1, dvd + "VTS_01_0.IFO"},
        {dvd + "vts_03_2.vob", true, 3, 2, dvd + "vts_03_0.IFO"},
        {dvd + "VIDEO_TS.VOB", true, 0, 0, QString()},
        {dvd + "movie.vob", true, 0, 0, QString()},
        {dvd + "VTS_01_1.mpg", false, 0, 0, QString()},
        {plain + "VTS_01_1.VOB", false, 0, 0, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const DvdTitleFile title = check_dvd_title_file(c.path);
        EXPECT_EQ(title.is_title_file, c.title_file);
        EXPECT_EQ(title.title_set, c.title_set);
        EXPECT_EQ(title.vob_number, c.vob);
        EXPECT_EQ(title.vts_ifo_path, c.vts_ifo);
    }
}

TEST(DvdTitleFile, StreamIdsMatchSlots) {
    const DvdAudioStreamIds ids = {0x80, 0x81, 0xC0, -1, 0x82, -1, -1, -1};
    EXPECT_EQ(dvd_audio_slot(ids, 0x81), 1);
    EXPECT_EQ(dvd_audio_slot(ids, 0x1C0), 2) << "MPEG audio comes with its full start code";
    EXPECT_EQ(dvd_audio_slot(ids, 0xC0), 2);
    EXPECT_EQ(dvd_audio_slot(ids, 0x82), -1) << "the first empty slot ends the list";
    EXPECT_EQ(dvd_audio_slot(ids, 0x1E0), -1);
}

// The real engine: a clip with two audio tracks is described as its row shows it; files
// without pictures are queued as music.
TEST(SourceItemMedia, RealSources) {
    const QString clip = fixtures::make(QStringLiteral("two_tracks.mkv"), {"-f",
                                                                           "lavfi",
                                                                           "-i",
                                                                           "testsrc2=size=320x240:rate=25:duration=2",
                                                                           "-f",
                                                                           "lavfi",
                                                                           "-i",
                                                                           "sine=sample_rate=48000:duration=2",
                                                                           "-f",
                                                                           "lavfi",
                                                                           "-i",
                                                                           "sine=sample_rate=44100:duration=2",
                                                                           "-map",
                                                                           "0",
                                                                           "-map",
                                                                           "1",
                                                                           "-map",
                                                                           "2",
                                                                           "-c:v",
                                                                           "mpeg4",
                                                                           "-c:a",
                                                                           "aac",
                                                                           "-ac:a:0",
                                                                           "2",
                                                                           "-ac:a:1",
                                                                           "1",
                                                                           "-metadata:s:a:0",
                                                                           "language=eng",
                                                                           "-metadata:s:a:1",
                                                                           "language=ger"});
    const QString tone =
        fixtures::make(QStringLiteral("tone_only.mp3"), {"-f", "lavfi", "-i", "sine=duration=1", "-c:a", "libmp3lame"});
    ASSERT_FALSE(clip.isEmpty());
    ASSERT_FALSE(tone.isEmpty());
    LiveSourceProbe probe;

    bool directshow = false;
    ASSERT_TRUE(CheckSourceForQueue(probe, clip, &directshow));
    SourceItem item(probe, 1360, directshow);
    ASSERT_EQ(item.InspectSource(clip, false), 1);
    EXPECT_EQ(item.video_line(), QStringLiteral("320X240, 25 fps, MPEG4"));
    ASSERT_EQ(item.audio_entries().size(), 2u);
    EXPECT_TRUE(item.audio_entries()[0].text.startsWith(QStringLiteral("English, Stereo, ")))
        << item.audio_entries()[0].text.toStdString();
    EXPECT_TRUE(item.audio_entries()[0].text.endsWith(QStringLiteral("48000 Hz, AAC")));
    EXPECT_TRUE(item.audio_entries()[1].text.startsWith(QStringLiteral("German, Mono, ")));
    EXPECT_EQ(item.selected_seconds(), 2);
    EXPECT_TRUE(item.information_line().contains(QStringLiteral(" Target Size: 0.33 MB")));

    // Music: a FLAC with tags and cover art shows the cover; a WAV has only the music
    // picture. Neither is looked through, so the engine has nothing to complain of.
    const QString cover = fixtures::make(QStringLiteral("cover.png"),
                                         {"-f", "lavfi", "-i", "testsrc2=size=64x48:duration=0.04", "-frames:v", "1"});
    ASSERT_FALSE(cover.isEmpty());
    const QString flac = fixtures::make(QStringLiteral("tagged_song.flac"), {"-f",
                                                                             "lavfi",
                                                                             "-i",
                                                                             "sine=sample_rate=44100:duration=2",
                                                                             "-i",
                                                                             cover,
                                                                             "-map",
                                                                             "0",
                                                                             "-map",
                                                                             "1",
                                                                             "-c:a",
                                                                             "flac",
                                                                             "-c:v",
                                                                             "png",
                                                                             "-disposition:v",
                                                                             "attached_pic",
                                                                             "-metadata",
                                                                             "title=Lied",
                                                                             "-metadata",
                                                                             "artist=Chor"});
    const QString wav = fixtures::make(QStringLiteral("plain_tone.wav"), {"-f", "lavfi", "-i", "sine=duration=1"});
    ASSERT_FALSE(flac.isEmpty());
    ASSERT_FALSE(wav.isEmpty());
    struct Case {
        const QString& path;
        bool has_picture;
        int preview_width, preview_height;
    };
    for (const Case& c : {Case{flac, true, 120, 90}, Case{wav, false, 120, 90}, Case{tone, false, 120, 90}}) {
        SCOPED_TRACE(c.path.toStdString());
        const QByteArray error_before = engine_last_error();
        directshow = false;
        ASSERT_TRUE(CheckSourceForQueue(probe, c.path, &directshow));
        SourceItem music(probe, 1360, directshow);
        ASSERT_EQ(music.InspectSource(c.path, false), 1) << music.refusal_message().toStdString();
        EXPECT_TRUE(music.audio_only());
        EXPECT_FALSE(music.use_directshow());
        EXPECT_EQ(music.video_line(), QStringLiteral("None"));
        EXPECT_EQ(music.video_stream(), -1);
        EXPECT_EQ(music.audio_stream(), 0);
        ASSERT_EQ(music.audio_entries().size(), 1u);
        EXPECT_EQ(music.has_picture(), c.has_picture);
        EXPECT_EQ(QByteArray(engine_last_error()), error_before);
        if (!c.has_picture) continue;
        EXPECT_TRUE(music.tag_text().contains(QStringLiteral(", Title:Lied, Author:Chor")))
            << music.tag_text().toStdString();
        // The cover's own shape (4:3) in 120 x 90, in its colours, not black.
        EXPECT_EQ(music.preview().width, c.preview_width);
        EXPECT_EQ(music.preview().height, c.preview_height);
        const unsigned char* rgb = music.preview().data;
        std::set<int> colours;
        for (int i = 0; i < c.preview_width * c.preview_height; ++i)
            colours.insert(rgb[3 * i] << 16 | rgb[3 * i + 1] << 8 | rgb[3 * i + 2]);
        EXPECT_GT(colours.size(), 10u);
    }
    probe.close();
}

// The engine's probe, with its grabs counted.
class CountingProbe final : public SourceProbe {
public:
    int open(const char* path, int use_directshow) override { return live.open(path, use_directshow); }
    int close() override { return live.close(); }
    int info_estimate(MediaInfo* info) override { return live.info_estimate(info); }
    int grab_frame(const char* time_text, PreviewImage* picture, int64_t* position_us) override {
        ++grabs;
        return live.grab_frame(time_text, picture, position_us);
    }
    int grab_cover(PreviewImage* picture) override {
        ++grabs;
        return live.grab_cover(picture);
    }
    int video_decoder() override { return live.video_decoder(); }
    LiveSourceProbe live;
    int grabs = 0;
};

// Adding a 640x360 H.264 source grabs one picture, and it is the picture the slider's
// position shows; the command line's queue grabs none and queues the same source.
TEST(SourceItemMedia, OneGrabPerNewSourceAndNoneWithoutPictures) {
    const QString clip = fixtures::clip(QStringLiteral("wide_h264.mp4"), 3, 640, 360, 25, 2, {"-c:v", "libx264"});
    ASSERT_FALSE(clip.isEmpty());
    CountingProbe probe;
    SourceQueue shown(probe, 1360);
    QString refusal;
    const int row = shown.AddSource(clip, false, false, &refusal);
    ASSERT_EQ(row, 0) << refusal.toStdString();
    const SourceItem& item = shown.item(row);
    EXPECT_EQ(probe.grabs, 1);
    ASSERT_TRUE(item.has_picture());
    ASSERT_EQ(item.preview().width, 120);
    ASSERT_EQ(item.preview().height, 67);
    std::vector<unsigned char> again(120 * 67 * 3);
    PreviewImage picture{again.data(), 120, 67};
    ASSERT_EQ(engine_grab_frame("1.000", &picture, nullptr), 1);
    EXPECT_EQ(std::memcmp(again.data(), item.preview().data, again.size()), 0)
        << "the thumbnail is the slider's picture";

    probe.grabs = 0;
    SourceQueue hidden(probe, 1360, SourcePictures::None);
    ASSERT_EQ(hidden.AddSource(clip, false, false, &refusal), 0) << refusal.toStdString();
    EXPECT_EQ(probe.grabs, 0);
    EXPECT_EQ(hidden.item(0).video_line(), item.video_line());
    EXPECT_EQ(hidden.item(0).information_line(), item.information_line());
    EXPECT_FALSE(hidden.item(0).use_directshow());
    probe.close();
}

}  // namespace

// "Add (Directshow)" decodes through the system's decoders, which hand over pictures and
// sound, not the file: the row still shows the file's size and stored codecs, and the
// totals count it.
TEST(SourceItemMedia, DirectShowRowsShowTheStoredFileAndCountInTheTotals) {
    const QString clip = fixtures::clip(QStringLiteral("ds_row.mp4"), 2.5, 160, 120, 25, 2,
                                        {"-c:v", "libx264", "-c:a", "aac", "-metadata:s:a:0", "language=fra"});
    ASSERT_FALSE(clip.isEmpty());
    const int64_t file_kb = QFileInfo(clip).size() / 1024;
    LiveSourceProbe probe;
    SourceQueue queue(probe, 1360);
    QString refusal;
    const int row = queue.AddSource(clip, true, false, &refusal);
    ASSERT_EQ(row, 0) << refusal.toStdString();
    const SourceItem& item = queue.item(row);
    ASSERT_TRUE(item.use_directshow());
    EXPECT_EQ(item.source_size_kb(), file_kb);
    EXPECT_TRUE(
        item.information_line().startsWith(QString::asprintf("%.2f MB, 00:00:02.", QFileInfo(clip).size() / 1048576.0)))
        << item.information_line().toStdString();
    EXPECT_TRUE(item.video_line().endsWith(QStringLiteral(", H264"))) << item.video_line().toStdString();
    ASSERT_EQ(item.audio_entries().size(), 1u);
    EXPECT_TRUE(item.audio_entries()[0].text.startsWith(QStringLiteral("French, Stereo, ")))
        << item.audio_entries()[0].text.toStdString();
    EXPECT_TRUE(item.audio_entries()[0].text.endsWith(QStringLiteral("48000 Hz, AAC")))
        << item.audio_entries()[0].text.toStdString();
    EXPECT_EQ(queue.SumSourceSizeKB(), file_kb);
    EXPECT_GT(item.target_size_kb(), 0);
    EXPECT_EQ(queue.SumTargetSizeKB(), item.target_size_kb());
    engine_probe_close();
}
