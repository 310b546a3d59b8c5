#include "cli_output.h"

#include "cli_questions.h"

namespace {

CliOptions::Verbosity verbosity = CliOptions::Verbosity::Normal;
bool notes_to_stderr = false;

}  // namespace

void set_cli_verbosity(CliOptions::Verbosity chosen, bool json_on_stdout) {
    verbosity = chosen;
    notes_to_stderr = json_on_stdout;
}

CliOptions::Verbosity cli_verbosity() {
    return verbosity;
}

void print_note(const QString& text) {
    if (verbosity == CliOptions::Verbosity::Quiet) return;
    if (notes_to_stderr)
        print_error(text);
    else
        print_output(text);
}

void print_remark(const QString& text) {
    if (verbosity != CliOptions::Verbosity::Quiet) print_error(text);
}
