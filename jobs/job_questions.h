// The points where forming a conversion job needs the user.
//
// The GUI answers with dialogs (save dialog, message box, the file-exists question
// with its countdown); the command line answers from its options. The job code
// never shows anything itself.
#pragma once

#include <QString>
#include <optional>

class JobQuestions {
public:
    enum class Icon { Information, Warning };
    enum class ExistingOutput { Overwrite, UseProposed };

    // Where the file dialog for a joined output should start and what it offers.
    struct SaveRequest {
        QString initial_folder;
        QString default_suffix; // "mp4", "mp3" or "m4a", without the dot
        QString filter;         // "MP4 file|*.mp4||", "Music MP3 file|*.mp3||" or "Music M4A file|*.m4a||"
    };

    virtual ~JobQuestions() = default;

    // The save dialog of a joined job: the chosen path, or nothing when the user cancelled.
    virtual std::optional<QString> ask_joined_output_path(const SaveRequest& request) = 0;

    // A message with an OK button.
    virtual void show_message(const QString& text, Icon icon) = 0;

    // An output file exists: overwrite it, or write to the proposed free name instead.
    virtual ExistingOutput ask_existing_output(const QString& existing_path,
                                               const QString& proposed_path) = 0;
};
