// The H.264 encoder options the front end passes for a 320-wide iPod video, in its order.
#pragma once

#include <utility>

namespace fixtures {

inline constexpr std::pair<const char*, const char*> kFrontEndH264Options[] = {
    {"coder", "0"},       {"flags", "+loop"},     {"cmp", "+chroma"},
    {"partitions", "+parti8x8+parti4x4+partp8x8+partb8x8"},
    {"me_method", "hex"}, {"subq", "6"},          {"me_range", "16"},
    {"g", "250"},         {"keyint_min", "25"},   {"sc_threshold", "40"},
    {"i_qfactor", "0.71"}, {"b_strategy", "1"},   {"qcomp", "0.6"},
    {"qmin", "10"},       {"qmax", "51"},         {"qdiff", "4"},
    {"bf", "0"},          {"directpred", "1"},    {"trellis", "1"},
    {"flags2", "-wpred-dct8x8"}, {"wpredp", "0"}, {"rc_lookahead", "30"},
    {"refs", "2"},        {"level", "13"},        {"maxrate", "768000"},
    {"bufsize", "2000000"},
};

} // namespace fixtures
