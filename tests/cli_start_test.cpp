// clipvane-cli from its first moment and with what it is handed from outside: an
// interrupt at any time ends in the program's own stop, a pipe under a DVD information
// file's name does not hold it up, a file name that is not UTF-8 converts, a missing file
// is called missing, and values from the settings file are checked before they are used.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QThread>
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "cli_run.h"
#include "media_fixtures.h"
#include "string_table.h"

namespace {

using fixtures::cli_program;
using fixtures::CliRun;
using fixtures::fresh_folder;
using fixtures::run_cli;
using fixtures::run_program;

// ---- Interrupts ---------------------------------------------------------------------

// One Ctrl+C to the running program. (A finished QProcess has the id 0, and kill(0)
// would signal the test's own process group.)
::testing::AssertionResult interrupt(const QProcess& process) {
    const auto pid = static_cast<pid_t>(process.processId());
    if (process.state() != QProcess::Running || pid <= 0) return ::testing::AssertionFailure() << "it has ended";
    if (::kill(pid, SIGINT) != 0) return ::testing::AssertionFailure() << "kill failed";
    return ::testing::AssertionSuccess();
}

struct InterruptCase {
    const char* name;
    // When the first one is sent: once the conversion has started, else this long after
    // the start. Not at 0: the process counts as started while the system is still
    // replacing its image, and a signal then ends any program by its default action.
    bool during_run;
    int after_start_ms;
    int interrupts;
    int apart_ms;  // between two interrupts
};

class CliInterruptTest : public ::testing::TestWithParam<InterruptCase> {};

// A terminal's Ctrl+C, and `timeout`, which signals the program and then its process
// group, so the program gets the signal twice in a row.
TEST_P(CliInterruptTest, EndsInTheProgramsOwnStop) {
    const InterruptCase& c = GetParam();
    // Long enough that a run is still going when the interrupts come.
    static const QString source =
        fixtures::clip(QStringLiteral("interrupt_source.mp4"), 30.0, 640, 360, 25, 2, {"-c:v", "mpeg4"});
    ASSERT_FALSE(source.isEmpty());
    const QString folder = fresh_folder(QStringLiteral("interrupt_") + QLatin1String(c.name));

    QProcess process;
    process.start(cli_program(), {"convert", "--output-dir", folder, source});
    ASSERT_TRUE(process.waitForStarted());
    if (c.during_run) {
        while (!process.readAllStandardOutput().contains("Creating video")) {
            ASSERT_TRUE(process.waitForReadyRead(60000)) << "the conversion did not start";
        }
    } else {
        // Well inside the time the program's libraries take to load.
        QThread::msleep(static_cast<unsigned long>(c.after_start_ms));
    }
    for (int i = 0; i < c.interrupts; ++i) {
        if (i > 0) QThread::msleep(static_cast<unsigned long>(c.apart_ms));
        ASSERT_TRUE(interrupt(process));
    }
    ASSERT_TRUE(process.waitForFinished(120000));
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    ASSERT_EQ(process.exitStatus(), QProcess::NormalExit) << "ended by the signal";
    EXPECT_EQ(process.exitCode(), 3) << err.toStdString();
    EXPECT_TRUE(err.contains(clipvane_string(strings::kCancelledByUser))) << err.toStdString();
    // A stopped run's file is finished, not cut off.
    const QString output = folder + QStringLiteral("/interrupt_source.mp4");
    if (QFile::exists(output)) {
        EXPECT_FALSE(fixtures::stream(fixtures::probe(output), QStringLiteral("video")).isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Interrupts, CliInterruptTest,
                         ::testing::Values(InterruptCase{"AtOnce", false, 5, 1, 0},
                                           InterruptCase{"TwiceAtOnce", false, 5, 2, 0},
                                           InterruptCase{"TwiceAtTheStart", false, 15, 2, 20},
                                           InterruptCase{"TwiceDuringTheRun", true, 0, 2, 20}),
                         [](const ::testing::TestParamInfo<InterruptCase>& info) {
                             return std::string(info.param.name);
                         });

// When the stop cannot come (here the program waits for a pipe that stands where its
// settings file should be), the third interrupt ends the program by the signal.
TEST(CliInterrupt, TheThirdEndsAProgramThatCannotStop) {
#if defined(__SANITIZE_THREAD__)
    // ThreadSanitizer runs a handler only when the thread leaves the call it waits in,
    // and the open of a pipe is not left: the program's own handling is not what runs.
    GTEST_SKIP() << "signal handlers are deferred under ThreadSanitizer";
#endif
    const QString config = fresh_folder(QStringLiteral("interrupt_pipe"));
    ASSERT_TRUE(QDir().mkpath(config + QStringLiteral("/Tandrel")));
    const QString pipe = config + QStringLiteral("/Tandrel/Clipvane Pro.conf");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    process.setProcessEnvironment(environment);
    process.start(cli_program(), {"probe", fixtures::clip(QStringLiteral("src.mp4"), 1.0, 320, 240, 25)});
    ASSERT_TRUE(process.waitForStarted());
    // Opening a pipe for reading waits until something opens it for writing; the
    // kernel names that wait in the process's wait channel.
    const QString channel = QStringLiteral("/proc/%1/wchan").arg(process.processId());
    bool waiting = false;
    for (int waited_ms = 0; !waiting && waited_ms < 60000; waited_ms += 10) {
        QFile wchan(channel);
        waiting = wchan.open(QIODevice::ReadOnly) && wchan.readAll() == "wait_for_partner";
        if (!waiting) QThread::msleep(10);
    }
    ASSERT_TRUE(waiting) << "the program never waited on the pipe";
    for (int i = 0; i < 2; ++i) {
        QThread::msleep(300);
        ASSERT_TRUE(interrupt(process));
    }
    EXPECT_FALSE(process.waitForFinished(1000)) << "two interrupts wait for the stop";
    ASSERT_TRUE(interrupt(process));
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitStatus(), QProcess::CrashExit);
}

// ---- What the program is handed ------------------------------------------------------

// A pipe (or anything but a file) named like a DVD's information file is not read, and
// nothing waits on it: the title converts without the disc's audio names.
TEST(CliStart, APipeNamedLikeAnInformationFileDoesNotHoldTheProgramUp) {
    const QString disc = fresh_folder(QStringLiteral("pipe_disc/VIDEO_TS"));
    const QString vob =
        fixtures::make(disc + QStringLiteral("/VTS_01_1.VOB"),
                       {"-f", "lavfi", "-i", "testsrc2=size=720x480:rate=30000/1001:duration=1", "-f", "lavfi", "-i",
                        "sine=frequency=440:sample_rate=48000:duration=1", "-target", "ntsc-dvd", "-f", "vob"});
    ASSERT_FALSE(vob.isEmpty());
    for (const char* name : {"/VIDEO_TS.IFO", "/VTS_01_0.IFO"})
        ASSERT_EQ(mkfifo(QFile::encodeName(disc + QLatin1String(name)).constData(), 0600), 0);

    CliRun run = run_program(cli_program(), {"probe", vob}, 60000);
    EXPECT_EQ(run.exit_code, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("  Audio 1: "))) << run.out.toStdString();
    run =
        run_program(cli_program(), {"convert", "--output-dir", fresh_folder(QStringLiteral("pipe_out")), vob}, 120000);
    EXPECT_EQ(run.exit_code, 0) << run.err.toStdString();
}

// A pipe named as a source, or as the IFO file itself, is refused at once with the
// reason: opening it would wait for a writer that never comes.
TEST(CliStart, APipeNamedAsASourceIsRefusedAtOnce) {
    const QString disc = fresh_folder(QStringLiteral("pipe_source/VIDEO_TS"));
    for (const char* name : {"/clip.mp4", "/VIDEO_TS.IFO"}) {
        SCOPED_TRACE(name);
        const QString pipe = disc + QLatin1String(name);
        ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        for (const char* command : {"probe", "convert"}) {
            const CliRun run = run_program(cli_program(), {command, pipe}, 30000);
            EXPECT_NE(run.exit_code, 0) << command;
            EXPECT_TRUE(run.err.contains(QStringLiteral("it is a pipe or a socket, not a file")))
                << run.err.toStdString();
        }
    }
}

// Runs the program through the shell, which gives it the bytes of `script`'s printf.
CliRun run_in_shell(const QString& folder, const QString& script) {
    return run_program(QStringLiteral("/bin/sh"), {"-c", "cd \"$1\" && " + script, "sh", folder, cli_program()});
}

// Linux file names are bytes: a name with a byte that is not UTF-8 converts, and the
// output's name shows that byte as U+FFFD.
TEST(CliStart, AFileNameThatIsNotUtf8Converts) {
    const QString clip = fixtures::clip(QStringLiteral("latin1_source.mp4"), 1.0, 320, 240, 25);
    ASSERT_FALSE(clip.isEmpty());
    const QString folder = fresh_folder(QStringLiteral("latin1"));
    ASSERT_TRUE(QDir().mkdir(folder + QStringLiteral("/out")));
    const QByteArray source = QFile::encodeName(folder) + "/e\xff.mp4";
    ASSERT_TRUE(QFile::copy(clip, folder + QStringLiteral("/plain.mp4")));
    ASSERT_EQ(::rename(QFile::encodeName(folder + QStringLiteral("/plain.mp4")).constData(), source.constData()), 0);

    CliRun run = run_in_shell(folder, QStringLiteral("exec \"$2\" probe \"$(printf 'e\\377.mp4')\""));
    EXPECT_EQ(run.exit_code, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QString::fromUtf8("/e\xef\xbf\xbd.mp4"))) << run.out.toStdString();

