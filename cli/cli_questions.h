// The command line's answers to the job's questions: they come from the options
// given, and messages are printed. With --on-exists ask the existing-file question is
// asked on the standard input, as the desktop asks it: y or n, ya or na for the same
// answer for the other files of the batch, and n when nothing is answered in time.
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
    ExistingOutputAnswer ask_existing_output_in_batch(const QString& existing_path,
                                                      const QString& proposed_path) override;

    // Seconds the question waits for an answer before it answers n itself.
    static constexpr int kAnswerSeconds = 15;

private:
    const CliOptions& options_;
};

// An answer typed to the existing-file question: "y"/"yes", "n"/"no" or nothing (n),
// "ya"/"na" for the same answer for the other files. Case and spaces do not matter;
// anything else is no answer.
std::optional<JobQuestions::ExistingOutputAnswer> read_existing_output_answer(const QString& typed);

// Prints a line of text on the standard error, in the locale's encoding.
void print_error(const QString& text);
// Prints a line of text on the standard output.
void print_output(const QString& text);
