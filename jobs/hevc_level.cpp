#include "hevc_level.h"

std::optional<HevcLevel> hevc_level_of_general_idc(int general_level_idc) {
    for (const HevcLevel& level : kHevcLevels)
        if (level.level_idc * 3 == general_level_idc) return level;
    return std::nullopt;
}

std::optional<HevcLevel> smallest_hevc_level(long width, long height, double frames_per_second,
                                             long peak_bits_per_second) {
    const long long samples = static_cast<long long>(width) * height;
    const double samples_per_second = static_cast<double>(samples) * frames_per_second;
    for (const HevcLevel& level : kHevcLevels) {
        // A picture may be at most sqrt(8 x MaxLumaPs) wide or high.
        const long long longest_side = static_cast<long long>(width > height ? width : height);
        if (samples > level.max_luma_picture_size || longest_side * longest_side > 8 * level.max_luma_picture_size ||
            samples_per_second > static_cast<double>(level.max_luma_samples_per_second) ||
            peak_bits_per_second > level.max_kbps * 1000L)
            continue;
        return level;
    }
    return std::nullopt;
}
