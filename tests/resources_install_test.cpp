// `cmake --install` puts the programs, their data, the desktop entry and the icon where a
// desktop finds them, and the installed programs find their data without the build tree.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "cli_run.h"
#include "string_table.h"

TEST(Install, PutsProgramsDataDesktopEntryAndIconInPlace) {
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    QProcess cmake;
    cmake.setProcessChannelMode(QProcess::MergedChannels);
    cmake.start(QStringLiteral("cmake"), {QStringLiteral("--install"), QStringLiteral(CLIPVANE_BIN_DIR "/.."),
                                          QStringLiteral("--prefix"), prefix.path()});
    ASSERT_TRUE(cmake.waitForFinished(120000));
    ASSERT_EQ(cmake.exitCode(), 0) << cmake.readAll().toStdString();

    const QDir root(prefix.path());
    for (const char* file :
         {"bin/clipvane", "bin/clipvane-cli", "libexec/clipvane/clipvane-cli-program",
          "share/metainfo/io.github.clipvane.Clipvane.metainfo.xml", "share/clipvane/ipodprof.dat",
          "share/clipvane/tips.txt", "share/clipvane/clipvane-help.html", "share/clipvane/translations/clipvane_de.qm",
          "share/clipvane/translations/tips_ja.txt", "share/applications/io.github.clipvane.Clipvane.desktop",
          "share/icons/hicolor/scalable/apps/clipvane.svg"})
        EXPECT_TRUE(QFileInfo::exists(root.filePath(QString::fromLatin1(file)))) << file;

    QFile entry(root.filePath(QStringLiteral("share/applications/io.github.clipvane.Clipvane.desktop")));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    const QString desktop = QString::fromUtf8(entry.readAll());
    EXPECT_TRUE(desktop.contains(QStringLiteral("\nExec=clipvane %F\n")));
    EXPECT_TRUE(desktop.contains(QStringLiteral("\nIcon=clipvane\n")));
    // The media types of the Add filter's containers.
    for (const char* type : {"video/mp4", "video/x-matroska", "video/x-msvideo", "video/quicktime", "video/mpeg",
                             "video/x-ms-wmv", "video/x-flv", "video/3gpp"})
        EXPECT_TRUE(desktop.contains(QString::fromLatin1(type) + QLatin1Char(';'))) << type;

    // The installed command line reads the installed profile data: no "data missing".
    const fixtures::CliRun run =
        fixtures::run_program(root.filePath(QStringLiteral("bin/clipvane-cli")), {QStringLiteral("profiles")});
    EXPECT_EQ(run.exit_code, 0) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains(clipvane_string(strings::kProfileDataMissing))) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains(clipvane_string(strings::kProfileDataDamaged))) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("iPod"))) << run.out.toStdString();
}
