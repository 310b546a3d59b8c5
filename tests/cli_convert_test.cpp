// clipvane-cli end to end: real sources, real outputs, checked the way a player sees them.
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <unistd.h>
#include <gtest/gtest.h>

#include "cli_run.h"
#include "damaged_fixtures.h"
#include "media_fixtures.h"
#include "output_folder.h"
#include "string_table.h"

namespace {

using fixtures::cli_program;
using fixtures::CliRun;
using fixtures::run_cli;
using fixtures::run_program;

QByteArray file_hash(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// A fresh output folder per test.
using fixtures::fresh_folder;

double duration_of(const QJsonObject& stream) {
    return stream[QStringLiteral("duration")].toString().toDouble();
}

TEST(CliConvert, WritesOneOutputPerSourceWithTheChosenOptions) {
    const QString source = fixtures::clip(QStringLiteral("cli_source.mkv"), 2.0, 640, 360, 25);
    ASSERT_FALSE(source.isEmpty());
    struct Case {
        QStringList options;
        const char* file;
        const char* video_codec;  // "" for none
        int width;
        int height;
        int level;
        const char* audio_codec;
        int channels;
        int sample_rate;
    };
    const Case cases[] = {
        {{}, "cli_source.mp4", "mpeg4", 320, 240, 0, "aac", 2, 48000},
        {{"--video-codec", "H264", "--size", "480x320", "--channels", "Mono", "--sample-rate", "44100"},
         "cli_source.mp4",
         "h264",
         480,
         320,
         30,
         "aac",
         1,
         44100},
        // 600 macroblocks a frame at 29.97 fps: more than level 1.3 allows, so 2.1.
        {{"--video-codec", "H264", "--size", "320x480"}, "cli_source.mp4", "h264", 320, 480, 21, "aac", 2, 48000},
        {{"--format", "Music", "--audio-codec", "MP3", "--sample-rate", "44100"},
         "cli_source.mp3",
         "",
         0,
         0,
         0,
         "mp3",
         2,
         44100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options.join(QLatin1Char(' ')).toStdString());
        const QString folder = fresh_folder(QStringLiteral("one_to_one"));
        const CliRun run = run_cli(QStringList{"convert", "--output-dir", folder} + c.options + QStringList{source});
        ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
        const QString output = folder + QLatin1Char('/') + QLatin1String(c.file);
        EXPECT_TRUE(run.out.contains(QStringLiteral("Creating video: ") + output));
        EXPECT_TRUE(run.out.contains(clipvane_string(strings::kFinishedSuccessfully)));
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QLatin1String(c.file)});

        const QJsonObject probed = fixtures::probe(output);
        const QJsonObject video = fixtures::stream(probed, QStringLiteral("video"));
        const QJsonObject audio = fixtures::stream(probed, QStringLiteral("audio"));
        if (*c.video_codec != '\0') {
            EXPECT_EQ(video[QStringLiteral("codec_name")].toString(), QLatin1String(c.video_codec));
            EXPECT_EQ(video[QStringLiteral("width")].toInt(), c.width);
            EXPECT_EQ(video[QStringLiteral("height")].toInt(), c.height);
            if (c.level != 0) {
                EXPECT_EQ(video[QStringLiteral("level")].toInt(), c.level);
            }
            EXPECT_NEAR(duration_of(video), 2.0, 0.2);
        } else {
            EXPECT_TRUE(video.isEmpty());
        }
        EXPECT_EQ(audio[QStringLiteral("codec_name")].toString(), QLatin1String(c.audio_codec));
        EXPECT_EQ(audio[QStringLiteral("channels")].toInt(), c.channels);
        EXPECT_EQ(audio[QStringLiteral("sample_rate")].toString().toInt(), c.sample_rate);
        EXPECT_NEAR(duration_of(audio), 2.0, 0.2);
    }
}

