// DVD title files (".vob" beside a VIDEO_TS.IFO) and the names of their audio tracks.
//
// A VOB file does not say which language its audio tracks are in; the DVD's IFO files
// do. The title set's IFO (VTS_nn_0.IFO) tells under which MPEG stream id each audio
// stream of a program chain is stored, the video manager (VIDEO_TS.IFO) declares each
// stream's language and purpose. A source's audio stream is matched to a DVD audio
// stream by its stream id.
#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <map>
#include <memory>

class IFO;

// What the file name and its folder say about a DVD title file.
struct DvdTitleFile {
    bool is_title_file = false;  // ".vob" (any case) in a folder that holds VIDEO_TS.IFO
    int title_set = 0;           // nn of VTS_nn_v.VOB; 0 for the menu file VIDEO_TS.VOB
    int vob_number = 0;          // v of VTS_nn_v.VOB; 0 holds the title set's menus
    QString vmg_ifo_path;        // the folder's VIDEO_TS.IFO
    QString vts_ifo_path;        // the folder's VTS_nn_0.IFO (title sets above 0)
};

// The DVD check of a source path. A name without the "_" parts of a title-set VOB
// (say "movie.vob" beside a VIDEO_TS.IFO) counts as title set 0: no languages.
DvdTitleFile check_dvd_title_file(const QString& path);

inline constexpr int kDvdAudioSlots = 8;
// Slot k: the MPEG stream id of DVD audio stream k, -1 for none (and for every slot
// after the first stream that is not available).
using DvdAudioStreamIds = std::array<int, kDvdAudioSlots>;

// The audio languages of one DVD title file for the time of one inspection: the
// video manager stays loaded until this object goes.
class DvdAudioLanguages {
public:
    explicit DvdAudioLanguages(const DvdTitleFile& title);
    ~DvdAudioLanguages();
    DvdAudioLanguages(const DvdAudioLanguages&) = delete;
    DvdAudioLanguages& operator=(const DvdAudioLanguages&) = delete;

    const DvdAudioStreamIds& stream_ids() const { return stream_ids_; }

    // The language part of an audio entry for the source stream with this container
    // stream id: the language's English name, the purpose ("English director's
    // comments") and ", "; empty when the DVD declares nothing for that stream.
    QString language_part(int container_stream_id) const;
    // The two-letter language code the DVD declares for that stream ("fr"); empty when none.
    QByteArray language_code(int container_stream_id) const;
    // The subpicture streams of the title file by container stream id (0x20 + n, as
    // libavformat numbers them) with the two-letter code the DVD declares ("" none).
    std::map<int, QByteArray> subpicture_languages() const { return subpicture_languages_; }

private:
    DvdTitleFile title_;
    std::unique_ptr<IFO> vmg_;
    DvdAudioStreamIds stream_ids_;
    std::map<int, QByteArray> subpicture_languages_;
};

// The slot of the DVD audio stream that a source stream is, -1 when none. libavformat
// reports MPEG audio streams of a program stream with their full start code (0x1C0 +
// n) where the IFO lists the stream id byte (0xC0 + n); both name the same stream.
int dvd_audio_slot(const DvdAudioStreamIds& ids, int container_stream_id);
