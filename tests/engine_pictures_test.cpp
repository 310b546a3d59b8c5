// Sources as people record them: turned phone video, interlaced video, HDR video and
// sources whose colour matrix differs from the output's. Each is converted the way a
// user converts it (the command-line program with a device profile) and the output is
// compared with what the ffmpeg tool makes of the same source with an explicit chain
// (transpose, bwdif, zscale/tonemap), and with what a conversion that ignores the
// source's nature would make.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "cli_run.h"
#include "engine.h"
#include "media_fixtures.h"

namespace {

std::string u8(const QString& s) {
    return s.toUtf8().toStdString();
}

using fixtures::fresh_folder;

// Converts one source with a device profile; returns the output's path (empty: failed).
QString convert(const QString& source, const QStringList& profile, const QString& folder_name) {
    const QString folder = fresh_folder(folder_name);
    QStringList args{"convert"};
    args << profile << "--output-dir" << folder << "--on-exists"
         << "overwrite" << source;
    const fixtures::CliRun run = fixtures::run_cli(args);
    EXPECT_EQ(run.exit_code, 0) << u8(run.err);
    const QString out = folder + QLatin1Char('/') + QFileInfo(source).completeBaseName() + ".mp4";
    return QFileInfo::exists(out) ? out : QString();
}

// The first picture of a file as packed RGB24, scaled to w x h.
std::vector<unsigned char> first_picture(const QString& path, int w, int h, const QString& extra_filter = {}) {
    const QString out = fixtures::work_dir() + "/picture.rgb";
    QFile::remove(out);
    // To RGB before scaling: the scaler honours the declared matrix only on that step.
    QString filter = QString("format=rgb24,scale=%1:%2:flags=bicubic").arg(w).arg(h);
    if (!extra_filter.isEmpty()) filter = extra_filter + "," + filter;
    fixtures::make(out, {"-i", path, "-frames:v", "1", "-vf", filter, "-f", "rawvideo"});
    QFile file(out);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    return {bytes.begin(), bytes.end()};
}

double psnr(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
    if (a.size() != b.size() || a.empty()) return 0;
    double sum = 0;
    for (size_t i = 0; i < a.size(); ++i) sum += (a[i] - b[i]) * double(a[i] - b[i]);
    const double mse = sum / a.size();
    return mse <= 0 ? 99 : 10 * std::log10(255.0 * 255.0 / mse);
}

// ffprobe's value of a key of the first video stream.
QString video_field(const QString& path, const char* key) {
    return fixtures::stream(fixtures::probe(path), "video")[key].toString();
}

// A picture with a red mark in its stored top-left corner, stored 320x180 and shown
// turned by the display matrix the phone wrote.
QString turned_clip(int rotate) {
    const QString plain =
        fixtures::make(QString("stored_%1.mp4").arg(rotate),
                       {"-f", "lavfi", "-i",
                        "testsrc2=size=320x180:rate=30000/1001:duration=1,drawbox=x=0:y=0:w=48:h=48:color=red:t=fill",
                        "-c:v", "libx264", "-pix_fmt", "yuv420p", "-g", "1"});
    return fixtures::make(QString("turned_%1.mp4").arg(rotate),
                          {"-i", plain, "-c", "copy", "-metadata:s:v:0", QString("rotate=%1").arg(rotate)});
}

TEST(EnginePictures, TurnedPhoneVideoArrivesUprightAndPillarboxed) {
    for (int rotate : {90, 180, 270}) {
        SCOPED_TRACE(rotate);
        const QString source = turned_clip(rotate);
        ASSERT_FALSE(source.isEmpty());
        const QString out =
            convert(source, {"--device", "iPod 5G/Classic/Nano 3", "--profile", "H.264 Normal Quality"}, "turned");
        ASSERT_FALSE(out.isEmpty());
        const QJsonObject video = fixtures::stream(fixtures::probe(out), "video");
        EXPECT_EQ(video["width"].toInt(), 320);
        EXPECT_EQ(video["height"].toInt(), 240);
        // The pictures are turned, so the output carries no turn of its own.
        EXPECT_FALSE(video.contains("side_data_list"));
        // The ffmpeg tool turns the source by itself: upright, letterboxed into 320x240.
        const QString box = rotate == 180 ? "scale=320:180,pad=320:240:0:30" : "scale=134:240,pad=320:240:92:0";
        const std::vector<unsigned char> reference = first_picture(source, 320, 240, box);
        const std::vector<unsigned char> sideways = first_picture(source, 320, 240, "transpose=clock," + box);
        const std::vector<unsigned char> ours = first_picture(out, 320, 240);
        // About 25 dB is what the encoder's losses leave of this detailed picture;
        // a sideways picture is near 12 dB.
        EXPECT_GT(psnr(ours, reference), 21.0);
        EXPECT_LT(psnr(sideways, reference), 16.0);  // the fixture shows the fault
    }
}

TEST(EnginePictures, ProbeAndGrabShowTheTurnedPicture) {
    const QString source = turned_clip(90);
    ASSERT_EQ(engine_probe_open(u8(source).c_str(), 0), 1) << engine_last_error();
    MediaInfo info{};
    ASSERT_EQ(engine_probe_info(&info), 1);
    EXPECT_EQ(info.streams[0].width, 180);
    EXPECT_EQ(info.streams[0].height, 320);
    constexpr int kWidth = 45, kHeight = 80;
    std::vector<unsigned char> buffer(kWidth * kHeight * 3);
    PreviewImage picture{buffer.data(), kWidth, kHeight};
    ASSERT_EQ(engine_grab_frame("0", &picture, nullptr), 1) << engine_last_error();
    engine_probe_close();
    EXPECT_GT(psnr(buffer, first_picture(source, kWidth, kHeight)), 28.0);
}

// The turn ffprobe reads from a file's display matrix (0: none).
int display_rotation(const QString& path) {
    const QJsonObject video = fixtures::stream(fixtures::probe(path), "video");
    for (const auto& side : video["side_data_list"].toArray())
        if (side.toObject().contains("rotation")) return side.toObject()["rotation"].toInt();
    return 0;
}

TEST(EnginePictures, StreamCopyKeepsTheTurn) {
    const QString source = turned_clip(90);
    const QString out = fixtures::work_dir() + "/copied.mp4";
    QFile::remove(out);
    engine_probe_close();
    ASSERT_EQ(engine_add_input(u8(source).c_str(), "0.000", nullptr, 0), 1) << engine_last_error();
    engine_add_stream_map("0.0:0");
    engine_set_output_format("mp4");
    engine_set_disabled_streams(0, 1, 1);
    engine_set_video_codec("copy");
    ASSERT_EQ(engine_open_output(u8(out).c_str()), 1) << engine_last_error();
    RunContext context;
    ASSERT_EQ(engine_run(&context), 0) << engine_last_error();
    ASSERT_NE(display_rotation(source), 0);
    EXPECT_EQ(display_rotation(out), display_rotation(source));
}

// Multi-frame verdicts of ffmpeg's interlace detector: interlaced and progressive pictures.
std::pair<int, int> interlace_verdicts(const QString& path) {
    QString text;
    fixtures::run("ffmpeg", {"-hide_banner", "-nostats", "-i", path, "-vf", "idet", "-an", "-f", "null", "-"}, &text);
    const QRegularExpression line("Multi frame detection: TFF:\\s*(\\d+) BFF:\\s*(\\d+) Progressive:\\s*(\\d+)");
    const auto match = line.match(text);
    if (!match.hasMatch()) return {-1, -1};
    return {match.captured(1).toInt() + match.captured(2).toInt(), match.captured(3).toInt()};
}

TEST(EnginePictures, InterlacedSourceIsDeinterlacedProgressiveOneIsLeftAlone) {
    // Moving pictures woven into top-field-first frames, as a PAL camcorder or DVD has them.
    const QString interlaced = fixtures::make(
        "interlaced.mpg", {"-f", "lavfi", "-i", "testsrc2=size=480x320:rate=50:duration=2,interlace=scan=tff", "-c:v",
                           "mpeg2video", "-b:v", "6M", "-flags", "+ilme+ildct", "-top", "1"});
    ASSERT_FALSE(interlaced.isEmpty());
    const auto [source_combed, source_progressive] = interlace_verdicts(interlaced);
    ASSERT_GT(source_combed, 3 * source_progressive);  // the fixture shows the fault
    const QStringList profile{"--device", "iPhone/iPod touch (480x320)", "--profile", "Normal Quality", "--frame-rate",
                              "25"};
    const QString out = convert(interlaced, profile, "interlaced");
    ASSERT_FALSE(out.isEmpty());
    const auto [combed, progressive] = interlace_verdicts(out);
    EXPECT_GT(progressive, 10 * std::max(combed, 1));
    // One picture per frame, the last one too (the deinterlacer holds one back until the end).
    EXPECT_EQ(fixtures::count_video_frames(out), 50);

    // A progressive source of the same size goes through without a deinterlacer, whose
    // blending of lines would blur its still parts.
    const QString progressive_source =
        fixtures::make("progressive.mp4", {"-f", "lavfi", "-i", "testsrc2=size=480x320:rate=25:duration=1", "-c:v",
                                           "libx264", "-qp", "0", "-pix_fmt", "yuv420p"});
    const QString kept = convert(progressive_source, profile, "progressive");
    ASSERT_FALSE(kept.isEmpty());
    EXPECT_GT(psnr(first_picture(kept, 480, 320), first_picture(progressive_source, 480, 320)), 30.0);
}

// SSIM (All) of a file against a reference with as many pictures of the same size, in
// RGB, picture by picture (containers round the pictures' times differently).
double ssim(const QString& path, const QString& reference) {
    QString text;
    fixtures::run("ffmpeg",
                  {"-hide_banner", "-nostats", "-i", path, "-i", reference, "-lavfi",
                   "[0:v]settb=AVTB,setpts=N,format=gbrp[a];[1:v]settb=AVTB,setpts=N,format=gbrp[b];[a][b]ssim", "-f",
                   "null", "-"},
                  &text);
    const auto match = QRegularExpression("All:([0-9.]+)").match(text);
    return match.hasMatch() ? match.captured(1).toDouble() : 0;
}

// The rate the probe gives a file's video stream ("25.000 fps").
QString probed_rate(const QString& path) {
    MediaInfo info{};
    EXPECT_EQ(engine_probe_open(u8(path).c_str(), 0), 1) << engine_last_error();
    EXPECT_EQ(engine_probe_info(&info), 1);
    engine_probe_close();
    for (int i = 0; i < info.stream_count; ++i)
        if (info.streams[i].media_type == kMediaVideo) return QString::fromLatin1(info.streams[i].frame_rate);
    return {};
}

// 23.976 film pictures, as a film on an NTSC DVD starts out.
QString film_clip() {
    return fixtures::make("film.mkv",
                          {"-f", "lavfi", "-i", "testsrc2=size=480x320:rate=24000/1001:duration=4", "-c:v", "ffv1"});
}

TEST(EnginePictures, HardTelecinedFilmBecomesFilmAgainAtTheSourcesRate) {
    const QString film = film_clip();
    ASSERT_FALSE(film.isEmpty());
    // Spread over 29.97 interlaced frames by 3:2 pulldown, as DVDs and broadcasts carry film.
    const QString telecined = fixtures::make(
        "telecined.mpg", {"-i", film, "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=48000:duration=4", "-vf",
                          "telecine=pattern=23", "-c:v", "mpeg2video", "-b:v", "6M", "-flags", "+ilme+ildct", "-top",
                          "1", "-c:a", "mp2"});
    ASSERT_FALSE(telecined.isEmpty());
    ASSERT_EQ(video_field(telecined, "r_frame_rate"), "30000/1001");
    // Video shot interlaced at the same rate shows no cadence and keeps its rate.
    const QString ntsc_video = fixtures::make(
        "ntsc_video.mpg", {"-f", "lavfi", "-i", "testsrc2=size=480x320:rate=60000/1001:duration=2,interlace=scan=tff",
                           "-c:v", "mpeg2video", "-b:v", "6M", "-flags", "+ilme+ildct", "-top", "1"});
    EXPECT_EQ(probed_rate(ntsc_video), "29.970 fps");
    EXPECT_EQ(probed_rate(telecined), "23.976 fps");

    // The iPhone's default profile, whose frame rate is "Source".
    const QString out =
        convert(telecined, {"--device", "iPhone/iPod touch (480x320)", "--profile", "Normal Quality"}, "telecined");
    ASSERT_FALSE(out.isEmpty());
    EXPECT_EQ(video_field(out, "r_frame_rate"), "24000/1001");
    EXPECT_EQ(fixtures::count_video_frames(out), 96);
    // Each film picture is back whole; deinterlacing and dropping to the film rate (what
    // an explicit 23.976 without field matching would make) blurs and mixes them.
    const QString naive = fixtures::make(
        "telecined_naive.mkv", {"-i", telecined, "-vf", "bwdif=mode=send_frame,fps=24000/1001", "-c:v", "ffv1"});
    const double ours = ssim(out, film);
    EXPECT_GT(ours, 0.95);
    EXPECT_GT(ours, ssim(naive, film) + 0.02);  // the fixture shows the fault
}

// Film stored as 23.976 progressive pictures that tell the player to repeat a field of
// every second one (3:2 "soft" pulldown, as on most film DVDs): FFmpeg's encoder cannot
// write the flags, so they are set in the pictures' coding extensions afterwards.
QString soft_telecined_clip() {
    const QString film =
        fixtures::make("soft_film.m2v", {"-f", "lavfi", "-i", "testsrc2=size=480x320:rate=24000/1001:duration=4",
                                         "-c:v", "mpeg2video", "-bf", "0", "-g", "12", "-b:v", "4M", "-bsf:v",
                                         "mpeg2_metadata=frame_rate=30000/1001", "-f", "mpeg2video"});
    QFile file(film);
    if (film.isEmpty() || !file.open(QIODevice::ReadOnly)) return {};
    QByteArray bytes = file.readAll();
    file.close();
    const auto set_bit = [&bytes](qsizetype bit, bool on) {
        char& byte = bytes[bit / 8];
        const char mask = static_cast<char>(0x80 >> (bit % 8));
        byte = static_cast<char>(on ? (byte | mask) : (byte & ~mask));
    };
    // top_field_first and repeat_first_field of four pictures: 3 + 2 + 3 + 2 fields.
    const bool cadence[4][2] = {{true, true}, {false, false}, {false, true}, {true, false}};
    int pictures = 0;
    const QByteArray start_code("\x00\x00\x01\xB5", 4);  // an extension
    for (qsizetype at = bytes.indexOf(start_code); at >= 0 && at + 9 < bytes.size();
         at = bytes.indexOf(start_code, at + 4)) {
        const qsizetype body = (at + 4) * 8;
        const int extension = static_cast<unsigned char>(bytes[at + 4]) >> 4;
        if (extension == 1) set_bit(body + 12, false);  // progressive_sequence: fields may repeat
        if (extension != 8) continue;                   // the picture coding extension
        const bool* flags = cadence[pictures++ % 4];
        set_bit(body + 24, flags[0]);
        set_bit(body + 30, flags[1]);
        set_bit(body + 32, true);  // progressive_frame
    }
    if (pictures < 90) return {};
    const QString flagged = fixtures::work_dir() + "/soft_flagged.m2v";
    QFile out(flagged);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) return {};
    out.close();
    return fixtures::make("soft_telecined.vob", {"-fflags", "+genpts", "-i", flagged, "-f", "lavfi", "-i",
                                                 "sine=frequency=440:sample_rate=48000:duration=4", "-c:v", "copy",
                                                 "-c:a", "mp2", "-f", "vob"});
}

