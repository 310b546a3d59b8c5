#include "free_name.h"

namespace engine {

namespace {

bool is_separator(char c) {
#ifdef _WIN32
    return c == '/' || c == '\\';
#else
    return c == '/';
#endif
}

bool is_ascii_digit(char c) {
    return c >= '0' && c <= '9';
}

// More digits than this are not read as a counter (they would overflow an int).
constexpr size_t kMaxCounterDigits = 9;

}  // namespace

// Every character the rule looks at ('.', '_', digits, separators) is ASCII, which in
// UTF-8 never occurs inside another character: bytes serve as well as characters.
std::string free_output_name(const std::string& path, const std::function<bool(const std::string&)>& exists) {
    size_t name_start = path.size();
    while (name_start > 0 && !is_separator(path[name_start - 1])) --name_start;

    const size_t last_dot = path.rfind('.');
    const bool has_extension = last_dot != std::string::npos && last_dot >= name_start;
    const size_t name_end = has_extension ? last_dot : path.size();
    const std::string extension = has_extension ? path.substr(last_dot + 1) : std::string();

    size_t k = name_end;  // one past the character looked at
    while (k > name_start && is_ascii_digit(path[k - 1])) --k;
    const size_t digit_count = name_end - k;

    std::string stem;
    long long counter = 0;
    if (k > name_start && path[k - 1] == '_' && digit_count <= kMaxCounterDigits) {
        stem = path.substr(0, k - 1);
        counter = digit_count == 0 ? 1 : std::stoll(path.substr(k, digit_count)) + 1;
    } else {
        stem = path.substr(0, name_end);
    }

    const auto candidate_for = [&](long long n) {
        std::string candidate = stem + '_' + std::to_string(n);
        if (has_extension) candidate += '.' + extension;
        return candidate;
    };
    std::string candidate = candidate_for(counter);
    while (exists(candidate)) candidate = candidate_for(++counter);
    return candidate;
}

}  // namespace engine
