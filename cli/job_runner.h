// Runs one configured engine job to its end, the way the progress dialog does: the
// engine works on a worker thread and hands over each progress line synchronously;
// this thread meanwhile passes a user's stop request on to the engine.
#pragma once

#include <cstdint>

#include "progress_display.h"

// engine_run on a worker thread (the CPU share is set by then). Returns the run's
// result: 0 converted, 1 failed, 3 stopped by the user.
int run_engine_job(uint64_t job_total, bool audio_only, ProgressDisplay& display,
                   const BatchPlace& place = BatchPlace{});
