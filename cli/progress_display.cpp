#include "progress_display.h"

#include <QFileInfo>
#include <QJsonObject>
#include <sys/ioctl.h>
#include <unistd.h>

#include "json_output.h"
#include "time_text.h"

namespace {

QString or_unknown(const QString& text) {
    return text.isEmpty() ? QStringLiteral("--:--:--") : text;
}

// A log's line for a job: "progress 42% elapsed ... bitrate 768 Kbps", and the file when
// several jobs run at once.
QString plain_line(const ProgressView& view, int percent, const QString& remaining, const QString& speed,
                   const QString& file) {
    QString line = QStringLiteral("progress %1% elapsed %2 remaining %3 frame %4 speed %5 size %6 bitrate %7")
                       .arg(percent)
                       .arg(view.elapsed_text(), or_unknown(remaining), view.frame_text(), speed, view.size_text(),
                            view.bitrate_text());
    if (!file.isEmpty()) line += QStringLiteral(" file ") + file;
    return line + QLatin1Char('\n');
}

QJsonValue seconds_of(const QString& clock) {
    const std::optional<int64_t> us = clock.isEmpty() ? std::nullopt : parse_user_time(clock);
    return us ? QJsonValue(static_cast<double>(*us / 1000000)) : QJsonValue(QJsonValue::Null);
}

// A progress step for programs: the job's file and place and the step's figures; the
// batch's figures are the caller's.
QJsonObject progress_object(const ProgressView& view, const ProgressLine& line, const QString& file,
                            const BatchPlace& place) {
    const auto number = [](const QString& text) { return json_number(leading_number(text)); };
    return QJsonObject{
        {QStringLiteral("event"), QStringLiteral("progress")},
        {QStringLiteral("file"), file},
        {QStringLiteral("index"), place.job_number},
        {QStringLiteral("total"), place.job_count},
        {QStringLiteral("percent"), view.percent()},
        {QStringLiteral("frame"), view.audio_only() ? QJsonValue() : number(line.frames)},
        {QStringLiteral("fps"), view.audio_only() ? QJsonValue() : number(line.speed)},
        {QStringLiteral("position_s"), number(line.position)},
        {QStringLiteral("elapsed_s"), number(line.elapsed)},
        {QStringLiteral("remaining_s"), seconds_of(view.remaining_text())},
        {QStringLiteral("size_mb"), number(line.size)},
        {QStringLiteral("bitrate_kbps"), number(line.bitrate)},
    };
}

const char* result_name(SourceState state) {
    switch (state) {
        case SourceState::Converted:
            return "converted";
        case SourceState::Failed:
            return "failed";
        case SourceState::Skipped:
            return "skipped";
        case SourceState::Stopped:
            return "stopped";
        default:
            return nullptr;
    }
}

}  // namespace

ProgressDisplay::ProgressDisplay(std::FILE* out, Form form) : out_(out), form_(form) {}

ProgressDisplay::Form ProgressDisplay::form_for(const CliOptions& options, std::FILE* out) {
    if (options.progress == CliOptions::ProgressForm::Json) return Form::Json;
    if (options.verbosity == CliOptions::Verbosity::Quiet) return Form::None;
    return isatty(fileno(out)) != 0 ? Form::Line : Form::Plain;
}

void ProgressDisplay::begin(const QString& output_path, const BatchPlace& place) {
    const std::lock_guard<std::mutex> lock(mutex_);
    output_path_ = output_path;
    place_ = place;
    last_plain_.clear();
    converted_plain_.clear();
}

void ProgressDisplay::show(const ProgressView& view, const ProgressLine& line) {
    const std::lock_guard<std::mutex> lock(mutex_);
    const QString speed = view.audio_only() ? QStringLiteral("n/a") : view.speed_text();
    switch (form_) {
        case Form::None:
            return;
        case Form::Json: {
            QJsonObject step = progress_object(view, line, output_path_, place_);
            step.insert(QStringLiteral("batch_percent"), view.batch_percent());
            print_json_line(step);
            return;
        }
        case Form::Line: {
            const QString text = QStringLiteral("\r%1% | elapsed %2 | remaining %3 | %4 | %5 | %6\x1b[K")
                                     .arg(view.percent(), 3)
                                     .arg(view.elapsed_text(), or_unknown(view.remaining_text()), speed,
                                          view.size_text(), view.bitrate_text());
            line_open_ = true;
            std::fputs(text.toLocal8Bit().constData(), out_);
            std::fflush(out_);
            return;
        }
        case Form::Plain:
            last_plain_ = plain_line(view, view.percent(), view.remaining_text(), speed, QString());
            converted_plain_ = plain_line(view, 100, QStringLiteral("00:00:00"), speed, QString());
            return;
    }
}

void ProgressDisplay::finish(bool converted) {
    const std::lock_guard<std::mutex> lock(mutex_);
    end_line();
    const QString& plain = converted ? converted_plain_ : last_plain_;
    if (!plain.isEmpty()) {
        std::fputs(plain.toLocal8Bit().constData(), out_);
        std::fflush(out_);
    }
    last_plain_.clear();
    converted_plain_.clear();
}

