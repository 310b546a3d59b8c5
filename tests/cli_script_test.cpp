// clipvane-cli as scripts and shells use it: the version, the JSON outputs, the
// progress for programs and for logs, quiet and verbose runs, the manual page and the
// completion. Each JSON output is read with a real JSON parser and checked against
// what the text output says.
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <cmath>

#include "app_version.h"
#include "cli_options.h"
#include "cli_run.h"
#include "media_fixtures.h"

namespace {

using fixtures::CliRun;
using fixtures::run_cli;

// The versions ffprobe, built on the same system libraries, says they run with.
QStringList ffprobe_library_lines() {
    QProcess ffprobe;
    ffprobe.start(QStringLiteral("ffprobe"), {QStringLiteral("-version")});
    if (!ffprobe.waitForFinished(30000)) return {};
    static const QRegularExpression line(QStringLiteral(R"(^(lib\w+)\s+[\d. ]+/\s*(\d+)\.\s*(\d+)\.\s*(\d+)$)"),
                                         QRegularExpression::MultilineOption);
    QStringList lines;
    auto matches = line.globalMatch(QString::fromUtf8(ffprobe.readAllStandardOutput()));
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        lines << QStringLiteral("%1 %2.%3.%4")
                     .arg(match.captured(1), match.captured(2), match.captured(3), match.captured(4));
    }
    return lines;
}

TEST(CliScript, VersionNamesTheProgramAndTheLibrariesItRunsWith) {
    const QStringList ffprobe_lines = ffprobe_library_lines();
    ASSERT_FALSE(ffprobe_lines.isEmpty());
    for (const char* argument : {"--version", "version"}) {
        SCOPED_TRACE(argument);
        const CliRun run = run_cli({QString::fromLatin1(argument)});
        ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
        const QStringList lines = run.out.trimmed().split(QLatin1Char('\n'));
        ASSERT_GE(lines.size(), 8) << run.out.toStdString();
        EXPECT_EQ(lines[0], QStringLiteral("clipvane-cli (Clipvane Pro) ") + QString::fromUtf8(app_version::version()));
        // The same lines as the About box.
        EXPECT_EQ(lines.mid(1), app_version::library_versions());
        EXPECT_TRUE(lines[1].startsWith(QStringLiteral("FFmpeg "))) << lines[1].toStdString();
        for (const QString& library : lines.mid(2, 6))
            EXPECT_TRUE(ffprobe_lines.contains(library)) << library.toStdString();
        EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(^GStreamer 1\.\d+\.\d+$)")).match(lines.last()).hasMatch())
            << lines.last().toStdString();
    }
}

// The installed `clipvane` is the desktop program; the commands of the command line
// given to it are run by clipvane-cli, so `clipvane convert ...` works as the manual page
// says, with or without a display.
TEST(CliScript, TheDesktopProgramHandsCommandsToTheCommandLine) {
    const QString desktop = QStringLiteral(CLIPVANE_BIN_DIR "/clipvane");
    const QList<QStringList> cases{{QStringLiteral("version")},
                                   {QStringLiteral("--version")},
                                   {QStringLiteral("profiles"), QStringLiteral("--json")},
                                   {QStringLiteral("convert"), QStringLiteral("--devcie")}};
    for (const QStringList& arguments : cases) {
        SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
        const CliRun by_desktop = fixtures::run_program(desktop, arguments);
        const CliRun by_cli = run_cli(arguments);
        EXPECT_EQ(by_desktop.exit_code, by_cli.exit_code) << by_desktop.err.toStdString();
        EXPECT_EQ(by_desktop.out, by_cli.out);
        EXPECT_EQ(by_desktop.err, by_cli.err);
    }
}

