// What a device gets from sources it cannot play as they are: picture formats of
// camera masters and intermediates (10-bit, 4:2:2, full-range JPEG) and loud 5.1 audio.
// Each source is converted the way the front end configures an iPod video; the output
// is checked as a player decodes it.
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <gtest/gtest.h>
#include <string>

#include "engine.h"
#include "front_end_options.h"
#include "media_fixtures.h"

// Readable QString values in failure messages.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

QString out_path(const QString& name) {
    return fixtures::work_dir() + "/" + name;
}

// Registers one source (its first video and audio stream), makes the front end's calls
// for a 320x240 iPod video with stereo AAC, opens the output and runs the job.
int convert(const QString& source, const char* video_codec, const QString& output) {
    engine_probe_close();
    if (!engine_add_input(source.toUtf8().constData(), "0.000", nullptr, 0)) {
        ADD_FAILURE() << "input refused: " << engine_last_error();
        return -1;
    }
    engine_add_stream_map("0.0:0");
    engine_add_stream_map("0.1:1");
    engine_set_metadata(L"", L"", L"", L"");
    engine_set_output_format("mp4");
    engine_set_disabled_streams(0, 0, 1);
    engine_set_bitrate("b", "768000");
    engine_set_frame_rate("29.97");
    engine_set_frame_size("320x240");
    engine_set_video_codec(video_codec);
    engine_set_video_sync(1);
    engine_set_keep_aspect(1);
    if (std::string(video_codec) == "libx264")
        for (const auto& [name, value] : fixtures::kFrontEndH264Options) engine_set_option(name, value);
    engine_set_audio_codec("libfaac");
    engine_set_bitrate("ab", "128000");
    engine_set_audio_rate("48000");
    engine_set_audio_channels("2");
    engine_set_audio_sync(100);
    engine_set_volume(256);
    engine_set_output_format("ipod");
    QFile::remove(output);
    if (engine_open_output(output.toUtf8().constData()) != 1) {
        ADD_FAILURE() << "output not opened: " << engine_last_error();
        engine_reset();
        return -1;
    }
    RunContext context;
    context.target.send = [](void*, int) {};
    context.target.post = [](void*, int) {};
    return engine_run(&context);
}

// The luma plane of the first picture; the output is yuv420p, so these are the stored values.
QByteArray first_luma(const QString& path, int width, int height) {
    const QString raw = path + ".yuv";
    EXPECT_EQ(fixtures::run("ffmpeg", {"-v", "error", "-y", "-i", path, "-frames:v", "1", "-f", "rawvideo", "-pix_fmt",
                                       "yuv420p", raw}),
              0);
    QFile file(raw);
    return file.open(QIODevice::ReadOnly) ? file.readAll().left(width * height) : QByteArray();
}

// Mean luma of a 20x20 square around (x, y).
double mean_luma(const QByteArray& plane, int width, int x, int y) {
    double sum = 0;
    for (int dy = -10; dy < 10; ++dy)
        for (int dx = -10; dx < 10; ++dx) sum += static_cast<uint8_t>(plane[(y + dy) * width + x + dx]);
    return sum / 400.0;
}

struct Levels {
    double mean_db = 0;
    double max_db = 0;
    bool full_scale_samples = false;
};

// Audio levels as the volumedetect filter measures them.
Levels audio_levels(const QString& path) {
    QString text;
    fixtures::run("ffmpeg", {"-hide_banner", "-nostats", "-i", path, "-vn", "-af", "volumedetect", "-f", "null", "-"},
                  &text);
    Levels levels;
    const auto mean = QRegularExpression("mean_volume: (-?[0-9.]+) dB").match(text);
    const auto max = QRegularExpression("max_volume: (-?[0-9.]+) dB").match(text);
    EXPECT_TRUE(mean.hasMatch() && max.hasMatch()) << text.toStdString();
    levels.mean_db = mean.captured(1).toDouble();
    levels.max_db = max.captured(1).toDouble();
    levels.full_scale_samples = text.contains("histogram_0db");
    return levels;
}

class DeviceOutput : public ::testing::Test {
protected:
    void SetUp() override {
        engine_reset();
        engine_set_cpu_usage(100);
    }
    void TearDown() override { engine_reset(); }
};

// Black on the left half, white on the right, 64x48: `filter` gives the picture format,
// `coding` the codec and what the file says about the range.
QString black_and_white(const QString& name, const QString& filter, const QStringList& coding) {
    QStringList args{"-f",
                     "lavfi",
                     "-i",
                     "color=black:size=32x48:rate=10:duration=1",
                     "-f",
                     "lavfi",
                     "-i",
                     "color=white:size=32x48:rate=10:duration=1",
                     "-f",
                     "lavfi",
                     "-i",
                     "sine=frequency=440:sample_rate=48000:duration=1",
                     "-filter_complex",
                     "[0][1]hstack," + filter + "[v]",
                     "-map",
                     "[v]",
                     "-map",
                     "2:a"};
    return fixtures::make(name, args << coding);
}

