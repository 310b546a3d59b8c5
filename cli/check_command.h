// clipvane-cli check FILE... [--device NAME] [--json]: whether each file plays on the
// named device, or on which devices, and if not which field stops it (device_check.h).
//
// Exit status: 0 every file plays on the named device (without --device: each on at
// least one device), 1 some file does not, 2 some file cannot be read or the command
// line is wrong.
#pragma once

#include <QStringList>

// arguments: the whole command line, program name first, "check" second.
int run_check_command(const QStringList& arguments);