// --opt=value, "--", -h, and a slip answered with the nearest known name.
TEST(CliScript, ArgumentsAsPeopleTypeThem) {
    struct Case {
        QStringList arguments;
        const char* error_contains;  // nullptr: accepted
    };
    const Case cases[] = {
        {{"convert", "--device=iPod", "--size=640x360", "a.mp4"}, nullptr},
        {{"convert", "--", "--odd.mp4"}, nullptr},
        {{"convert", "-h"}, nullptr},
        {{"-h"}, nullptr},
        {{"convert", "--progress=json", "-q", "a.mp4"}, nullptr},
        {{"convert", "--devcie", "iPod", "a.mp4"}, "unknown option '--devcie' for convert (did you mean --device?)"},
        {{"convert", "--outputdir=x", "a.mp4"}, "(did you mean --output-dir?)"},
        {{"convert", "--vol", "120", "a.mp4"}, "(did you mean --volume?)"},
        {{"profiles", "--jsno"}, "(did you mean --json?)"},
        {{"probe", "--whatever", "a.mp4"}, "unknown option '--whatever' for probe"},
        {{"convrt", "a.mp4"}, "unknown command 'convrt' (did you mean convert?)"},
        {{"convert", "--quiet", "--verbose", "a.mp4"}, "--quiet and --verbose"},
        {{"convert", "--progress", "xml", "a.mp4"}, "--progress must be human or json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const CliParse result = parse_cli_arguments(QStringList{QStringLiteral("clipvane-cli")} + c.arguments,
                                                    QStringLiteral("/work/here"), 2);
        if (c.error_contains == nullptr) {
            EXPECT_TRUE(result.ok) << result.error.toStdString();
        } else {
            EXPECT_FALSE(result.ok);
            EXPECT_TRUE(result.error.contains(QLatin1String(c.error_contains))) << result.error.toStdString();
            // A word far from every name gets no guess.
            if (c.arguments.contains(QStringLiteral("--whatever"))) {
                EXPECT_FALSE(result.error.contains(QStringLiteral("did you mean")));
            }
        }
    }
    const CliParse equals = parse_cli_arguments({"clipvane-cli", "convert", "--device=iPod", "--", "--odd.mp4"},
                                                QStringLiteral("/work/here"), 2);
    ASSERT_TRUE(equals.ok);
    EXPECT_EQ(equals.options.device, QStringLiteral("iPod"));
    EXPECT_EQ(equals.options.sources, QStringList{QStringLiteral("/work/here/--odd.mp4")});
}

QJsonObject json_of(const QString& text) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString() << "\n" << text.toStdString();
    EXPECT_TRUE(document.isObject());
    return document.object();
}

QString two_decimals(double value) {
    return QString::number(value, 'f', 2);
}

// hh:mm:ss.mmm of a time in seconds, cut (not rounded) to the millisecond as the row cuts it.
QString clock_ms(double seconds) {
    const long long us = std::llround(seconds * 1e6);
    return QString::asprintf("%02lld:%02lld:%02lld.%03lld", us / 3600000000LL, us / 60000000LL % 60, us / 1000000 % 60,
                             us % 1000000 / 1000);
}

// The text's blocks, one a file: its path line and the indented lines under it.
QList<QStringList> blocks_of(const QString& text) {
    QList<QStringList> blocks;
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (!line.startsWith(QLatin1Char(' ')) || blocks.isEmpty()) blocks.append(QStringList());
        blocks.last() << line;
    }
    return blocks;
}

