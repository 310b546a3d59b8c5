// HEVC levels (Annex A, table A.8, Main tier) and the choice of the level a stream
// fits. The limits count luma samples, not macroblocks: a picture's size and the
// samples a second, with the Main tier's bit rate and CPB for the Main profiles.
#pragma once

#include <optional>

struct HevcLevel {
    int level_idc;  // general_level_idc / 3: 51 for level 5.1 (x265's "level-idc")
    long long max_luma_picture_size;
    long long max_luma_samples_per_second;
    long max_kbps;      // Main tier
    long max_cpb_kbit;  // Main tier
};

inline constexpr HevcLevel kHevcLevels[] = {
    {10, 36864, 552960, 128, 350},          {20, 122880, 3686400, 1500, 1500},
    {21, 245760, 7372800, 3000, 3000},      {30, 552960, 16588800, 6000, 6000},
    {31, 983040, 33177600, 10000, 10000},   {40, 2228224, 66846720, 12000, 12000},
    {41, 2228224, 133693440, 20000, 20000}, {50, 8912896, 267386880, 25000, 25000},
    {51, 8912896, 534773760, 40000, 40000}, {52, 8912896, 1069547520, 60000, 60000},
};

// The HEVC level of a general_level_idc (30 times the level: 153 is 5.1); none when the
// table has no such level.
std::optional<HevcLevel> hevc_level_of_general_idc(int general_level_idc);

// The smallest level that holds a stream of this frame size, frame rate and peak bit
// rate; none when no level of the table does.
std::optional<HevcLevel> smallest_hevc_level(long width, long height, double frames_per_second,
                                             long peak_bits_per_second);