TEST(CliConvert, NeverOverwritesASourceAndRenamesOrOverwritesOtherOutputs) {
    const QString folder = fresh_folder(QStringLiteral("in_place"));
    const QString source = fixtures::clip(folder + QStringLiteral("/clip.mp4"), 1.5, 320, 240, 25);
    ASSERT_FALSE(source.isEmpty());
    const QByteArray source_hash = file_hash(source);

    // The output name is the source's own: even "overwrite" must not touch it.
    CliRun run = run_cli({"convert", "--on-exists", "overwrite", "--output-dir", folder, source});
    ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
    EXPECT_EQ(file_hash(source), source_hash);
    const QString renamed = folder + QStringLiteral("/clip_0.mp4");
    ASSERT_TRUE(QFileInfo::exists(renamed));

    // An earlier output is renamed away from by default, and overwritten when asked.
    const QString other = fresh_folder(QStringLiteral("in_place_out"));
    ASSERT_EQ(run_cli({"convert", "--output-dir", other, source}).exit_code, 0);
    ASSERT_EQ(run_cli({"convert", "--output-dir", other, source}).exit_code, 0);
    EXPECT_EQ(QDir(other).entryList(QDir::Files), (QStringList{"clip.mp4", "clip_0.mp4"}));
    ASSERT_EQ(run_cli({"convert", "--on-exists", "overwrite", "--output-dir", other, source}).exit_code, 0);
    EXPECT_EQ(QDir(other).entryList(QDir::Files), (QStringList{"clip.mp4", "clip_0.mp4"}));
    EXPECT_EQ(file_hash(source), source_hash);
}

TEST(CliConvert, UnreadableSourcesFailWhileTheOthersAreConverted) {
    const QString folder = fresh_folder(QStringLiteral("bad_sources"));
    const QString good = fixtures::clip(QStringLiteral("good.mp4"), 1.0, 320, 240, 25);
    const QString text = fixtures::work_dir() + QStringLiteral("/text.mp4");
    {
        QFile file(text);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("This is not a video.\n");
    }
    const QString missing = fixtures::work_dir() + QStringLiteral("/missing.mp4");

    const CliRun run = run_cli({"convert", "--output-dir", folder, missing, text, good});
    EXPECT_EQ(run.exit_code, 1);
    const QString refused = clipvane_string(strings::kCannotOpenSource);
    // Nothing at the path is not a file the decoders failed on.
    EXPECT_TRUE(run.err.contains(clipvane_string(strings::kFileDoesNotExist) + QLatin1Char('\n') + missing))
        << run.err.toStdString();
    EXPECT_FALSE(run.err.contains(refused + QLatin1Char('\n') + missing)) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(refused + QLatin1Char('\n') + text)) << run.err.toStdString();
    EXPECT_FALSE(run.out.contains(clipvane_string(strings::kFinishedSuccessfully)));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"good.mp4"});
}

TEST(CliConvert, AQueueWithABrokenMiddleSourceConvertsTheOthers) {
    const QString folder = fresh_folder(QStringLiteral("broken_middle"));
    const QString first = fixtures::clip(QStringLiteral("queue_first.mp4"), 1.0, 320, 240, 25);
    const QString last = fixtures::clip(QStringLiteral("queue_last.mkv"), 1.0, 320, 240, 25);
    const QString broken = fixtures::work_dir() + QStringLiteral("/queue_broken.mkv");
    {
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, '\x47'));
    }

    const CliRun run = run_cli({"convert", "--output-dir", folder, first, broken, last});
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_TRUE(run.err.contains(clipvane_string(strings::kCannotOpenSource) + QLatin1Char('\n') + broken))
        << run.err.toStdString();
    EXPECT_FALSE(run.out.contains(clipvane_string(strings::kFinishedSuccessfully)));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), (QStringList{"queue_first.mp4", "queue_last.mp4"}));
}

