#include "parallel_job_plan.h"

#include <QStringList>
#include <algorithm>

#include "app_settings.h"

namespace {

// The pixels of a "WxH" size; 0 when it is not one.
long long output_pixels(const QString& size) {
    const QStringList parts = size.split(QLatin1Char('x'));
    if (parts.size() != 2) return 0;
    bool wide = false;
    bool high = false;
    const long long width = parts[0].toLongLong(&wide);
    const long long height = parts[1].toLongLong(&high);
    return wide && high && width > 0 && height > 0 ? width * height : 0;
}

}  // namespace

int ParallelJobPlan::ThreadsOneJobFills(const OutputSettings& settings) {
    if (settings.audio_only()) return 1;
    const long long pixels = output_pixels(settings.video_size);
    // A size that cannot be read is taken as large: one job at a time, as ever.
    if (pixels == 0) return 1 << 16;
    return static_cast<int>(std::max(1LL, pixels / kPixelsPerThread));
}

ParallelJobPlan ParallelJobPlan::For(const OutputSettings& settings, int job_count, int threads, int requested) {
    ParallelJobPlan plan;
    threads = std::max(threads, 1);
    plan.threads_per_job = threads;
    if (settings.join_into_one || job_count <= 1) return plan;
    int jobs = 1;
    if (requested > 0)
        jobs = std::min(requested, job_count);
    else
        jobs = std::clamp(threads / ThreadsOneJobFills(settings), 1, std::min(job_count, threads));
    plan.jobs = std::max(jobs, 1);
    plan.threads_per_job = std::max(1, threads / plan.jobs);
    return plan;
}

int ParallelJobPlan::SavedRequest() {
    app_settings::Store store;
    bool number = false;
    const int value =
        store->value(QLatin1String(app_settings::kJobsAtOnce), app_settings::kDefaultJobsAtOnce).toInt(&number);
    // A value that cannot be used chooses, as a missing one does.
    return number && value >= 1 && value <= kMaxJobs ? value : 0;
}
