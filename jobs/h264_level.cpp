#include "h264_level.h"

long frame_macroblocks(long width, long height) {
    return ((width + 15) / 16) * ((height + 15) / 16);
}

std::optional<H264Level> smallest_h264_level(long width, long height, double frames_per_second,
                                             long peak_bits_per_second, int min_level_idc) {
    const long macroblocks = frame_macroblocks(width, height);
    const double macroblocks_per_second = static_cast<double>(macroblocks) * frames_per_second;
    for (const H264Level& level : kH264Levels) {
        if (level.level_idc < min_level_idc || macroblocks > level.max_frame_macroblocks ||
            macroblocks_per_second > static_cast<double>(level.max_macroblocks_per_second) ||
            peak_bits_per_second > level.max_kbps * 1000)
            continue;
        return level;
    }
    return std::nullopt;
}
