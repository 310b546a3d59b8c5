#include "progress_display.h"

#include <QJsonObject>
#include <unistd.h>

#include "json_output.h"
#include "time_text.h"

namespace {

QString or_unknown(const QString& text) {
    return text.isEmpty() ? QStringLiteral("--:--:--") : text;
}

QJsonValue seconds_of(const QString& clock) {
    const std::optional<int64_t> us = clock.isEmpty() ? std::nullopt : parse_user_time(clock);
    return us ? QJsonValue(static_cast<double>(*us / 1000000)) : QJsonValue(QJsonValue::Null);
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
    output_path_ = output_path;
    place_ = place;
    last_plain_.clear();
}

void ProgressDisplay::show(const ProgressView& view, const ProgressLine& line) {
    const QString speed = view.audio_only() ? QStringLiteral("n/a") : view.speed_text();
    switch (form_) {
        case Form::None:
            return;
        case Form::Json: {
            const auto number = [](const QString& text) { return json_number(leading_number(text)); };
            print_json_line(QJsonObject{
                {QStringLiteral("event"), QStringLiteral("progress")},
                {QStringLiteral("file"), output_path_},
                {QStringLiteral("index"), place_.job_number},
                {QStringLiteral("total"), place_.job_count},
                {QStringLiteral("percent"), view.percent()},
                {QStringLiteral("frame"), view.audio_only() ? QJsonValue() : number(line.frames)},
                {QStringLiteral("fps"), view.audio_only() ? QJsonValue() : number(line.speed)},
                {QStringLiteral("position_s"), number(line.position)},
                {QStringLiteral("elapsed_s"), number(line.elapsed)},
                {QStringLiteral("remaining_s"), seconds_of(view.remaining_text())},
                {QStringLiteral("size_mb"), number(line.size)},
                {QStringLiteral("bitrate_kbps"), number(line.bitrate)},
                {QStringLiteral("batch_percent"), view.batch_percent()},
            });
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
            last_plain_ = QStringLiteral("progress %1% elapsed %2 remaining %3 frame %4 speed %5 size %6 bitrate %7\n")
                              .arg(view.percent())
                              .arg(view.elapsed_text(), or_unknown(view.remaining_text()), view.frame_text(), speed,
                                   view.size_text(), view.bitrate_text());
            return;
    }
}

void ProgressDisplay::finish() {
    if (line_open_) {
        std::fputs("\n", out_);
        std::fflush(out_);
        line_open_ = false;
    }
    if (!last_plain_.isEmpty()) {
        std::fputs(last_plain_.toLocal8Bit().constData(), out_);
        std::fflush(out_);
        last_plain_.clear();
    }
}

void ProgressDisplay::source_ended(const QString& source, SourceState state, const QString& message) {
    const char* result = result_name(state);
    if (form_ != Form::Json || result == nullptr) return;
    // A source that never got as far as its job has no output and no place in the batch.
    const bool placed = !output_path_.isEmpty();
    print_json_line(QJsonObject{
        {QStringLiteral("event"), QStringLiteral("end")},
        {QStringLiteral("file"), json_text(output_path_)},
        {QStringLiteral("source"), source},
        {QStringLiteral("index"), placed ? QJsonValue(place_.job_number) : QJsonValue()},
        {QStringLiteral("total"), placed ? QJsonValue(place_.job_count) : QJsonValue()},
        {QStringLiteral("result"), QLatin1String(result)},
        // Why it was not converted.
        {QStringLiteral("message"), state == SourceState::Converted ? QJsonValue() : json_text(message.trimmed())},
    });
}
