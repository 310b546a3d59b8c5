// MPEG-4 Part 2 Simple Profile levels (ISO/IEC 14496-2 Annex N): what the visual object
// sequence header declares, and what a stream of that level may be.
#pragma once

#include <optional>

struct Mpeg4Level {
    int indication;  // profile_and_level_indication (Simple Profile: the level in the low bits)
    int level;       // the encoder's "level" option: 4 is level 4a
    const char* name;
    long frame_macroblocks;
    long macroblocks_per_second;
    long max_kbps;
    long vbv_bits;  // VBV buffer size
};

inline constexpr Mpeg4Level kMpeg4SimpleLevels[] = {
    {0x01, 1, "1", 99, 1485, 64, 10 * 16384},       {0x02, 2, "2", 396, 5940, 128, 40 * 16384},
    {0x03, 3, "3", 396, 11880, 384, 40 * 16384},    {0x04, 4, "4a", 1200, 36000, 4000, 80 * 16384},
    {0x05, 5, "5", 1620, 40500, 8000, 112 * 16384}, {0x06, 6, "6", 3600, 108000, 12000, 245 * 16384},
};

// The lowest Simple Profile level that holds the frame size, rate and peak bit rate.
std::optional<Mpeg4Level> smallest_mpeg4_level(long width, long height, double frames_per_second,
                                               long peak_bits_per_second);