    run = run_in_shell(folder, QStringLiteral("exec \"$2\" convert --output-dir out \"$(printf 'e\\377.mp4')\""));
    ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
    const QString output = folder + QString::fromUtf8("/out/e\xef\xbf\xbd.mp4");
    const QJsonObject probed = fixtures::probe(output);
    EXPECT_EQ(fixtures::stream(probed, QStringLiteral("video"))["width"].toInt(), 320);
    EXPECT_FALSE(fixtures::stream(probed, QStringLiteral("audio")).isEmpty());

    // An output folder of such a name is refused at once, saying why.
    ASSERT_EQ(mkdir((QFile::encodeName(folder) + "/o\xfe").constData(), 0700), 0);
    run = run_in_shell(folder, QStringLiteral("exec \"$2\" convert --output-dir \"$(printf 'o\\376')\" out/*.mp4"));
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_TRUE(run.err.contains(clipvane_string(strings::kOutputFolderNotText))) << run.err.toStdString();
}

TEST(CliStart, AMissingFileIsCalledMissing) {
    const QString missing = fixtures::work_dir() + QStringLiteral("/no_such_clip.mp4");
    for (const QStringList& arguments :
         {QStringList{"probe", missing}, QStringList{"convert", "--output-dir", fixtures::work_dir(), missing}}) {
        SCOPED_TRACE(arguments.first().toStdString());
        const CliRun run = run_cli(arguments);
        EXPECT_EQ(run.exit_code, 1);
        EXPECT_TRUE(run.err.contains(clipvane_string(strings::kFileDoesNotExist) + QLatin1Char('\n') + missing))
            << run.err.toStdString();
        EXPECT_FALSE(run.err.contains(clipvane_string(strings::kCannotOpenSource))) << run.err.toStdString();
    }
}

