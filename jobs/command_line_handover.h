// The installed `clipvane` is the desktop program; `clipvane convert ...`, `clipvane
// --version` and the other commands of the command line are handed to `clipvane-cli`
// beside it, so the one name the manual page and the shell completion speak of does
// what they say. Files named on their own still open in the window.
#pragma once

namespace command_line_handover {

// Whether these arguments are for the command line rather than the window: a command
// word ("convert", "probe", "profiles", "check", "version", "help") or --help, -h or
// --version as the first argument.
bool IsForCommandLine(int argc, const char* const* argv);

// Replaces this process with clipvane-cli from the folder of the running program, with
// the same arguments. Returns only when that fails (the reason is in errno).
void RunCommandLine(char** argv);

}  // namespace command_line_handover