TEST(CliScript, ProbeJsonSaysWhatTheTextSays) {
    const QString clip = fixtures::clip(QStringLiteral("json_probe.mp4"), 2.0, 320, 240, 25, 2,
                                        {"-c:v", "mpeg4", "-metadata:s:a", "language=eng", "-metadata", "title=Trip",
                                         "-metadata", "copyright=Ana 2024"});
    const QString music =
        fixtures::make(QStringLiteral("json_probe.m4a"),
                       {"-f", "lavfi", "-i", "sine=frequency=440:duration=3", "-ac", "1", "-c:a", "aac"});
    ASSERT_FALSE(clip.isEmpty() || music.isEmpty());
    const QString missing = fixtures::work_dir() + QStringLiteral("/json_probe_missing.mp4");

    const CliRun text = run_cli({"probe", "--video-bitrate", "900", clip, music, missing});
    const CliRun json = run_cli({"probe", "--json", "--video-bitrate", "900", clip, music, missing});
    EXPECT_EQ(text.exit_code, 1);
    EXPECT_EQ(json.exit_code, text.exit_code);
    EXPECT_EQ(json.err, text.err);  // the refusal, on the standard error in both
    const QJsonArray files = json_of(json.out)[QStringLiteral("files")].toArray();
    const QList<QStringList> blocks = blocks_of(text.out);
    ASSERT_EQ(files.size(), 2) << json.out.toStdString();
    ASSERT_EQ(blocks.size(), 2) << text.out.toStdString();

    for (qsizetype i = 0; i < files.size(); ++i) {
        const QJsonObject file = files[i].toObject();
        const QStringList& lines = blocks[i];
        SCOPED_TRACE(lines[0].toStdString());
        EXPECT_EQ(file[QStringLiteral("path")].toString(), lines[0]);
        for (const char* key : {"size_bytes", "duration_s", "bitrate_kbps", "target_size_kb", "output_bitrate_kbps"})
            EXPECT_TRUE(file[QLatin1String(key)].isDouble()) << key;

        QString info = QStringLiteral("  %1 MB, %2, %3 Kbps Target Size: %4 MB")
                           .arg(two_decimals(file[QStringLiteral("size_bytes")].toDouble() / 1048576.0),
                                clock_ms(file[QStringLiteral("duration_s")].toDouble()))
                           .arg(file[QStringLiteral("bitrate_kbps")].toInt())
                           .arg(two_decimals(file[QStringLiteral("target_size_kb")].toDouble() / 1024.0));
        const QJsonObject tags = file[QStringLiteral("tags")].toObject();
        for (const auto& [key, label] : {std::pair{"title", ", Title:"}, std::pair{"author", ", Author:"},
                                         std::pair{"copyright", ", Copyright:"}, std::pair{"app", ", App:"}}) {
            if (!tags[QLatin1String(key)].isNull()) info += QLatin1String(label) + tags[QLatin1String(key)].toString();
        }
        EXPECT_EQ(lines.value(1), info);

        const QJsonValue video = file[QStringLiteral("video")];
        const QString video_line = video.isNull() ? QStringLiteral("None")
                                                  : QStringLiteral("%1X%2, %3 fps, %4")
                                                        .arg(video[QStringLiteral("width")].toInt())
                                                        .arg(video[QStringLiteral("height")].toInt())
                                                        .arg(video[QStringLiteral("frame_rate")].toDouble())
                                                        .arg(video[QStringLiteral("codec")].toString());
        EXPECT_EQ(lines.value(2), QStringLiteral("  Video: ") + video_line);

        const QJsonArray audio = file[QStringLiteral("audio")].toArray();
        ASSERT_EQ(audio.size(), 1);
        const QJsonObject track = audio[0].toObject();
        const QString audio_line = lines.value(3);
        EXPECT_EQ(audio_line, QStringLiteral("  Audio 1: ") + track[QStringLiteral("text")].toString());
        EXPECT_TRUE(audio_line.contains(track[QStringLiteral("channels")].toInt() == 1 ? QStringLiteral("Mono, ")
                                                                                       : QStringLiteral("Stereo, ")));
        EXPECT_TRUE(audio_line.contains(QStringLiteral("%1 Hz").arg(track[QStringLiteral("sample_rate_hz")].toInt())));
        EXPECT_TRUE(audio_line.endsWith(track[QStringLiteral("codec")].toString()));
        if (!track[QStringLiteral("language")].isNull()) {
            EXPECT_TRUE(audio_line.contains(track[QStringLiteral("language")].toString() + QStringLiteral(", ")));
        }
    }
    const QJsonObject first = files[0].toObject();
    EXPECT_EQ(first[QStringLiteral("tags")][QStringLiteral("title")].toString(), QStringLiteral("Trip"));
    EXPECT_EQ(first[QStringLiteral("audio")][0][QStringLiteral("language_code")].toString(), QStringLiteral("eng"));
    EXPECT_EQ(first[QStringLiteral("video")][QStringLiteral("codec_name")].toString(), QStringLiteral("mpeg4"));
    EXPECT_EQ(first[QStringLiteral("output_bitrate_kbps")].toInt(), 900 + 160);
    EXPECT_TRUE(files[1].toObject()[QStringLiteral("video")].isNull());
}

