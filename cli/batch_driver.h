// The commands of clipvane-cli once the command line is understood.
#pragma once

#include "cli_options.h"

class CProfileStore;

// convert: queues every source as the GUI's Add does (refused ones are reported and
// left out), applies the trims and the audio track, and hands the queue to the batch
// run, which forms and runs the jobs exactly as the GUI's Start does. Returns the
// process exit code (CliExit).
int run_convert(const CliOptions& options);

// probe: for every source the lines its queue row shows (with --json, one JSON
// document of them all), or why it is refused.
int run_probe(const CliOptions& options);

// profiles: the catalogue's device types and profiles in order, with every choice
// (json: as one JSON document). catalogue_read: the profile data could be read in full.
int run_profiles(const CProfileStore& store, bool catalogue_read, bool json = false);
