// H.264 levels (Annex A, table A-1, Baseline and Main limits) and the choice of the
// level an output signals. A player refuses a stream whose level is above its own, and
// one that claims a level its frames or rates exceed may stall or drop pictures.
#pragma once

#include <optional>

struct H264Level {
    int level_idc;  // 13 for level 1.3
    long max_macroblocks_per_second;
    long max_frame_macroblocks;
    long max_kbps;      // bit rate of the VBV / HRD
    long max_cpb_kbit;  // VBV buffer size
};

inline constexpr H264Level kH264Levels[] = {
    {13, 11880, 396, 768, 2000},      {20, 11880, 396, 2000, 2000},     {21, 19800, 792, 4000, 4000},
    {22, 20250, 1620, 4000, 4000},    {30, 40500, 1620, 10000, 10000},  {31, 108000, 3600, 14000, 14000},
    {32, 216000, 5120, 20000, 20000}, {40, 245760, 8192, 20000, 25000}, {41, 245760, 8192, 50000, 62500},
    {42, 522240, 8704, 50000, 62500},
};

// 16x16 macroblocks of a width x height picture (partial ones count whole).
long frame_macroblocks(long width, long height);

// The smallest level of the table, at or above min_level_idc, that holds a stream of
// this frame size, frame rate and peak bit rate; none when no level of the table does.
std::optional<H264Level> smallest_h264_level(long width, long height, double frames_per_second,
                                             long peak_bits_per_second, int min_level_idc = 0);
