// Film on NTSC video. A DVD or a broadcast that carries 23.976 film as 29.97 interlaced
// frames has had every four film pictures spread over ten fields by 3:2 pulldown ("hard
// telecine"): two of every five frames weave fields of two different pictures. Such a
// source is film again when its fields are matched back into the pictures they came
// from and the fifth, repeated frame is dropped; deinterlacing it to 29.97 instead
// blurs two of every five pictures and keeps the judder of the repeat.
#pragma once

#include <string>

extern "C" {
#include <libavformat/avformat.h>
}

namespace engine {

// The NTSC video rate with interlaced fields: the streams hard pulldown makes.
bool is_ntsc_interlaced(const AVStream* stream);

// Streams that may carry film: NTSC interlaced ones, and MPEG-2 whose pictures are
// progressive but whose timing steps in fields (r_frame_rate 59.94), as film stored with
// "soft" pulldown is: 23.976 progressive pictures that tell the player to repeat a field
// of every second one.
bool may_carry_film(const AVStream* stream);

// Whether the pictures at the start of `path`'s stream `stream_index` show either
// pulldown. libavfilter's interlace detector looks at the first two seconds: in a hard
// 3:2 cadence two of every five frames repeat a field of the frame before, in video shot
// interlaced practically none does; soft pulldown says so in every second picture's
// repeat flag. A question of at most a few dozen decoded pictures, asked only of streams
// may_carry_film() admits.
bool shows_film_cadence(const char* path, int stream_index);

// The rate a stream carrying film is shown at: 24000/1001.
inline constexpr AVRational kFilmRate{24000, 1001};

// Field matching back into film pictures, then deinterlacing of the few frames no match
// makes whole (a cut, an edit in the cadence), then dropping the one repeated frame of
// every five. The matcher weighs combing only at scene changes (its default): weighing
// it on every frame costs as much again and made no film picture better in our tests.
// The buffer the chain starts at must declare the stream's frame rate.
std::string inverse_telecine_filters();

}  // namespace engine
