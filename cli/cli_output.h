// How much the command line says besides its results, and where: a note for people
// goes to the standard output, or to the standard error when the standard output
// carries a JSON stream; --quiet keeps notes and remarks back, errors are always said.
#pragma once

#include <QString>

#include "cli_options.h"

// Set once, from the command line, before anything is said.
void set_cli_verbosity(CliOptions::Verbosity verbosity, bool json_on_stdout);
CliOptions::Verbosity cli_verbosity();

// What the program is doing ("Creating video: ..."), for people.
void print_note(const QString& text);
// A remark on the standard error that is no error ("Overwriting ...").
void print_remark(const QString& text);