// Where a stream of a probed file starts and ends, in seconds.
std::pair<double, double> stream_span(const QJsonObject& probed, const char* type) {
    const QJsonObject stream = fixtures::stream(probed, type);
    const double start = stream["start_time"].toString().toDouble();
    return {start, start + stream["duration"].toString().toDouble()};
}

TEST(EnginePictures, SoftTelecinedFilmKeepsItsDurationAndSync) {
    const QString source = soft_telecined_clip();
    ASSERT_FALSE(source.isEmpty());
    // The probe shows the film's rate, which "Source" keeps.
    EXPECT_EQ(probed_rate(source), "23.976 fps");
    const QJsonObject probed_source = fixtures::probe(source);
    const auto [video_start, video_end] = stream_span(probed_source, "video");
    const auto [audio_start, audio_end] = stream_span(probed_source, "audio");
    for (const char* rate : {"source", "23.976", "29.97"}) {
        SCOPED_TRACE(rate);
        const QString out = convert(
            source, {"--device", "iPhone/iPod touch (480x320)", "--profile", "Normal Quality", "--frame-rate", rate},
            "soft_telecined");
        ASSERT_FALSE(out.isEmpty());
        const QJsonObject probed = fixtures::probe(out);
        const auto [out_video_start, out_video_end] = stream_span(probed, "video");
        const auto [out_audio_start, out_audio_end] = stream_span(probed, "audio");
        // 96 film pictures last 4.004 s, not the 3.2 s of 96 NTSC frames; the pictures
        // end where the sound does, as in the source, to a picture.
        const double picture = 1.0 / 24;
        EXPECT_NEAR(out_video_end - out_video_start, video_end - std::min(video_start, audio_start), picture);
        EXPECT_NEAR(out_video_end - out_audio_end, video_end - audio_end, picture);
        if (QLatin1String(rate) == QLatin1String("source")) {
            EXPECT_EQ(fixtures::stream(probed, "video")["r_frame_rate"].toString(), "24000/1001");
        }
    }
}

