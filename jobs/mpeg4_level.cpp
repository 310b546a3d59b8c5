#include "mpeg4_level.h"

#include "h264_level.h"

std::optional<Mpeg4Level> smallest_mpeg4_level(long width, long height, double frames_per_second,
                                               long peak_bits_per_second) {
    const long macroblocks = frame_macroblocks(width, height);
    for (const Mpeg4Level& level : kMpeg4SimpleLevels) {
        if (macroblocks > level.frame_macroblocks ||
            static_cast<double>(macroblocks) * frames_per_second > static_cast<double>(level.macroblocks_per_second) ||
            peak_bits_per_second > level.max_kbps * 1000)
            continue;
        return level;
    }
    return std::nullopt;
}
