// Several jobs of a batch at once on the command line (--jobs): the outputs, the
// summary in queue order, the JSON progress naming each file, a stop of every running
// job, and the existing-file question one file at a time.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <csignal>
#include <gtest/gtest.h>

#include "cli_run.h"
#include "media_fixtures.h"

using fixtures::cli_program;
using fixtures::CliRun;
using fixtures::fresh_folder;
using fixtures::run_cli;

namespace {

QJsonObject json_of(const QString& line) {
    return QJsonDocument::fromJson(line.toUtf8()).object();
}

QList<QJsonObject> events_of(const QString& out) {
    QList<QJsonObject> events;
    for (const QString& line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) events << json_of(line);
    return events;
}

// Clips of different lengths, the first the longest, so that later ones end first.
QStringList small_clips(const QString& stem) {
    QStringList clips;
    const double seconds[] = {8.0, 3.0, 4.0, 3.0};
    const char* names[] = {"a", "b", "c", "d"};
    for (int i = 0; i < 4; ++i)
        clips << fixtures::clip(QStringLiteral("%1_%2.mp4").arg(stem, QLatin1String(names[i])), seconds[i], 320, 240, 25);
    return clips;
}

}  // namespace

TEST(CliJobs, TwoAtOnceMakeEveryFileAndSumUpInQueueOrder) {
    const QStringList sources = small_clips(QStringLiteral("jobs_two"));
    ASSERT_FALSE(sources.contains(QString()));
    const QString folder = fresh_folder(QStringLiteral("jobs_two_out"));
    // Every name is taken: each output takes a free one, and the summary lists each rename.
    for (const QString& source : sources) {
        QFile existing(folder + QLatin1Char('/') + QFileInfo(source).fileName());
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        existing.write("earlier");
    }
    const CliRun run = run_cli(QStringList{"convert", "--jobs", "2", "--cpu", "10", "--progress", "json",
                                           "--output-dir", folder} +
                               sources);
    ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("Converting 2 files at once"))) << run.err.toStdString();

    QSet<int> jobs_seen;
    QMap<QString, QJsonObject> ends;
    for (const QJsonObject& event : events_of(run.out)) {
        const QString kind = event[QStringLiteral("event")].toString();
        if (kind == QLatin1String("end")) {
            ends.insert(event[QStringLiteral("source")].toString(), event);
            continue;
        }
        ASSERT_EQ(kind, QStringLiteral("progress"));
        // Each step names its file, its source and its place in the batch.
        const int index = event[QStringLiteral("index")].toInt();
        ASSERT_TRUE(index >= 1 && index <= 4);
        const QString source = sources[index - 1];
        EXPECT_EQ(event[QStringLiteral("source")].toString(), source);
        EXPECT_EQ(event[QStringLiteral("file")].toString(),
                  folder + QLatin1Char('/') + QFileInfo(source).completeBaseName() + QStringLiteral("_0.mp4"));
        EXPECT_EQ(event[QStringLiteral("total")].toInt(), 4);
        const int batch_percent = event[QStringLiteral("batch_percent")].toInt(-1);
        EXPECT_TRUE(batch_percent >= 0 && batch_percent <= 100);
        jobs_seen.insert(event[QStringLiteral("job")].toInt());
    }
    EXPECT_TRUE(jobs_seen.contains(1)) << run.out.toStdString();
    EXPECT_TRUE(jobs_seen.size() <= 2);
    ASSERT_EQ(ends.size(), 4) << run.out.toStdString();
    for (int i = 0; i < 4; ++i) {
        const QJsonObject end = ends.value(sources[i]);
        EXPECT_EQ(end[QStringLiteral("result")].toString(), QStringLiteral("converted"));
        EXPECT_EQ(end[QStringLiteral("index")].toInt(), i + 1);
        const QString output = end[QStringLiteral("file")].toString();
        const QJsonObject probed = fixtures::probe(output);
        EXPECT_EQ(fixtures::stream(probed, "video")["codec_name"].toString(), "mpeg4") << output.toStdString();
        EXPECT_EQ(fixtures::stream(probed, "video")["width"].toInt(), 320);
        EXPECT_EQ(fixtures::stream(probed, "audio")["codec_name"].toString(), "aac");
        const double seconds[] = {8.0, 3.0, 4.0, 3.0};
        EXPECT_NEAR(probed["format"].toObject()["duration"].toString().toDouble(), seconds[i], 0.3);
    }
    // The summary names the renamed files in the queue's order, whichever ended first.
    qsizetype at = -1;
    for (const QString& source : sources) {
        const qsizetype found = run.err.indexOf(QFileInfo(source).completeBaseName() + QStringLiteral("_0.mp4"),
                                                run.err.indexOf(QStringLiteral("Converted: 4")));
        EXPECT_GT(found, at) << source.toStdString() << "\n" << run.err.toStdString();
        at = found;
    }
}