// Text of a choice as the text output writes it: numbers without a needless ".0".
QString choice_text(const QJsonValue& value) {
    return value.isDouble() ? QString::number(value.toDouble()) : value.toString();
}

TEST(CliScript, ProfilesJsonSaysWhatTheTextSays) {
    const CliRun text = run_cli({"profiles"});
    const CliRun json = run_cli({"profiles", "--json"});
    ASSERT_EQ(text.exit_code, 0) << text.err.toStdString();
    ASSERT_EQ(json.exit_code, 0) << json.err.toStdString();
    const QJsonArray devices = json_of(json.out)[QStringLiteral("devices")].toArray();
    ASSERT_FALSE(devices.isEmpty());

    // The text again, written from the document alone.
    const char* keys[] = {"format",      "video_codec", "size",          "video_bitrate", "frame_rate",
                          "audio_codec", "channels",    "audio_bitrate", "sample_rate"};
    QStringList lines;
    for (const QJsonValue& device : devices) {
        lines << device[QStringLiteral("device")].toString();
        for (const QJsonValue& profile : device[QStringLiteral("profiles")].toArray()) {
            lines << QStringLiteral("  ") + profile[QStringLiteral("profile")].toString();
            for (const char* key : keys) {
                const QJsonObject option = profile[QStringLiteral("options")][QLatin1String(key)].toObject();
                QStringList choices;
                for (const QJsonValue& choice : option[QStringLiteral("choices")].toArray()) {
                    choices << choice_text(choice);
                    if (QByteArray(key).endsWith("bitrate") || QByteArray(key) == "sample_rate") {
                        EXPECT_TRUE(choice.isDouble()) << key;
                    }
                }
                QString line =
                    QStringLiteral("    %1").arg(
                        QStringLiteral("--") + QString::fromLatin1(key).replace(QLatin1Char('_'), QLatin1Char('-')),
                        -16) +
                    choices.join(QStringLiteral(", "));
                if (!option[QStringLiteral("preselected")].isNull())
                    line += QStringLiteral("  [%1]").arg(choice_text(option[QStringLiteral("preselected")]));
                lines << line;
            }
        }
    }
    EXPECT_EQ(lines.join(QLatin1Char('\n')) + QLatin1Char('\n'), text.out);
}

// Sources that take the engine long enough (at a tenth of the processor) to report
// progress several times.
QStringList slow_sources(const QString& stem) {
    QStringList sources;
    for (const char* part : {"a", "b"})
        sources << fixtures::clip(QStringLiteral("%1_%2.mp4").arg(stem, QLatin1String(part)), 10.0, 320, 240, 25);
    return sources;
}

