// Whole folders on the command line: `convert DIR` with --recursive keeps the folder
// structure below the output folder, a folder without media files says so, and a
// library run stopped half-way goes on with --skip-existing where it stopped, leaving
// the finished outputs untouched.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <algorithm>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "cli_run.h"
#include "media_fixtures.h"
#include "string_table.h"

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

using fixtures::cli_program;
using fixtures::CliRun;
using fixtures::fresh_folder;
using fixtures::run_cli;

// Every file below a folder, hidden ones included, as sorted relative paths.
QStringList files_below(const QString& folder) {
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

// The "end" events of a --progress json run, as "result source-file-name".
QStringList ends(const QString& json_lines) {
    QStringList results;
    for (const QString& line : json_lines.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QJsonObject event = QJsonDocument::fromJson(line.toUtf8()).object();
        if (event["event"].toString() != QLatin1String("end")) continue;
        results << event["result"].toString() + " " + QFileInfo(event["source"].toString()).fileName();
    }
    return results;
}

// The same for sources that all reached their job, in the queue's order (the job's
// "index"): side by side, files end in whatever order they finish.
QStringList ends_in_queue_order(const QString& json_lines) {
    std::vector<std::pair<int, QString>> placed;
    for (const QString& line : json_lines.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QJsonObject event = QJsonDocument::fromJson(line.toUtf8()).object();
        if (event["event"].toString() != QLatin1String("end")) continue;
        placed.emplace_back(event["index"].toInt(), event["result"].toString() + " " +
                                                        QFileInfo(event["source"].toString()).fileName());
    }
    std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList results;
    for (const auto& [index, text] : placed) results << text;
    return results;
}

// The message of the "end" event of the source with that file name.
QString end_message(const QString& json_lines, const QString& source_name) {
    for (const QString& line : json_lines.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QJsonObject event = QJsonDocument::fromJson(line.toUtf8()).object();
        if (event["event"].toString() == QLatin1String("end") &&
            QFileInfo(event["source"].toString()).fileName() == source_name)
            return event["message"].toString();
    }
    return QString();
}

double video_seconds(const QString& path) {
    return fixtures::stream(fixtures::probe(path), QStringLiteral("video"))["duration"].toString().toDouble();
}

// A small library: media files in nested folders, and beside them what is no source:
// a hidden clip, a hidden folder, the output writer's leftover working file, a text
// file and a link back to the top (a loop).
QString make_library(const QString& name) {
    const QString root = fresh_folder(name);
    for (const char* folder : {"/Season 1/.trash", "/Extras"}) EXPECT_TRUE(QDir().mkpath(root + folder));
    for (const char* file : {"/intro.mkv", "/Season 1/ep2.mkv", "/Season 1/ep10.mkv", "/Season 1/.hidden.mkv",
                             "/Season 1/.trash/old.mkv", "/.intro.mp4.clipvane-Xq3v9a.part"})
        fixtures::clip(root + file, 1.0, 160, 120, 25, 2, {"-f", "matroska"});
    QFile notes(root + "/notes.txt");
    EXPECT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("not a video\n");
    EXPECT_EQ(::symlink("..", QFile::encodeName(root + "/Season 1/loop").constData()), 0);
    return root;
}

CliRun run_in(const QString& folder, const QStringList& arguments) {
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(cli_program(), arguments);
    CliRun run;
    if (!process.waitForFinished(300000)) return run;
    run.exit_code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

TEST(CliFolders, ConvertKeepsTheFolderStructureBelowTheOutputFolder) {
    const QString library = make_library(QStringLiteral("library"));
    const QString out = fresh_folder(QStringLiteral("library_out"));
    const CliRun run = run_cli({"convert", "--recursive", "--progress", "json", "--output-dir", out, library});
    ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
    // Folder by folder, ep2 before ep10; the hidden, leftover, text and looped ones not at all.
    EXPECT_EQ(ends_in_queue_order(run.out),
              (QStringList{"converted intro.mkv", "converted ep2.mkv", "converted ep10.mkv"}));
    EXPECT_EQ(files_below(out), (QStringList{"Season 1/ep10.mp4", "Season 1/ep2.mp4", "intro.mp4"}));
    for (const QString& file : files_below(out)) {
        SCOPED_TRACE(file.toStdString());
        const QJsonObject video = fixtures::stream(fixtures::probe(out + "/" + file), QStringLiteral("video"));
        EXPECT_EQ(video["width"].toInt(), 320);
        EXPECT_EQ(video["height"].toInt(), 240);
        EXPECT_NEAR(video_seconds(out + "/" + file), 1.0, 0.2);
    }

    // Without --recursive only the folder's own files; without --output-dir the outputs
    // go where a single file's go, the current folder, with the same structure.
    const QString here = fresh_folder(QStringLiteral("library_here"));
    const CliRun top = run_in(here, {"convert", library});
    ASSERT_EQ(top.exit_code, 0) << top.err.toStdString();
    EXPECT_EQ(files_below(here), QStringList{"intro.mp4"});
    const CliRun deep = run_in(here, {"convert", "--recursive", "--skip-existing", library + "/"});
    ASSERT_EQ(deep.exit_code, 0) << deep.err.toStdString();
    EXPECT_EQ(files_below(here), (QStringList{"Season 1/ep10.mp4", "Season 1/ep2.mp4", "intro.mp4"}));
}

// `list` names what convert takes, in its order: what a scheduler's recipe reads.
TEST(CliFolders, ListNamesWhatConvertTakes) {
    const QString library = make_library(QStringLiteral("listed_library"));
    const CliRun top = run_cli({"list", library});
    EXPECT_EQ(top.exit_code, 0) << top.err.toStdString();
    EXPECT_EQ(top.out, library + "/intro.mkv\n");
    QProcess deep;
    deep.start(cli_program(), {"list", "--null", "--recursive", library});
    ASSERT_TRUE(deep.waitForFinished(60000));
    EXPECT_EQ(deep.exitCode(), 0);
    EXPECT_EQ(QString::fromUtf8(deep.readAllStandardOutput()).split(QChar(0), Qt::SkipEmptyParts),
              (QStringList{library + "/intro.mkv", library + "/Season 1/ep2.mkv", library + "/Season 1/ep10.mkv"}));

    const QString empty = fresh_folder(QStringLiteral("listed_empty"));
    const CliRun nothing = run_cli({"list", empty});
    EXPECT_EQ(nothing.exit_code, 1);
    EXPECT_TRUE(nothing.err.contains(clipvane_string(strings::kFolderHasNoMedia))) << nothing.err.toStdString();
    EXPECT_EQ(run_cli({"list", library + "/intro.mkv"}).exit_code, 2);
    EXPECT_EQ(run_cli({"list", "--recursve", library}).exit_code, 2);
}

// Files and folders on one command line; a folder without media files is refused as a
// file that cannot be read is, and the others are still converted.
TEST(CliFolders, AFolderWithoutMediaFilesSaysSo) {
    const QString clip = fixtures::clip(QStringLiteral("beside_folders.mkv"), 1.0, 160, 120, 25);
    const QString text_only = fresh_folder(QStringLiteral("text_only"));
    QFile notes(text_only + "/readme.txt");
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.close();
    const QString nested = fresh_folder(QStringLiteral("only_below"));
    ASSERT_TRUE(QDir().mkpath(nested + "/deeper"));
    fixtures::clip(nested + "/deeper/below.mkv", 1.0, 160, 120, 25);
    const QString out = fresh_folder(QStringLiteral("folders_out"));

    const CliRun run = run_cli({"convert", "--output-dir", out, text_only, clip, nested});
    EXPECT_EQ(run.exit_code, 1) << run.err.toStdString();
    const QString no_media = clipvane_string(strings::kFolderHasNoMedia);
    EXPECT_TRUE(run.err.contains(no_media + "\n" + text_only)) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(no_media + "\n" + nested + " (its subfolders have some: --recursive converts them)"))
        << run.err.toStdString();
    EXPECT_EQ(files_below(out), QStringList{"beside_folders.mp4"});

    const CliRun joined = run_cli({"convert", "--skip-existing", "--join", "all.mp4", clip});
    EXPECT_EQ(joined.exit_code, 2);
    EXPECT_TRUE(joined.err.contains("--skip-existing and --join")) << joined.err.toStdString();
}

struct Stamp {
    ino_t inode = 0;
    timespec mtime{};
};

Stamp stamp(const QString& path) {
    struct stat info {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
    return {info.st_ino, info.st_mtim};
}

// Stopped half-way (SIGTERM, as a scheduler stops a job), the run leaves its finished
// outputs and a "(stopped)" file; the run again with --skip-existing converts only
// what is missing, leaves the finished files as they are, and counts as a success.
TEST(CliFolders, AStoppedLibraryRunGoesOnWhereItStopped) {
    const QString library = fresh_folder(QStringLiteral("stopped_library"));
    ASSERT_TRUE(QDir().mkpath(library + "/b"));
    fixtures::clip(library + "/a.mkv", 1.0, 160, 120, 25);
    fixtures::clip(library + "/b/long.mkv", 20.0, 640, 480, 30);
    fixtures::clip(library + "/b/short.mkv", 1.0, 160, 120, 25);
    const QString out = fresh_folder(QStringLiteral("stopped_out"));
    // One file at a time: the stop comes while the long one runs, before the short one.
    const QStringList arguments{"convert", "--recursive", "--skip-existing", "--jobs",   "1",
                                "--progress", "json",     "--output-dir",    out,        library};

    QProcess first;
    first.start(cli_program(), arguments + QStringList{"--cpu", "10"});
    ASSERT_TRUE(first.waitForStarted());
    QByteArray events;
    // Under way with the long one, the first one done.
    const auto on_long = [&] {
        return events.contains("\"result\":\"converted\"") && events.contains("long.mp4\",\"fps\"");
    };
    while (!on_long() && first.state() == QProcess::Running) {
        first.waitForReadyRead(1000);
        events += first.readAllStandardOutput();
    }
    ASSERT_TRUE(on_long()) << events.toStdString() << first.readAllStandardError().toStdString();
    ::kill(static_cast<pid_t>(first.processId()), SIGTERM);
    ASSERT_TRUE(first.waitForFinished(120000));
    events += first.readAllStandardOutput();
    EXPECT_EQ(first.exitCode(), 3) << first.readAllStandardError().toStdString();
    EXPECT_EQ(ends(QString::fromUtf8(events)),
              (QStringList{"converted a.mkv", "stopped long.mkv", "skipped short.mkv"}));
    ASSERT_EQ(files_below(out), (QStringList{"a.mp4", "b/long (stopped).mp4"}));
    const Stamp before = stamp(out + "/a.mp4");

    const CliRun again = run_cli(arguments);
    ASSERT_EQ(again.exit_code, 0) << again.err.toStdString();
    EXPECT_EQ(ends(again.out), (QStringList{"skipped a.mkv", "converted long.mkv", "converted short.mkv"}));
    EXPECT_EQ(end_message(again.out, "a.mkv"),
              clipvane_string(strings::kOutputAlreadyComplete).arg(library + "/a.mkv", out + "/a.mp4"));
    const Stamp after = stamp(out + "/a.mp4");
    EXPECT_EQ(after.inode, before.inode);
    EXPECT_EQ(after.mtime.tv_sec, before.mtime.tv_sec);
    EXPECT_EQ(after.mtime.tv_nsec, before.mtime.tv_nsec);
    // The stopped run's file is the user's to delete: it is neither counted nor removed.
    EXPECT_EQ(files_below(out), (QStringList{"a.mp4", "b/long (stopped).mp4", "b/long.mp4", "b/short.mp4"}));
    EXPECT_NEAR(video_seconds(out + "/b/long.mp4"), 20.0, 0.3);

    // Once everything is there, nothing is converted and nothing failed.
    const CliRun done = run_cli(arguments);
    EXPECT_EQ(done.exit_code, 0) << done.err.toStdString();
    EXPECT_EQ(ends(done.out), (QStringList{"skipped a.mkv", "skipped long.mkv", "skipped short.mkv"}));
    EXPECT_TRUE(done.err.contains(clipvane_string(strings::kFinishedSuccessfully))) << done.err.toStdString();
}

}  // namespace
