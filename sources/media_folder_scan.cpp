#include "media_folder_scan.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>

#include "local_path.h"

namespace fs = std::filesystem;

namespace {

fs::path fs_path(const QString& path) {
    const QByteArray bytes = local_path::ToBytes(path);
    return fs::path(std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

QString from_fs(const fs::path& path) {
    return local_path::FromBytes(QByteArray::fromStdString(path.native()));
}

// The canonical form of a folder, or empty when it cannot be resolved.
std::string canonical_of(const fs::path& folder) {
    std::error_code error;
    const fs::path canonical = fs::canonical(folder, error);
    return error ? std::string() : canonical.native();
}

bool is_within(const std::string& path, const std::string& folder) {
    if (folder.empty() || path.size() < folder.size() || path.compare(0, folder.size(), folder) != 0) return false;
    return path.size() == folder.size() || folder.back() == '/' || path[folder.size()] == '/';
}

// The user's language orders the names, as in their file manager. The C locale's
// collation is plain code-point order, which knows no numbers: English rules stand in.
QLocale collation_locale() {
    const QLocale system = QLocale::system();
    if (system.language() == QLocale::C) return QLocale(QLocale::English, QLocale::UnitedStates);
    return system;
}

struct Named {
    QString name;
    fs::path path;
};

class Walk {
public:
    Walk(const std::string& tree, const std::string& excluded, bool recursive, std::vector<MediaFolderEntry>& out)
        : tree_(tree), excluded_(excluded), recursive_(recursive), out_(out), collator_(collation_locale()) {
        // As a file manager sorts: numbers by their value, letters regardless of case.
        collator_.setNumericMode(true);
        collator_.setCaseSensitivity(Qt::CaseInsensitive);
        visited_.insert(tree);
    }

    void Folder(const fs::path& folder, const QString& relative) {
        std::vector<Named> files, folders;
        std::error_code error;
        fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, error);
        for (; !error && it != fs::directory_iterator(); it.increment(error)) {
            const fs::path& path = it->path();
            const QString name = from_fs(path.filename());
            // Hidden, as every file manager hides them; the output writer's working
            // files (".clip.mp4.clipvane-Xq3v9a.part") are among them.
            if (name.startsWith(QLatin1Char('.'))) continue;
            // The type of what a link points at; a dangling link is nothing to convert.
            std::error_code type_error;
            const fs::file_status status = it->status(type_error);
            if (type_error) continue;
            if (fs::is_regular_file(status)) {
                if (MediaFolderScan::IsMediaFileName(name)) files.push_back({name, path});
            } else if (fs::is_directory(status) && recursive_) {
                folders.push_back({name, path});
            }
        }
        sort(files);
        for (const Named& file : files) out_.push_back({from_fs(file.path), relative});
        sort(folders);
        for (const Named& sub : folders) {
            const std::string canonical = canonical_of(sub.path);
            if (canonical.empty() || visited_.count(canonical) != 0) continue;
            if (is_within(canonical, excluded_)) continue;
            // A link into the tree reaches a folder the walk lists under its own name.
            std::error_code link_error;
            if (fs::is_symlink(sub.path, link_error) && is_within(canonical, tree_)) continue;
            visited_.insert(canonical);
            Folder(sub.path, relative.isEmpty() ? sub.name : relative + QLatin1Char('/') + sub.name);
        }
    }

private:
    void sort(std::vector<Named>& entries) const {
        std::sort(entries.begin(), entries.end(), [this](const Named& a, const Named& b) {
            const int order = collator_.compare(a.name, b.name);
            // Names the collation holds equal ("Clip" and "clip") keep one order.
            return order != 0 ? order < 0 : a.path.native() < b.path.native();
        });
    }

    const std::string tree_;
    const std::string excluded_;
    const bool recursive_;
    std::vector<MediaFolderEntry>& out_;
    QCollator collator_;
    std::set<std::string> visited_;
};

}  // namespace

MediaFolderScan::MediaFolderScan(const QString& root)
    : root_(QDir::cleanPath(QDir(local_path::CurrentFolder()).absoluteFilePath(root))) {}

const QStringList& MediaFolderScan::MediaExtensions() {
    // The "Add (Auto detect)" dialog's kinds of video (with the second spelling of 3GPP2
    // its own 3GPP entry lists), then the audio files the "Music" format converts.
    static const QStringList extensions = [] {
        QStringList all;
        for (const QString& pattern : QString::fromLatin1(kSupportedVideoPatterns).split(QLatin1Char(';')))
            all << pattern.trimmed().mid(2);  // "*.mkv" -> "mkv"
        all.insert(all.indexOf(QStringLiteral("3gpp2")) + 1, QStringLiteral("3gp2"));
        all << QStringLiteral("mp3") << QStringLiteral("m4a") << QStringLiteral("aac") << QStringLiteral("ac3")
            << QStringLiteral("flac") << QStringLiteral("wav") << QStringLiteral("aif") << QStringLiteral("aiff")
            << QStringLiteral("ogg") << QStringLiteral("oga") << QStringLiteral("opus") << QStringLiteral("wma")
            << QStringLiteral("mka");
        return all;
    }();
    return extensions;
}

bool MediaFolderScan::IsMediaFileName(const QString& name) {
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0 || dot == name.size() - 1) return false;
    return MediaExtensions().contains(name.mid(dot + 1).toLower());
}

std::vector<MediaFolderEntry> MediaFolderScan::Entries() const {
    std::vector<MediaFolderEntry> entries;
    const fs::path root = fs_path(root_);
    std::error_code error;
    if (!fs::is_directory(root, error)) return entries;
    const std::string tree = canonical_of(root);
    if (tree.empty()) return entries;
    std::string excluded;
    if (!excluded_folder_.isEmpty()) {
        excluded = canonical_of(fs_path(excluded_folder_));
        // Outputs written into the very folder converted leave nothing to scan otherwise.
        if (excluded == tree) excluded.clear();
    }
    Walk(tree, excluded, recursive_, entries).Folder(root, QString());
    return entries;
}
