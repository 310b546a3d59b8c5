// Today's devices and "clipvane-cli check": every output of convert passes check for its
// own device, and files made elsewhere (by the ffmpeg tool) get the right verdict with
// the failing field named.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "cli_run.h"
#include "media_fixtures.h"

namespace {

using fixtures::run_cli;

QJsonObject check_json(const QString& file, const QString& device, int* exit_code) {
    const fixtures::CliRun run = run_cli({"check", "--json", "--device", device, file});
    *exit_code = run.exit_code;
    const QJsonArray files = QJsonDocument::fromJson(run.out.toUtf8()).object()["files"].toArray();
    return files.isEmpty() ? QJsonObject() : files.first().toObject();
}

QStringList failing_fields(const QJsonObject& file) {
    QStringList fields;
    for (const QJsonValue device : file["devices"].toArray())
        for (const QJsonValue failure : device["failures"].toArray()) fields << failure["field"].toString();
    return fields;
}

// The one output file in a folder.
QString only_file(const QString& folder) {
    const QStringList files = QDir(folder).entryList(QDir::Files);
    return files.size() == 1 ? folder + "/" + files.first() : QString();
}

struct ConvertCase {
    const char* device;
    const char* profile;
    const char* source;       // "stereo", "surround-ac3", "surround-aac", "hdr", "two-languages"
    const char* video_codec;  // as ffprobe names it; "" for music
    const char* extra;        // an option given with it, or ""
};

QString source_of(const QString& kind) {
    if (kind == "surround-ac3")
        return fixtures::clip("surround_ac3.mkv", 1.0, 320, 180, 25, 6, {"-c:a", "ac3", "-b:a", "384k"});
    if (kind == "two-languages")
        return fixtures::clip("two_languages.mkv", 1.0, 320, 180, 25, 2,
                              {"-map", "0:v", "-map", "1:a", "-map", "1:a", "-metadata:s:a:0", "language=eng",
                               "-metadata:s:a:1", "language=fre"});
    if (kind == "surround-aac") return fixtures::clip("surround_aac.mkv", 1.0, 320, 180, 25, 6, {"-c:a", "aac"});
    if (kind == "hdr") {
        // HDR10: PQ, BT.2020, 10-bit, with mastering display and light levels in the stream.
        QStringList args{"-f", "lavfi", "-i", "testsrc2=size=640x360:rate=24:duration=1",
                         "-f", "lavfi", "-i", "sine=duration=1"};
        args << "-c:v"
             << "libx265"
             << "-pix_fmt"
             << "yuv420p10le"
             << "-x265-params"
             << "log-level=error:colorprim=bt2020:transfer=smpte2084:colormatrix=bt2020nc:"
                "master-display=G(13250,34500)B(7500,3000)R(34000,16000)WP(15635,16450)L(10000000,50):"
                "max-cll=1000,400"
             << "-color_primaries"
             << "bt2020"
             << "-color_trc"
             << "smpte2084"
             << "-colorspace"
             << "bt2020nc"
             << "-c:a"
             << "aac";
        return fixtures::make("hdr10.mkv", args);
    }
    return fixtures::clip("stereo.mkv", 1.0, 320, 180, 25);
}

const ConvertCase kConvertCases[] = {
    {"iPod 5G/Classic/Nano 3", "Normal Quality", "stereo", "mpeg4", ""},
    {"iPod 5G/Classic/Nano 3", "H.264 Normal Quality", "stereo", "h264", ""},
    {"iPod 5G/Classic/Nano 3", "Music Only (MP3)", "stereo", "", ""},
    {"iPhone/iPod touch (480x320)", "High Quality", "stereo", "h264", ""},
    {"iPhone 4/4S/iPod touch 4G/5G", "HD 720p", "stereo", "h264", ""},
    {"iPad", "Normal Quality", "stereo", "h264", ""},
    {"Apple TV", "HD 720p", "stereo", "h264", ""},
    {"Apple TV", "Normal Quality", "stereo", "mpeg4", "--video-codec=MPEG4"},
    {"iPhone & iPad", "HD 1080p", "stereo", "h264", ""},
    {"iPhone & iPad", "Small File", "hdr", "h264", ""},
    {"iPhone & iPad (HEVC)", "HD 1080p", "stereo", "hevc", ""},
    {"iPhone & iPad (HEVC)", "HD 4K", "hdr", "hevc", ""},
    {"Apple TV 4K", "HD 1080p (HEVC)", "surround-ac3", "hevc", ""},
    {"Apple TV HD", "HD 720p", "surround-aac", "h264", ""},
    {"iPhone & iPad", "HD 720p", "two-languages", "h264", "--audio-tracks=all"},
};

class ConvertedOutput : public ::testing::TestWithParam<ConvertCase> {};

TEST_P(ConvertedOutput, PassesCheckForItsDeviceAndPlaysToTheEnd) {
    const ConvertCase& c = GetParam();
    QString name = QString(c.device) + "_" + c.profile;
    name.replace(QRegularExpression("[^A-Za-z0-9]"), "_");
    const QString source = source_of(c.source);
    ASSERT_FALSE(source.isEmpty());
    const QString out = fixtures::fresh_folder("converted_" + name);
    QStringList args{"convert", "--device", c.device, "--profile", c.profile, "--output-dir", out, source};
    if (*c.extra) args.insert(1, c.extra);
    const fixtures::CliRun converted = run_cli(args);
    ASSERT_EQ(converted.exit_code, 0) << converted.err.toStdString();
    const QString file = only_file(out);
    ASSERT_FALSE(file.isEmpty());

    int exit_code = -1;
    const QJsonObject verdict = check_json(file, c.device, &exit_code);
    EXPECT_EQ(exit_code, 0) << failing_fields(verdict).join(", ").toStdString() << " "
                            << verdict["summary"].toString().toStdString();

    const QJsonObject probed = fixtures::probe(file);
    const QJsonObject video = fixtures::stream(probed, "video");
    EXPECT_EQ(video["codec_name"].toString(), QString(c.video_codec));
    if (QString(c.video_codec) == "hevc") {
        EXPECT_EQ(video["codec_tag_string"].toString(), "hvc1");
    }
    if (QString(c.source) == "hdr") {
        // HEVC keeps HDR10 in Main 10; H.264 gets the tone-mapped SDR picture.
        const bool hevc = QString(c.video_codec) == "hevc";
        EXPECT_EQ(video["color_transfer"].toString(), hevc ? "smpte2084" : "bt709");
        EXPECT_EQ(video["profile"].toString(), hevc ? "Main 10" : "High");
        EXPECT_EQ(video["pix_fmt"].toString(), hevc ? "yuv420p10le" : "yuv420p");
    }
    if (QString(c.source).startsWith("surround")) {
        // AAC stereo first (the default track), the source's 5.1 after it: the source's
        // own AC-3 copied, AAC 5.1 encoded as AC-3.
        QStringList audio;
        for (const QJsonValue s : probed["streams"].toArray())
            if (s["codec_type"].toString() == "audio")
                audio << QString("%1/%2").arg(s["codec_name"].toString()).arg(s["channels"].toInt());
        EXPECT_EQ(audio, QStringList({"aac/2", "ac3/6"}));
    }
    if (QString(c.source) == "two-languages") {
        QStringList audio;
        for (const QJsonValue s : probed["streams"].toArray())
            if (s["codec_type"].toString() == "audio")
                audio << s["tags"]["language"].toString() + "/" + QString::number(s["disposition"]["default"].toInt());
        EXPECT_EQ(audio, QStringList({"eng/1", "fra/0"}));
    }
    // GStreamer reads it to the end: decoded through the system's media framework
    // (--directshow), every picture and the sound come out.
    const QString played = fixtures::fresh_folder("played_" + name);
    const QString format = *c.video_codec ? "Video" : "Music";
    const fixtures::CliRun through_gstreamer =
        run_cli({"convert", "--directshow", "--no-cover", "--format", format, "--output-dir", played, file});
    EXPECT_EQ(through_gstreamer.exit_code, 0) << through_gstreamer.err.toStdString();
    const QJsonObject replayed = fixtures::probe(only_file(played));
    EXPECT_NEAR(replayed["format"]["duration"].toString().toDouble(),
                probed["format"]["duration"].toString().toDouble(), 0.15);
}

std::string case_name(const ::testing::TestParamInfo<ConvertCase>& info) {
    QString name = QString("%1_%2_%3").arg(info.index).arg(info.param.device, info.param.profile);
    return name.replace(QRegularExpression("[^A-Za-z0-9]+"), "_").toStdString();
}

INSTANTIATE_TEST_SUITE_P(DevicesCheck, ConvertedOutput, ::testing::ValuesIn(kConvertCases), case_name);

TEST(DevicesCheck, FilesMadeElsewhereGetTheRightVerdictAndTheFailingField) {
    const QString high_1080p = fixtures::make(
        "high_1080p.mp4", {"-f",      "lavfi",    "-i",         "testsrc2=size=1920x1080:rate=30:duration=0.5",
                           "-f",      "lavfi",    "-i",         "sine=duration=0.5",
                           "-c:v",    "libx264",  "-profile:v", "high",
                           "-preset", "veryfast", "-b:v",       "6M",
                           "-c:a",    "aac",      "-movflags",  "+faststart"});
    const QString hev1 = fixtures::make(
        "hev1.mp4", {"-f", "lavfi", "-i", "testsrc2=size=1280x720:rate=30:duration=0.5", "-c:v", "libx265", "-preset",
                     "ultrafast", "-x265-params", "log-level=error", "-tag:v", "hev1"});
    const QString ipod_ready = fixtures::make(
        "ipod_ready.m4v", {"-f",       "lavfi",   "-i",         "testsrc2=size=320x240:rate=30:duration=1",
                           "-f",       "lavfi",   "-i",         "sine=duration=1",
                           "-c:v",     "libx264", "-profile:v", "baseline",
                           "-level",   "1.3",     "-b:v",       "500k",
                           "-maxrate", "768k",    "-bufsize",   "2000k",
                           "-c:a",     "aac",     "-b:a",       "128k",
                           "-f",       "ipod"});
    ASSERT_FALSE(high_1080p.isEmpty() || hev1.isEmpty() || ipod_ready.isEmpty());
    const QString mp3 = fixtures::make(
        "music.mp3", {"-f", "lavfi", "-i", "sine=duration=2", "-ac", "2", "-c:a", "libmp3lame", "-b:a", "192k"});
    const QString he_aac = fixtures::make(
        "he_aac.m4a", {"-f", "lavfi", "-i", "sine=duration=2", "-c:a", "aac", "-profile:a", "aac_he", "-b:a", "48k"});
    ASSERT_FALSE(mp3.isEmpty() || he_aac.isEmpty());
    const QString unreadable = fixtures::work_dir() + "/not_media.mp4";
    {
        QFile file(unreadable);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("this is no media file");
    }

    struct Case {
        QString file;
        const char* device;
        int exit_code;
        const char* field;  // a field named among the failures, or ""
    };
    const Case cases[] = {
        {high_1080p, "iPhone & iPad", 0, ""},
        {high_1080p, "Apple TV 4K", 0, ""},
        {high_1080p, "iPod 5G/Classic/Nano 3", 1, "profile"},
        {high_1080p, "iPod 5G/Classic/Nano 3", 1, "frame size"},
        {high_1080p, "iPod 5G/Classic/Nano 3", 1, "CABAC"},
        {high_1080p, "iPhone 4/4S/iPod touch 4G/5G", 1, "level"},
        {hev1, "iPhone & iPad (HEVC)", 1, "codec tag"},
        {hev1, "iPhone & iPad", 1, "video codec"},
        {ipod_ready, "iPod 5G/Classic/Nano 3", 0, ""},
        {ipod_ready, "iPhone & iPad", 0, ""},
        {mp3, "iPod 5G/Classic/Nano 3", 0, ""},
        {he_aac, "iPod 5G/Classic/Nano 3", 1, "audio profile"},
        {unreadable, "iPad", 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString() + " on " + c.device);
        int exit_code = -1;
        const QJsonObject verdict = check_json(c.file, c.device, &exit_code);
        EXPECT_EQ(exit_code, c.exit_code) << failing_fields(verdict).join(", ").toStdString();
        if (*c.field) {
            EXPECT_TRUE(failing_fields(verdict).contains(c.field)) << failing_fields(verdict).join(", ").toStdString();
        }
    }

    // Without --device: a verdict for every device of the catalogue, in text for people.
    const fixtures::CliRun all = run_cli({"check", ipod_ready});
    EXPECT_EQ(all.exit_code, 0);
    EXPECT_TRUE(all.out.contains("iPod 5G/Classic/Nano 3: plays it")) << all.out.toStdString();
    EXPECT_TRUE(all.out.contains("Apple TV 4K: plays it")) << all.out.toStdString();
    EXPECT_EQ(run_cli({"check", "--device", "Zune", ipod_ready}).exit_code, 2);
}

}  // namespace

