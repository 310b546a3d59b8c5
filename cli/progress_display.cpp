#include "progress_display.h"

#include <QString>
#include <unistd.h>

namespace {

QString or_unknown(const QString& text) {
    return text.isEmpty() ? QStringLiteral("--:--:--") : text;
}

}  // namespace

ProgressDisplay::ProgressDisplay(std::FILE* out, bool terminal) : out_(out), terminal_(terminal) {}

ProgressDisplay::ProgressDisplay(std::FILE* out) : ProgressDisplay(out, isatty(fileno(out)) != 0) {}

void ProgressDisplay::show(const ProgressView& view) {
    const QString speed = view.audio_only() ? QStringLiteral("n/a") : view.speed_text();
    QString text;
    if (terminal_) {
        text = QStringLiteral("\r%1% | elapsed %2 | remaining %3 | %4 | %5 | %6\x1b[K")
                   .arg(view.percent(), 3)
                   .arg(view.elapsed_text(), or_unknown(view.remaining_text()), speed, view.size_text(),
                        view.bitrate_text());
        line_open_ = true;
    } else {
        text = QStringLiteral("progress %1% elapsed %2 remaining %3 frame %4 speed %5 size %6 bitrate %7\n")
                   .arg(view.percent())
                   .arg(view.elapsed_text(), or_unknown(view.remaining_text()), view.frame_text(), speed,
                        view.size_text(), view.bitrate_text());
    }
    std::fputs(text.toLocal8Bit().constData(), out_);
    std::fflush(out_);
}

void ProgressDisplay::finish() {
    if (!line_open_) return;
    std::fputs("\n", out_);
    std::fflush(out_);
    line_open_ = false;
}
