// `cpack` makes a Debian package that holds what a desktop needs, depends on what the
// programs load at run time, and that lintian and the metadata validators accept.
#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "cli_run.h"

namespace {

const QString kBuildDir = QStringLiteral(CLIPVANE_BIN_DIR "/..");

QString PackageInto(const QTemporaryDir& folder) {
    const fixtures::CliRun cpack =
        fixtures::run_program(QStringLiteral("cpack"),
                              {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
                               kBuildDir + QStringLiteral("/CPackConfig.cmake"), QStringLiteral("-B"), folder.path()});
    EXPECT_EQ(cpack.exit_code, 0) << cpack.out.toStdString() << cpack.err.toStdString();
    const QStringList debs = QDir(folder.path()).entryList({QStringLiteral("clipvane_*.deb")});
    return debs.size() == 1 ? QDir(folder.path()).filePath(debs.front()) : QString();
}

}  // namespace

TEST(Package, HoldsTheProgramsTheirDataAndTheDesktopFilesAndLintianAcceptsIt) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString deb = PackageInto(folder);
    ASSERT_FALSE(deb.isEmpty());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("/clipvane_\\d+\\.\\d+\\.\\d+_amd64\\.deb$")).match(deb).hasMatch())
        << deb.toStdString();

    const fixtures::CliRun contents = fixtures::run_program(QStringLiteral("dpkg-deb"), {QStringLiteral("-c"), deb});
    ASSERT_EQ(contents.exit_code, 0) << contents.err.toStdString();
    for (const char* file :
         {"./usr/bin/clipvane", "./usr/bin/clipvane-cli", "./usr/libexec/clipvane/clipvane-cli-program",
          "./usr/share/clipvane/ipodprof.dat", "./usr/share/clipvane/tips.txt",
          "./usr/share/clipvane/clipvane-help.html", "./usr/share/applications/io.github.clipvane.Clipvane.desktop",
          "./usr/share/metainfo/io.github.clipvane.Clipvane.metainfo.xml",
          "./usr/share/icons/hicolor/scalable/apps/clipvane.svg", "./usr/share/doc/clipvane/copyright",
          "./usr/share/doc/clipvane/changelog.gz", "./usr/share/man/man1/clipvane.1.gz",
          "./usr/share/man/man1/clipvane-cli.1.gz", "./usr/share/bash-completion/completions/clipvane"})
        EXPECT_TRUE(contents.out.contains(QString::fromLatin1(file) + QLatin1Char('\n'))) << file;
    // Nothing from the build: no tests, benchmarks or static libraries.
    EXPECT_FALSE(contents.out.contains(QStringLiteral("_test"))) << contents.out.toStdString();
    EXPECT_FALSE(contents.out.contains(QStringLiteral("bench"))) << contents.out.toStdString();
    EXPECT_FALSE(contents.out.contains(QStringLiteral(".a\n"))) << contents.out.toStdString();

    // The linked libraries as dpkg-shlibdeps names them, and the plug-ins no linker sees.
    const fixtures::CliRun depends =
        fixtures::run_program(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), deb, QStringLiteral("Depends")});
    ASSERT_EQ(depends.exit_code, 0) << depends.err.toStdString();
    for (const char* package : {"libavcodec59", "libavformat59", "libavfilter8", "libqt6widgets6", "libgstreamer1.0-0",
                                "libsqlite3-0", "gstreamer1.0-plugins-base", "gstreamer1.0-plugins-good",
                                "gstreamer1.0-libav", "qt6-qpa-plugins", "libqt6svg6", "fonts-dejavu-core"})
        EXPECT_TRUE(depends.out.contains(QString::fromLatin1(package)))
            << package << " in " << depends.out.toStdString();

    // No errors, and no warning but the one the README's packaging section explains: the
    // static launcher, which must hold Ctrl+C before any library loads, is position
    // independent, and lintian takes such a program for a library without dependencies.
    const fixtures::CliRun lintian = fixtures::run_program(QStringLiteral("lintian"), {deb}, 600000);
    EXPECT_EQ(lintian.exit_code, 0) << lintian.out.toStdString() << lintian.err.toStdString();
    const QRegularExpression reported(QStringLiteral("^[EW]: .*$"), QRegularExpression::MultilineOption);
    for (auto it = reported.globalMatch(lintian.out); it.hasNext();) {
        const QString line = it.next().captured();
        EXPECT_EQ(line, QStringLiteral("W: clipvane: shared-library-lacks-prerequisites [usr/bin/clipvane-cli]"));
    }
}

TEST(Package, DesktopEntryAndAppStreamMetadataValidate) {
    const QString resources = QStringLiteral(CLIPVANE_SOURCE_DIR "/resources/");
    const fixtures::CliRun appstream = fixtures::run_program(
        QStringLiteral("appstreamcli"), {QStringLiteral("validate"), QStringLiteral("--no-net"),
                                         resources + QStringLiteral("io.github.clipvane.Clipvane.metainfo.xml")});
    EXPECT_EQ(appstream.exit_code, 0) << appstream.out.toStdString() << appstream.err.toStdString();
    const fixtures::CliRun entry = fixtures::run_program(
        QStringLiteral("desktop-file-validate"), {resources + QStringLiteral("io.github.clipvane.Clipvane.desktop")});
    EXPECT_EQ(entry.exit_code, 0) << entry.out.toStdString() << entry.err.toStdString();
    EXPECT_TRUE(entry.out.isEmpty()) << entry.out.toStdString();
}
