#include "decimal_text.h"

#include <charconv>
#include <cmath>
#include <climits>
#include <cfloat>
#include <cstddef>
#include <string>
#include <string_view>

namespace {

bool is_c_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Leading blanks skipped, sign taken; returns the position of the first digit candidate.
std::size_t skip_blanks_and_sign(const std::string& text, bool* negative) {
    std::size_t pos = 0;
    while (pos < text.size() && is_c_space(text[pos]))
        ++pos;
    *negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        *negative = text[pos] == '-';
        ++pos;
    }
    return pos;
}

} // namespace

long read_long(const QString& text) {
    const std::string bytes = text.toStdString();
    bool negative = false;
    std::size_t pos = skip_blanks_and_sign(bytes, &negative);
    unsigned long long magnitude = 0;
    bool overflow = false;
    for (; pos < bytes.size() && bytes[pos] >= '0' && bytes[pos] <= '9'; ++pos) {
        if (magnitude > (static_cast<unsigned long long>(LONG_MAX) + 1) / 10)
            overflow = true;
        else
            magnitude = magnitude * 10 + static_cast<unsigned>(bytes[pos] - '0');
    }
    if (negative) {
        const unsigned long long limit = static_cast<unsigned long long>(LONG_MAX) + 1;
        if (overflow || magnitude >= limit)
            return LONG_MIN;
        return -static_cast<long>(magnitude);
    }
    if (overflow || magnitude > static_cast<unsigned long long>(LONG_MAX))
        return LONG_MAX;
    return static_cast<long>(magnitude);
}

double read_decimal(const QString& text) {
    const std::string bytes = text.toStdString();
    bool negative = false;
    const std::size_t pos = skip_blanks_and_sign(bytes, &negative);
    // from_chars takes no sign of its own here; a second sign is not a number.
    if (pos >= bytes.size() || bytes[pos] == '+' || bytes[pos] == '-')
        return 0.0;
    const char* first = bytes.data() + pos;
    double value = 0.0;
    const auto result =
        std::from_chars(first, bytes.data() + bytes.size(), value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        // Too large saturates, too small is 0, as with strtod (minus the infinity).
        const std::string_view number(first, static_cast<std::size_t>(result.ptr - first));
        const std::size_t exponent = number.find_first_of("eE");
        bool underflow = false;
        if (exponent != std::string_view::npos)
            underflow = exponent + 1 < number.size() && number[exponent + 1] == '-';
        else
            underflow = number.substr(0, number.find('.')).find_first_not_of('0') == std::string_view::npos;
        value = underflow ? 0.0 : DBL_MAX;
    } else if (result.ec != std::errc() || !std::isfinite(value)) {
        return 0.0;  // also "inf" and "nan", which are no option values
    }
    return negative ? -value : value;
}

long truncate_to_long(double value) {
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(LONG_MAX))
        return LONG_MAX;
    if (value <= static_cast<double>(LONG_MIN))
        return LONG_MIN;
    return static_cast<long>(value);
}
