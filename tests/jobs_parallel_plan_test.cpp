// How many jobs of a batch run at once, and with how many threads each.
#include <gtest/gtest.h>

#include "parallel_job_plan.h"

TEST(ParallelJobPlan, ChoosesFromTheOutputSizeTheJobsAndTheThreads) {
    struct Case {
        const char* what;
        const char* format;
        const char* size;
        bool joined;
        int jobs_in_batch;
        int threads;
        int requested;
        int jobs;
        int threads_each;
    };
    const Case cases[] = {
        {"small pictures fill one processor each", "Video", "320x240", false, 20, 2, 0, 2, 1},
        {"480x320 too", "Video", "480x320", false, 20, 2, 0, 2, 1},
        {"640x480 fills two", "Video", "640x480", false, 20, 2, 0, 1, 2},
        {"720p fills both", "Video", "1280x720", false, 20, 2, 0, 1, 2},
        {"720p shares sixteen processors", "Video", "1280x720", false, 20, 16, 0, 2, 8},
        {"never more jobs than processors", "Video", "320x240", false, 20, 8, 0, 8, 1},
        {"never more jobs than files", "Video", "320x240", false, 3, 8, 0, 3, 2},
        {"one file runs alone", "Video", "320x240", false, 1, 8, 0, 1, 8},
        {"one processor, one job", "Video", "320x240", false, 20, 1, 0, 1, 1},
        {"music: one job per processor", "Music", "1280x720", false, 20, 4, 0, 4, 1},
        {"a joined output is one job", "Video", "320x240", true, 20, 4, 0, 1, 4},
        {"a size that cannot be read runs alone", "Video", "", false, 20, 4, 0, 1, 4},
        {"asked for: one at a time", "Video", "320x240", false, 20, 2, 1, 1, 2},
        {"asked for: more than the processors", "Video", "1280x720", false, 20, 2, 4, 4, 1},
        {"asked for: no more than the files", "Video", "320x240", false, 2, 8, 6, 2, 4},
        {"asked for: still one joined job", "Video", "320x240", true, 20, 8, 6, 1, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OutputSettings settings;
        settings.format = QString::fromLatin1(c.format);
        settings.video_size = QString::fromLatin1(c.size);
        settings.join_into_one = c.joined;
        const ParallelJobPlan plan = ParallelJobPlan::For(settings, c.jobs_in_batch, c.threads, c.requested);
        EXPECT_EQ(plan.jobs, c.jobs);
        EXPECT_EQ(plan.threads_per_job, c.threads_each);
    }
}