// The batch ends with one summary, the desktop's: converted, and each failure with the
// file it is about; the missing output folder is made on the way.
TEST(CliConvert, OneSummaryAtTheEndCountsAndNamesEveryFailedFile) {
    const QString folder = fresh_folder(QStringLiteral("summary")) + QStringLiteral("/made/here");
    const QString good = fixtures::clip(QStringLiteral("summary_good.mp4"), 1.0, 160, 120, 25);
    const QString broken = fixtures::work_dir() + QStringLiteral("/summary_broken.mkv");
    {
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, '\x47'));
    }
    const CliRun run = run_cli({"convert", "--output-dir", folder, broken, good});
    EXPECT_EQ(run.exit_code, 1);
    // The refusal as it was given when the file was named, each line under the file's count.
    const QString summary = clipvane_string(strings::kNotEverythingConverted) +
                            QStringLiteral("\n\nConverted: 1\nFailed: 1\n    ") +
                            clipvane_string(strings::kCannotOpenSource) + QStringLiteral("\n    ") + broken;
    EXPECT_TRUE(run.err.contains(summary)) << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith(clipvane_string(strings::kOutputFolderCreated).arg(folder) + QLatin1Char('\n')))
        << run.out.toStdString();
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"summary_good.mp4"});

    // Everything converted: the success message with the count, on the standard output.
    const CliRun good_run = run_cli({"convert", "--output-dir", folder, good});
    EXPECT_EQ(good_run.exit_code, 0);
    EXPECT_TRUE(good_run.out.endsWith(
        clipvane_string(strings::kFinishedSuccessfully) +
        QStringLiteral("\n\nConverted: 1\nRenamed because the name existed: 1\n    ") +
        clipvane_string(strings::kRenamedEntry)
            .arg(folder + QStringLiteral("/summary_good.mp4"), QStringLiteral("summary_good_0.mp4")) +
        QLatin1Char('\n')))
        << good_run.out.toStdString();
}

// --on-exists ask puts the existing-file question on the standard input; "na" keeps
// every existing output and is not asked again for the other files.
TEST(CliConvert, TheExistingFileQuestionCanAnswerForTheOtherFiles) {
    const QString folder = fresh_folder(QStringLiteral("ask"));
    const QString first = fixtures::clip(QStringLiteral("ask_first.mp4"), 1.0, 160, 120, 25);
    const QString second = fixtures::clip(QStringLiteral("ask_second.mp4"), 1.0, 160, 120, 25);
    for (const char* name : {"ask_first.mp4", "ask_second.mp4"}) {
        QFile existing(folder + QLatin1Char('/') + QLatin1String(name));
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        existing.write("earlier");
    }
    struct Case {
        const char* typed;
        int questions;
        QStringList files;
    };
    const Case cases[] = {
        {"na\n", 1, {"ask_first.mp4", "ask_first_0.mp4", "ask_second.mp4", "ask_second_0.mp4"}},
        {"n\nya\n", 2, {"ask_first.mp4", "ask_first_0.mp4", "ask_first_1.mp4", "ask_second.mp4", "ask_second_0.mp4"}},
        {"",
         2,
         {"ask_first.mp4", "ask_first_0.mp4", "ask_first_1.mp4", "ask_first_2.mp4", "ask_second.mp4",
          "ask_second_0.mp4", "ask_second_1.mp4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        QProcess process;
        process.start(cli_program(), {"convert", "--on-exists", "ask", "--output-dir", folder, first, second});
        ASSERT_TRUE(process.waitForStarted());
        process.write(c.typed);
        process.closeWriteChannel();  // no more answers: the question answers n itself
        ASSERT_TRUE(process.waitForFinished(120000));
        const QString err = QString::fromLocal8Bit(process.readAllStandardError());
        EXPECT_EQ(process.exitCode(), 0) << err.toStdString();
        EXPECT_EQ(err.count(QStringLiteral("Overwrite it (y)")), c.questions) << err.toStdString();
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), c.files);
    }
    EXPECT_EQ(QFileInfo(folder + QStringLiteral("/ask_first.mp4")).size(), 7) << "n keeps the earlier file";
    EXPECT_GT(QFileInfo(folder + QStringLiteral("/ask_second.mp4")).size(), 7) << "ya overwrote it";
}