TEST(CliScript, ProgressJsonFollowsEveryStepAndEverySourcesEnd) {
    const QStringList sources = slow_sources(QStringLiteral("json_progress"));
    ASSERT_FALSE(sources.contains(QString()));
    const QString missing = fixtures::work_dir() + QStringLiteral("/json_progress_missing.mp4");
    const QString folder = fixtures::fresh_folder(QStringLiteral("json_progress_out"));

    // One job at a time, so that the batch's share grows file by file.
    const CliRun run = run_cli(
        QStringList{"convert", "--jobs", "1", "--progress", "json", "--cpu", "10", "--output-dir", folder} + sources +
        QStringList{missing});
    EXPECT_EQ(run.exit_code, 1) << run.err.toStdString();
    // People's notes go to the standard error, out of the programs' way.
    EXPECT_TRUE(run.err.contains(QStringLiteral("Creating video: ") + folder)) << run.err.toStdString();
    EXPECT_FALSE(run.out.contains(QLatin1Char('\r')));

    QMap<QString, QJsonObject> ends;  // by source
    QSet<int> indexes_with_progress;
    for (const QString& line : run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QJsonObject event = json_of(line);
        const QString kind = event[QStringLiteral("event")].toString();
        if (kind == QLatin1String("end")) {
            ends.insert(event[QStringLiteral("source")].toString(), event);
            continue;
        }
        ASSERT_EQ(kind, QStringLiteral("progress")) << line.toStdString();
        const int index = event[QStringLiteral("index")].toInt();
        EXPECT_EQ(event[QStringLiteral("total")].toInt(), 2);
        EXPECT_EQ(event[QStringLiteral("file")].toString(),
                  folder + QLatin1Char('/') + QFileInfo(sources.value(index - 1)).fileName());
        const double percent = event[QStringLiteral("percent")].toDouble(-1);
        EXPECT_TRUE(percent >= 0 && percent <= 100) << line.toStdString();
        for (const char* key : {"frame", "fps", "elapsed_s", "size_mb", "bitrate_kbps", "position_s"})
            EXPECT_TRUE(event[QLatin1String(key)].isDouble()) << key << " in " << line.toStdString();
        EXPECT_TRUE(event[QStringLiteral("remaining_s")].isDouble() || event[QStringLiteral("remaining_s")].isNull());
        // The batch's share: the second of two equal sources starts half-way.
        const int batch_percent = event[QStringLiteral("batch_percent")].toInt(-1);
        EXPECT_TRUE(index == 1 ? batch_percent <= 50 : batch_percent >= 50) << line.toStdString();
        indexes_with_progress.insert(index);
    }
    EXPECT_EQ(indexes_with_progress, (QSet<int>{1, 2}));

    ASSERT_EQ(ends.size(), 3) << run.out.toStdString();
    for (qsizetype i = 0; i < sources.size(); ++i) {
        const QJsonObject end = ends.value(sources[i]);
        EXPECT_EQ(end[QStringLiteral("result")].toString(), QStringLiteral("converted"));
        EXPECT_EQ(end[QStringLiteral("index")].toInt(), i + 1);
        EXPECT_TRUE(end[QStringLiteral("message")].isNull());
        EXPECT_TRUE(QFileInfo(end[QStringLiteral("file")].toString()).isFile())
            << end[QStringLiteral("file")].toString().toStdString();
    }
    const QJsonObject failed = ends.value(missing);
    EXPECT_EQ(failed[QStringLiteral("result")].toString(), QStringLiteral("failed"));
    EXPECT_TRUE(failed[QStringLiteral("file")].isNull());
    EXPECT_TRUE(failed[QStringLiteral("message")].toString().contains(missing));
}

