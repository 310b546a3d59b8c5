// The codecs people's files come in today, as the FFmpeg libraries decode them: each
// source is made with the system's ffmpeg tool (a row is skipped only where no encoder
// for its codec is installed) and converted with the iPhone's default profile, which
// must give H.264 and AAC of the source's length.
#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "cli_run.h"
#include "media_fixtures.h"

namespace {

// The encoders of the ffmpeg tool, as it lists them.
const QString& installed_encoders() {
    static const QString text = [] {
        QString listed;
        fixtures::run("ffmpeg", {"-hide_banner", "-encoders"}, &listed);
        return listed;
    }();
    return text;
}

bool has_encoder(const QString& name) {
    return installed_encoders().contains(QRegularExpression(
        "^\\s*[AV][A-Z.]{5}\\s+" + QRegularExpression::escape(name) + "\\s", QRegularExpression::MultilineOption));
}

struct Row {
    const char* name;  // also the fixture's file name
    const char* container;
    const char* video_encoder;
    QStringList video_options;
    const char* audio_encoder;
    QStringList audio_options;
};

const QStringList kX265{"-x265-params", "log-level=error", "-tag:v", "hvc1"};
const Row kRows[] = {
    {"hevc_8bit", "mp4", "libx265", kX265 + QStringList{"-pix_fmt", "yuv420p"}, "aac", {}},
    {"hevc_10bit", "mp4", "libx265", kX265 + QStringList{"-pix_fmt", "yuv420p10le"}, "aac", {}},
    {"vp9", "webm", "libvpx-vp9", {"-deadline", "realtime", "-cpu-used", "8"}, "libopus", {}},
    {"av1", "mp4", "libsvtav1", {"-preset", "12"}, "aac", {}},
    {"opus", "mp4", "libx264", {}, "libopus", {}},
    {"eac3", "mp4", "libx264", {}, "eac3", {}},
    {"flac", "mp4", "libx264", {}, "flac", {"-strict", "-2"}},
    {"alac", "mp4", "libx264", {}, "alac", {}},
    {"dts", "mkv", "libx264", {}, "dca", {"-strict", "-2"}},
};

class EngineCodecs : public ::testing::TestWithParam<Row> {};

TEST_P(EngineCodecs, ConvertToTheDeviceWithTheirLength) {
    const Row& row = GetParam();
    const QString video_encoder = QString::fromLatin1(row.video_encoder);
    const QString audio_encoder = QString::fromLatin1(row.audio_encoder);
    for (const QString& encoder : {video_encoder, audio_encoder})
        if (!has_encoder(encoder))
            GTEST_SKIP() << "the ffmpeg tool here has no " << encoder.toStdString() << " encoder to make the "
                         << row.name << " source";
    constexpr double kSeconds = 2.0;
    QStringList args{
        "-f",   "lavfi",      "-i", QString("testsrc2=size=160x120:rate=25:duration=%1").arg(kSeconds),
        "-f",   "lavfi",      "-i", QString("sine=frequency=440:sample_rate=48000:duration=%1").arg(kSeconds),
        "-c:v", video_encoder};
    args << row.video_options << "-c:a" << audio_encoder << row.audio_options;
    const QString source = fixtures::make(QString("%1.%2").arg(row.name, row.container), args);
    ASSERT_FALSE(source.isEmpty());

    const QString folder = fixtures::work_dir() + "/codecs_" + row.name;
    QDir(folder).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(folder));
    const fixtures::CliRun run = fixtures::run_cli({"convert", "--device", "iPhone/iPod touch (480x320)",
                                                    "--output-dir", folder, "--on-exists", "overwrite", source});
    EXPECT_EQ(run.exit_code, 0) << run.err.toStdString();
    const QString out = folder + "/" + row.name + ".mp4";
    ASSERT_TRUE(QFileInfo::exists(out));
    const QJsonObject probed = fixtures::probe(out);
    const QJsonObject video = fixtures::stream(probed, "video");
    const QJsonObject audio = fixtures::stream(probed, "audio");
    EXPECT_EQ(video["codec_name"].toString(), "h264");
    EXPECT_EQ(audio["codec_name"].toString(), "aac");
    EXPECT_NEAR(video["duration"].toString().toDouble(), kSeconds, 0.05);
    EXPECT_NEAR(audio["duration"].toString().toDouble(), kSeconds, 0.05);
}

INSTANTIATE_TEST_SUITE_P(Sources, EngineCodecs, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

}  // namespace
