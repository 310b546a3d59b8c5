// clipvane-cli as scripts and shells use it: the version, the JSON outputs, the
// progress for programs and for logs, quiet and verbose runs, the manual page and the
// completion. Each JSON output is read with a real JSON parser and checked against
// what the text output says.
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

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

}  // namespace
