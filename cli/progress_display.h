// Shows a running job's progress on the command line, in the form that suits where it
// goes: on a terminal one line that rewrites itself; in a log (a file or a pipe) one
// plain line per file when it ends, so the log holds no carriage returns; for a program
// (--progress json) one JSON object a line on the standard output, for every progress
// step and for every source's end; with --quiet nothing.
//
// With several jobs at once (the lanes) the terminal line shows the batch's percentage
// and time left and each running file's percentage and speed, cut to the terminal's
// width; a log gets each file's plain line when it ends, naming the file; each JSON
// object names its file and source and the lane it runs in ("job"). Lanes report from
// their workers' threads: every call is safe from any thread.
#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <map>
#include <mutex>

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
    // The job has ended: ends the self-rewriting line, or writes the plain one (for a
    // converted job at 100 % with nothing left: the last step before the end is some
    // way short of it).
    void finish(bool converted = false);
    // A source's conversion has ended (converted, failed, skipped or stopped): a JSON
    // object for programs, with why it was not converted; the other forms say nothing
    // here.
    void source_ended(const QString& source, SourceState state, const QString& message);
    // The sources of the coming jobs: their output is not known until the job begins.
    void sources_waiting() {
        const std::lock_guard<std::mutex> lock(mutex_);
        output_path_.clear();
    }

    // Several jobs at once: the batch's lanes (BeginSideBySide) and its jobs.
    void begin_side_by_side(int lanes, int job_count);
    void begin_lane(int lane, const QString& output_path, const BatchPlace& place, const QStringList& sources);
    void show_lane(int lane, const ProgressView& view, const ProgressLine& line);
    void finish_lane(int lane, bool converted = false);
    void end_side_by_side();
    // Clears the terminal line, so that a note or a message can be said on a line of
    // its own; the next progress step draws it again.
    void clear_line();
    // The terminal line's width.
    static int terminal_columns(std::FILE* out);

private:
    struct Lane {
        QString output_path;
        BatchPlace place;
        QStringList sources;
        int percent = 0;
        QString speed;
        QString last_plain;
        QString converted_plain;  // the same for the job once it has converted
    };
    struct Placed {  // where a source's job wrote
        QString output_path;
        BatchPlace place;
    };
    void draw_lanes();  // with mutex_ held
    void end_line();    // with mutex_ held

    std::mutex mutex_;
    std::FILE* out_;
    Form form_;
    QString output_path_;
    BatchPlace place_;
    bool line_open_ = false;
    QString last_plain_;  // the plain line of the last progress step, until the job ends
    QString converted_plain_;  // the same for the job once it has converted
    bool side_by_side_ = false;
    std::map<int, Lane> lanes_;
    QHash<QString, Placed> placed_;  // by source, side by side
    BatchTotal total_;
    QElapsedTimer batch_clock_;
};