namespace {

// Bits of the first video stream in each whole second of its timestamps (kbit).
std::vector<double> kbit_per_second(const QString& file) {
    QString out;
    fixtures::run(
        "ffprobe",
        {"-v", "error", "-select_streams", "v:0", "-show_entries", "packet=dts_time,size", "-of", "csv=p=0", file},
        &out);
    std::vector<double> seconds;
    for (const QString& line : out.split('\n', Qt::SkipEmptyParts)) {
        const auto second = static_cast<std::size_t>(line.section(',', 0, 0).toDouble());
        if (seconds.size() <= second) seconds.resize(second + 1, 0.0);
        seconds[second] += line.section(',', 1, 1).toDouble() * 8 / 1000;
    }
    return seconds;
}

}  // namespace

// The command lines that used to leave the device's limits: MPEG-4 on a noisy picture
// (no rate cap: several times the rate in the first second), an option beyond the
// device, each now written inside its limits, with a warning where a choice was lowered.
TEST(DevicesCheck, CommandLinesBeyondTheDeviceGiveFilesInsideItsLimits) {
    QStringList noise{"-f",   "lavfi", "-i",      "testsrc2=size=640x480:rate=30,noise=alls=60:allf=t+u",
                      "-f",   "lavfi", "-i",      "sine",
                      "-t",   "3",     "-c:v",    "libx264",
                      "-qp",  "0",     "-preset", "ultrafast",
                      "-c:a", "aac"};
    const QString noisy = fixtures::make("noisy.mkv", noise);
    const QString fast = fixtures::clip("ntsc_60.mkv", 2.0, 640, 360, 60000.0 / 1001);
    ASSERT_FALSE(noisy.isEmpty() || fast.isEmpty());

    struct Case {
        const char* device;
        QStringList options;
        QString source;
        int warnings;
        double max_kbit_per_second;  // 0: not measured
    };
    const Case cases[] = {
        {"iPhone/iPod touch (480x320)",
         {"--profile", "High Quality", "--video-codec", "MPEG4", "--size", "640x480", "--video-bitrate", "2500"},
         noisy,
         0,
         2500},
        {"Apple TV", {"--frame-rate", "source"}, fast, 0, 0},
        {"Apple TV", {"--frame-rate", "29.97"}, fast, 1, 0},
        {"iPod 5G/Classic/Nano 3",
         {"--profile", "H.264 Normal Quality", "--size", "640x480", "--video-bitrate", "2500"},
         fast,
         2,
         0},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device + (" " + c.options.join(' ')).toStdString());
        const QString out = fixtures::fresh_folder(QString("inside_%1").arg(n++));
        const fixtures::CliRun converted = run_cli(QStringList{"convert", "--device", c.device} + c.options +
                                                   QStringList{"--output-dir", out, c.source});
        ASSERT_EQ(converted.exit_code, 0) << converted.err.toStdString();
        EXPECT_EQ(converted.err.count(" is used instead."), c.warnings) << converted.err.toStdString();
        const QString file = only_file(out);
        int exit_code = -1;
        const QJsonObject verdict = check_json(file, c.device, &exit_code);
        EXPECT_EQ(exit_code, 0) << failing_fields(verdict).join(", ").toStdString();
        if (c.max_kbit_per_second > 0) {
            for (const double kbit : kbit_per_second(file)) EXPECT_LE(kbit, c.max_kbit_per_second);
            // The header says the Simple Profile level the stream keeps (4a), not level 1.
            const QJsonObject video = fixtures::stream(fixtures::probe(file), "video");
            EXPECT_EQ(video["profile"].toString(), "Simple Profile");
            EXPECT_EQ(video["level"].toInt(), 4);
        }
    }
    // --strict refuses instead of lowering.
    EXPECT_EQ(run_cli({"convert", "--strict", "--device", "Apple TV", "--frame-rate", "29.97", "--output-dir",
                       fixtures::fresh_folder("strict"), fast})
                  .exit_code,
              2);
}
