// Reading numbers out of option texts the way the C library's conversions read them:
// optional leading blanks and sign, then as many digits as there are; anything after
// them is ignored and a text without digits counts 0. Unlike strtol/strtod these do
// not depend on the process locale (Qt sets it from the environment).
#pragma once

#include <QString>

// strtol-style, base 10; out-of-range values saturate like strtol's.
long read_long(const QString& text);

// strtod-style decimal number ("1.5", "29.97", "-3", "2e3"); 0 when no number starts the text.
// Never returns a NaN or an infinity: those read as 0.
double read_decimal(const QString& text);

// Truncates toward zero into a long, saturating at the long range (no undefined
// behaviour for values the cast cannot hold).
long truncate_to_long(double value);
