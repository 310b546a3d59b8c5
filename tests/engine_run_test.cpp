// Whole conversions through the engine, configured the way the front end does it,
// checked with ffprobe as a player would see the result.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QRegularExpression>
#include <QString>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <csignal>
#include <string>
#include <sys/resource.h>
#include <thread>
#include <vector>

#include "engine.h"
#include "engine_state.h"
#include "front_end_options.h"
#include "media_fixtures.h"

namespace {

QString out_path(const QString& name) { return fixtures::work_dir() + "/" + name; }

// The source clips, made once per process.
const QString& clip_4x3() { // 640x480 29.97 fps, stereo 48 kHz
    static const QString path = fixtures::clip("run_4x3.mp4", 2, 640, 480, 29.97);
    return path;
}
const QString& clip_anamorphic() { // 352x240 shown as 16:9, 23.976 fps, 5.1
    static const QString path =
        fixtures::clip("run_anamorphic.mp4", 2, 352, 240, 23.976, 6, {"-vf", "setsar=40/33"});
    return path;
}
const QString& clip_short() {
    static const QString path = fixtures::clip("run_short.mp4", 1, 320, 240, 29.97);
    return path;
}
const QString& clip_long() {
    static const QString path = fixtures::clip("run_long.mp4", 4, 320, 240, 29.97);
    return path;
}

struct Source {
    QString path;
    const char* start = "0.000";
    const char* end = nullptr;
};

struct Job {
    bool music = false;                  // mp3 target, video disabled
    const char* video_codec = "libx264"; // or "mpeg4"
    int volume = 256;
};

using fixtures::kFrontEndH264Options;

// Registers the sources with their stream maps, makes the front end's setter calls
// for an iPod video (320x240, 29.97 fps, AAC stereo 48 kHz) or a music file, and opens
// the output. Returns engine_open_output's result.
int configure_job(const std::vector<Source>& sources, const Job& job, const QString& output) {
    engine_probe_close();
    int registered = 0;
    for (const Source& source : sources) {
        if (!engine_add_input(source.path.toUtf8().constData(), source.start, source.end, 0)) {
            ADD_FAILURE() << "input refused: " << source.path.toStdString() << ": " << engine_last_error();
            return 0;
        }
        const std::string i = std::to_string(registered++);
        if (job.music) {
            engine_add_stream_map((i + ".1:0").c_str());
        } else {
            engine_add_stream_map((i + ".0:0").c_str());
            engine_add_stream_map((i + ".1:1").c_str());
        }
    }
    engine_set_metadata(L"", L"", L"", L"");
    if (job.music) {
        engine_set_output_format("mp3");
        engine_set_disabled_streams(1, 0, 1);
    } else {
        engine_set_output_format("mp4");
        engine_set_disabled_streams(0, 0, 1);
        engine_set_bitrate("b", "768000");
        engine_set_frame_rate("29.97");
        engine_set_frame_size("320x240");
        engine_set_video_codec(job.video_codec);
        engine_set_video_sync(1);
    }
    engine_set_keep_aspect(1);
    if (std::string(job.video_codec) == "libx264") {
        for (const auto& [name, value] : kFrontEndH264Options) EXPECT_EQ(engine_set_option(name, value), 0) << name;
    }
    engine_set_audio_codec(job.music ? "libmp3lame" : "libfaac");
    engine_set_bitrate("ab", "128000");
    engine_set_audio_rate(job.music ? "44100" : "48000");
    engine_set_audio_channels("2");
    engine_set_audio_sync(100);
    engine_set_volume(job.volume);
    if (!job.music) engine_set_output_format("ipod");
    QFile::remove(output);
    return engine_open_output(output.toUtf8().constData());
}

// What the notification target saw during one run.
struct RunLog {
    std::thread::id worker;
    std::vector<std::string> lines;
    std::vector<std::thread::id> send_threads;
    int posts = 0;
    bool sent_after_post = false;
    std::function<void(const std::string&)> on_line; // runs inside the send, on the worker
};

// Runs the job on a worker thread, as the progress dialog does, and waits for it.
int run_on_worker(RunLog& log) {
    RunContext context;
    context.target.receiver = &log;
    context.target.send = [](void* receiver, int command) {
        auto& l = *static_cast<RunLog*>(receiver);
        EXPECT_EQ(command, kEngineProgressLineReady);
        if (l.posts) l.sent_after_post = true;
        l.send_threads.push_back(std::this_thread::get_id());
        l.lines.emplace_back(engine_progress_text());
        if (l.on_line) l.on_line(l.lines.back());
    };
    context.target.post = [](void* receiver, int command) {
        EXPECT_EQ(command, kEngineRunEnded);
        ++static_cast<RunLog*>(receiver)->posts;
    };
    int result = -1;
    // The worker runs the job of the calling thread's engine instance, as EngineWorker does.
    std::thread worker([&, instance = engine_instance_bound()] {
        engine_instance_use(instance);
        result = engine_run(&context);
    });
    log.worker = worker.get_id();
    worker.join();
    return result;
}

int run_job(const std::vector<Source>& sources, const Job& job, const QString& output) {
    if (configure_job(sources, job, output) != 1) {
        ADD_FAILURE() << "output not opened: " << engine_last_error();
        engine_reset();
        return -1;
    }
    RunLog log;
    return run_on_worker(log);
}

double number(const QJsonObject& object, const char* key) { return object[key].toString().toDouble(); }

double rate(const QJsonObject& video) {
    const QStringList parts = video["avg_frame_rate"].toString().split('/');
    return parts.size() == 2 && parts[1].toDouble() > 0 ? parts[0].toDouble() / parts[1].toDouble() : 0;
}

// Mean volume in dB as the volumedetect filter measures it.
double mean_volume_db(const QString& path) {
    QString text;
    fixtures::run("ffmpeg", {"-hide_banner", "-nostats", "-i", path, "-af", "volumedetect", "-f", "null", "-"}, &text);
    const auto match = QRegularExpression("mean_volume: (-?[0-9.]+) dB").match(text);
    EXPECT_TRUE(match.hasMatch()) << text.toStdString();
    return match.captured(1).toDouble();
}

// One decoded picture at `seconds`, as 8-bit gray of the file's own size.
QByteArray gray_picture(const QString& path, const char* seconds) {
    const QString gray = path + "." + seconds + ".gray";
    EXPECT_EQ(fixtures::run("ffmpeg", {"-v", "error", "-y", "-ss", seconds, "-i", path, "-frames:v", "1", "-f",
                                       "rawvideo", "-pix_fmt", "gray", gray}),
              0);
    QFile file(gray);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

double mean_difference(const QByteArray& a, const QByteArray& b) {
    if (a.size() != b.size() || a.isEmpty()) return 255;
    double sum = 0;
    for (qsizetype i = 0; i < a.size(); ++i) sum += std::abs(static_cast<uint8_t>(a[i]) - static_cast<uint8_t>(b[i]));
    return sum / static_cast<double>(a.size());
}

class EngineRun : public ::testing::Test {
protected:
    void SetUp() override {
        engine_reset();
        engine_set_cpu_usage(100);
    }
    void TearDown() override {
        engine_set_preview_target(nullptr);
        engine_reset();
    }
};

TEST_F(EngineRun, IpodVideoHasTheDeviceProfile) {
    const QString output = out_path("ipod.mp4");
    ASSERT_EQ(run_job({{clip_4x3()}}, Job{}, output), 0) << engine_last_error();

    const QJsonObject probed = fixtures::probe(output);
    const QJsonObject video = fixtures::stream(probed, "video");
    const QJsonObject audio = fixtures::stream(probed, "audio");
    EXPECT_EQ(video["codec_name"].toString(), "h264");
    EXPECT_EQ(video["profile"].toString(), "Constrained Baseline");
    EXPECT_EQ(video["level"].toInt(), 13);
    EXPECT_EQ(video["width"].toInt(), 320);
    EXPECT_EQ(video["height"].toInt(), 240);
    EXPECT_EQ(video["sample_aspect_ratio"].toString(), "1:1");
    EXPECT_NEAR(rate(video), 29.97, 0.01);
    EXPECT_EQ(audio["codec_name"].toString(), "aac");
    EXPECT_EQ(audio["profile"].toString(), "LC");
    EXPECT_EQ(audio["channels"].toInt(), 2);
    EXPECT_EQ(audio["sample_rate"].toString(), "48000");
    EXPECT_TRUE(probed["format"].toObject()["tags"].toObject()["major_brand"].toString().startsWith("M4V"));
    EXPECT_NEAR(number(probed["format"].toObject(), "duration"), 2.0, 0.15);
    EXPECT_NEAR(number(video, "duration"), 2.0, 0.1);
    EXPECT_NEAR(number(audio, "duration"), 2.0, 0.1);

    // libx264 writes its settings into the stream: every front-end option must have arrived.
    QFile file(output);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const qsizetype at = bytes.indexOf("options: ");
    ASSERT_GE(at, 0);
    const QList<QByteArray> settings = bytes.mid(at, bytes.indexOf('\0', at) - at).split(' ');
    for (const char* expected :
         {"cabac=0", "ref=2", "deblock=1:0:0", "analyse=0x1:0x111", "me=hex", "subme=6", "me_range=16", "trellis=1",
          "8x8dct=0", "bframes=0", "weightp=0", "keyint=250", "keyint_min=25", "scenecut=40", "rc_lookahead=30",
          "qcomp=0.60", "qpmin=10", "qpmax=51", "ip_ratio=1.41", "vbv_maxrate=768", "vbv_bufsize=2000"})
        EXPECT_TRUE(settings.contains(expected)) << expected;
}

TEST_F(EngineRun, WideAnamorphicSourceGetsBlackBarsAndStereo) {
    const QString output = out_path("letterbox.mp4");
    ASSERT_EQ(run_job({{clip_anamorphic()}}, Job{}, output), 0) << engine_last_error();

    const QJsonObject probed = fixtures::probe(output);
    const QJsonObject video = fixtures::stream(probed, "video");
    EXPECT_EQ(video["width"].toInt(), 320);
    EXPECT_EQ(video["height"].toInt(), 240);
    EXPECT_NEAR(rate(video), 29.97, 0.01);
    EXPECT_NEAR(number(video, "duration"), 2.0, 0.1);
    EXPECT_EQ(fixtures::stream(probed, "audio")["channels"].toInt(), 2);

    // 352x240 at SAR 40:33 shows as 16:9: a 320x180 picture with 30 rows above and below.
    const QByteArray pixels = gray_picture(output, "1");
    ASSERT_EQ(pixels.size(), 320 * 240);
    auto row_max = [&](int y) {
        int m = 0;
        for (int x = 0; x < 320; ++x) m = std::max(m, static_cast<int>(static_cast<uint8_t>(pixels[y * 320 + x])));
        return m;
    };
    for (int y : {0, 10, 27, 212, 229, 239}) EXPECT_LE(row_max(y), 24) << "row " << y;
    for (int y : {33, 60, 120, 180, 206}) EXPECT_GT(row_max(y), 60) << "row " << y;
}

TEST_F(EngineRun, JoinedInputsFollowEachOther) {
    const QString output = out_path("joined.mp4");
    ASSERT_EQ(run_job({{clip_4x3()}, {clip_short()}}, Job{}, output), 0) << engine_last_error();

    const QJsonObject probed = fixtures::probe(output);
    for (const char* type : {"video", "audio"}) {
        SCOPED_TRACE(type);
        const QJsonObject s = fixtures::stream(probed, type);
        EXPECT_NEAR(number(s, "start_time"), 0.0, 0.03);
        EXPECT_NEAR(number(s, "duration"), 3.0, 0.15);
    }
}

TEST_F(EngineRun, TrimmedInputKeepsOnlyTheRange) {
    const QString output = out_path("trimmed.mp4");
    ASSERT_EQ(run_job({{clip_long(), "1.000", "3.000"}}, Job{}, output), 0) << engine_last_error();

    const QJsonObject probed = fixtures::probe(output);
    for (const char* type : {"video", "audio"}) {
        SCOPED_TRACE(type);
        const QJsonObject s = fixtures::stream(probed, type);
        EXPECT_NEAR(number(s, "start_time"), 0.0, 0.03);
        EXPECT_NEAR(number(s, "duration"), 2.0, 0.1);
    }
    // The first picture is the source's picture at 1 s, not the one at 0 s.
    const QByteArray first = gray_picture(output, "0");
    EXPECT_LT(mean_difference(first, gray_picture(clip_long(), "1")) + 2,
              mean_difference(first, gray_picture(clip_long(), "0")));
}

TEST_F(EngineRun, MusicTargetIsAnMp3File) {
    const QString output = out_path("music.mp3");
    Job job;
    job.music = true;
    ASSERT_EQ(run_job({{clip_4x3()}}, job, output), 0) << engine_last_error();

    const QJsonObject probed = fixtures::probe(output);
    EXPECT_EQ(probed["format"].toObject()["format_name"].toString(), "mp3");
    ASSERT_EQ(probed["streams"].toArray().size(), 1);
    const QJsonObject audio = fixtures::stream(probed, "audio");
    EXPECT_EQ(audio["codec_name"].toString(), "mp3");
    EXPECT_EQ(audio["sample_rate"].toString(), "44100");
    EXPECT_EQ(audio["channels"].toInt(), 2);
    EXPECT_NEAR(number(probed["format"].toObject(), "duration"), 2.0, 0.1);
}

TEST_F(EngineRun, Mpeg4VideoCodec) {
    const QString output = out_path("mpeg4.mp4");
    Job job;
    job.video_codec = "mpeg4";
    ASSERT_EQ(run_job({{clip_short()}}, job, output), 0) << engine_last_error();

    const QJsonObject probed = fixtures::probe(output);
    const QJsonObject video = fixtures::stream(probed, "video");
    EXPECT_EQ(video["codec_name"].toString(), "mpeg4");
    EXPECT_EQ(video["width"].toInt(), 320);
    EXPECT_EQ(video["height"].toInt(), 240);
    EXPECT_EQ(fixtures::stream(probed, "audio")["codec_name"].toString(), "aac");
    EXPECT_NEAR(number(video, "duration"), 1.0, 0.1);
}

TEST_F(EngineRun, VolumeAboveNeutralIsLouder) {
    Job neutral, double_gain;
    neutral.music = double_gain.music = true;
    double_gain.volume = 512;
    const QString quiet = out_path("volume256.mp3");
    const QString loud = out_path("volume512.mp3");
    ASSERT_EQ(run_job({{clip_short()}}, neutral, quiet), 0) << engine_last_error();
    ASSERT_EQ(run_job({{clip_short()}}, double_gain, loud), 0) << engine_last_error();
    // Twice the amplitude is 6 dB.
    EXPECT_NEAR(mean_volume_db(loud) - mean_volume_db(quiet), 6.0, 1.0);
}

// Rate emulation makes the run last as long as the clip plays, so that several
// progress lines and a preview picture come in.
TEST_F(EngineRun, ReportsProgressAndFillsThePreview) {
    std::vector<unsigned char> pixels(80 * 60 * 3, 0);
    PreviewImage preview{pixels.data(), 80, 60};
    ASSERT_EQ(configure_job({{clip_4x3()}}, Job{}, out_path("progress.mp4")), 1) << engine_last_error();
    engine_set_rate_emulation(1);
    engine_set_preview_target(&preview);
    engine_take_preview_flag();

    RunLog log;
    ASSERT_EQ(run_on_worker(log), 0) << engine_last_error();
    engine_set_preview_target(nullptr);

    ASSERT_FALSE(log.lines.empty());
    const QRegularExpression format(R"(^\d+:\d+ \(fps\):\d+ Kbps:\d+\.\d MB:\d+:\d+$)");
    int previous_frames = 0;
    for (const std::string& line : log.lines) {
        EXPECT_TRUE(format.match(QString::fromStdString(line)).hasMatch()) << line;
        EXPECT_GE(std::stoi(line), previous_frames) << line;
        previous_frames = std::stoi(line);
    }
    for (const auto& id : log.send_threads) EXPECT_EQ(id, log.worker);
    EXPECT_NE(log.worker, std::this_thread::get_id());
    EXPECT_EQ(log.posts, 1);
    EXPECT_FALSE(log.sent_after_post);

    EXPECT_EQ(engine_take_preview_flag(), 1);
    EXPECT_TRUE(std::any_of(pixels.begin(), pixels.end(), [](unsigned char p) { return p != 0; }));
}

// Stop is asked for from the progress handler once the output has passed the first
// input; rate emulation keeps the second input running long enough to be hit.
TEST_F(EngineRun, StopDuringTheSecondOfThreeInputsKeepsAValidFile) {
    const QString output = out_path("stopped.mp4");
    ASSERT_EQ(configure_job({{clip_short()}, {clip_4x3()}, {clip_short()}}, Job{}, output), 1)
        << engine_last_error();
    engine_set_rate_emulation(1);

    RunLog log;
    int frames_at_stop = 0;
    log.on_line = [&frames_at_stop](const std::string& line) {
        if (frames_at_stop || std::stoi(line) <= 35) return; // the first input gives 30 frames
        frames_at_stop = std::stoi(line);
        engine_request_stop(1);
    };
    ASSERT_EQ(run_on_worker(log), 3) << engine_last_error();
    EXPECT_EQ(log.posts, 1);
    EXPECT_EQ(engine::state().stop.load(), 0);

    const QJsonObject probed = fixtures::probe(output);
    ASSERT_FALSE(probed["format"].toObject().isEmpty()) << "ffprobe cannot read the stopped output";
    const double duration = number(probed["format"].toObject(), "duration");
    EXPECT_GT(duration, 1.2);
    EXPECT_LT(duration, 3.0);
    // Every picture the progress line had counted when the stop came is in the file,
    // including those still on their way through the encoder.
    EXPECT_GE(fixtures::count_video_frames(output), frames_at_stop);
}

// One line per packet as the muxer received it (stream, timestamps, size, MD5 of the data).
QStringList packet_digests(const QString& path) {
    QString text;
    EXPECT_EQ(
        fixtures::run("ffmpeg", {"-v", "error", "-i", path, "-map", "0", "-c", "copy", "-f", "framemd5", "-"}, &text),
        0)
        << text.toStdString();
    QStringList packets;
    for (const QString& line : text.split('\n', Qt::SkipEmptyParts))
        if (!line.startsWith('#')) packets << line;
    return packets;
}

// Encoding on its own thread must not change a single packet: with one thread per
// codec the encoders are deterministic, so the pipelined run and the one that does
// every step in turn must write the same streams.
TEST_F(EngineRun, OverlappedEncodingWritesTheSamePacketsAsStepByStep) {
    struct Case {
        const char* name;
        std::vector<Source> sources;
        Job job;
    };
    Job mpeg4;
    mpeg4.video_codec = "mpeg4";
    Job music;
    music.music = true;
    const Case cases[] = {
        {"h264_join_with_trim.mp4", {{clip_4x3()}, {clip_long(), "1.000", "2.500"}}, Job{}},
        {"mpeg4.mp4", {{clip_anamorphic()}}, mpeg4},
        {"music.mp3", {{clip_short()}}, music},
    };
    engine_set_threads(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList digests[2];
        for (const bool pipelined : {false, true}) {
            engine::state().pipelined = pipelined;
            const QString output = out_path(QString(pipelined ? "pipelined_" : "stepwise_") + c.name);
            ASSERT_EQ(run_job(c.sources, c.job, output), 0) << engine_last_error();
            digests[pipelined] = packet_digests(output);
        }
        EXPECT_GT(digests[0].size(), 30);
        EXPECT_EQ(digests[0].size(), digests[1].size());
        const auto differ = std::mismatch(digests[0].begin(), digests[0].end(), digests[1].begin(), digests[1].end());
        if (differ.first != digests[0].end())
            ADD_FAILURE() << "first different packet: " << differ.first->toStdString() << " | "
                          << (differ.second != digests[1].end() ? differ.second->toStdString() : "(none)");
    }
    engine::state().pipelined = true;
}

// A write that fails while the encoders work on their own thread (here: the file-size
// limit, as a full disk would) ends the run with the reason, without hanging.
TEST_F(EngineRun, WriteErrorDuringTheRunFailsIt) {
    const QString output = out_path("too_big.mp4");
    ASSERT_EQ(configure_job({{clip_long()}}, Job{}, output), 1) << engine_last_error();
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previous_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    limited.rlim_cur = 64 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    RunLog log;
    const int result = run_on_worker(log);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous_handler);

    EXPECT_EQ(result, 1);
    EXPECT_NE(std::string(engine_last_error()).find("Error writing output file"), std::string::npos)
        << engine_last_error();
    EXPECT_EQ(log.posts, 1);
    // Nothing of the cut-short file is left, under its name or its working name.
    EXPECT_FALSE(QFile::exists(output));
    EXPECT_TRUE(QDir(fixtures::work_dir()).entryList({".too_big.mp4.*"}, QDir::Files | QDir::Hidden).isEmpty());
}

} // namespace

