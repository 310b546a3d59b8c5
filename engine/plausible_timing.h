// Declared lengths that a file cannot hold.
//
// A container's header gives every stream its time unit and its length; the AVI
// header, for one, counts pictures in units of dwScale / dwRate seconds. One damaged
// byte there makes a 3-second clip last for decades: every picture then lies hours
// after the one before, and a run that keeps the pictures in step with that clock
// repeats one picture without end. Such a stream is recognised by the file's size (no
// sound or picture a person can follow is carried in fewer than kMinBytesPerSecond),
// and then read by what its packets say:
//
// - when its packets are spaced as they should be and only the length field is wrong,
//   the length is dropped and the packets are read as they are;
// - when its packets are as far apart as the damaged unit makes them, the unit is
//   scaled so that the stream lasts as long as the file's other streams do, or, when
//   they declare no length, so that it keeps pace with them where their packets lie
//   side by side in the file: the packets keep their order and relative spacing;
// - when nothing in the file tells its real pace, the file is refused.
#pragma once

#include <vector>

extern "C" {
#include <libavformat/avformat.h>
}

namespace engine {

// Fewer bytes than this for each second a file declares: the declared length is not
// the file's (the leanest speech codecs need ten times as much).
constexpr int64_t kMinBytesPerSecond = 8;

// Corrects, in place, the streams of a file just opened and probed whose declared
// length the file cannot hold, and the file's duration with them. *retimed receives the
// indexes of the streams whose time unit was scaled (their packets keep their numbers,
// read in the corrected unit). May read packets from the file's start; the caller seeks
// before reading it again. Returns false, with a message naming the file, when a stream's
// real pace cannot be told.
bool make_timing_plausible(AVFormatContext* ic, const char* path, std::vector<int>* retimed);

}  // namespace engine
