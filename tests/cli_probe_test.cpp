// clipvane-cli probe: the lines a queued source shows, its refusal, and DVD audio
// tracks named from the DVD's own information files as lsdvd reads them.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <gtest/gtest.h>

#include "engine.h"
#include "cli_run.h"
#include "media_fixtures.h"
#include "string_table.h"

namespace {

using fixtures::CliRun;
using fixtures::cli_program;
using fixtures::run_cli;
using fixtures::run_program;


QSettings program_settings() {
    return QSettings(QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) + "/Tandrel/Clipvane Pro.conf",
                     QSettings::IniFormat);
}

TEST(CliProbe, ShowsTheRowLinesOrTheRefusal) {
    const QString clip = fixtures::clip(QStringLiteral("probe_clip.mp4"), 2.0, 320, 240, 25, 2,
                                        {"-c:v", "mpeg4", "-metadata:s:a", "language=eng", "-metadata", "title=Trip"});
    ASSERT_FALSE(clip.isEmpty());
    const QString missing = fixtures::work_dir() + QStringLiteral("/probe_missing.mp4");

    CliRun run = run_cli({"probe", clip, missing});
    EXPECT_EQ(run.exit_code, 1);
    const QStringList lines = run.out.trimmed().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 4) << run.out.toStdString();
    EXPECT_EQ(lines[0], clip);
    // 2 s at the built-in 1200 + 160 kbit/s: 340 KB.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^  0\\.\\d\\d MB, 00:00:02\\.\\d{3}, \\d+ Kbps Target Size: "
                                                  "0\\.33 MB, Title:Trip$"))
                    .match(lines[1])
                    .hasMatch())
        << lines[1].toStdString();
    EXPECT_EQ(lines[2], QStringLiteral("  Video: 320X240, 25 fps, MPEG4"));
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("  Audio 1: English, Stereo, "))) << lines[3].toStdString();
    EXPECT_TRUE(lines[3].endsWith(QStringLiteral("48000 Hz, AAC"))) << lines[3].toStdString();
    EXPECT_TRUE(run.err.contains(clipvane_string(strings::kFileDoesNotExist) + QLatin1Char('\n') + missing));

    // The options the GUI saved set the bit rates of the estimate: 2 s x 2160 kbit/s.
    {
        QSettings settings = program_settings();
        settings.setValue(QStringLiteral("Settings/Video Bitrate"), QStringLiteral("2000"));
        settings.setValue(QStringLiteral("Settings/Audio Bitrate"), QStringLiteral("160"));
    }
    run = run_cli({"probe", clip});
    {
        QSettings settings = program_settings();
        settings.remove(QStringLiteral("Settings/Video Bitrate"));
        settings.remove(QStringLiteral("Settings/Audio Bitrate"));
    }
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_TRUE(run.out.contains(QStringLiteral("Target Size: 0.53 MB"))) << run.out.toStdString();
}

// The purpose texts of the DVD audio attributes, as lsdvd names the code extensions.
QString purpose_text(const QString& lsdvd_content) {
    if (lsdvd_content == QLatin1String("Impaired")) return QStringLiteral(" for visually impaired");
    if (lsdvd_content == QLatin1String("Comments1")) return QStringLiteral(" director's comments");
    if (lsdvd_content == QLatin1String("Comments2")) return QStringLiteral(" alternate director's comments");
    return QString();
}

TEST(CliProbe, DvdAudioTracksCarryTheLanguagesTheDiscDeclares) {
    struct Case {
        const char* name;
        QStringList audio_args;  // ffmpeg output arguments for the audio tracks
        const char* audio_xml;
        int tracks;
        const char* codec;
    };
    const Case cases[] = {
        {"ac3",
         {"-map", "1:a", "-map", "2:a", "-c:a", "ac3"},
         "<audio lang=\"en\" /><audio lang=\"fr\" content=\"comments1\" />",
         2,
         "AC3"},
        // MPEG audio sits under its full start code in the program stream.
        {"mp2", {"-map", "1:a", "-c:a", "mp2"}, "<audio lang=\"de\" content=\"impaired\" />", 1, "MP2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = fixtures::work_dir() + QStringLiteral("/dvd_") + QLatin1String(c.name);
        const QString title = fixtures::make(
            folder + QStringLiteral("_title.mpg"),
            QStringList{"-f", "lavfi", "-i", "testsrc2=size=720x480:rate=30000/1001:duration=1", "-f", "lavfi", "-i",
                        "sine=frequency=440:sample_rate=48000:duration=1", "-f", "lavfi", "-i",
                        "sine=frequency=880:sample_rate=48000:duration=1", "-map", "0:v", "-target", "ntsc-dvd"} +
                c.audio_args + QStringList{"-ac", "2", "-b:a", "192k"});
        ASSERT_FALSE(title.isEmpty());
        const QString xml = folder + QStringLiteral(".xml");
        {
            QFile file(xml);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(QStringLiteral("<dvdauthor><vmgm /><titleset><titles>%1<pgc><vob file=\"%2\" /></pgc>"
                                      "</titles></titleset></dvdauthor>")
                           .arg(QLatin1String(c.audio_xml), title)
                           .toUtf8());
        }
        QProcess author;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("VIDEO_FORMAT"), QStringLiteral("NTSC"));
        author.setProcessEnvironment(environment);
        author.start(QStringLiteral("dvdauthor"), {"-o", folder, "-x", xml});
        ASSERT_TRUE(author.waitForFinished(60000));
        ASSERT_EQ(author.exitCode(), 0) << author.readAllStandardError().toStdString();

        QString listed;
        fixtures::run(QStringLiteral("lsdvd"), {"-a", folder}, &listed);
        static const QRegularExpression audio_line(
            QStringLiteral("Audio: \\d+, Language: (\\w\\w) - [^,]*,.*Content: (\\w+), Stream id: 0x([0-9a-f]+)"));
        QStringList expected;
        for (auto match = audio_line.globalMatch(listed); match.hasNext();) {
            const QRegularExpressionMatch m = match.next();
            expected << QString::fromWCharArray(engine_language_name2(m.captured(1).toLatin1().constData())) +
                            purpose_text(m.captured(2)) + QStringLiteral(", Stereo, ");
        }
        ASSERT_EQ(expected.size(), c.tracks) << listed.toStdString();

        const QString vob = folder + QStringLiteral("/VIDEO_TS/VTS_01_1.VOB");
        const CliRun run = run_cli({"probe", vob});
        ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
        const QStringList entries = run.out.split(QLatin1Char('\n')).filter(QStringLiteral("  Audio "));
        ASSERT_EQ(entries.size(), c.tracks) << run.out.toStdString();
        for (int k = 0; k < c.tracks; ++k) {
            const QString prefix = QStringLiteral("  Audio %1: ").arg(k + 1) + expected[k];
            EXPECT_TRUE(entries[k].startsWith(prefix)) << entries[k].toStdString() << " / " << prefix.toStdString();
            EXPECT_TRUE(entries[k].endsWith(QStringLiteral("48000 Hz, ") + QLatin1String(c.codec)))
                << entries[k].toStdString();
        }
    }
}

}  // namespace
