// The free-name rule for an output whose name is taken ("%s_%d.%s"), in one place for
// the engine (a name taken while the file was written) and the jobs (a name taken
// before the job starts; jobs/existing_output.h holds its QString form).
#pragma once

#include <functional>
#include <string>

namespace engine {

// The first free numbered name for path (UTF-8). A name that already ends in
// "_<digits>" before its extension counts on from that number (clip_7.mp4 ->
// clip_8.mp4, clip_.mp4 -> clip_1.mp4); any other name gets "_0" (clip.mp4 ->
// clip_0.mp4). The extension is looked for in the file name only, never in a folder
// name; a name without one gets the counter at its end. exists decides what is taken.
std::string free_output_name(const std::string& path, const std::function<bool(const std::string&)>& exists);

}  // namespace engine
