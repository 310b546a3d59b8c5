// How many jobs of a batch run side by side, and with how many threads each.
//
// One encoder keeps only so many processors busy: a small picture (320x240, 480x320)
// gives its threads too little to share, and music is encoded on one thread. Such a
// batch converts sooner with several jobs at once, each on its own engine instance
// with its share of the threads. A job whose pictures are large enough to use every
// processor (720p and up on two) runs alone, as does a joined output (one job).
#pragma once

#include "output_settings.h"

struct ParallelJobPlan {
    int jobs = 1;             // jobs at once, at least 1
    int threads_per_job = 1;  // engine threads of each, at least 1

    // The plan for a batch of job_count jobs with these options.
    //   threads: the engine threads of the whole batch (DefaultEngineThreads(), or the
    //     user's --threads); the jobs share them.
    //   requested: the user's number of jobs at once (the setting, --jobs); 0 chooses.
    // Chosen, it never exceeds the jobs or the threads; asked for, only the jobs.
    static ParallelJobPlan For(const OutputSettings& settings, int job_count, int threads, int requested = 0);

    // How many processors one job of these options keeps busy (music: 1).
    static int ThreadsOneJobFills(const OutputSettings& settings);

    // Output pixels that give one encoder thread a full processor's work: with the
    // decoding and scaling beside it, 640x480 fills two.
    static constexpr int kPixelsPerThread = 640 * 480 / 2;
    // The saved setting (app_settings::kJobsAtOnce): 0 to choose, else 1..kMaxJobs.
    static int SavedRequest();

    // The most jobs at once the setting and --jobs accept.
    static constexpr int kMaxJobs = 16;
};
