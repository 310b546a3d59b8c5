// The skins of the main window: Qt style sheets. Ids 1-7 are the built-in skins (style
// sheets in the program's resources), 0 is "No Skin", and 8 onwards are the custom skins,
// the *.qss files in the skins folder in name order.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class SkinTable {
public:
    static constexpr int kNoSkin = 0;
    static constexpr int kDefaultSkin = 7;  // "iTunes"
    static constexpr int kFirstCustomSkin = 8;
    // Custom skins take ids 8..35 (commands 4509..4536): only that many can be chosen.
    static constexpr int kMaxCustomSkins = 28;

    // Tandrel/Skins in the common application-data folder (the first one of Qt's
    // standard data folders that has it, else the user's own), with a trailing slash.
    static QString DefaultFolder();

    explicit SkinTable(const QString& folder = DefaultFolder());

    // Lists the custom skins in the folder again.
    void Rescan();

    const QString& folder() const { return folder_; }
    // The custom skins' names (file names without ".qss"), in id order.
    const QStringList& CustomNames() const { return custom_names_; }
    // Number of ids in use: the built-in ones and the custom skins found.
    int Count() const { return kFirstCustomSkin + int(custom_names_.size()); }
    // The menu text of a skin; empty for an unknown id.
    QString Name(int skin_id) const;
    // The style sheet of a skin: empty for "No Skin"; none for an unknown id or a file
    // that cannot be read (the window then keeps its look).
    std::optional<QString> StyleSheet(int skin_id) const;

private:
    QString folder_;
    QStringList custom_names_;
    QStringList custom_paths_;
};
