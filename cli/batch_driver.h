// The convert command: inspects every source, forms the jobs (one per source, or
// one joined job) exactly as the GUI's batch run does, and runs them in turn.
#pragma once

#include "cli_options.h"

// Returns the process exit code (CliExit).
int run_convert(const CliOptions& options);