// A named file that cannot be queued is still the user's: no output is written over it,
// whatever --on-exists says and whichever name or link reaches it.
TEST(CliConvert, NeverOverwritesANamedSourceThatCouldNotBeQueued) {
    const QString folder = fresh_folder(QStringLiteral("unqueued"));
    const QString good = fixtures::clip(folder + QStringLiteral("/p1.mkv"), 1.0, 320, 240, 25);
    ASSERT_FALSE(good.isEmpty());
    // A damaged MP4: the head of a real one, cut off before any sample.
    const QString broken = folder + QStringLiteral("/broken.mp4");
    {
        const QString whole = fixtures::clip(QStringLiteral("whole_for_broken.mp4"), 1.0, 320, 240, 25);
        QFile in(whole), out(broken);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly));
        out.write(in.read(600));
    }
    const QString hard_link = folder + QStringLiteral("/hard.mp4");
    ASSERT_EQ(::link(broken.toLocal8Bit().constData(), hard_link.toLocal8Bit().constData()), 0);
    const QString symbolic_link = folder + QStringLiteral("/symbolic.mp4");
    ASSERT_TRUE(QFile::link(broken, symbolic_link));
    const QByteArray broken_hash = file_hash(broken);

    struct Case {
        const char* what;
        QStringList arguments;
        QString kept;     // the named file that must stay as it was
        QString written;  // where the output goes instead
    };
    const QString p1_output = folder + QStringLiteral("/p1.mp4");
    const Case cases[] = {
        {"joined into the broken source", {"--join", broken, good, broken}, broken, folder + "/broken_0.mp4"},
        {"joined into a hard link of it", {"--join", hard_link, good, broken}, hard_link, folder + "/hard_0.mp4"},
        {"joined into a symbolic link to it",
         {"--join", symbolic_link, good, broken},
         symbolic_link,
         folder + "/symbolic_0.mp4"},
        {"joined into it by another spelling",
         {"--join", folder + "/./broken.mp4", good, folder + "/../unqueued/broken.mp4"},
         broken,
         folder + "/broken_0.mp4"},
        // One output per source: p1's output name is the broken file's.
        {"one-to-one", {"--output-dir", folder, good, p1_output}, p1_output, folder + "/p1_0.mp4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.kept == p1_output) {
            ASSERT_TRUE(QFile::copy(broken, p1_output));
        }
        const CliRun run = run_cli(QStringList{"convert", "--on-exists", "overwrite"} + c.arguments);
        EXPECT_EQ(run.exit_code, 1) << run.err.toStdString();
        EXPECT_EQ(file_hash(c.kept), broken_hash);
        EXPECT_EQ(file_hash(broken), broken_hash);
        EXPECT_FALSE(fixtures::stream(fixtures::probe(c.written), QStringLiteral("video")).isEmpty());
        QFile::remove(c.written);
    }
}

TEST(CliConvert, PerSourceTrimsBeforeTheGlobalOne) {
    const QString a = fixtures::clip(QStringLiteral("trim_a.mp4"), 3.0, 320, 240, 25);
    const QString b = fixtures::clip(QStringLiteral("trim_b.mp4"), 3.0, 320, 240, 25);
    const QString folder = fresh_folder(QStringLiteral("trims"));

    const CliRun run = run_cli({"convert", "--start", "2", "--output-dir", folder, a + "@0.5-1.5", b});
    ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
    const std::pair<const char*, double> expected[] = {{"/trim_a.mp4", 1.0}, {"/trim_b.mp4", 1.0}};
    for (const auto& [name, seconds] : expected) {
        SCOPED_TRACE(name);
        const QJsonObject probed = fixtures::probe(folder + QLatin1String(name));
        EXPECT_NEAR(duration_of(fixtures::stream(probed, QStringLiteral("video"))), seconds, 0.2);
    }
}

// A missing output folder is made, with its parents; one that cannot be made is refused
// before any work, with the system's reason.
TEST(CliConvert, MakesAMissingOutputFolderAndRefusesOneThatCannotBeMade) {
    const QString good = fixtures::clip(QStringLiteral("good2.mp4"), 1.0, 320, 240, 25);
    const QString made = fresh_folder(QStringLiteral("made_folder")) + QStringLiteral("/no/such/folder");
    CliRun run = run_cli({"convert", "--output-dir", made, good});
    EXPECT_EQ(run.exit_code, 0) << run.err.toStdString();
    EXPECT_EQ(QDir(made).entryList(QDir::Files), QStringList{"good2.mp4"});

    const QString under_a_file = fixtures::work_dir() + QStringLiteral("/good2.mp4/folder");
    run = run_cli({"convert", "--output-dir", under_a_file, good});
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_TRUE(run.err.contains(output_folder_refusal(under_a_file, QString::fromLocal8Bit(std::strerror(ENOTDIR)))))
        << run.err.toStdString();
}

