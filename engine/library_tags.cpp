/*
 * Carries the descriptive tags of a single source over to an MP4-family or MP3 output, and works
 * out whether a video is a movie, a TV episode or a music video. add_library_tags reads the first
 * input through SourceTagReader and puts most results into the output context's metadata, so it
 * has to run before the muxer writes that metadata. MP4 sort names take a second path: they are
 * queued in the shared state as item and text pairs, the form write_mp4_items stores by reopening
 * a finished file. The gapless text is built separately, from sample counts alone.
 */
#include "library_tags.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <regex>

#include <taglib/mp4file.h>
#include <taglib/mp4tag.h>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
}

#include "engine_state.h"

namespace engine {

namespace {

// The source's tags: the container's, then those of its first audio stream (Ogg keeps
// its comments there). A stream's title is the track's name, never the work's.
class SourceTagReader {
public:
    explicit SourceTagReader(const AVFormatContext* source) {
        file_ = source->metadata;
        // The loop stops at the first audio stream that has a dictionary; an audio stream without
        // tags leaves stream_ null and the search goes on. Both pointers are borrowed, so the
        // source must outlive the reader.
        for (unsigned i = 0; i < source->nb_streams && !stream_; ++i)
            if (source->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO) stream_ = source->streams[i]->metadata;
    }
    // Every key is tried in the container before the stream is looked at, so a later key there
    // beats an earlier key in the stream. Matching ignores case, and an empty value counts as
    // absent.
    std::string find(std::initializer_list<const char*> keys) const {
        for (const AVDictionary* dict : {file_, stream_})
            for (const char* key : keys)
                if (const AVDictionaryEntry* e = av_dict_get(dict, key, nullptr, 0); e && e->value && *e->value)
                    return e->value;
        return {};
    }

private:
    const AVDictionary* file_ = nullptr;
    const AVDictionary* stream_ = nullptr;
};

// Parsing stops at the first non-digit, so "3/12" gives 3. Text without a number, zero and
// negatives all give 0, which callers treat as unknown.
int leading_number(const std::string& text) {
    int value = 0;
    return std::sscanf(text.c_str(), "%d", &value) == 1 && value > 0 ? value : 0;
}

// "3/12" from "3/12", or from "3" and a separate total of "12"; "" without a number.
std::string numbered(const std::string& number, const std::string& total) {
    const int n = leading_number(number);
    if (n <= 0) return {};
    const size_t slash = number.find('/');
    int of = slash == std::string::npos ? 0 : leading_number(number.substr(slash + 1));
    // A missing or zero total in the number itself, as in "3/0", falls back to the separate tag. A
    // total below the number is dropped: "5" with "3" gives "5".
    if (of <= 0) of = leading_number(total);
    return of >= n ? std::to_string(n) + "/" + std::to_string(of) : std::to_string(n);
}

// An empty value leaves an entry already in the output alone; any other value replaces it.
void set(AVFormatContext* oc, const char* key, const std::string& value) {
    if (!value.empty()) av_dict_set(&oc->metadata, key, value.c_str(), 0);
}

std::string base_name(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = name.rfind('.');
    // A dot in first place is part of the name, so ".hidden" stays whole.
    if (dot != std::string::npos && dot > 0) name.resize(dot);
    return name;
}

}  // namespace

// "The.Show.S02E05.720p" gives "The Show", 2 and 5. A name that starts with the code gives an
// empty show, and a fourth episode digit prevents a match. Without a match, found is untouched.
bool episode_from_name(const std::string& name, EpisodeName* found) {
    static const std::regex pattern(R"((?:^|(.*?)[ ._\-]+)[Ss](\d{1,2})[ ._\-]?[Ee](\d{1,3})(?:$|[^0-9]))");
    std::smatch match;
    if (!std::regex_search(name, match, pattern)) return false;
    std::string show = match[1].str();
    for (char& c : show)
        if (c == '.' || c == '_') c = ' ';
    while (!show.empty() && (show.back() == ' ' || show.back() == '-')) show.pop_back();
    while (!show.empty() && show.front() == ' ') show.erase(0, 1);
    found->show = show;
    found->season = std::stoi(match[2].str());
    found->episode = std::stoi(match[3].str());
    return true;
}

void add_library_tags(AVFormatContext* oc, bool video_output) {
    auto& s = state();
    // Tags of several joined inputs would not describe the whole, so only a lone, opened input is
    // used.
    if (!oc || s.input_count != 1 || !s.inputs[0].streams) return;
    const bool mp4 = !std::strcmp(oc->oformat->name, "mp4") || !std::strcmp(oc->oformat->name, "ipod") ||
                     !std::strcmp(oc->oformat->name, "mov");
    const bool mp3 = !std::strcmp(oc->oformat->name, "mp3");
    if (!mp4 && !mp3) return;
    const SourceTagReader tags(s.inputs[0].streams);

    set(oc, "track", numbered(tags.find({"track"}), tags.find({"TRACKTOTAL", "TOTALTRACKS"})));
    set(oc, "disc", numbered(tags.find({"disc"}), tags.find({"DISCTOTAL", "TOTALDISCS"})));
    set(oc, "album_artist", tags.find({"album_artist", "ALBUMARTIST", "album artist"}));
    set(oc, "composer", tags.find({"composer"}));
    // Sort names under the keys each muxer writes: MP4 "so**" atoms, ID3v2.4 TSO* frames.
    const std::string sort_title = tags.find({"sort_name", "TITLESORT", "title-sort"});
    const std::string sort_artist = tags.find({"sort_artist", "ARTISTSORT", "artist-sort"});
    const std::string sort_album = tags.find({"sort_album", "ALBUMSORT", "album-sort"});
    if (mp3) {
        set(oc, "title-sort", sort_title);
        set(oc, "artist-sort", sort_artist);
        set(oc, "album-sort", sort_album);
        return;
    }
    // The MP4 muxer has no sort atoms: they are added once the file is complete.
    const std::pair<const char*, std::string> sorts[] = {{"sonm", sort_title},
                                                         {"soar", sort_artist},
                                                         {"soal", sort_album},
                                                         {"soaa", tags.find({"sort_album_artist", "ALBUMARTISTSORT"})},
                                                         {"soco", tags.find({"sort_composer", "COMPOSERSORT"})}};
    for (const auto& [item, text] : sorts)
        if (!text.empty()) s.mp4_items.emplace_back(item, text);

    if (!video_output) {
        set(oc, "media_type", std::to_string(static_cast<int>(MediaKind::Music)));
        return;
    }
    // A TV episode by its tags, else by its file name; a music video only by its own
    // media kind; any other video is a movie.
    EpisodeName episode;
    episode.show = tags.find({"show"});
    episode.season = leading_number(tags.find({"season_number"}));
    episode.episode = leading_number(tags.find({"episode_sort"}));
    EpisodeName named;
    // The name fills only the gaps, field by field: a tagged show without numbers keeps its title
    // and takes season and episode from the file name.
    if (episode_from_name(base_name(s.inputs[0].path), &named)) {
        if (episode.show.empty()) episode.show = named.show;
        if (!episode.season) episode.season = named.season;
        if (!episode.episode) episode.episode = named.episode;
    }
    // A source kind outside these three is ignored. An accepted one outranks the episode number,
    // so a source marked as a movie stays one even when its name contains S01E02.
    const int source_kind = leading_number(tags.find({"media_type"}));
    MediaKind kind = MediaKind::Movie;
    if (source_kind == static_cast<int>(MediaKind::MusicVideo) || source_kind == static_cast<int>(MediaKind::TvShow) ||
        source_kind == static_cast<int>(MediaKind::Movie))
        kind = static_cast<MediaKind>(source_kind);
    else if (episode.episode > 0)
        kind = MediaKind::TvShow;
    set(oc, "media_type", std::to_string(static_cast<int>(kind)));
    if (kind != MediaKind::TvShow) return;
    set(oc, "show", episode.show);
    if (episode.season > 0) set(oc, "season_number", std::to_string(episode.season));
    if (episode.episode > 0) {
        set(oc, "episode_sort", std::to_string(episode.episode));
        std::string id = tags.find({"episode_id"});
        if (id.empty()) {
            char text[32];
            // An unknown season is written as zero: episode 5 alone gives "S00E05".
            std::snprintf(text, sizeof text, "S%02dE%02d", episode.season, episode.episode);
            id = text;
        }
        set(oc, "episode_id", id);
    }
}

// The numbers become fixed-width uppercase hex, so a priming of 2112 is written 00000840. Priming
// and padding are cut to 32 bits, length keeps 64. The text is 116 characters long, leading space
// included.
std::string itunes_gapless_text(int64_t priming, int64_t padding, int64_t length) {
    char text[160];
    std::snprintf(text, sizeof text,
                  " 00000000 %08" PRIX32 " %08" PRIX32 " %016" PRIX64
                  " 00000000 00000000 00000000 00000000 00000000 00000000 00000000 00000000",
                  static_cast<uint32_t>(priming), static_cast<uint32_t>(padding), static_cast<uint64_t>(length));
    return text;
}

// The file must be complete and closed by its muxer, since it is changed in place. An item of the
// same name is replaced, and text is taken as UTF-8. A file that cannot be opened, parsed or saved
// is logged and gives false.
bool write_mp4_items(const std::string& path, const std::vector<std::pair<std::string, std::string>>& items) {
    TagLib::MP4::File file(path.c_str(), false);
    TagLib::MP4::Tag* tag = file.isValid() ? file.tag() : nullptr;
    if (tag)
        for (const auto& [name, text] : items)
            tag->setItem(name, TagLib::MP4::Item(TagLib::StringList(TagLib::String(text, TagLib::String::UTF8))));
    if (!tag || !file.save()) {
        log_error(nullptr, "%s: the sort names and the gapless playback tag could not be written\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
