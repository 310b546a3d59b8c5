#include "data_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace data_files {

QString InstalledDataFolder() {
    // The relative step from the installed binaries to the data folder comes from the
    // install directories the build was configured with.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                           QStringLiteral(CLIPVANE_DATA_FROM_BIN));
}

QString Find(const QString& name) {
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(name);
    if (QFileInfo::exists(beside)) return beside;
    const QString installed = QDir(InstalledDataFolder()).filePath(name);
    if (QFileInfo::exists(installed)) return installed;
    return beside;
}

}  // namespace data_files
