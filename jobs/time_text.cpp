#include "time_text.h"

#include <QRegularExpression>

namespace {

constexpr int64_t kMicrosecondsPerSecond = 1000000;
// Keeps every accepted time far inside int64 microseconds (about 31,700 years).
constexpr int kMaxWholeDigits = 12;

// Fraction digits ("5", "345", "1234567") as microseconds, finer digits dropped.
int64_t fraction_us(const QString& digits) {
    QString micro = digits.left(6);
    while (micro.size() < 6)
        micro += QLatin1Char('0');
    return micro.toLongLong();
}

} // namespace

QString engine_time_text(int64_t microseconds) {
    return QString::asprintf("%lld.%03d", static_cast<long long>(microseconds / kMicrosecondsPerSecond),
                             static_cast<int>((microseconds % kMicrosecondsPerSecond) / 1000));
}

QString clock_text(long long seconds) {
    return QString::asprintf("%02lld:%02d:%02d", seconds / 3600, static_cast<int>(seconds / 60 % 60),
                             static_cast<int>(seconds % 60));
}

std::optional<int64_t> parse_user_time(const QString& text) {
    static const QRegularExpression seconds_form(QStringLiteral("^([0-9]{1,12})(?:\\.([0-9]+))?$"));
    static const QRegularExpression clock_form(
        QStringLiteral("^([0-9]{1,9}):([0-9]{1,2}):([0-9]{1,2})(?:\\.([0-9]+))?$"));
    const QString trimmed = text.trimmed();

    if (const auto match = seconds_form.match(trimmed); match.hasMatch()) {
        static_assert(kMaxWholeDigits == 12, "the pattern's digit limit follows kMaxWholeDigits");
        return match.captured(1).toLongLong() * kMicrosecondsPerSecond + fraction_us(match.captured(2));
    }
    if (const auto match = clock_form.match(trimmed); match.hasMatch()) {
        const long long hours = match.captured(1).toLongLong();
        const int minutes = match.captured(2).toInt();
        const int seconds = match.captured(3).toInt();
        if (minutes >= 60 || seconds >= 60)
            return std::nullopt;
        return ((hours * 60 + minutes) * 60 + seconds) * kMicrosecondsPerSecond +
               fraction_us(match.captured(4));
    }
    return std::nullopt;
}
