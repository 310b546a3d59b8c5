// Running the command-line program (or a copy of it) the way a user would.
#pragma once

#include <QString>
#include <QStringList>

namespace fixtures {

struct CliRun {
    int exit_code = -1; // -1: it crashed or did not finish
    QString out;
    QString err;
};

QString cli_program();
// Runs `program` to its end (at most timeout_ms) and collects both output channels.
CliRun run_program(const QString& program, const QStringList& arguments, int timeout_ms = 300000);
inline CliRun run_cli(const QStringList& arguments) { return run_program(cli_program(), arguments); }

} // namespace fixtures
