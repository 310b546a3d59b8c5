#include "output_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <filesystem>
#include <system_error>
#include <type_traits>

#include "string_table.h"

namespace {

// The folder as the file system takes it: wide text where paths are wide, the local
// 8-bit encoding Qt itself opens files with everywhere else.
std::filesystem::path file_system_path(const QString& folder) {
    if constexpr (std::is_same_v<std::filesystem::path::value_type, wchar_t>)
        return std::filesystem::path(folder.toStdWString());
    else
        return std::filesystem::path(QFile::encodeName(folder).toStdString());
}

}  // namespace

OutputFolderCheck PrepareOutputFolder(const QString& folder) {
    OutputFolderCheck check;
    const QString path = folder.isEmpty() ? QDir::currentPath() : folder;
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) {
        std::error_code error;
        std::filesystem::create_directories(file_system_path(path), error);
        if (error) {
            check.reason = QString::fromLocal8Bit(error.message().c_str());
            return check;
        }
        check.created = true;
    }
    // Asking for the permission bits says nothing of a read-only mount, an ACL, a full
    // quota or a name that is a file: only creating a file shows whether one can be made.
    QTemporaryFile probe(QDir(path).filePath(QStringLiteral(".clipvane-write-test-XXXXXX")));
    if (!probe.open()) {
        check.reason = probe.errorString();
        return check;
    }
    probe.close();
    check.usable = true;
    return check;
}

QString output_folder_refusal(const QString& folder, const QString& reason) {
    return clipvane_string(strings::kOutputFolderRefused).arg(folder, reason);
}
