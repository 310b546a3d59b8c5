#include "CBrowseForFolder.h"

#include <QDir>

CBrowseForFolder::CBrowseForFolder(QWidget* owner, const QString& title) : owner_(owner), title_(title) {}

bool CBrowseForFolder::SelectFolder() {
    const QString chosen = QFileDialog::getExistingDirectory(owner_, title_, SelectedFolder, flags_);
    // Qt's dialog hands back local folders only; an empty answer is a cancel.
    if (chosen.isEmpty()) return false;
    SelectedFolder = QDir::toNativeSeparators(chosen);
    return true;
}
