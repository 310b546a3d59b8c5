#include "frame_rate_choice.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "decimal_text.h"

namespace {

// Below this, every n-th picture moves less smoothly than a few repeated ones.
constexpr double kSmoothestDecimated = 20.0;

// Rates that have a customary text of their own (the NTSC ones are 1000/1001 of the
// whole numbers, which the probe prints to three decimals).
constexpr struct {
    double fps;
    const char* text;
    const char* fraction;
} kNamedRates[] = {{24000.0 / 1001, "23.976", "24000/1001"},
                   {30000.0 / 1001, "29.97", "30000/1001"},
                   {60000.0 / 1001, "59.94", "60000/1001"}};

// How near a decimal text comes to an NTSC rate and still means it: the texts are
// written to two or three decimals.
constexpr double kNamedRateSlack = 0.002;

QString rate_text(double fps) {
    for (const auto& named : kNamedRates)
        if (std::fabs(fps - named.fps) < kNamedRateSlack) return QString::fromLatin1(named.text);
    QString text = QString::number(fps, 'f', 3);
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    return text;
}

}  // namespace

bool is_source_frame_rate(const QString& text) {
    return text.trimmed().compare(QLatin1String(kSourceFrameRate), Qt::CaseInsensitive) == 0;
}

QString playable_frame_rate(double source_fps, double max_fps) {
    if (!(source_fps > 0.0) || !std::isfinite(source_fps)) {
        const QString fallback = QString::fromLatin1(kUnknownSourceFrameRate);
        return read_decimal(fallback) <= max_fps ? fallback : rate_text(max_fps);
    }
    // The probe's three decimals: 30.000 is 30, not a hair above it.
    constexpr double kSlack = 0.0005;
    if (source_fps <= max_fps + kSlack) return rate_text(source_fps);
    for (int step = 2;; ++step) {
        const double kept = source_fps / step;
        if (kept <= max_fps + kSlack) return kept >= kSmoothestDecimated ? rate_text(kept) : rate_text(max_fps);
    }
}

double probed_frame_rate(const QString& text) {
    const double fps = read_decimal(text);
    return fps > 0.0 ? fps : 0.0;
}

QString engine_frame_rate_text(const QString& rate) {
    // Only a plain decimal: a fraction or an abbreviation ("ntsc") says exactly what it means.
    static const QRegularExpression decimal(QStringLiteral("^\\s*\\d+(\\.\\d*)?\\s*$"));
    if (!decimal.match(rate).hasMatch()) return rate;
    const double fps = read_decimal(rate);
    for (const auto& named : kNamedRates)
        if (std::fabs(fps - named.fps) < kNamedRateSlack) return QString::fromLatin1(named.fraction);
    return rate;
}

QString job_frame_rate(const QString& setting, const QString& first_source_rate, double max_fps) {
    if (!is_source_frame_rate(setting)) return setting;
    return playable_frame_rate(probed_frame_rate(first_source_rate), max_fps);
}

double source_rate_limit(const QStringList& frame_rate_choices) {
    double highest = 0.0;
    for (const QString& choice : frame_rate_choices)
        if (!is_source_frame_rate(choice)) highest = std::max(highest, read_decimal(choice));
    return highest > 0.0 && highest < kDeviceMaxFramesPerSecond ? highest : kDeviceMaxFramesPerSecond;
}
