// The folder picker: the desktop's folder dialog, owned by a window, with a title and
// a folder selected when it opens. Lives on the caller's stack for one choice.
#pragma once

#include <QFileDialog>
#include <QString>

class QWidget;

class CBrowseForFolder {
public:
    CBrowseForFolder(QWidget* owner, const QString& title);

    // Dialog options; the default shows folders only.
    void SetFlags(QFileDialog::Options flags) { flags_ = flags; }
    // The folder selected when the dialog opens.
    void SetInitialFolder(const QString& path) { SelectedFolder = path; }

    // Shows the dialog. True when the user confirmed a folder, which SelectedFolder
    // then holds (with the platform's separators); on cancel SelectedFolder keeps the
    // folder it had.
    bool SelectFolder();

    // Before SelectFolder the folder to select; after a confirmed choice the choice.
    QString SelectedFolder;

private:
    QWidget* owner_;
    QString title_;
    QFileDialog::Options flags_ = QFileDialog::ShowDirsOnly;
};