TEST(CliConvert, JoinsTheTrimmedPartsOfEverySourceIntoOneFile) {
    const QString a = fixtures::clip(QStringLiteral("join_a.mp4"), 3.0, 320, 240, 25);
    const QString b = fixtures::clip(QStringLiteral("join_b.mp4"), 3.0, 320, 240, 25);
    const QString folder = fresh_folder(QStringLiteral("joined"));

    const CliRun run =
        run_cli({"convert", "--join", folder + "/both", "--start", "0.5", "--end", "00:00:02.000", a, b});
    ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"both.mp4"});
    const QJsonObject probed = fixtures::probe(folder + "/both.mp4");
    EXPECT_NEAR(duration_of(fixtures::stream(probed, QStringLiteral("video"))), 3.0, 0.25);
    EXPECT_NEAR(duration_of(fixtures::stream(probed, QStringLiteral("audio"))), 3.0, 0.25);
    // The folder of a joined output is where the next save dialog starts. The program's
    // settings file is under the test's own configuration folder.
    const QSettings settings(QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) + "/Tandrel/Clipvane Pro.conf",
                             QSettings::IniFormat);
    EXPECT_EQ(settings.value(QStringLiteral("Settings/Batch Convert Folder")).toString(), folder);
}

// Starts the program and returns once the conversion is under way (its first progress
// report, followed as programs follow it: into a pipe the progress line comes only at
// the end), with what it wrote to stderr so far; false when it ended before.
bool start_until_progress(QProcess& process, QStringList arguments, QByteArray* err) {
    arguments.insert(1, QStringLiteral("--progress=json"));
    process.start(cli_program(), arguments);
    if (!process.waitForStarted()) return false;
    QByteArray out;
    while (!out.contains("\"event\":\"progress\"") && process.state() == QProcess::Running) {
        process.waitForReadyRead(1000);
        out += process.readAllStandardOutput();
        *err += process.readAllStandardError();
    }
    return out.contains("\"event\":\"progress\"");
}

// A clip that converts for many seconds at a low CPU share, made once per process.
const QString& slow_clip() {
    static const QString path = fixtures::clip(QStringLiteral("slow.mp4"), 20.0, 320, 240, 25);
    return path;
}

// Everything in a folder, hidden entries included.
QStringList all_entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A stop keeps what was converted, playable, but not under the finished file's name:
// the next run must not take it for a finished file.
TEST(CliConvert, InterruptStopsTheBatchAndLeavesAPlayableFile) {
    const QString first = fixtures::clip(QStringLiteral("stop_first.mp4"), 20.0, 640, 480, 30);
    const QString second = fixtures::clip(QStringLiteral("stop_second.mp4"), 1.0, 320, 240, 25);
    const QString folder = fresh_folder(QStringLiteral("stopped"));

    QProcess process;
    QByteArray err;
    // One job at a time: the second is not begun (side by side has tests of its own).
    ASSERT_TRUE(start_until_progress(
        process, {"convert", "--jobs", "1", "--cpu", "10", "--output-dir", folder, first, second}, &err))
        << err.toStdString();
    ::kill(static_cast<pid_t>(process.processId()), SIGINT);
    ASSERT_TRUE(process.waitForFinished(120000));
    err += process.readAllStandardError();

    EXPECT_EQ(process.exitCode(), 3);
    EXPECT_TRUE(QString::fromLocal8Bit(err).contains(clipvane_string(strings::kCancelledByUser)));
    EXPECT_EQ(all_entries(folder), QStringList{"stop_first (stopped).mp4"});
    const QJsonObject probed = fixtures::probe(folder + "/stop_first (stopped).mp4");
    const double kept = duration_of(fixtures::stream(probed, QStringLiteral("video")));
    EXPECT_GT(kept, 0.0);
    EXPECT_LT(kept, 20.0);
    EXPECT_GT(probed["format"].toObject()["duration"].toString().toDouble(), 0.0);
}

