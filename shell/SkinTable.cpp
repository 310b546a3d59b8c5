#include "SkinTable.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "command_ids.h"
#include "string_table.h"

namespace {

constexpr const char* kBuiltInSkinFiles[] = {
    nullptr,
    ":/skins/office2007_blue.qss",
    ":/skins/office2007_aqua.qss",
    ":/skins/le5.qss",
    ":/skins/vista_blue.qss",
    ":/skins/vista_black.qss",
    ":/skins/vista_silver.qss",
    ":/skins/itunes.qss",
};
static_assert(std::size(kBuiltInSkinFiles) == SkinTable::kFirstCustomSkin);

std::optional<QString> read_text(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return QString::fromUtf8(file.readAll());
}

}  // namespace

QString SkinTable::DefaultFolder() {
    const QString relative = QStringLiteral("Tandrel/Skins");
    QString folder =
        QStandardPaths::locate(QStandardPaths::GenericDataLocation, relative, QStandardPaths::LocateDirectory);
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1Char('/') + relative;
    return QDir::cleanPath(folder) + QLatin1Char('/');
}

SkinTable::SkinTable(const QString& folder) : folder_(folder) {
    Rescan();
}

void SkinTable::Rescan() {
    custom_names_.clear();
    custom_paths_.clear();
    const QDir dir(folder_);
    const QFileInfoList files =
        dir.entryInfoList({QStringLiteral("*.qss")}, QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& file : files) {
        if (custom_names_.size() == kMaxCustomSkins) break;
        custom_names_ << file.completeBaseName();
        custom_paths_ << file.filePath();
    }
}

QString SkinTable::Name(int skin_id) const {
    if (skin_id >= 0 && skin_id < kFirstCustomSkin) return clipvane_string(shell_text::kSkinNames + skin_id);
    const int custom = skin_id - kFirstCustomSkin;
    if (custom >= 0 && custom < custom_names_.size()) return custom_names_[custom];
    return QString();
}

std::optional<QString> SkinTable::StyleSheet(int skin_id) const {
    if (skin_id == kNoSkin) return QString();
    if (skin_id > 0 && skin_id < kFirstCustomSkin) return read_text(QString::fromLatin1(kBuiltInSkinFiles[skin_id]));
    const int custom = skin_id - kFirstCustomSkin;
    if (custom >= 0 && custom < custom_paths_.size()) return read_text(custom_paths_[custom]);
    return std::nullopt;
}