// The times (seconds) at which a file's pictures turn from black to white and its sound
// from silence to a tone.
std::pair<std::vector<double>, std::vector<double>> flash_and_beep_times(const QString& path) {
    QString text;
    fixtures::run("ffmpeg",
                  {"-hide_banner", "-nostats", "-i", path, "-vf", "blackdetect=d=0.05:pix_th=0.3", "-af",
                   "silencedetect=n=-30dB:d=0.05", "-f", "null", "-"},
                  &text);
    std::vector<double> flashes, beeps;
    auto found = QRegularExpression("black_end:([0-9.]+)").globalMatch(text);
    while (found.hasNext()) flashes.push_back(found.next().captured(1).toDouble());
    found = QRegularExpression("silence_end: ([0-9.]+)").globalMatch(text);
    while (found.hasNext()) beeps.push_back(found.next().captured(1).toDouble());
    return {flashes, beeps};
}

TEST(EnginePictures, PhoneVideoWithAVariableRateStaysInStepWithItsSound) {
    // A minute as a phone records it in changing light: 30 pictures a second, then 24,
    // every 1.7 s, each at its own time (a 1/600 s time scale). Every ten seconds the
    // picture flashes white and the sound beeps, both at the same instant.
    const QString source = fixtures::make(
        "variable_rate.mp4",
        {"-f", "lavfi", "-i",
         "color=c=black:size=96x64:rate=120:duration=60,"
         "drawbox=w=96:h=64:color=white:t=fill:enable='lt(mod(t,10),0.2)',"
         "select='not(mod(n,4))*lt(mod(n,400),200)+not(mod(n,5))*gte(mod(n,400),200)'",
         "-f", "lavfi", "-i", "aevalsrc='0.5*sin(2*PI*1000*t)*lt(mod(t,10),0.2)':s=48000:d=60", "-fps_mode", "vfr",
         "-c:v", "libx264", "-pix_fmt", "yuv420p", "-video_track_timescale", "600", "-c:a", "aac"});
    ASSERT_FALSE(source.isEmpty());
    ASSERT_NE(video_field(source, "avg_frame_rate"), video_field(source, "r_frame_rate"));  // truly variable

    const QString out =
        convert(source, {"--device", "iPhone/iPod touch (480x320)", "--profile", "Normal Quality"}, "variable_rate");
    ASSERT_FALSE(out.isEmpty());
    EXPECT_EQ(video_field(out, "r_frame_rate"), "30/1");  // a constant rate
    const auto [flashes, beeps] = flash_and_beep_times(out);
    int paired = 0;
    for (const double beep : beeps) {
        if (beep > 55) continue;  // the end of the sound
        SCOPED_TRACE(beep);
        double nearest = 1e9;
        for (const double flash : flashes)
            if (std::fabs(flash - beep) < std::fabs(nearest - beep)) nearest = flash;
        // Within one picture of the output, at the first flash as at the last.
        EXPECT_LE(std::fabs(nearest - beep), 1.0 / 30 + 0.002);
        ++paired;
    }
    EXPECT_EQ(paired, 5);
}

