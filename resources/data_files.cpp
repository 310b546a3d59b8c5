#include "data_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace data_files {

namespace {

// The command-line program proper is installed in PREFIX/libexec/clipvane (its launcher
// is in PREFIX/bin), so its step to the data folder differs from the desktop program's.
bool RunsFromLibexec() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath())
        .endsWith(QStringLiteral("/" CLIPVANE_LIBEXEC_SUBDIR));
}

}  // namespace

QString InstalledDataFolder() {
    // The relative step from the installed binaries to the data folder comes from the
    // install directories the build was configured with.
    return QDir::cleanPath(
        QCoreApplication::applicationDirPath() + QLatin1Char('/') +
        (RunsFromLibexec() ? QStringLiteral(CLIPVANE_DATA_FROM_LIBEXEC) : QStringLiteral(CLIPVANE_DATA_FROM_BIN)));
}

QString Find(const QString& name) {
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(name);
    if (QFileInfo::exists(beside)) return beside;
    const QString installed = QDir(InstalledDataFolder()).filePath(name);
    if (QFileInfo::exists(installed)) return installed;
    return beside;
}

}  // namespace data_files
