// The command line of clipvane-cli: what it accepts and what it means.
//
//   clipvane-cli --help
//   clipvane-cli convert [options] FILE...
//
// Parsing is pure (no file system, no engine), so it can be checked on its own; the
// output locations are checked separately, just before any work starts.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "output_settings.h"

// Exit codes: 0 everything converted, 1 some source or job failed (the others still
// ran), 2 the command line or its folders are unusable, 3 stopped by the user.
enum CliExit : int {
    kExitConverted = 0,
    kExitSomeFailed = 1,
    kExitUsage = 2,
    kExitStopped = 3,
};

struct CliOptions {
    enum class Command { Help, Convert };
    enum class OnExists { Rename, Overwrite };

    Command command = Command::Help;
    OutputSettings settings;       // validated and normalised; output_folder absolute
    QStringList sources;           // absolute paths, in the order given
    QString join_output;           // absolute path of the joined output; empty: one output per source
    std::optional<int64_t> start_us;
    std::optional<int64_t> end_us;
    OnExists on_exists = OnExists::Rename;
    int threads = 1;
};

struct CliParse {
    bool ok = false;
    CliOptions options;
    QString error; // what is wrong, for the user (when !ok)
};

// arguments: the whole command line, program name first. working_dir makes relative
// paths absolute; default_threads is the --threads default.
CliParse parse_cli_arguments(const QStringList& arguments, const QString& working_dir, int default_threads);

// Why the output folder (or the joined output's folder) cannot take the outputs, or
// an empty text when it can.
QString output_location_problem(const CliOptions& options);

QString cli_usage();
