#include "list_command.h"

#include <QDir>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "cli_options.h"
#include "local_path.h"
#include "media_folder_scan.h"
#include "string_table.h"

namespace {

void print_error_line(const QString& text) {
    std::fputs(("clipvane-cli: " + text).toLocal8Bit().constData(), stderr);
    std::fputc('\n', stderr);
}

bool is_folder(const QString& path) {
    std::error_code error;
    return std::filesystem::is_directory(std::filesystem::path(local_path::ToBytes(path).toStdString()), error);
}

}  // namespace

int run_list_command(const QStringList& arguments) {
    bool recursive = false, null_ended = false, options_ended = false;
    QStringList folders;
    for (const QString& argument : arguments.mid(2)) {
        if (!options_ended && argument == QLatin1String("--")) {
            options_ended = true;
        } else if (!options_ended && argument == QLatin1String("--recursive")) {
            recursive = true;
        } else if (!options_ended && argument == QLatin1String("--null")) {
            null_ended = true;
        } else if (!options_ended && argument.startsWith(QLatin1Char('-'))) {
            print_error_line(
                QStringLiteral("unknown option '%1' for list (it takes --recursive and --null)").arg(argument));
            return kExitUsage;
        } else {
            folders << QDir::cleanPath(QDir(local_path::CurrentFolder()).absoluteFilePath(argument));
        }
    }
    if (folders.isEmpty()) {
        print_error_line(QStringLiteral("no folders to list"));
        return kExitUsage;
    }
    int status = kExitConverted;
    for (const QString& folder : folders) {
        if (!is_folder(folder)) {
            print_error_line(QStringLiteral("not a folder: %1").arg(local_path::Shown(folder)));
            return kExitUsage;
        }
        MediaFolderScan scan(folder);
        scan.set_recursive(recursive);
        const std::vector<MediaFolderEntry> entries = scan.Entries();
        if (entries.empty()) {
            std::fputs((clipvane_string(strings::kFolderHasNoMedia) + QLatin1Char('\n') + local_path::Shown(folder))
                           .toLocal8Bit()
                           .constData(),
                       stderr);
            std::fputc('\n', stderr);
            status = kExitSomeFailed;
        }
        // The names as the system knows them, bytes that are not UTF-8 included.
        for (const MediaFolderEntry& entry : entries) {
            const QByteArray bytes = local_path::ToBytes(entry.path);
            std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout);
            std::fputc(null_ended ? '\0' : '\n', stdout);
        }
    }
    std::fflush(stdout);
    return status;
}
