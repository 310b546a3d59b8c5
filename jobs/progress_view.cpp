#include "progress_view.h"

#include <algorithm>
#include <cmath>

#include "decimal_text.h"
#include "time_text.h"

ProgressLine ProgressLine::parse(const QString& line) {
    ProgressLine parsed;
    QString* fields[] = {&parsed.frames, &parsed.speed, &parsed.bitrate,
                         &parsed.size, &parsed.position, &parsed.elapsed};
    qsizetype from = 0;
    for (int i = 0; i < 6; ++i) {
        if (from > line.size())
            break;
        const qsizetype colon = i < 5 ? line.indexOf(QLatin1Char(':'), from) : -1;
        if (colon < 0) {
            *fields[i] = line.mid(from);
            break;
        }
        *fields[i] = line.mid(from, colon - from);
        from = colon + 1;
    }
    return parsed;
}

ProgressView::ProgressView(uint64_t job_total, bool audio_only)
    : job_total_(job_total), audio_only_(audio_only) {}

void ProgressView::update(const ProgressLine& line) {
    size_text_ = line.size;
    bitrate_text_ = line.bitrate;
    const long elapsed = read_long(line.elapsed);
    elapsed_text_ = clock_text(elapsed);
    // Work totals and counts stay far below 2^53, so doubles hold them exactly.
    const double total = static_cast<double>(job_total_);

    double remaining = -1.0;
    double done_percent = 0.0;
    if (!audio_only_) {
        frame_text_ = line.frames;
        speed_text_ = line.speed;
        const long frames = read_long(line.frames);
        const long fps = read_long(line.speed);
        if (fps > 0)
            remaining = std::trunc((total - static_cast<double>(frames)) / static_cast<double>(fps));
        if (job_total_ > 0)
            done_percent = static_cast<double>(frames) * 100.0 / total;
    } else {
        frame_text_ = QStringLiteral("n/a");
        speed_text_ = QStringLiteral("n/a");
        const long position = read_long(line.position);
        // Seconds of output per second of work; nothing can be estimated before the
        // first output second.
        const double rate = elapsed > 0 ? static_cast<double>(position) / static_cast<double>(elapsed) : 0.0;
        if (rate > 0.0)
            remaining = std::trunc((total - static_cast<double>(position)) / rate);
        if (job_total_ > 0)
            done_percent = static_cast<double>(position) * 100.0 / total;
    }
    if (remaining >= 0.0 && remaining <= static_cast<double>(kMaxRemainingSeconds))
        remaining_text_ = clock_text(static_cast<long long>(remaining));
    percent_ = static_cast<int>(std::clamp(std::trunc(done_percent), 0.0, 100.0));
}