void ProgressDisplay::source_ended(const QString& source, SourceState state, const QString& message) {
    const std::lock_guard<std::mutex> lock(mutex_);
    const char* result = result_name(state);
    if (form_ != Form::Json || result == nullptr) return;
    // A source that never got as far as its job has no output and no place in the batch.
    Placed job{output_path_, place_};
    if (side_by_side_) job = placed_.value(source);
    const bool placed = !job.output_path.isEmpty();
    print_json_line(QJsonObject{
        {QStringLiteral("event"), QStringLiteral("end")},
        {QStringLiteral("file"), json_text(job.output_path)},
        {QStringLiteral("source"), source},
        {QStringLiteral("index"), placed ? QJsonValue(job.place.job_number) : QJsonValue()},
        {QStringLiteral("total"), placed ? QJsonValue(job.place.job_count) : QJsonValue()},
        {QStringLiteral("result"), QLatin1String(result)},
        // Why it was not converted.
        {QStringLiteral("message"), state == SourceState::Converted ? QJsonValue() : json_text(message.trimmed())},
    });
}

void ProgressDisplay::end_line() {
    if (!line_open_) return;
    std::fputs("\n", out_);
    std::fflush(out_);
    line_open_ = false;
}

int ProgressDisplay::terminal_columns(std::FILE* out) {
    winsize size{};
    if (ioctl(fileno(out), TIOCGWINSZ, &size) == 0 && size.ws_col >= 20) return size.ws_col;
    return 80;
}

void ProgressDisplay::begin_side_by_side(int lanes, int job_count) {
    (void)lanes;
    const std::lock_guard<std::mutex> lock(mutex_);
    side_by_side_ = true;
    lanes_.clear();
    placed_.clear();
    total_ = BatchTotal(0.0, job_count);
    batch_clock_.start();
}

void ProgressDisplay::begin_lane(int lane, const QString& output_path, const BatchPlace& place,
                                 const QStringList& sources) {
    const std::lock_guard<std::mutex> lock(mutex_);
    lanes_[lane] = Lane{output_path, place, sources, 0, QString(), QString(), QString()};
    for (const QString& source : sources) placed_.insert(source, Placed{output_path, place});
    total_.started(lane, place);
}

void ProgressDisplay::show_lane(int lane, const ProgressView& view, const ProgressLine& line) {
    const std::lock_guard<std::mutex> lock(mutex_);
    const auto found = lanes_.find(lane);
    if (found == lanes_.end()) return;
    Lane& job = found->second;
    job.percent = view.percent();
    job.speed = view.audio_only() ? QString() : view.speed_text();
    total_.progressed(lane, view.percent());
    total_.update(static_cast<double>(batch_clock_.elapsed()) / 1000.0);
    const QString speed = view.audio_only() ? QStringLiteral("n/a") : view.speed_text();
    switch (form_) {
        case Form::None:
            return;
        case Form::Json: {
            QJsonObject step = progress_object(view, line, job.output_path, job.place);
            step.insert(QStringLiteral("source"), job.sources.value(0));
            step.insert(QStringLiteral("job"), lane + 1);
            step.insert(QStringLiteral("batch_percent"), total_.percent());
            step.insert(QStringLiteral("batch_remaining_s"), seconds_of(total_.remaining_text()));
            print_json_line(step);
            return;
        }
        case Form::Line:
            draw_lanes();
            return;
        case Form::Plain:
            job.last_plain = plain_line(view, view.percent(), view.remaining_text(), speed, job.output_path);
            job.converted_plain = plain_line(view, 100, QStringLiteral("00:00:00"), speed, job.output_path);
            return;
    }
}

void ProgressDisplay::draw_lanes() {
    // "all 42% left 00:01:02 | clip1.mp4 35% 120 fps | clip2.mp4 50% 118 fps", cut to fit.
    QString text = QStringLiteral("all %1% left %2").arg(total_.percent(), 3).arg(or_unknown(total_.remaining_text()));
    for (const auto& [lane, job] : lanes_) {
        text += QStringLiteral(" | %1 %2%").arg(QFileInfo(job.output_path).fileName()).arg(job.percent);
        if (!job.speed.isEmpty()) text += QLatin1Char(' ') + job.speed;
    }
    const int width = terminal_columns(out_) - 1;
    if (text.size() > width) text = text.left(std::max(width - 3, 0)) + QStringLiteral("...");
    line_open_ = true;
    std::fputs((QStringLiteral("\r") + text + QStringLiteral("\x1b[K")).toLocal8Bit().constData(), out_);
    std::fflush(out_);
}

void ProgressDisplay::finish_lane(int lane, bool converted) {
    const std::lock_guard<std::mutex> lock(mutex_);
    const auto found = lanes_.find(lane);
    if (found == lanes_.end()) return;
    const QString plain = converted ? found->second.converted_plain : found->second.last_plain;
    lanes_.erase(found);
    total_.ended(lane);
    if (form_ == Form::Line) {
        if (lanes_.empty())
            end_line();
        else
            draw_lanes();
    }
    if (!plain.isEmpty()) {
        std::fputs(plain.toLocal8Bit().constData(), out_);
        std::fflush(out_);
    }
}

void ProgressDisplay::end_side_by_side() {
    const std::lock_guard<std::mutex> lock(mutex_);
    end_line();
    lanes_.clear();
}

void ProgressDisplay::clear_line() {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (!line_open_) return;
    std::fputs("\r\x1b[K", out_);
    std::fflush(out_);
    line_open_ = false;
}