// Two jobs, each on an engine instance of its own, converted at the same time on two
// threads, while the process's instance holds a probe on a third file: every output is
// its own job's (size, codec, length), and the probe is as it was.
TEST_F(EngineRun, JobsOnTheirOwnInstancesRunSideBySide) {
    ASSERT_EQ(engine_probe_open(clip_short().toUtf8().constData(), 0), 1);
    struct SideJob {
        QString source;
        Job job;
        QString output;
        int result = -1;
        std::string error = {};
    };
    std::vector<SideJob> jobs = {{clip_long(), Job{}, out_path("side_a.mp4")},
                                 {clip_4x3(), Job{false, "mpeg4"}, out_path("side_b.mp4")}};
    std::vector<std::thread> threads;
    for (SideJob& side : jobs) {
        threads.emplace_back([&side] {
            EngineInstance* instance = engine_instance_create();
            EXPECT_EQ(engine_instance_use(instance), nullptr);
            side.result = run_job({{side.source}}, side.job, side.output);
            side.error = engine_last_error();
            engine_instance_use(nullptr);
            engine_instance_destroy(instance);
        });
    }
    for (std::thread& thread : threads) thread.join();

    for (const SideJob& side : jobs) {
        ASSERT_EQ(side.result, 0) << side.error;
        const QJsonObject probed = fixtures::probe(side.output);
        const QJsonObject video = fixtures::stream(probed, "video");
        EXPECT_EQ(video["codec_name"].toString(), side.job.video_codec == std::string("mpeg4") ? "mpeg4" : "h264");
        EXPECT_EQ(video["width"].toInt(), 320);
        const double source_s = number(fixtures::probe(side.source)["format"].toObject(), "duration");
        EXPECT_NEAR(number(probed["format"].toObject(), "duration"), source_s, 0.1) << side.output.toStdString();
    }
    // The process's own probe context was not touched by the instances.
    MediaInfo info{};
    ASSERT_EQ(engine_probe_info(&info), 1);
    EXPECT_NEAR(static_cast<double>(info.duration) / 1e6, 1.0, 0.1);
    engine_probe_close();
}
