// Sources and situations that must not hurt a run: damaged files, a stop in the first
// moments, long joins, links planted at the output path, an output folder or file that
// goes away or a name taken during the run, leftovers of killed runs, long paths. Each job is set up
// the way the front end does it and checked on disk and with ffprobe.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QString>
#include <functional>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <future>
#include <gtest/gtest.h>
#include <string>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "engine.h"
#include "damaged_fixtures.h"
#include "media_fixtures.h"

namespace {

QString out_path(const QString& name) {
    return fixtures::work_dir() + "/" + name;
}

std::string u8(const QString& text) {
    return text.toStdString();
}

QByteArray read_all(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool write_all(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

const QString& short_clip() {  // 1 s, 320x240 25 fps, stereo
    static const QString path = fixtures::clip("bad_sources_short.mp4", 1, 320, 240, 25);
    return path;
}

// The front end's calls for an iPod video (320x240, 29.97 fps, MPEG-4 and AAC), one map
// pair per input; then the output is opened. Returns engine_open_output's result.
int configure(const std::vector<QString>& sources, const QString& output, int overwrite = 0) {
    engine_probe_close();
    for (size_t i = 0; i < sources.size(); ++i) {
        if (!engine_add_input(u8(sources[i]).c_str(), "0.000", nullptr, 0)) {
            ADD_FAILURE() << "input refused: " << engine_last_error();
            return 0;
        }
        engine_add_stream_map((std::to_string(i) + ".0:0").c_str());
        engine_add_stream_map((std::to_string(i) + ".1:1").c_str());
    }
    engine_set_output_format("mp4");
    engine_set_disabled_streams(0, 0, 1);
    engine_set_bitrate("b", "768000");
    engine_set_frame_rate("29.97");
    engine_set_frame_size("320x240");
    engine_set_video_codec("mpeg4");
    engine_set_video_sync(1);
    engine_set_keep_aspect(1);
    engine_set_audio_codec("libfaac");
    engine_set_bitrate("ab", "128000");
    engine_set_audio_rate("48000");
    engine_set_audio_channels("2");
    engine_set_audio_sync(100);
    engine_set_volume(256);
    engine_set_output_format("ipod");
    engine_set_output_overwrite(overwrite);
    return engine_open_output(u8(output).c_str());
}

// Runs the configured job; on_progress runs inside each progress send, on the worker.
int run(void (*on_progress)(void*) = nullptr, void* receiver = nullptr) {
    struct Hook {
        void (*call)(void*);
        void* receiver;
    } hook{on_progress, receiver};
    RunContext context;
    context.target.receiver = &hook;
    context.target.send = [](void* r, int) {
        auto* h = static_cast<Hook*>(r);
        if (h->call) h->call(h->receiver);
    };
    return engine_run(&context);
}

double stream_duration(const QString& path, const char* type) {
    return fixtures::stream(fixtures::probe(path), type)["duration"].toString().toDouble();
}

class EngineBadSources : public ::testing::Test {
protected:
    void SetUp() override {
        engine_reset();
        engine_set_cpu_usage(100);
    }
    void TearDown() override { engine_reset(); }
};

// A job that writes nothing has failed, and leaves no file; a stop that comes before
// anything was written leaves none either.
TEST_F(EngineBadSources, NothingWrittenLeavesNoFile) {
    ASSERT_FALSE(fixtures::huge_picture_avi().isEmpty());
    struct Case {
        const char* name;
        QString source;
        bool stop_at_once;
        int result;
        const char* error;  // part of the last error, or "" when none is asked for
    };
    const Case cases[] = {
        {"no picture can be decoded", fixtures::huge_picture_avi(), false, 1, "nothing could be decoded"},
        {"stopped right after the output opened", short_clip(), true, 3, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString output = out_path(QStringLiteral("nothing_written.mp4"));
        QFile::remove(output);
        ASSERT_EQ(configure({c.source}, output), 1) << engine_last_error();
        if (c.stop_at_once) engine_request_stop(1);
        EXPECT_EQ(run(), c.result);
        if (*c.error) {
            EXPECT_NE(std::string(engine_last_error()).find(c.error), std::string::npos) << engine_last_error();
            EXPECT_NE(std::string(engine_last_error()).find(u8(c.source)), std::string::npos) << engine_last_error();
        }
        EXPECT_FALSE(QFileInfo::exists(output));
    }
}

// One damaged index entry made the audio path fill hours of silence in one block
// (gigabytes of memory, minutes without honouring a stop). The jump is ignored: the
// memory stays that of a small clip and the sound keeps the clip's length.
TEST_F(EngineBadSources, DamagedAudioIndexCostsNoMoreThanTheClip) {
    ASSERT_FALSE(fixtures::damaged_index_avi().isEmpty());
    const QString output = out_path(QStringLiteral("damaged_index.mp4"));
    QFile::remove(output);
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    ASSERT_EQ(configure({fixtures::damaged_index_avi()}, output), 1) << engine_last_error();
    EXPECT_EQ(run(), 0) << engine_last_error();
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    const long growth_mb = (after.ru_maxrss - before.ru_maxrss) / 1024;
    EXPECT_LT(growth_mb, 600) << "peak memory grew by " << growth_mb << " MB";
    EXPECT_NEAR(stream_duration(output, "audio"), 2.0, 0.3);
    EXPECT_NEAR(stream_duration(output, "video"), 2.0, 0.3);
}

// Runs the configured job, and stops it once its output file passes `max_bytes`: a test
// of a damaged clock then fails at once instead of writing for ever.
int run_stopping_past(const QString& output, qint64 max_bytes) {
    std::promise<void> ended;
    std::future<void> done = ended.get_future();
    std::thread watchdog([&] {
        while (done.wait_for(std::chrono::milliseconds(100)) == std::future_status::timeout)
            if (QFileInfo(output).size() > max_bytes) engine_request_stop(1);
    });
    const int result = run();
    ended.set_value();
    watchdog.join();
    return result;
}

// One damaged byte in the AVI's video header (dwScale) makes every picture lie 42,949,673 s
// after the one before. The run repeated one picture without end, and the probe said the
// clip lasts 900,000 hours. The stream is read by what its packets say: as many pictures
// as the file holds, over the length of its sound.
TEST_F(EngineBadSources, AbsurdStreamRateIsReadByWhatItsPacketsSay) {
    const QString source = fixtures::absurd_rate_avi(true);
    ASSERT_FALSE(source.isEmpty());
    ASSERT_EQ(engine_probe_open(u8(source).c_str(), 0), 1) << engine_last_error();
    MediaInfo info{};
    ASSERT_EQ(engine_probe_info_estimate(&info), 1);
    EXPECT_NEAR(info.duration / 1e6, 3.0, 0.1);
    EXPECT_GT(info.bit_rate, 0);
    ASSERT_EQ(info.streams[0].media_type, kMediaVideo);
    EXPECT_NEAR(std::atof(info.streams[0].frame_rate), 25.0, 0.5) << info.streams[0].frame_rate;

    const QString output = out_path(QStringLiteral("absurd_rate.mp4"));
    QFile::remove(output);
    ASSERT_EQ(configure({source}, output), 1) << engine_last_error();
    EXPECT_EQ(run_stopping_past(output, 20 << 20), 0) << engine_last_error();  // 3 s make 0.3 MB
    EXPECT_NEAR(stream_duration(output, "video"), 3.0, 0.2);
    EXPECT_NEAR(stream_duration(output, "audio"), 3.0, 0.2);

    // Without another stream nothing tells the pictures' real pace: the file is refused,
    // by name, rather than read at a guessed one.
    const std::string silent = u8(fixtures::absurd_rate_avi(false));
    EXPECT_EQ(engine_probe_open(silent.c_str(), 0), 0);
    EXPECT_NE(std::string(engine_last_error()).find(silent + ": the file is damaged"), std::string::npos)
        << engine_last_error();
    EXPECT_EQ(engine_add_input(silent.c_str(), "0.000", nullptr, 0), 0);
    EXPECT_NE(std::string(engine_last_error()).find(silent + ": the file is damaged"), std::string::npos)
        << engine_last_error();
}

// A clock that jumps ahead by less than the discontinuity threshold (a damaged cluster
// time) was followed with repeated pictures and silence: 3 s of source gave 11 s. What
// fills a gap never takes the output past the input's length and a small margin.
TEST_F(EngineBadSources, FillingStopsAtTheInputsLength) {
    const QString source = fixtures::jumping_clock_mkv();
    ASSERT_FALSE(source.isEmpty());
    const QString output = out_path(QStringLiteral("clock_jump.mp4"));
    QFile::remove(output);
    ASSERT_EQ(configure({source}, output), 1) << engine_last_error();
    EXPECT_EQ(run_stopping_past(output, 20 << 20), 0) << engine_last_error();
    for (const char* type : {"video", "audio"}) {
        SCOPED_TRACE(type);
        // 3 s, the margin of 1 s, and the 1.1 s of pictures and sound after the jump, each once.
        EXPECT_LT(stream_duration(output, type), 5.2);
        EXPECT_GT(stream_duration(output, type), 2.9);
    }
}

// Open descriptors of the process on `path`.
int descriptors_on(const QString& path) {
    const QString target = QFileInfo(path).canonicalFilePath();
    int count = 0;
    for (const QFileInfo& fd : QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::Files | QDir::System))
        if (fd.symLinkTarget() == target) ++count;
    return count;
}

// A joined output reads its inputs one after another and holds one open at a time, so
// its memory does not grow with the number of inputs.
TEST_F(EngineBadSources, JoinHoldsOneInputOpenAtATime) {
    constexpr int kInputs = 12;
    static const QString clip = fixtures::clip("join_piece.mp4", 0.4, 160, 120, 25);
    ASSERT_FALSE(clip.isEmpty());
    const QString output = out_path(QStringLiteral("join_many.mp4"));
    QFile::remove(output);
    ASSERT_EQ(configure(std::vector<QString>(kInputs, clip), output), 1) << engine_last_error();
    EXPECT_EQ(descriptors_on(clip), 0) << "registration must not keep the inputs open";

    // Real-time reading makes the run last as long as the output plays, so that the
    // progress lines look at it while every input is read.
    engine_set_rate_emulation(1);
    std::vector<int> open_counts;
    EXPECT_EQ(run([](void* r) { static_cast<std::vector<int>*>(r)->push_back(descriptors_on(clip)); }, &open_counts), 0)
        << engine_last_error();
    ASSERT_GE(open_counts.size(), 4u);
    for (int count : open_counts) EXPECT_EQ(count, 1);
    EXPECT_EQ(descriptors_on(clip), 0);

    EXPECT_NEAR(stream_duration(output, "video"), kInputs * 0.4, 0.3);
    EXPECT_NEAR(stream_duration(output, "audio"), kInputs * 0.4, 0.3);
    EXPECT_NEAR(fixtures::count_video_frames(output), kInputs * 0.4 * 29.97, 6);
}

// A link planted at the output path (a shared folder) is never written through: a new
// output is refused there, and a replacing output replaces the link itself.
TEST_F(EngineBadSources, OutputNeverWritesThroughALink) {
    const QString victim = out_path(QStringLiteral("victim.txt"));
    const QByteArray precious("precious, not to be overwritten\n");
    for (const int overwrite : {0, 1}) {
        SCOPED_TRACE(overwrite ? "overwrite" : "new file");
        ASSERT_TRUE(write_all(victim, precious));
        const QString output = out_path(QStringLiteral("linked_output.mp4"));
        QFile::remove(output);
        ASSERT_TRUE(QFile::link(victim, output));

        const int opened = configure({short_clip()}, output, overwrite);
        EXPECT_EQ(opened, overwrite);
        if (opened) {
            EXPECT_EQ(run(), 0) << engine_last_error();
            EXPECT_FALSE(QFileInfo(output).isSymLink());
            EXPECT_NEAR(stream_duration(output, "video"), 1.0, 0.2);
        } else {
            EXPECT_EQ(std::string(engine_last_error()), "Could not open '" + u8(output) + "'\n");
            EXPECT_TRUE(QFileInfo(output).isSymLink());
        }
        engine_reset();
        EXPECT_EQ(read_all(victim), precious);
    }
    // Replacing means a file or a link: anything else at the path (here a named pipe,
    // as a device would be) is never removed.
    const QString pipe = out_path(QStringLiteral("pipe_output.mp4"));
    QFile::remove(pipe);
    ASSERT_EQ(mkfifo(u8(pipe).c_str(), 0600), 0);
    EXPECT_EQ(configure({short_clip()}, pipe, 1), 0);
    EXPECT_FALSE(QFileInfo(pipe).isFile());
    EXPECT_TRUE(QFileInfo(pipe).exists());
}

// ---- The output's name: given only to a finished file ---------------------------------------

// A fresh folder for one case.
QString fresh_folder(const QString& name) {
    const QString path = out_path(name);
    QDir(path).removeRecursively();
    EXPECT_TRUE(QDir().mkpath(path));
    return path;
}

// Everything in a folder, hidden entries included.
QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Runs the configured job in real time (so that progress lines come) and calls act
// once, on the worker, from the first progress line that counts a few pictures written.
int run_acting_once(const std::function<void()>& act) {
    engine_set_rate_emulation(1);
    struct Once {
        const std::function<void()>& act;
        bool done = false;
    } once{act};
    const int result = run(
        [](void* r) {
            auto* o = static_cast<Once*>(r);
            if (o->done || std::atoi(engine_progress_text()) < 5) return;
            o->act();
            o->done = true;
        },
        &once);
    EXPECT_TRUE(once.done) << "the run ended before it could be acted on";
    return result;
}

// The working file the run writes: hidden, beside the output, never under its name.
QString working_file(const QString& folder) {
    const QStringList hidden =
        QDir(folder).entryList({QStringLiteral(".*.clipvane-*.part")}, QDir::Files | QDir::Hidden);
    EXPECT_EQ(hidden.size(), 1) << hidden.join(' ').toStdString();
    return hidden.isEmpty() ? QString() : folder + "/" + hidden.first();
}

// A run converts only with its file at its name when it ends: the folder or the file
// going away while it is written fails the run with the file's name and the reason.
TEST_F(EngineBadSources, RunSucceedsOnlyWithItsFileAtItsName) {
    struct Case {
        const char* name;
        std::function<void(const QString& folder)> act;
        int result;
        bool folder_stays;
        QStringList left;  // the folder's entries afterwards
        const char* error;
    };
    const Case cases[] = {
        {"untouched",
         [](const QString& folder) { EXPECT_FALSE(QFileInfo::exists(folder + "/out.mp4")); },
         0,
         true,
         {"out.mp4"},
         ""},
        {"folder deleted",
         [](const QString& folder) { QDir(folder).removeRecursively(); },
         1,
         false,
         {},
         "its folder was deleted or moved during the conversion (No such file or directory)"},
        {"file deleted",
         [](const QString& folder) { QFile::remove(working_file(folder)); },
         1,
         true,
         {},
         "the file being written was deleted or moved during the conversion (No such file or directory)"},
        {"file moved",
         [](const QString& folder) { EXPECT_TRUE(QFile::rename(working_file(folder), folder + "/moved.mp4")); },
         1,
         true,
         {"moved.mp4"},
         "the file being written was deleted or moved"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = fresh_folder(QStringLiteral("named_at_end"));
        const QString output = folder + "/out.mp4";
        ASSERT_EQ(configure({short_clip()}, output), 1) << engine_last_error();
        EXPECT_EQ(entries(folder).size(), 1);
        EXPECT_EQ(run_acting_once([&] { c.act(folder); }), c.result) << engine_last_error();
        if (c.result != 0) {
            EXPECT_EQ(std::string(engine_last_error()).rfind("Could not save '" + u8(output) + "': ", 0), 0u)
                << engine_last_error();
            EXPECT_NE(std::string(engine_last_error()).find(c.error), std::string::npos) << engine_last_error();
        }
        EXPECT_EQ(QFileInfo::exists(folder), c.folder_stays);
        EXPECT_EQ(entries(folder), c.left);
        if (c.result == 0) {
            EXPECT_NEAR(stream_duration(output, "video"), 1.0, 0.2);
        }
    }
}

// A name taken while the file was written is not the user's to lose: the finished file
// takes the first free name; a file the user agreed to replace stays whole until the
// finished one replaces it; a stopped run's file takes the stopped name, free-named too.
TEST_F(EngineBadSources, NamingReplacesOnlyWhatTheUserAgreedTo) {
    const QByteArray theirs("someone else's file\n");
    struct Case {
        const char* name;
        bool overwrite;
        bool stop;
        const char* present;  // at the start: the output's name, "" none
        const char* appears;  // during the run
        int result;
        const char* video;  // where the finished or stopped file is
        QStringList kept;   // files that keep their bytes
    };
    const Case cases[] = {
        {"name taken meanwhile", false, false, "", "out.mp4", 0, "out_0.mp4", {"out.mp4"}},
        {"replacing the user's file", true, false, "out.mp4", "", 0, "out.mp4", {}},
        {"stopped", false, true, "", "out (stopped).mp4", 3, "out (stopped)_0.mp4", {"out (stopped).mp4"}},
        {"stopped while replacing", true, true, "out.mp4", "", 3, "out (stopped).mp4", {"out.mp4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = fresh_folder(QStringLiteral("named_safely"));
        if (*c.present) {
            ASSERT_TRUE(write_all(folder + "/" + c.present, theirs));
        }
        ASSERT_EQ(configure({short_clip()}, folder + "/out.mp4", c.overwrite), 1) << engine_last_error();
        ASSERT_EQ(engine_set_stopped_output_path(u8(folder + "/out (stopped).mp4").c_str()), 1);
        const int result = run_acting_once([&] {
            if (*c.appears) {
                EXPECT_TRUE(write_all(folder + "/" + c.appears, theirs));
            }
            if (*c.present) {
                EXPECT_EQ(read_all(folder + "/" + c.present), theirs);
            }
            if (c.stop) engine_request_stop(1);
        });
        EXPECT_EQ(result, c.result) << engine_last_error();
        for (const QString& name : c.kept) EXPECT_EQ(read_all(folder + "/" + name), theirs) << name.toStdString();
        const double seconds = stream_duration(folder + "/" + c.video, "video");
        EXPECT_GT(seconds, 0.0);
        EXPECT_LE(seconds, 1.2);
        QStringList expected = c.kept;
        expected << QString::fromUtf8(c.video);
        expected.sort();
        EXPECT_EQ(entries(folder), expected);
    }
}

// Working files of killed runs are removed by the next job on their folder; one that
// a running conversion holds (locked), and anything else, stays.
TEST_F(EngineBadSources, LeftoversOfKilledRunsAreRemoved) {
    const QString folder = fresh_folder(QStringLiteral("leftovers"));
    const QStringList kept = {".held.mp4.clipvane-Held01.part", ".x.clipvane-short.part", "clip.mp4", "notes.part",
                              ".clip.mp4.clipvane-Ab3dE5.partial"};
    const QStringList removed = {".clip.mp4.clipvane-Ab3dE5.part", ".clip_0.mp4.clipvane-zz99ZZ.part"};
    for (const QString& name : kept + removed) ASSERT_TRUE(write_all(folder + "/" + name, "x"));
    QFile held(folder + "/" + kept.first());
    ASSERT_TRUE(held.open(QIODevice::ReadWrite));
    ASSERT_EQ(flock(held.handle(), LOCK_EX | LOCK_NB), 0);

    ASSERT_EQ(configure({short_clip()}, folder + "/clip_1.mp4"), 1) << engine_last_error();
    QStringList now = entries(folder);
    for (const QString& name : kept) EXPECT_TRUE(now.removeOne(name)) << name.toStdString();
    ASSERT_EQ(now.size(), 1) << now.join(' ').toStdString();  // the job's own working file
    EXPECT_TRUE(now.first().startsWith(".clip_1.mp4.clipvane-")) << now.first().toStdString();
    // A job that does not run leaves nothing of its own either.
    engine_reset();
    QStringList expected = kept;
    expected.sort();
    EXPECT_EQ(entries(folder), expected);
}

// Any path the system accepts is a path; only a longer one is refused, as too long.
TEST_F(EngineBadSources, LongPathsUpToWhatTheSystemAccepts) {
    const QString dir = fixtures::work_dir() + "/" + QString(120, 'd') + "/" + QString(120, QChar(0x00e9));
    ASSERT_TRUE(QDir().mkpath(dir));
    const QString source = dir + "/" + QString(40, QChar(0x65e5)) + ".mp4";  // 120 bytes of three-byte characters
    const QString output = dir + "/" + QString(40, QChar(0x672c)) + ".mp4";
    ASSERT_GT(u8(source).size(), 400u);
    QFile::remove(source);
    QFile::remove(output);
    ASSERT_TRUE(QFile::copy(short_clip(), source));
    ASSERT_EQ(configure({source}, output), 1) << engine_last_error();
    EXPECT_EQ(run(), 0) << engine_last_error();
    EXPECT_NEAR(stream_duration(output, "video"), 1.0, 0.2);

    const std::string too_long = u8(dir) + "/" + std::string(4096, 'f') + ".mp4";
    EXPECT_EQ(engine_add_input(too_long.c_str(), "0.000", nullptr, 0), 0);
    EXPECT_NE(std::string(engine_last_error()).find("path is too long"), std::string::npos) << engine_last_error();
    EXPECT_EQ(engine_open_output(too_long.c_str()), 0);
    EXPECT_NE(std::string(engine_last_error()).find("path is too long"), std::string::npos) << engine_last_error();
}

}  // namespace
