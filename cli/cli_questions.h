// The command line's answers to the job's questions: they come from the options
// given, and messages are printed.
#pragma once

#include <QString>

#include "cli_options.h"
#include "job_questions.h"

class CliQuestions final : public JobQuestions {
public:
    explicit CliQuestions(const CliOptions& options);

    // --join's path, with the offered extension added when it has none (as a save
    // dialog does).
    std::optional<QString> ask_joined_output_path(const SaveRequest& request) override;
    void show_message(const QString& text, Icon icon) override;
    ExistingOutput ask_existing_output(const QString& existing_path, const QString& proposed_path) override;

private:
    const CliOptions& options_;
};

// Prints a line of text on the standard error, in the locale's encoding.
void print_error(const QString& text);
// Prints a line of text on the standard output.
void print_output(const QString& text);