// A killed run (or a power cut) leaves nothing under the output's name; the next run on
// the folder removes what it left and writes the name itself, not a numbered one.
TEST(CliConvert, KilledRunLeavesNoFileUnderTheNameAndTheNextRunCleansUp) {
    const QString& source = slow_clip();
    const QString folder = fresh_folder(QStringLiteral("killed"));
    QProcess process;
    QByteArray err;
    ASSERT_TRUE(start_until_progress(process, {"convert", "--cpu", "10", "--output-dir", folder, source}, &err))
        << err.toStdString();
    ::kill(static_cast<pid_t>(process.processId()), SIGKILL);
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitStatus(), QProcess::CrashExit);

    const QStringList left = all_entries(folder);
    ASSERT_EQ(left.size(), 1) << left.join(' ').toStdString();
    EXPECT_TRUE(left.first().startsWith(".slow.mp4.clipvane-")) << left.first().toStdString();

    const CliRun run = run_cli({"convert", "--output-dir", folder, source + "@0-1"});
    ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains(QLatin1String("exists"))) << run.err.toStdString();
    EXPECT_EQ(all_entries(folder), QStringList{"slow.mp4"});
    EXPECT_NEAR(duration_of(fixtures::stream(fixtures::probe(folder + "/slow.mp4"), QStringLiteral("video"))), 1.0,
                0.2);
}

// Another conversion's working file in the same folder is left alone while it runs.
TEST(CliConvert, ARunBesideAnotherLeavesItsFileAlone) {
    const QString& slow = slow_clip();
    const QString quick = fixtures::clip(QStringLiteral("beside_quick.mp4"), 1.0, 320, 240, 25);
    const QString folder = fresh_folder(QStringLiteral("beside"));
    QProcess process;
    QByteArray err;
    ASSERT_TRUE(start_until_progress(process, {"convert", "--cpu", "10", "--output-dir", folder, slow}, &err))
        << err.toStdString();
    const CliRun run = run_cli({"convert", "--output-dir", folder, quick});
    EXPECT_EQ(run.exit_code, 0) << run.err.toStdString();
    ::kill(static_cast<pid_t>(process.processId()), SIGINT);
    ASSERT_TRUE(process.waitForFinished(120000));
    EXPECT_EQ(process.exitCode(), 3) << process.readAllStandardError().toStdString();
    EXPECT_EQ(all_entries(folder), (QStringList{"beside_quick.mp4", "slow (stopped).mp4"}));
    EXPECT_GT(duration_of(fixtures::stream(fixtures::probe(folder + "/slow (stopped).mp4"), QStringLiteral("video"))),
              0.0);
}

// The output folder deleted during the run: a failure that names the file and says
// why, never the success message.
TEST(CliConvert, FolderDeletedDuringTheRunFailsAndSaysSo) {
    const QString source = fixtures::clip(QStringLiteral("gone_folder.mp4"), 20.0, 320, 240, 25);
    const QString folder = fresh_folder(QStringLiteral("gone"));
    QProcess process;
    QByteArray err;
    ASSERT_TRUE(start_until_progress(process, {"convert", "--cpu", "10", "--output-dir", folder, source}, &err))
        << err.toStdString();
    ASSERT_TRUE(QDir(folder).removeRecursively());
    ASSERT_TRUE(process.waitForFinished(120000));
    err += process.readAllStandardError();
    const QString out = QString::fromLocal8Bit(process.readAllStandardOutput());
    EXPECT_EQ(process.exitCode(), 1) << err.toStdString();
    EXPECT_TRUE(QString::fromLocal8Bit(err).contains("Could not save '" + folder + "/gone_folder.mp4'"))
        << err.toStdString();
    EXPECT_TRUE(err.contains("No such file or directory")) << err.toStdString();
    // With --progress json the notes for people go to the standard error.
    EXPECT_FALSE((out + QString::fromLocal8Bit(err)).contains(clipvane_string(strings::kFinishedSuccessfully)))
        << out.toStdString();
    EXPECT_FALSE(QFileInfo::exists(folder));
}

// A job that writes nothing usable is a failure that names the source and says why,
// and leaves no file behind.
TEST(CliConvert, NothingWrittenIsAFailureAndLeavesNoFile) {
    const QString clip = fixtures::clip(QStringLiteral("nothing_clip.mp4"), 2.0, 320, 240, 25);
    const QString huge = fixtures::huge_picture_avi();
    ASSERT_FALSE(clip.isEmpty());
    ASSERT_FALSE(huge.isEmpty());
    struct Case {
        QString argument;
        QString source;
        const char* reason;
    };
    const Case cases[] = {
        {clip + "@0.2-0.9", clip, "less than one second"},
        {huge, huge, "nothing could be decoded"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        const QString folder = fresh_folder(QStringLiteral("nothing_written"));
        const CliRun run = run_cli({"convert", "--output-dir", folder, c.argument});
        EXPECT_EQ(run.exit_code, 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(c.source)) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QLatin1String(c.reason))) << run.err.toStdString();
        EXPECT_FALSE(run.out.contains(clipvane_string(strings::kFinishedSuccessfully)));
        EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty());
    }
}

