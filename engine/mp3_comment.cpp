// The comment of an MP3 output as a COMM frame.
//
// libavformat's ID3v2 writer writes only text frames (T***), so the "comment" key
// becomes a user text frame (TXXX, description "comment") that iTunes and most
// players do not show as the comment. Once the file is complete, TagLib swaps that
// frame for the comments frame the players read; the rest of the tag (text frames,
// cover picture, chapters) and the MPEG frames are kept as they are.
#include <taglib/commentsframe.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>
#include <taglib/textidentificationframe.h>

#include "engine_state.h"

namespace engine {

bool write_mp3_comment(const std::string& path, const std::string& comment) {
    TagLib::MPEG::File file(path.c_str(), false);
    TagLib::ID3v2::Tag* tag = file.isValid() ? file.ID3v2Tag(true) : nullptr;
    if (!tag) {
        log_error(nullptr, "%s: the comment could not be written\n", path.c_str());
        return false;
    }
    while (auto* user_text = TagLib::ID3v2::UserTextIdentificationFrame::find(tag, "comment"))
        tag->removeFrame(user_text);
    tag->removeFrames("COMM");
    auto* frame = new TagLib::ID3v2::CommentsFrame(TagLib::String::UTF8);
    // iTunes writes and reads its comments in English with no description.
    frame->setLanguage("eng");
    frame->setText(TagLib::String(comment, TagLib::String::UTF8));
    tag->addFrame(frame);
    // The tag stays the only one and stays ID3v2.4, as libavformat wrote it.
    if (!file.save(TagLib::MPEG::File::ID3v2, TagLib::File::StripNone, TagLib::ID3v2::v4,
                   TagLib::File::DoNotDuplicate)) {
        log_error(nullptr, "%s: the comment could not be written\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
