// The tags a media library files an output by, beyond the ones the user can edit:
// track and disc numbers, album artist, composer, sort names, and the media kind with
// the TV show, season and episode. They come from the source's own tags (a single
// source: a joined output is no track of an album) and, for a TV episode, from a file
// name such as "Name S01E02".
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct AVFormatContext;

namespace engine {

// What a file name says about the episode it holds ("Show S01E02", "show.s1e2.720p").
struct EpisodeName {
    std::string show;  // may be empty ("S01E02.mkv")
    int season = 0;
    int episode = 0;
};
bool episode_from_name(const std::string& base_name, EpisodeName* found);

// iTunes media kinds ("stik").
enum class MediaKind { Music = 1, MusicVideo = 6, Movie = 9, TvShow = 10 };

// Sets the library tags of the first input on the output's tags (before its header).
void add_library_tags(AVFormatContext* oc, bool video_output);

// The iTunes gapless tag's text: the encoder's priming, the padding after the sound and
// the sound's length, in samples.
std::string itunes_gapless_text(int64_t priming, int64_t padding, int64_t length);
// The item of that tag, as iPods read it.
constexpr char kItunesGaplessItem[] = "----:com.apple.iTunes:iTunSMPB";
// Adds text items (the sort names, the gapless tag) that libavformat's MP4 muxer does not
// write to a finished MP4 file.
bool write_mp4_items(const std::string& path, const std::vector<std::pair<std::string, std::string>>& items);

}  // namespace engine