TEST(EnginePictures, HdrSourcesAreToneMappedToSdr) {
    struct Case {
        const char* transfer;   // x265's name
        const char* zscale_in;  // the reference chain's
    };
    for (const Case& c : {Case{"smpte2084", "smpte2084"}, Case{"arib-std-b67", "arib-std-b67"}}) {
        SCOPED_TRACE(c.transfer);
        // Bright BT.2020 pictures in 10 bits, as a current phone records them.
        const QString source = fixtures::make(
            QString("hdr_%1.mp4").arg(c.transfer),
            {"-f", "lavfi", "-i", "testsrc2=size=640x360:rate=30000/1001:duration=1", "-vf",
             QString("format=yuv420p,setparams=color_primaries=bt709:color_trc=bt709:colorspace=bt709:range=tv,"
                     "zscale=t=linear:npl=100,format=gbrpf32le,zscale=p=2020:t=%1:m=2020_ncl:r=tv,format=yuv420p10le")
                 .arg(c.zscale_in),
             "-c:v", "libx265", "-x265-params",
             QString("log-level=error:colorprim=bt2020:transfer=%1:colormatrix=bt2020nc").arg(c.transfer)});
        ASSERT_FALSE(source.isEmpty());
        ASSERT_EQ(video_field(source, "color_transfer"), c.transfer);
        const QString out =
            convert(source, {"--device", "iPod 5G/Classic/Nano 3", "--profile", "H.264 Normal Quality"}, "hdr");
        ASSERT_FALSE(out.isEmpty());
        EXPECT_EQ(video_field(out, "color_transfer"), "bt709");
        EXPECT_EQ(video_field(out, "color_primaries"), "bt709");
        const QString reference_chain = QString(
            "zscale=t=linear:npl=100,format=gbrpf32le,zscale=p=709,tonemap=tonemap=hable:desat=0,"
            "zscale=t=709:m=709:r=tv,format=yuv420p,scale=320:180,pad=320:240:0:30");
        const std::vector<unsigned char> reference = first_picture(source, 320, 240, reference_chain);
        const std::vector<unsigned char> naive = first_picture(source, 320, 240, "scale=320:180,pad=320:240:0:30");
        const std::vector<unsigned char> ours = first_picture(out, 320, 240);
        EXPECT_GT(psnr(ours, reference), 30.0);
        EXPECT_LT(psnr(naive, reference), psnr(ours, reference) - 8.0);  // the fixture shows the fault
    }
}