// Into a file or a pipe the progress is one plain line per file; on a terminal it is the
// line that rewrites itself. --quiet says nothing but errors; --verbose adds the engine's
// log with each encoder's options and the picture filters.
TEST(CliScript, ProgressAndChatterSuitWhereTheyGo) {
    const QStringList sources = slow_sources(QStringLiteral("forms"));
    ASSERT_FALSE(sources.contains(QString()));
    struct Case {
        const char* name;
        QStringList options;
        bool terminal;
        int plain_lines;   // "progress ..." lines; -1: the self-rewriting line
        QStringList said;  // in the output (both channels)
        QStringList not_said;
    };
    const Case cases[] = {
        {"pipe", {}, false, 2, {"Creating video:"}, {"\r", "encoder options:"}},
        {"terminal", {}, true, -1, {"Creating video:", "\r"}, {"encoder options:"}},
        {"quiet", {"--quiet"}, false, 0, {}, {"Creating video:", "\r", "progress "}},
        {"verbose",
         {"--verbose", "--size", "320x180"},
         false,
         2,
         {"Creating video:", "encoder options: b=", "picture filters: scale=", "[mpeg4 @"},
         {"\r"}},
    };
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = fixtures::fresh_folder(QStringLiteral("forms_%1").arg(++number));
        const QStringList arguments =
            QStringList{"convert", "--cpu", "10", "--output-dir", folder} + c.options + sources;
        QString output;
        int exit_code = -1;
        if (c.terminal) {
            // script(1) gives the program a terminal, as a user's shell does.
            QStringList quoted;
            for (const QString& argument : QStringList{fixtures::cli_program()} + arguments)
                quoted << QStringLiteral("'%1'").arg(argument);
            exit_code =
                fixtures::run(QStringLiteral("script"), {"-qec", quoted.join(QLatin1Char(' ')), "/dev/null"}, &output);
        } else {
            const CliRun run = run_cli(arguments);
            exit_code = run.exit_code;
            output = run.out + run.err;
        }
        EXPECT_EQ(exit_code, 0) << output.toStdString();
        for (const QString& text : c.said)
            EXPECT_TRUE(output.contains(text)) << text.toStdString() << "\n" << output.toStdString();
        for (const QString& text : c.not_said) EXPECT_FALSE(output.contains(text)) << text.toStdString();
        if (c.plain_lines >= 0) {
            EXPECT_EQ(output.count(
                          QRegularExpression(QStringLiteral("^progress \\d+% "), QRegularExpression::MultilineOption)),
                      c.plain_lines)
                << output.toStdString();
        }
        for (const QString& source : sources)
            EXPECT_TRUE(QFileInfo::exists(folder + QLatin1Char('/') + QFileInfo(source).fileName()));
    }
}