// An output the user agreed to overwrite replaces a link planted at its path instead
// of writing through it.
TEST(CliConvert, OverwriteReplacesALinkAtTheOutputPath) {
    const QString source = fixtures::clip(QStringLiteral("linked.mp4"), 1.0, 320, 240, 25);
    const QString folder = fresh_folder(QStringLiteral("linked_out"));
    const QString victim = fixtures::work_dir() + QStringLiteral("/victim.bin");
    {
        QFile file(victim);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("keep me");
    }
    ASSERT_TRUE(QFile::link(victim, folder + QStringLiteral("/linked.mp4")));
    const CliRun run = run_cli({"convert", "--on-exists", "overwrite", "--output-dir", folder, source});
    ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
    EXPECT_EQ(file_hash(victim), QCryptographicHash::hash("keep me", QCryptographicHash::Sha256));
    EXPECT_FALSE(QFileInfo(folder + QStringLiteral("/linked.mp4")).isSymLink());
    EXPECT_NEAR(
        duration_of(fixtures::stream(fixtures::probe(folder + QStringLiteral("/linked.mp4")), QStringLiteral("video"))),
        1.0, 0.2);
}

// Any path the system accepts converts; a longer one is refused as too long, not as a
// file that is no video.
TEST(CliConvert, LongPathsConvertAndTooLongOnesSaySo) {
    const QString deep = fixtures::work_dir() + "/" + QString(150, 'd') + "/" + QString(100, QChar(0x00e9));
    ASSERT_TRUE(QDir().mkpath(deep));
    const QString name = QString(30, QChar(0x65e5));  // 90 bytes
    const QString source = deep + "/" + name + ".mp4";
    ASSERT_GT(source.toUtf8().size(), 400);
    QFile::remove(source);
    ASSERT_TRUE(QFile::copy(fixtures::clip(QStringLiteral("deep_source.mp4"), 1.0, 320, 240, 25), source));
    const QString folder = fresh_folder(QStringLiteral("deep_out"));
    const CliRun run = run_cli({"convert", "--output-dir", folder, source});
    ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{name + ".mp4"});

    const QString too_long = deep + "/" + QString(4000, 'f') + ".mp4";
    const CliRun refused = run_cli({"convert", "--output-dir", folder, too_long});
    EXPECT_EQ(refused.exit_code, 1);
    EXPECT_TRUE(refused.err.contains(QStringLiteral("path is too long"))) << refused.err.left(200).toStdString();
    EXPECT_FALSE(refused.err.contains(clipvane_string(strings::kCannotOpenSource)));
}

}  // namespace

namespace {

// A FLAC with tags and cover art, as a ripped CD track is kept.
QString tagged_flac(const QString& name, double seconds) {
    const QString cover = fixtures::make(QStringLiteral("flac_cover.jpg"),
                                         {"-f", "lavfi", "-i", "testsrc2=size=64x64:duration=0.04", "-frames:v", "1"});
    if (cover.isEmpty()) return {};
    return fixtures::make(name, {"-f",
                                 "lavfi",
                                 "-i",
                                 QStringLiteral("sine=sample_rate=44100:duration=%1").arg(seconds),
                                 "-i",
                                 cover,
                                 "-map",
                                 "0",
                                 "-map",
                                 "1",
                                 "-c:a",
                                 "flac",
                                 "-c:v",
                                 "mjpeg",
                                 "-disposition:v",
                                 "attached_pic",
                                 "-metadata",
                                 "title=Lied",
                                 "-metadata",
                                 "artist=Chor"});
}

}  // namespace