TEST_F(DeviceOutput, EverySourcePictureFormatBecomesEightBitTvRange420) {
    const QString testsrc = "testsrc2=size=64x48:rate=10:duration=1";
    const auto picture = [&](const QString& name, const QStringList& coding) {
        return fixtures::make(name, QStringList{"-f", "lavfi", "-i", testsrc, "-f", "lavfi", "-i",
                                                "sine=frequency=440:sample_rate=48000:duration=1"}
                                        << coding);
    };
    struct Case {
        const char* name;
        QString source;
        bool black_and_white;  // the black and white halves must come out at 16 and 235
    };
    const Case cases[] = {
        {"ProRes 4:2:2 10-bit",
         picture("p422p10.mov", {"-c:v", "prores_ks", "-pix_fmt", "yuv422p10le", "-c:a", "pcm_s16le"}), false},
        {"FFV1 4:2:0 10-bit", picture("p420p10.mkv", {"-c:v", "ffv1", "-pix_fmt", "yuv420p10le"}), false},
        {"FFV1 4:2:2", picture("p422p.mkv", {"-c:v", "ffv1", "-pix_fmt", "yuv422p"}), false},
        {"webcam MJPEG, full range 4:2:2",
         black_and_white("mjpeg_full.avi", "format=yuvj422p", {"-c:v", "mjpeg", "-c:a", "pcm_s16le"}), true},
        {"4:2:0 marked full range",
         black_and_white("full_range.mkv", "scale=out_range=full,format=yuv420p",
                         {"-color_range", "pc", "-c:v", "ffv1"}),
         true},
        {"4:2:0 TV range stays as it is",
         black_and_white("tv_range.mkv", "format=yuv420p", {"-color_range", "tv", "-c:v", "ffv1"}), true},
    };
    for (const Case& c : cases) {
        ASSERT_FALSE(c.source.isEmpty()) << c.name;
        for (const char* encoder : {"libx264", "mpeg4"}) {
            SCOPED_TRACE(std::string(c.name) + " with " + encoder);
            const QString output = out_path(QString("format_%1_%2.mp4").arg(&c - cases).arg(encoder));
            ASSERT_EQ(convert(c.source, encoder, output), 0) << engine_last_error();

            const QJsonObject video = fixtures::stream(fixtures::probe(output), "video");
            EXPECT_EQ(video["pix_fmt"].toString(), "yuv420p");
            EXPECT_NE(video["color_range"].toString(), "pc");
            EXPECT_EQ(video["profile"].toString(),
                      std::string(encoder) == "libx264" ? "Constrained Baseline" : "Simple Profile");
            if (std::string(encoder) == "libx264") {
                EXPECT_EQ(video["level"].toInt(), 13);
            }
            if (!c.black_and_white) continue;
            // The source fills the 320x240 frame: black up to x = 160, white after it.
            const QByteArray luma = first_luma(output, 320, 240);
            ASSERT_EQ(luma.size(), 320 * 240);
            EXPECT_NEAR(mean_luma(luma, 320, 60, 120), 16, 3) << "black";
            EXPECT_NEAR(mean_luma(luma, 320, 260, 120), 235, 3) << "white";
        }
    }
}

// All six channels carry the same tone at -6 dBFS: the fronts' plain sums with centre and
// surround would reach 1.21 of full scale.
TEST_F(DeviceOutput, FiveOneDownmixIsNormalisedLikeTheFfmpegTool) {
    const QString source = fixtures::make(
        "loud51.mov", {"-f", "lavfi", "-i", "testsrc2=size=64x48:rate=10:duration=1", "-f", "lavfi", "-i",
                       "aevalsrc=0.5*sin(2*PI*440*t):channel_layout=5.1:sample_rate=48000:duration=1", "-c:v", "mpeg4",
                       "-c:a", "pcm_s16le"});
    ASSERT_FALSE(source.isEmpty());
    const QString reference =
        fixtures::make("loud51_reference.wav", {"-i", source, "-vn", "-ac", "2", "-c:a", "pcm_s16le"});
    ASSERT_FALSE(reference.isEmpty());
    const QString output = out_path("loud51.mp4");
    ASSERT_EQ(convert(source, "mpeg4", output), 0) << engine_last_error();

    const Levels expected = audio_levels(reference);
    const Levels got = audio_levels(output);
    // Each front gets the tone at 1 / (1 + 2 x 0.707) of the sum: -6 dBFS peak again.
    EXPECT_NEAR(expected.max_db, -6.0, 0.5);
    EXPECT_NEAR(got.max_db, expected.max_db, 1.0);
    EXPECT_NEAR(got.mean_db, expected.mean_db, 1.0);
    EXPECT_FALSE(got.full_scale_samples);
}

}  // namespace