// A value the settings file holds is checked as a typed one is: an unknown format is
// named and the default used, so the output still gets its extension.
TEST(CliStart, UnusableSavedOptionsAreNamedAndTheirDefaultsUsed) {
    const QString clip = fixtures::clip(QStringLiteral("src.mp4"), 1.0, 320, 240, 25);
    ASSERT_FALSE(clip.isEmpty());
    const QString folder = fresh_folder(QStringLiteral("saved_garbage"));
    QSettings settings(QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) + "/Tandrel/Clipvane Pro.conf",
                       QSettings::IniFormat);
    settings.setValue(QStringLiteral("Settings/Format"), QStringLiteral("Garbage"));
    settings.setValue(QStringLiteral("Settings/Video Bitrate"), QStringLiteral("99999999"));
    settings.sync();
    const CliRun run = run_cli({"convert", "--output-dir", folder, clip});
    settings.remove(QStringLiteral("Settings"));
    settings.sync();

    ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
    for (const char* key : {"Format", "Video Bitrate"}) {
        EXPECT_EQ(run.err.count(QStringLiteral("\"%1\"").arg(QLatin1String(key))), 1) << run.err.toStdString();
    }
    const QJsonObject probed = fixtures::probe(folder + QStringLiteral("/src.mp4"));
    EXPECT_EQ(fixtures::stream(probed, QStringLiteral("video"))["codec_name"].toString(), QStringLiteral("mpeg4"));
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/src")));
}

}  // namespace
