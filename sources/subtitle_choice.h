// A source's subtitle tracks and the choice among them that its row keeps.
//
// The tracks are the source's own subtitle streams (text: SubRip, ASS/SSA, WebVTT, MP4
// timed text; pictures: DVD subpictures, Blu-ray PGS, DVB) and the subtitle files beside
// it with the same base name ("clip.srt", "clip.ass", "clip.fra.srt", "clip.fr.srt").
// Text tracks can be carried as soft tracks (MP4 timed text) or burnt in; picture tracks
// only burnt in. The choice is one of the entries the row's chooser lists: every text
// track soft (the default when there is one), none, one track soft, or one track burnt
// in. The command line makes the same choice by track number.
#pragma once

#include <QByteArray>
#include <QString>
#include <map>
#include <vector>

#include "job_forming.h"

struct MediaInfo;

struct SubtitleTrack {
    JobSubtitle subtitle;  // how a job names it: stream or side file, language, pictures or text
    QString kind;          // "SubRip", "ASS", "WebVTT", "Timed text", "DVD", "PGS", "DVB", ...
    QString text;          // the chooser's text: "French, SubRip" / "German, SubRip (clip.deu.srt)"
    bool forced = false;   // marked forced by the source
};

// The subtitle tracks of a source: its subtitle streams from the probe (in stream order),
// then its side files in name order. dvd_languages, when given, names DVD subpicture
// streams by their container stream id (the two-letter codes of the disc's IFO files).
std::vector<SubtitleTrack> subtitle_tracks(const MediaInfo& info, int stream_count, const QString& source_path,
                                           const std::map<int, QByteArray>* dvd_languages = nullptr);

// The subtitle files beside a source with the same base name, in name order, with the
// language their names give (ISO 639-2 terminology code; empty when none or unknown).
std::vector<SubtitleTrack> side_subtitle_files(const QString& source_path);

class SubtitleChoice {
public:
    enum class Kind { AllSoft, None, Soft, Burn };
    struct Entry {
        QString text;
        Kind kind = Kind::None;
        int track = -1;  // index into tracks(), for Soft and Burn
        bool forced_only = false;
    };

    // New tracks; the choice goes back to its default: every text track soft when there
    // is one; else the forced cues of a DVD subpicture stream burnt in (the one in
    // sound_language, the chosen audio track's, when there is one; else the first);
    // else none.
    void SetTracks(std::vector<SubtitleTrack> tracks, const QString& sound_language = {});
    const std::vector<SubtitleTrack>& tracks() const { return tracks_; }
    const std::vector<Entry>& entries() const { return entries_; }
    int selected_entry() const { return selected_; }
    void Select(int entry);
    // The command line's choices; track is numbered from 1 over tracks(). False (the
    // choice unchanged) when there is no such track or it cannot be carried soft.
    bool SelectSoftTrack(int track);
    bool SelectBurnTrack(int track);
    void SelectNone();
    // A subtitle file named by the user becomes a track of the source and is chosen as
    // its only soft track; its language comes from its name ("film.fra.srt"). The engine
    // reads the file when the job is formed.
    void AddSubtitleFile(const QString& path);

    // The choice as the job takes it.
    void Apply(JobSource& source) const;

private:
    int find_entry(Kind kind, int track) const;

    std::vector<SubtitleTrack> tracks_;
    std::vector<Entry> entries_;
    int selected_ = -1;
};
