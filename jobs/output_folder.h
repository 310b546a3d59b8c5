// The output folder of a batch, made ready before the first job: a missing folder is
// created with its parents, and a folder is tried by creating a file in it, so that a
// folder the outputs cannot be written to is refused once, with the system's own
// reason, instead of failing every job at its output. The desktop program's Start and
// the command line both check through PrepareOutputFolder.
#pragma once

#include <QString>

struct OutputFolderCheck {
    bool usable = false;
    bool created = false;  // it did not exist and was made, with any missing parents
    QString reason;        // why it cannot be used, in the system's words ("Permission denied")
};

// Creates the folder when it is missing, then creates and removes a file in it. An empty
// folder is the current one. Nothing else is changed.
OutputFolderCheck PrepareOutputFolder(const QString& folder);

// What the user is told when the folder cannot be used: the folder and the reason.
QString output_folder_refusal(const QString& folder, const QString& reason);
