// Times as texts: the engine's "%ld.%03d" seconds, the shown "%02d:%02d:%02d", and
// times typed by a user. Times are signed 64-bit microseconds throughout.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// Whole seconds, a point, three digits of milliseconds: 12345678 us -> "12.345".
QString engine_time_text(int64_t microseconds);

// Hours, minutes (0..59), seconds (0..59): 3725 -> "01:02:05". Hours grow past 99.
QString clock_text(long long seconds);

// "90", "12.345" (seconds) or "hh:mm:ss[.fraction]" ("00:01:00", "1:02:03.5") in
// microseconds; fractions finer than a microsecond are dropped. Nothing for any
// other text, a negative time, or minutes/seconds of 60 and more.
std::optional<int64_t> parse_user_time(const QString& text);
