// clipvane-cli in a decimal-comma locale, as a German or French user runs it: the
// options it is given mean what they say (29.97 frames a second is 30000/1001 and 12.5
// is 25/2, not the source's 25; the x264 settings with decimals are kept), and the
// numbers it shows take the user's form.
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QRegularExpression>
#include <QProcess>
#include <clocale>
#include <string>
#include <gtest/gtest.h>

#include "cli_run.h"
#include "media_fixtures.h"

namespace {

bool locale_installed(const char* name) {
    const std::string before = std::setlocale(LC_ALL, nullptr);
    const bool installed = std::setlocale(LC_ALL, name) != nullptr;
    std::setlocale(LC_ALL, before.c_str());
    return installed;
}

struct LocaleRun {
    int exit_code = -1;
    QString out;
    QString err;
};

LocaleRun run_cli_in(const char* locale, const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANGUAGE"}) env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("LANG"), QString::fromLatin1(locale));
    process.setProcessEnvironment(env);
    process.start(fixtures::cli_program(), arguments);
    LocaleRun run;
    if (!process.waitForFinished(300000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exit_code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

}  // namespace

TEST(CliLocale, ADecimalCommaLocaleChangesNoNumberOfTheConversion) {
    if (!locale_installed("de_DE.UTF-8"))
        GTEST_SKIP() << "the de_DE.UTF-8 locale is not installed; scripts/install-deps generates it";
    const QString source = fixtures::clip(QStringLiteral("locale_source.mp4"), 2.0, 320, 240, 25);
    ASSERT_FALSE(source.isEmpty());
    struct Case {
        const char* what;
        QStringList options;
        const char* rate;
    };
    const Case cases[] = {
        {"the iPhone's Normal Quality profile at 29.97",
         {"--device", "iPhone/iPod touch (480x320)", "--profile", "Normal Quality", "--frame-rate", "29.97"},
         "30000/1001"},
        {"--frame-rate 12.5", {"--frame-rate", "12.5", "--video-codec", "H264"}, "25/2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString folder = fixtures::work_dir() + QStringLiteral("/locale_out");
        QDir(folder).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder));
        const LocaleRun run =
            run_cli_in("de_DE.UTF-8", QStringList{"convert", "--output-dir", folder} + c.options + QStringList{source});
        ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
        const QString output = folder + "/locale_source.mp4";
        const QJsonObject video = fixtures::stream(fixtures::probe(output), "video");
        EXPECT_EQ(video["r_frame_rate"].toString(), QLatin1String(c.rate));
        // x264 names its settings in the stream: the builder's i_qfactor of 0.71 is an
        // I/P ratio of 1.41 (its own default is 1.40).
        QFile written(output);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_TRUE(written.readAll().contains("ip_ratio=1.41"));
    }
    // What the command line shows of the source is in the user's form: a size with a
    // comma, and the rate without zeros that would read as thousands.
    const LocaleRun probe = run_cli_in("de_DE.UTF-8", {"probe", source});
    ASSERT_EQ(probe.exit_code, 0) << probe.err.toStdString();
    EXPECT_TRUE(probe.out.contains(QStringLiteral("320X240, 25 fps"))) << probe.out.toStdString();
    EXPECT_TRUE(probe.out.contains(QRegularExpression(QStringLiteral("\\b0,\\d\\d MB")))) << probe.out.toStdString();
}

// The command line's messages come from the same translations as the desktop's, in the
// language of the user's locale (no generated locale is needed to choose the language).
TEST(CliLocale, MessagesSpeakTheUsersLanguage) {
    const QString folder = fixtures::work_dir() + QStringLiteral("/language_out");
    const QString missing = fixtures::work_dir() + QStringLiteral("/nowhere_to_be_found.mp4");
    const struct {
        const char* locale;
        const char* message;
    } cases[] = {
        {"fr_FR.UTF-8", "Le fichier n'existe pas :"},
        {"de_DE.UTF-8", "Die Datei existiert nicht:"},
        {"ja_JP.UTF-8", "ファイルが存在しません:"},
        {"C.UTF-8", "The file does not exist:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        const LocaleRun run = run_cli_in(c.locale, {"convert", "--output-dir", folder, missing});
        EXPECT_NE(run.exit_code, 0);
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.message) + QLatin1Char('\n') + missing))
            << run.err.toStdString();
    }
}
