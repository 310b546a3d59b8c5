#include "progress_view.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include "decimal_text.h"
#include "shown_numbers.h"
#include "time_text.h"

namespace {

// The engine's size field ("1.2 MB", always with a point) in the user's form.
QString shown_size(const QString& field) {
    const QString number = field.section(QLatin1Char(' '), 0, 0);
    if (number.isEmpty() || !number.at(0).isDigit()) return field;
    return shown_decimal(read_decimal(number), 1) + field.mid(number.size());
}

// A time left that is worth showing: 60 hours at most.
QString remaining_clock(double seconds) {
    if (!(seconds >= 0.0) || seconds > static_cast<double>(ProgressView::kMaxRemainingSeconds)) return QString();
    return clock_text(static_cast<long long>(seconds));
}

}  // namespace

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

ProgressView::ProgressView(uint64_t job_total, bool audio_only, const BatchPlace& place)
    : job_total_(job_total), audio_only_(audio_only), place_(place) {
    update_batch(0.0, 0.0);
}

QString ProgressView::file_text() const {
    return QCoreApplication::translate("ProgressView", "File %1 of %2").arg(place_.job_number).arg(place_.job_count);
}

void ProgressView::update(const ProgressLine& line) {
    size_text_ = shown_size(line.size);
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
        // The engine gives no speed for its first second (nor below half a picture a
        // second), but the pictures made so far and the time they took tell it.
        else if (frames > 0 && elapsed > 0)
            remaining = std::trunc((total - static_cast<double>(frames)) * static_cast<double>(elapsed) /
                                   static_cast<double>(frames));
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
    if (const QString text = remaining_clock(remaining); !text.isEmpty()) remaining_text_ = text;
    percent_ = static_cast<int>(std::clamp(std::trunc(done_percent), 0.0, 100.0));
    update_batch(std::clamp(done_percent / 100.0, 0.0, 1.0), static_cast<double>(std::max(elapsed, 0L)));
}

void ProgressView::update_batch(double job_fraction, double elapsed_s) {
    // Without lengths (unknown durations) every job counts the same.
    const double done = place_.batch_seconds > 0.0
                            ? (place_.seconds_before + job_fraction * place_.job_seconds) / place_.batch_seconds
                            : (place_.job_number - 1 + job_fraction) / std::max(place_.job_count, 1);
    const double fraction = std::clamp(done, 0.0, 1.0);
    batch_percent_ = static_cast<int>(std::trunc(fraction * 100.0));
    // The batch goes on at the pace it has kept so far.
    const double elapsed_total = place_.elapsed_before_s + elapsed_s;
    if (fraction > 0.0 && elapsed_total > 0.0) {
        if (const QString text = remaining_clock(std::trunc(elapsed_total * (1.0 - fraction) / fraction));
            !text.isEmpty())
            batch_remaining_text_ = text;
    }
}

void BatchTotal::started(int lane, const BatchPlace& place) {
    running_[lane] = Running{place.job_seconds, 0.0};
    if (place.batch_seconds > 0.0) batch_seconds_ = place.batch_seconds;
    if (place.job_count > 0) job_count_ = place.job_count;
}

void BatchTotal::progressed(int lane, int percent) {
    const auto found = running_.find(lane);
    if (found != running_.end()) found->second.fraction = std::clamp(percent / 100.0, 0.0, 1.0);
}

void BatchTotal::ended(int lane) {
    const auto found = running_.find(lane);
    if (found == running_.end()) return;
    seconds_done_ += found->second.seconds;
    ++ended_;
    running_.erase(found);
}

void BatchTotal::update(double elapsed_s) {
    double seconds = seconds_done_;
    double jobs = ended_;
    for (const auto& [lane, job] : running_) {
        seconds += job.fraction * job.seconds;
        jobs += job.fraction;
    }
    const double done = batch_seconds_ > 0.0 ? seconds / batch_seconds_ : jobs / std::max(job_count_, 1);
    const double fraction = std::clamp(done, 0.0, 1.0);
    percent_ = static_cast<int>(std::trunc(fraction * 100.0));
    if (fraction > 0.0 && elapsed_s > 0.0) {
        if (const QString text = remaining_clock(std::trunc(elapsed_s * (1.0 - fraction) / fraction)); !text.isEmpty())
            remaining_text_ = text;
    }
}