// Music from an audio file: AAC becomes an .m4a (AAC-LC in the iPod container, brand
// M4A), MP3 an .mp3; a trimmed source keeps only its kept part.
TEST(CliConvert, AudioFilesBecomeM4aOrMp3Music) {
    const QString flac = tagged_flac(QStringLiteral("song.flac"), 3.0);
    const QString wav = fixtures::make(QStringLiteral("take.wav"), {"-f", "lavfi", "-i", "sine=duration=3"});
    ASSERT_FALSE(flac.isEmpty());
    ASSERT_FALSE(wav.isEmpty());
    struct Case {
        QStringList arguments;
        QStringList files;
        const char* format_name;  // ffprobe's name of the container
        const char* brand;        // "" for none
        const char* codec;
        double seconds;
    };
    const Case cases[] = {
        {{"--audio-codec", "AAC", flac, wav}, {"song.m4a", "take.m4a"}, "mov,mp4,m4a,3gp,3g2,mj2", "M4A ", "aac", 3.0},
        {{"--audio-codec", "MP3", flac, wav}, {"song.mp3", "take.mp3"}, "mp3", "", "mp3", 3.0},
        {{"--audio-codec", "AAC", flac + "@0.5-2"}, {"song.m4a"}, "mov,mp4,m4a,3gp,3g2,mj2", "M4A ", "aac", 1.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const QString folder = fresh_folder(QStringLiteral("music"));
        const CliRun run =
            run_cli(QStringList{"convert", "--format", "Music", "--sample-rate", "44100", "--output-dir", folder} +
                    c.arguments);
        ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), c.files);
        for (const QString& file : c.files) {
            SCOPED_TRACE(file.toStdString());
            const QJsonObject probed = fixtures::probe(folder + QLatin1Char('/') + file);
            const QJsonObject format = probed[QStringLiteral("format")].toObject();
            EXPECT_EQ(format[QStringLiteral("format_name")].toString(), QLatin1String(c.format_name));
            EXPECT_EQ(format[QStringLiteral("tags")].toObject()[QStringLiteral("major_brand")].toString(),
                      QLatin1String(c.brand));
            // No moving pictures in music: at most the source's own cover art (the FLAC has one).
            const QJsonObject picture = fixtures::stream(probed, QStringLiteral("video"));
            EXPECT_EQ(!picture.isEmpty(), file.startsWith(QStringLiteral("song")));
            if (!picture.isEmpty()) {
                EXPECT_EQ(picture[QStringLiteral("disposition")].toObject()[QStringLiteral("attached_pic")].toInt(), 1);
            }
            const QJsonObject audio = fixtures::stream(probed, QStringLiteral("audio"));
            EXPECT_EQ(audio[QStringLiteral("codec_name")].toString(), QLatin1String(c.codec));
            if (QLatin1String(c.codec) == QLatin1String("aac")) {
                EXPECT_EQ(audio[QStringLiteral("profile")].toString(), QStringLiteral("LC"));
            }
            EXPECT_NEAR(duration_of(audio), c.seconds, 0.15);
        }
    }
}

// With a video format, a source without video is refused before any job with the way
// to convert it (exit 1: that source failed, the others ran); probe shows it as music.
TEST(CliConvert, AudioFilesAreRefusedForVideoFormatsWithTheWayToConvertThem) {
    const QString flac = tagged_flac(QStringLiteral("refused_song.flac"), 1.0);
    const QString clip = fixtures::clip(QStringLiteral("refused_beside.mp4"), 1.0, 320, 240, 25);
    ASSERT_FALSE(flac.isEmpty());
    const QString folder = fresh_folder(QStringLiteral("music_refused"));

    CliRun run = run_cli({"convert", "--output-dir", folder, flac, clip});
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_TRUE(
        run.err.contains(QStringLiteral("Skipped: 1\n    ") + clipvane_string(strings::kSourceHasNoVideo).arg(flac)))
        << run.err.toStdString();
    EXPECT_TRUE(clipvane_string(strings::kSourceHasNoVideo).contains(QStringLiteral("\"Music\"")));
    EXPECT_FALSE(run.out.contains(clipvane_string(strings::kFinishedSuccessfully)));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"refused_beside.mp4"});

    run = run_cli({"probe", flac});
    EXPECT_EQ(run.exit_code, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("\n  Video: None\n  Audio 1: Stereo, ")) ||
                run.out.contains(QStringLiteral("\n  Video: None\n  Audio 1: Mono, ")))
        << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("Title:Lied, Author:Chor"))) << run.out.toStdString();
}
