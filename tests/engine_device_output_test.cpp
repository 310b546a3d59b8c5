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

// The highest sample level in dB as the volumedetect filter measures it.
double peak_db(const QString& path) {
    QString text;
    fixtures::run("ffmpeg", {"-hide_banner", "-nostats", "-i", path, "-vn", "-af", "volumedetect", "-f", "null", "-"},
                  &text);
    const auto max = QRegularExpression("max_volume: (-?[0-9.]+) dB").match(text);
    EXPECT_TRUE(max.hasMatch()) << text.toStdString();
    return max.captured(1).toDouble();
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

// Integrated loudness (EBU R128) in LUFS of the file's sound, as the ebur128 filter measures it.
double integrated_loudness(const QString& path) {
    QString text;
    fixtures::run("ffmpeg", {"-hide_banner", "-nostats", "-i", path, "-vn", "-af", "ebur128", "-f", "null", "-"},
                  &text);
    const auto summary = text.mid(text.lastIndexOf("Summary:"));
    const auto match = QRegularExpression("I:\\s+(-?[0-9.]+) LUFS").match(summary);
    EXPECT_TRUE(match.hasMatch()) << text.toStdString();
    return match.captured(1).toDouble();
}

// A 5.1 film mixed down to stereo sounds as loud as the film (within 2 LU), and the
// peaks where the sum of the channels passes full scale are held under it (dividing the
// sum instead, as libswresample does, costs 8 LU).
TEST_F(DeviceOutput, FiveOneDownmixKeepsTheLoudnessWithoutClipping) {
    auto noise = [](int seed, double amplitude) {
        return QString("anoisesrc=colour=pink:amplitude=%1:seed=%2:sample_rate=48000:duration=3[c%2];")
            .arg(amplitude)
            .arg(seed);
    };
    const struct {
        const char* name;
        QString sound;
    } cases[] = {
        // All six channels carry the same tone at -6 dBFS: the fronts' plain sums with
        // centre and surround reach 1.21 of full scale.
        {"loud51", "aevalsrc=0.5*sin(2*PI*440*t):channel_layout=5.1:sample_rate=48000:duration=3"},
        // Six independent channels of loud pink noise (about -9 LUFS), the surrounds and LFE
        // quieter, as in a film.
        {"film51", noise(1, 0.9) + noise(2, 0.9) + noise(3, 1.0) + noise(4, 0.3) + noise(5, 0.5) + noise(6, 0.5) +
                       "[c1][c2][c3][c4][c5][c6]join=inputs=6:channel_layout=5.1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString source = fixtures::make(
            QString(c.name) + ".mov", {"-f", "lavfi", "-i", "testsrc2=size=64x48:rate=10:duration=3", "-f", "lavfi",
                                       "-i", c.sound, "-c:v", "mpeg4", "-c:a", "pcm_s24le"});
        ASSERT_FALSE(source.isEmpty());
        const QString output = out_path(QString(c.name) + ".mp4");
        ASSERT_EQ(convert(source, "mpeg4", output), 0) << engine_last_error();

        const double source_lufs = integrated_loudness(source);
        const double output_lufs = integrated_loudness(output);
        EXPECT_NEAR(output_lufs, source_lufs, 2.0);
        // No sample reaches full scale: the limiter's ceiling plus the encoder's overshoot
        // stays half a decibel under it.
        EXPECT_LT(peak_db(output), -0.5) << source_lufs << " LUFS in, " << output_lufs << " LUFS out";
    }
}

}  // namespace
