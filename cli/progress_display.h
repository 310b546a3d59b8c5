// Shows a running job's progress on the command line, in the form that suits where it
// goes: on a terminal one line that rewrites itself; in a log (a file or a pipe) one
// plain line per file when it ends, so the log holds no carriage returns; for a program
// (--progress json) one JSON object a line on the standard output, for every progress
// step and for every source's end; with --quiet nothing.
#pragma once

#include <QString>
#include <cstdio>

#include "batch_summary.h"
#include "cli_options.h"
#include "progress_view.h"

class ProgressDisplay {
public:
    enum class Form { Line, Plain, Json, None };

    // Line and Plain go to out; Json always to the standard output.
    ProgressDisplay(std::FILE* out, Form form);
    // The form the options ask for; without --progress json or --quiet, Line when out
    // is a terminal and Plain otherwise.
    static Form form_for(const CliOptions& options, std::FILE* out);
    Form form() const { return form_; }

    // A job begins to write output_path, job place.job_number of place.job_count.
    void begin(const QString& output_path, const BatchPlace& place);
    void show(const ProgressView& view, const ProgressLine& line);
    // The job has ended: ends the self-rewriting line, or writes the plain one.
    void finish();
    // A source's conversion has ended (converted, failed, skipped or stopped): a JSON
    // object for programs, with why it was not converted; the other forms say nothing
    // here.
    void source_ended(const QString& source, SourceState state, const QString& message);
    // The sources of the coming jobs: their output is not known until the job begins.
    void sources_waiting() { output_path_.clear(); }

private:
    std::FILE* out_;
    Form form_;
    QString output_path_;
    BatchPlace place_;
    bool line_open_ = false;
    QString last_plain_;  // the plain line of the last progress step, until the job ends
};
