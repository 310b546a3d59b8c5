// Shows a running job's progress on the command line: one line that rewrites itself
// on a terminal, or one plain line per progress report when the output is a file or
// a pipe (so logs stay readable).
#pragma once

#include <cstdio>

#include "progress_view.h"

class ProgressDisplay {
public:
    ProgressDisplay(std::FILE* out, bool terminal);
    // Shows on out, in the form that suits where out goes.
    explicit ProgressDisplay(std::FILE* out);

    void show(const ProgressView& view);
    // Ends the self-rewriting line, if one was started.
    void finish();

private:
    std::FILE* out_;
    bool terminal_;
    bool line_open_ = false;
};
