// The points where forming a conversion job needs the user.
//
// The GUI answers with dialogs (save dialog, message box, the file-exists question
// with its countdown); the command line answers from its options. The job code
// never shows anything itself.
#pragma once

#include <QString>
#include <optional>

#include "batch_summary.h"

class JobQuestions {
public:
    enum class Icon { Information, Warning };
    enum class ExistingOutput { Overwrite, UseProposed };
    struct ExistingOutputAnswer {
        ExistingOutput choice = ExistingOutput::UseProposed;
        bool same_for_rest = false;  // "Do the same for the other files": the batch asks no more
    };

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

    // The same question inside a batch, where the answer may hold for every later
    // existing output of the batch too. By default it holds for this file only.
    virtual ExistingOutputAnswer ask_existing_output_in_batch(const QString& existing_path,
                                                              const QString& proposed_path) {
        return {ask_existing_output(existing_path, proposed_path), false};
    }

    // How the batch went, once at its end. By default one message: the summary's text,
    // as information when everything was converted, else as a warning.
    virtual void show_summary(const BatchSummary& summary) {
        show_message(summary.Text(), summary.all_converted() ? Icon::Information : Icon::Warning);
    }
};
