// Which choices of format and codecs the outputs can hold. The "Music" format writes
// MP3 files for MP3 audio and the iPod's M4A for AAC; every other format writes the
// iPod's MP4 video, which holds no MP3 audio. A combination outside this is refused
// before any job starts: the muxer would only fail when the job writes its header.
#pragma once

#include "output_settings.h"

// 0 when the output can be written with these choices, else the id of the text that
// says which choices fit. Codec words the argument builder does not know leave the
// codec to the container and are not refused here.
int output_combination_problem(const OutputSettings& settings);
