// clipvane-cli with sources decoded by the system's media framework: forced with
// --directshow, or as the fallback when the built-in decoders cannot read a file.
#include <QDir>
#include <QJsonObject>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "directshow_fixtures.h"
#include "cli_run.h"
#include "media_fixtures.h"

namespace {

using fixtures::cli_program;
using fixtures::CliRun;
using fixtures::run_cli;
using fixtures::run_program;

constexpr double kOutputFrame = 1.0 / 25;  // the tests convert at 25 fps
constexpr double kSlack = 0.001;           // container time stamps are in milliseconds

// Converts one source into a fresh folder at 25 fps; the output's path, or empty.
QString convert(const QString& source, const QString& folder_name, const QStringList& extra = {}) {
    const QString folder = fixtures::work_dir() + QLatin1Char('/') + folder_name;
    QDir(folder).removeRecursively();
    EXPECT_TRUE(QDir().mkpath(folder));
    const CliRun run =
        run_cli(QStringList{"convert", "--size", "160x120", "--frame-rate", "25", "--output-dir", folder} + extra +
                QStringList{source});
    EXPECT_EQ(run.exit_code, 0) << run.err.toStdString();
    const QStringList outputs = QDir(folder).entryList(QDir::Files);
    return outputs.size() == 1 ? folder + QLatin1Char('/') + outputs.first() : QString();
}

double number(const QJsonObject& stream, const char* key) {
    return stream[QLatin1String(key)].toString().toDouble();
}

// The output keeps the source's length within a frame, at a constant 25 fps, and its
// sound starts and ends with the pictures.
void expect_kept_in_time(const QString& output, double source_seconds) {
    ASSERT_FALSE(output.isEmpty());
    const QJsonObject probed = fixtures::probe(output);
    const QJsonObject video = fixtures::stream(probed, QStringLiteral("video"));
    const QJsonObject audio = fixtures::stream(probed, QStringLiteral("audio"));
    ASSERT_FALSE(video.isEmpty());
    ASSERT_FALSE(audio.isEmpty());
    const double video_seconds = number(video, "duration");
    EXPECT_NEAR(video_seconds, source_seconds, kOutputFrame + kSlack);
    EXPECT_EQ(video[QStringLiteral("r_frame_rate")].toString(), QStringLiteral("25/1"));
    EXPECT_EQ(video[QStringLiteral("avg_frame_rate")].toString(), QStringLiteral("25/1"));
    EXPECT_EQ(video[QStringLiteral("nb_frames")].toString().toInt(), qRound(video_seconds * 25));
    EXPECT_NEAR(number(audio, "start_time"), number(video, "start_time"), kOutputFrame);
    EXPECT_NEAR(number(audio, "start_time") + number(audio, "duration"), number(video, "start_time") + video_seconds,
                kOutputFrame + kSlack);
}

TEST(CliDirectShow, ForcedPathKeepsLengthAndSyncOfConstantAndVariableRateSources) {
    struct Case {
        const char* name;
        QString source;
        double seconds;
    };
    const Case cases[] = {
        {"constant rate",
         fixtures::clip(QStringLiteral("dscli_constant.mp4"), 2.0, 160, 120, 25, 2,
                        {"-c:v", "libx264", "-preset", "ultrafast", "-c:a", "aac"}),
         2.0},
        // Every third picture for the first 1.5 s, then every picture: 10 fps, then 30.
        {"variable rate",
         fixtures::clip(QStringLiteral("dscli_variable.mp4"), 3.0, 160, 120, 30, 2,
                        {"-vf", "select='not(mod(n\\,3))+gte(t\\,1.5)'", "-fps_mode", "vfr", "-c:v", "libx264",
                         "-preset", "ultrafast", "-c:a", "aac"}),
         3.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expect_kept_in_time(convert(c.source, QStringLiteral("forced"), {"--directshow"}), c.seconds);
    }
    // The forced path is the one taken, and the probe describes the file as it is stored.
    const CliRun probe = run_cli({"probe", "--directshow", cases[0].source});
    ASSERT_EQ(probe.exit_code, 0) << probe.err.toStdString();
    EXPECT_TRUE(probe.out.contains(QStringLiteral("\n  Decoded by the system's media framework")))
        << probe.out.toStdString();
    EXPECT_TRUE(probe.out.contains(QStringLiteral("  Video: 160X120, 25 fps, H264\n"))) << probe.out.toStdString();
    const CliRun plain = run_cli({"probe", cases[0].source});
    EXPECT_FALSE(plain.out.contains(QStringLiteral("Decoded by"))) << plain.out.toStdString();
}

TEST(CliDirectShow, FallsBackToTheSystemDecodersWhereTheBuiltInOnesFail) {
    struct Case {
        const char* name;
        QString source;
    };
    const Case cases[] = {
        {"the built-in open fails", fixtures::tagged_in_front_clip()},
        {"no built-in decoder for the video", fixtures::unknown_code_clip()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expect_kept_in_time(convert(c.source, QStringLiteral("fallback")), 2.0);
    }
}

// Windows Media and MPEG program streams are what people reach for the system's
// decoders with; their demuxers live in the framework's "ugly" and "bad" plug-in sets.
TEST(CliDirectShow, WindowsMediaAndProgramStreamsConvert) {
    struct Case {
        const char* name;
        QString source;
    };
    const Case cases[] = {
        {"ASF with WMV and WMA",
         fixtures::clip(QStringLiteral("dscli_odd.wmv"), 2.0, 160, 120, 25, 2, {"-c:v", "wmv2", "-c:a", "wmav2"})},
        {"MPEG program stream", fixtures::clip(QStringLiteral("dscli_program.mpg"), 2.0, 160, 120, 25, 2,
                                               {"-c:v", "mpeg2video", "-c:a", "mp2", "-f", "vob"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expect_kept_in_time(convert(c.source, QStringLiteral("system_formats"), {"--directshow"}), 2.0);
    }
}

// With a framework that lacks the demuxer, the refusal says which decoder is missing
// under the usual message, so the user knows what to install.
TEST(CliDirectShow, ARefusalNamesTheMissingDecoder) {
    const QString source =
        fixtures::clip(QStringLiteral("dscli_missing.wmv"), 1.0, 160, 120, 25, 2, {"-c:v", "wmv2", "-c:a", "wmav2"});
    QTemporaryDir plugins;
    ASSERT_TRUE(plugins.isValid());
    const QString system_dir = QStringLiteral(CLIPVANE_GST_PLUGINS_DIR);
    for (const char* name : {"coreelements", "typefindfunctions", "playback", "app", "videoconvertscale", "videorate",
                             "audioconvert", "audioresample"}) {
        const QString file = QStringLiteral("libgst%1.so").arg(QLatin1String(name));
        QFile::link(system_dir + QLatin1Char('/') + file, plugins.filePath(file));
    }
    const QByteArray saved_path = qgetenv("GST_PLUGIN_SYSTEM_PATH_1_0");
    const QByteArray saved_registry = qgetenv("GST_REGISTRY_1_0");
    qputenv("GST_PLUGIN_SYSTEM_PATH_1_0", plugins.path().toUtf8());
    qputenv("GST_REGISTRY_1_0", plugins.filePath(QStringLiteral("registry.bin")).toUtf8());
    const CliRun run = run_cli({"convert", "--directshow", "--output-dir", plugins.path(), source});
    saved_path.isNull() ? qunsetenv("GST_PLUGIN_SYSTEM_PATH_1_0") : qputenv("GST_PLUGIN_SYSTEM_PATH_1_0", saved_path);
    saved_registry.isNull() ? qunsetenv("GST_REGISTRY_1_0") : qputenv("GST_REGISTRY_1_0", saved_registry);

    EXPECT_EQ(run.exit_code, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("Can not open this video file"))) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("Missing decoder: ")) && run.err.contains(QStringLiteral("ASF")))
        << run.err.toStdString();
}

}  // namespace