// The RGB of the middle of the first picture, as a player decodes the output: with the
// matrix the output declares.
std::vector<int> middle_colour(const QString& path) {
    const std::vector<unsigned char> rgb = first_picture(path, 16, 16);
    if (rgb.size() < 16 * 16 * 3) return {};
    const size_t at = (8 * 16 + 8) * 3;
    return {rgb[at], rgb[at + 1], rgb[at + 2]};
}

TEST(EnginePictures, OutputsDeclareTheirColourAndTheirPixelsMatchIt) {
    struct Case {
        const char* name;
        const char* size;    // the source's
        const char* matrix;  // the source's pixels, none declared
        QStringList profile;
        const char* codec;
        const char* out_matrix;  // what ffprobe shows for the output
    };
    const QStringList ipod_h264{"--device", "iPod 5G/Classic/Nano 3", "--profile", "H.264 Normal Quality"};
    const QStringList ipod_default{"--device", "iPod 5G/Classic/Nano 3", "--profile", "Normal Quality"};
    const QStringList iphone_hd{"--device", "iPhone 4/4S/iPod touch 4G/5G", "--profile", "HD 720p"};
    const Case cases[] = {
        {"hd_to_sd", "1280x720", "bt709", ipod_h264, "h264", "smpte170m"},
        {"hd_to_sd_mpeg4", "1280x720", "bt709", ipod_default, "mpeg4", "smpte170m"},
        {"sd_to_hd", "640x480", "bt601", iphone_hd, "h264", "bt709"},
        {"hd_to_hd", "1280x720", "bt709", iphone_hd, "h264", "bt709"},
    };
    const int colour[3] = {0x20, 0x90, 0xE0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString source = fixtures::make(
            QString("colour_%1.mp4").arg(c.name),
            {"-f", "lavfi", "-i", QString("color=c=0x2090E0:size=%1:rate=25:duration=1").arg(c.size), "-vf",
             QString("format=rgb24,scale=out_color_matrix=%1:out_range=tv,format=yuv420p").arg(c.matrix), "-c:v",
             "libx264", "-qp", "0"});
        ASSERT_FALSE(source.isEmpty());
        const QString out = convert(source, c.profile, c.name);
        ASSERT_FALSE(out.isEmpty());
        const QJsonObject video = fixtures::stream(fixtures::probe(out), "video");
        EXPECT_EQ(video["codec_name"].toString(), c.codec);
        EXPECT_EQ(video["color_space"].toString(), c.out_matrix);
        EXPECT_FALSE(video["color_primaries"].toString().isEmpty());
        EXPECT_NE(video["color_primaries"].toString(), "unknown");
        EXPECT_NE(video["color_transfer"].toString(), "unknown");
        EXPECT_EQ(video["color_range"].toString(), "tv");
        const std::vector<int> seen = middle_colour(out);
        ASSERT_EQ(seen.size(), 3u);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(seen[i], colour[i], 6) << "channel " << i;
    }
}

}  // namespace
