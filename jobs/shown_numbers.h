// Numbers as the user reads them. Decimal numbers shown to the user take the user's
// decimal separator (QLocale: "1,50 MB" in German, "1.50 MB" in English) and, as
// before, no group separators ("1024.00 MB"); texts for the engine and
// its libraries are written apart from these, always with a point (see engine_init).
// Whole numbers need no locale: they have no decimal separator, and group separators
// would only break up rates such as "48000 Hz".
#pragma once

#include <QString>

// value with exactly `decimals` decimals.
QString shown_decimal(double value, int decimals);
// value with at most `decimals` decimals and no trailing zeros after the separator
// ("25", "29,97", "23,976").
QString shown_decimal_trimmed(double value, int decimals);
// format with its first "%.Nf" conversion replaced by value in the user's form; the
// string table's size texts ("Total Target File Size (Estimate): %.2f MB") are filled
// this way. A format without one comes back unchanged.
QString with_shown_decimal(const QString& format, double value);
