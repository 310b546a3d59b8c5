#include "shown_numbers.h"

#include <QLocale>
#include <QRegularExpression>

namespace {

// The user's decimal separator without group separators: "1024.00 MB" as the program
// has always written it, "1024,00 MB" in German.
QLocale shown_locale() {
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale;
}

}  // namespace

QString shown_decimal(double value, int decimals) {
    return shown_locale().toString(value, 'f', decimals);
}

QString shown_decimal_trimmed(double value, int decimals) {
    QString text = shown_decimal(value, decimals);
    const QLocale locale = shown_locale();
    const QString separator = locale.decimalPoint();
    const qsizetype point = text.lastIndexOf(separator);
    if (point < 0) return text;
    qsizetype end = text.size();
    while (end > point + separator.size() && text.at(end - 1) == locale.zeroDigit().at(0)) --end;
    if (end == point + separator.size()) end = point;
    text.truncate(end);
    return text;
}

QString with_shown_decimal(const QString& format, double value) {
    static const QRegularExpression conversion(QStringLiteral("%\\.(\\d)f"));
    const QRegularExpressionMatch match = conversion.match(format);
    if (!match.hasMatch()) return format;
    QString text = format;
    text.replace(match.capturedStart(), match.capturedLength(), shown_decimal(value, match.captured(1).toInt()));
    return text;
}
