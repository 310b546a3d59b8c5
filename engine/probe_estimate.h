// Duration estimate for probed files whose container does not know their length.
#pragma once

#include "engine.h"

namespace engine {

// When info->duration is -1, estimates it from the file size and the sum of the
// streams' bit rates (negative rates of data or subtitle streams are left out; a
// negative video or audio rate means the sum is unknown and nothing is estimated),
// and sets the overall bit rate to that sum. Whole-second precision, as the queue
// shows it.
void estimate_unknown_duration(MediaInfo* info);

} // namespace engine