// Ctrl+C with two jobs running stops both, each leaving a playable "(stopped)" file;
// the files not begun are skipped.
TEST(CliJobs, AStopEndsEveryRunningJobAndSkipsTheRest) {
    QStringList sources;
    for (const char* name : {"stop_a", "stop_b", "stop_c"})
        sources << fixtures::clip(QStringLiteral("jobs_%1.mp4").arg(QLatin1String(name)), 20.0, 640, 480, 30);
    ASSERT_FALSE(sources.contains(QString()));
    const QString folder = fresh_folder(QStringLiteral("jobs_stopped"));

    QProcess process;
    process.start(cli_program(), QStringList{"convert", "--jobs", "2", "--cpu", "10", "--progress", "json",
                                             "--output-dir", folder} +
                                     sources);
    ASSERT_TRUE(process.waitForStarted());
    QByteArray out;
    // Both jobs are under way once each has reported a picture made (a slow machine's
    // first report may come before any).
    const auto both_made_pictures = [&out] {
        QSet<int> jobs;
        for (const QJsonObject& event : events_of(QString::fromUtf8(out)))
            if (event[QStringLiteral("frame")].toInt() > 0) jobs.insert(event[QStringLiteral("job")].toInt());
        return jobs.contains(1) && jobs.contains(2);
    };
    while (!both_made_pictures() && process.state() == QProcess::Running) {
        process.waitForReadyRead(1000);
        out += process.readAllStandardOutput();
    }
    ASSERT_EQ(process.state(), QProcess::Running) << out.toStdString();
    ::kill(static_cast<pid_t>(process.processId()), SIGINT);
    ASSERT_TRUE(process.waitForFinished(120000));
    out += process.readAllStandardOutput();
    EXPECT_EQ(process.exitCode(), 3) << process.readAllStandardError().toStdString();

    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"jobs_stop_a (stopped).mp4", "jobs_stop_b (stopped).mp4"}));
    for (const char* name : {"jobs_stop_a (stopped).mp4", "jobs_stop_b (stopped).mp4"}) {
        const QJsonObject probed = fixtures::probe(folder + QLatin1Char('/') + QLatin1String(name));
        const double seconds = probed["format"].toObject()["duration"].toString().toDouble();
        EXPECT_GT(seconds, 0.0) << name;
        EXPECT_LT(seconds, 20.0) << name;
        EXPECT_EQ(fixtures::stream(probed, "video")["codec_name"].toString(), "mpeg4") << name;
    }
    QMap<QString, QString> results;
    for (const QJsonObject& event : events_of(QString::fromUtf8(out)))
        if (event[QStringLiteral("event")].toString() == QLatin1String("end"))
            results.insert(event[QStringLiteral("source")].toString(), event[QStringLiteral("result")].toString());
    EXPECT_EQ(results.value(sources[0]), QStringLiteral("stopped"));
    EXPECT_EQ(results.value(sources[1]), QStringLiteral("stopped"));
    EXPECT_EQ(results.value(sources[2]), QStringLiteral("skipped"));
}

// The jobs are formed one after another, so the existing-file question comes for one
// file at a time, in the queue's order, while the runs overlap.
TEST(CliJobs, TheExistingFileQuestionIsAskedOneFileAtATime) {
    const QString folder = fresh_folder(QStringLiteral("jobs_ask"));
    QStringList sources;
    for (const char* name : {"ask_a", "ask_b", "ask_c"}) {
        sources << fixtures::clip(QStringLiteral("jobs_%1.mp4").arg(QLatin1String(name)), 2.0, 160, 120, 25);
        QFile existing(folder + QStringLiteral("/jobs_%1.mp4").arg(QLatin1String(name)));
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        existing.write("earlier");
    }
    QProcess process;
    process.start(cli_program(), QStringList{"convert", "--jobs", "2", "--cpu", "20", "--on-exists", "ask",
                                             "--output-dir", folder} +
                                     sources);
    ASSERT_TRUE(process.waitForStarted());
    // Keep the first, overwrite the second, keep the third.
    process.write("n\ny\nn\n");
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(120000));
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    EXPECT_EQ(process.exitCode(), 0) << err.toStdString();
    EXPECT_EQ(err.count(QStringLiteral("Overwrite it (y)")), 3) << err.toStdString();
    // Each question names its file, in the queue's order.
    qsizetype at = -1;
    for (const char* name : {"jobs_ask_a.mp4", "jobs_ask_b.mp4", "jobs_ask_c.mp4"}) {
        const qsizetype found = err.indexOf(QLatin1String(name), at + 1);
        EXPECT_GT(found, at) << name << "\n" << err.toStdString();
        at = found;
    }
    EXPECT_EQ(QDir(folder).entryList(QDir::Files),
              (QStringList{"jobs_ask_a.mp4", "jobs_ask_a_0.mp4", "jobs_ask_b.mp4", "jobs_ask_c.mp4",
                           "jobs_ask_c_0.mp4"}));
    EXPECT_EQ(QFileInfo(folder + QStringLiteral("/jobs_ask_a.mp4")).size(), 7) << "n keeps the earlier file";
    EXPECT_GT(QFileInfo(folder + QStringLiteral("/jobs_ask_b.mp4")).size(), 7) << "y overwrote it";
}