// Calls the installed bash completion as bash would: $1 the completion file, then the
// words of the line as bash splits them (the last one being completed); prints what it
// offers, one a line.
const char kCompleteLine[] = R"(
source "$1"
shift
COMP_WORDS=("$@")
COMP_CWORD=$(($# - 1))
COMP_LINE="$*"
COMP_POINT=${#COMP_LINE}
_clipvane
printf '%s\n' "${COMPREPLY[@]}"
)";

// What `cmake --install` puts where man and the shells look, and that they can use it.
TEST(CliScript, InstalledManualPageAndCompletionWork) {
    const QString build = QDir::cleanPath(QStringLiteral(CLIPVANE_BIN_DIR "/.."));
    const QString prefix = fixtures::fresh_folder(QStringLiteral("installed"));
    QString log;
    ASSERT_EQ(fixtures::run(QStringLiteral("cmake"), {"--install", build, "--prefix", prefix}, &log), 0)
        << log.toStdString();
    for (const char* file :
         {"share/man/man1/clipvane.1.gz", "share/man/man1/clipvane-cli.1.gz",
          "share/bash-completion/completions/clipvane", "share/bash-completion/completions/clipvane-cli",
          "share/zsh/site-functions/_clipvane", "share/fish/vendor_completions.d/clipvane.fish",
          "share/fish/vendor_completions.d/clipvane-cli.fish"})
        EXPECT_TRUE(QFileInfo::exists(prefix + QLatin1Char('/') + QLatin1String(file))) << file;

    // The page says what --help says: every option, the exit status, the files, the environment.
    QString page;
    ASSERT_EQ(
        fixtures::run(QStringLiteral("man"), {"-l", prefix + QStringLiteral("/share/man/man1/clipvane.1.gz")}, &page),
        0)
        << page.toStdString();
    const QString help = run_cli({"--help"}).out;
    static const QRegularExpression option(QStringLiteral("--[a-z][a-z-]+"));
    auto options = option.globalMatch(help);
    while (options.hasNext()) {
        const QString name = options.next().captured();
        EXPECT_TRUE(page.contains(name)) << name.toStdString();
    }
    // As a user finds it.
    QProcess man;
    QProcessEnvironment man_environment = QProcessEnvironment::systemEnvironment();
    man_environment.insert(QStringLiteral("MANPATH"), prefix + QStringLiteral("/share/man"));
    man.setProcessEnvironment(man_environment);
    for (const char* name : {"clipvane", "clipvane-cli"}) {
        man.start(QStringLiteral("man"), {QString::fromLatin1(name)});
        ASSERT_TRUE(man.waitForFinished(60000));
        EXPECT_EQ(QString::fromUtf8(man.readAllStandardOutput()), page) << name;
    }
    for (const char* section : {"NAME", "SYNOPSIS", "DESCRIPTION", "EXIT STATUS", "FILES", "ENVIRONMENT"})
        EXPECT_TRUE(page.contains(QRegularExpression(QStringLiteral("^%1$").arg(QLatin1String(section)),
                                                     QRegularExpression::MultilineOption)))
            << section << "\n"
            << page.toStdString();

    // The names the installed program lists, and what bash's completion offers of them.
    QProcess program;
    program.start(prefix + QStringLiteral("/bin/clipvane-cli"), {"profiles", "--json"});
    ASSERT_TRUE(program.waitForFinished(60000));
    const QJsonArray devices =
        json_of(QString::fromUtf8(program.readAllStandardOutput()))[QStringLiteral("devices")].toArray();
    QStringList starting_with_i;
    QString spaced_device;  // a name with blanks and slashes, and its profiles
    QStringList spaced_profiles;
    for (const QJsonValue& device : devices) {
        const QString name = device[QStringLiteral("device")].toString();
        if (name.startsWith(QLatin1Char('i'))) starting_with_i << name;
        if (name.contains(QLatin1Char(' ')) && name.contains(QLatin1Char('/')) && spaced_device.isEmpty()) {
            spaced_device = name;
            for (const QJsonValue& profile : device[QStringLiteral("profiles")].toArray())
                spaced_profiles << profile[QStringLiteral("profile")].toString();
        }
    }
    ASSERT_FALSE(starting_with_i.isEmpty());
    ASSERT_FALSE(spaced_device.isEmpty());

    struct Case {
        QStringList words;
        QStringList offered;
    };
    const Case cases[] = {
        {{"clipvane", "convert", "--device", "i"}, starting_with_i},
        {{"clipvane-cli", "probe", "--device", "=", "i"}, starting_with_i},
        {{"clipvane-cli", "convert", "--device",
          QString(spaced_device).replace(QLatin1Char(' '), QStringLiteral("\\ ")), "--profile", ""},
         spaced_profiles},
        {{"clipvane", "conv"}, {"convert"}},
        {{"clipvane-cli", "profiles", "--js"}, {"--json"}},
    };
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PATH"), prefix + QStringLiteral("/bin:") + environment.value("PATH"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words.join(QLatin1Char(' ')).toStdString());
        QProcess bash;
        bash.setProcessEnvironment(environment);
        bash.start(QStringLiteral("bash"),
                   QStringList{"--norc", "-c", QString::fromLatin1(kCompleteLine), "complete",
                               prefix + QStringLiteral("/share/bash-completion/completions/clipvane")} +
                       c.words);
        ASSERT_TRUE(bash.waitForFinished(60000));
        EXPECT_EQ(bash.readAllStandardError(), QByteArray());
        // Each quoted as the line needs it: no bare blank, and the name itself once the
        // shell has taken the backslashes away.
        QStringList unquoted;
        for (const QString& reply :
             QString::fromUtf8(bash.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            EXPECT_FALSE(reply.contains(QRegularExpression(QStringLiteral(R"([^\\] )")))) << reply.toStdString();
            unquoted << QString(reply).remove(QRegularExpression(QStringLiteral(R"(\\(?=.))")));
        }
        EXPECT_EQ(unquoted, c.offered);
    }
}

}  // namespace
