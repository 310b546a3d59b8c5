#include "subtitle_choice.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cstring>

#include "engine.h"
#include "local_path.h"
#include "string_table.h"

namespace {

struct SubtitleCodec {
    const char* probe_name;
    const char* kind;
    bool bitmap;
};
// clang-format off
constexpr SubtitleCodec kSubtitleCodecs[] = {
    {"subrip", "SubRip", false},
    {"srt", "SubRip", false},
    {"ass", "ASS", false},
    {"ssa", "SSA", false},
    {"webvtt", "WebVTT", false},
    {"mov_text", "Timed text", false},
    {"text", "Text", false},
    {"dvd_subtitle", "DVD", true},
    {"dvdsub", "DVD", true},
    {"hdmv_pgs_subtitle", "PGS", true},
    {"pgssub", "PGS", true},
    {"dvb_subtitle", "DVB", true},
    {"dvbsub", "DVB", true},
    {"xsub", "XSUB", true},
};
// clang-format on

// Side files the engine reads as subtitles, by extension.
constexpr const char* kSideExtensions[] = {"srt", "ass", "ssa", "vtt"};

const SubtitleCodec* find_codec(const QString& probe_name) {
    for (const SubtitleCodec& codec : kSubtitleCodecs)
        if (probe_name == QLatin1String(codec.probe_name)) return &codec;
    return nullptr;
}

QString fixed_text(const char* text, std::size_t capacity) {
    return QString::fromUtf8(text, static_cast<qsizetype>(strnlen(text, capacity)));
}

QString language_name(const QString& code3) {
    if (code3.isEmpty()) return clipvane_string(strings::kSubtitleUnknownLanguage);
    const QByteArray code = code3.toLatin1();
    const wchar_t* name = engine_language_name(code.constData());
    return name && *name ? QString::fromWCharArray(name) : code3;
}

QString mp4_language(const QByteArray& code) {
    if (code.isEmpty()) return QString();
    return QString::fromLatin1(engine_language_code(code.constData()));
}

QString track_text(const SubtitleTrack& track, const QString& file_name) {
    QString text = language_name(track.subtitle.language) + QStringLiteral(", ") + track.kind;
    if (track.forced) text = clipvane_string(strings::kSubtitleForcedOnly).arg(text);
    if (!file_name.isEmpty()) text += QStringLiteral(" (") + file_name + QLatin1Char(')');
    return text;
}

bool is_side_extension(const QString& extension) {
    return std::any_of(std::begin(kSideExtensions), std::end(kSideExtensions),
                       [&](const char* e) { return extension == QLatin1String(e); });
}

// A track for a subtitle file; `language_part` is the name's part that may name its
// language ("fra" of "clip.fra.srt"), empty when there is none.
SubtitleTrack file_track(const QString& path, const QString& extension, const QString& language_part) {
    SubtitleTrack track;
    track.subtitle.side_file = path;
    track.subtitle.language = mp4_language(language_part.toLatin1());
    track.kind = extension == QLatin1String("srt")   ? QStringLiteral("SubRip")
                 : extension == QLatin1String("vtt") ? QStringLiteral("WebVTT")
                                                     : extension.toUpper();
    track.text = track_text(track, QFileInfo(local_path::Shown(path)).fileName());
    return track;
}

}  // namespace

void SubtitleChoice::AddSubtitleFile(const QString& path) {
    const QString name = QFileInfo(local_path::Shown(path)).fileName();
    const QStringList parts = name.split(QLatin1Char('.'));
    const QString extension = parts.size() > 1 ? parts.last().toLower() : QString();
    const QString language_part = parts.size() > 2 ? parts.at(parts.size() - 2) : QString();
    SubtitleTrack track = file_track(path, extension, language_part);
    std::vector<SubtitleTrack> tracks = tracks_;
    tracks.push_back(track);
    SetTracks(std::move(tracks));
    SelectSoftTrack(static_cast<int>(tracks_.size()));
}

std::vector<SubtitleTrack> side_subtitle_files(const QString& source_path) {
    std::vector<SubtitleTrack> tracks;
    const QFileInfo source(local_path::Shown(source_path));
    const QString base = source.completeBaseName();
    const QDir folder(QFileInfo(source_path).absolutePath());
    QStringList names = folder.entryList(QDir::Files | QDir::Readable, QDir::Name);
    for (const QString& name : names) {
        if (!name.startsWith(base + QLatin1Char('.'))) continue;
        const QString rest = name.mid(base.size() + 1);  // "srt", "fra.srt", "fr.srt"
        const qsizetype dot = rest.lastIndexOf(QLatin1Char('.'));
        const QString extension = (dot < 0 ? rest : rest.mid(dot + 1)).toLower();
        if (!is_side_extension(extension)) continue;
        QString language_part;
        if (dot > 0) {
            // Only a language code between the base name and the extension names the language.
            language_part = rest.left(dot);
            if (mp4_language(language_part.toLatin1()).isEmpty()) continue;
        }
        const SubtitleTrack track = file_track(folder.filePath(name), extension, language_part);
        tracks.push_back(track);
    }
    return tracks;
}

std::vector<SubtitleTrack> subtitle_tracks(const MediaInfo& info, int stream_count, const QString& source_path,
                                           const std::map<int, QByteArray>* dvd_languages) {
    std::vector<SubtitleTrack> tracks;
    for (int i = 0; i < stream_count && i < kMediaInfoMaxStreams; ++i) {
        const MediaStreamInfo& stream = info.streams[i];
        if (stream.media_type != kMediaSubtitle) continue;
        const QString codec_name = fixed_text(stream.codec_name, sizeof stream.codec_name);
        const SubtitleCodec* codec = find_codec(codec_name);
        SubtitleTrack track;
        track.subtitle.stream_index = i;
        track.subtitle.bitmap = codec ? codec->bitmap : false;
        // A codec the list does not know is offered only for burning in: that needs no
        // text the timed-text encoder could read.
        if (!codec) track.subtitle.bitmap = true;
        QByteArray code = fixed_text(stream.language, sizeof stream.language).toLatin1();
        if (dvd_languages)
            if (const auto found = dvd_languages->find(stream.id); found != dvd_languages->end()) code = found->second;
        track.subtitle.language = mp4_language(code);
        track.kind = codec ? QString::fromLatin1(codec->kind) : codec_name;
        track.forced = stream.forced != 0;
        track.text = track_text(track, QString());
        tracks.push_back(track);
    }
    for (SubtitleTrack& side : side_subtitle_files(source_path)) tracks.push_back(side);
    return tracks;
}

void SubtitleChoice::SetTracks(std::vector<SubtitleTrack> tracks, const QString& sound_language) {
    tracks_ = std::move(tracks);
    entries_.clear();
    const bool any_text =
        std::any_of(tracks_.begin(), tracks_.end(), [](const SubtitleTrack& t) { return !t.subtitle.bitmap; });
    if (any_text) entries_.push_back({clipvane_string(strings::kSubtitlesAll), Kind::AllSoft});
    entries_.push_back({clipvane_string(strings::kSubtitlesNone), Kind::None});
    for (std::size_t i = 0; i < tracks_.size(); ++i)
        if (!tracks_[i].subtitle.bitmap) entries_.push_back({tracks_[i].text, Kind::Soft, static_cast<int>(i)});
    const QString burn = clipvane_string(strings::kSubtitleBurnIn);
    for (std::size_t i = 0; i < tracks_.size(); ++i) {
        const SubtitleTrack& track = tracks_[i];
        entries_.push_back({burn.arg(track.text), Kind::Burn, static_cast<int>(i)});
        // A DVD's subpicture stream holds its forced cues among the others.
        if (track.subtitle.bitmap && !track.forced) {
            const QString forced_text = clipvane_string(strings::kSubtitleForcedOnly).arg(track.text);
            entries_.push_back({burn.arg(forced_text), Kind::Burn, static_cast<int>(i), true});
        }
    }
    selected_ = 0;  // all text tracks soft, or none
    if (any_text) return;
    // A DVD title's forced subpictures (what the characters say in another language) are
    // part of the film: burnt in by default, from the stream in the sound's language.
    int chosen = -1;
    for (std::size_t e = 0; e < entries_.size(); ++e) {
        const Entry& entry = entries_[e];
        if (entry.kind != Kind::Burn || !entry.forced_only) continue;
        const SubtitleTrack& track = tracks_[static_cast<std::size_t>(entry.track)];
        if (track.kind != QLatin1String("DVD")) continue;
        if (chosen < 0 || (!sound_language.isEmpty() && track.subtitle.language == sound_language)) {
            const bool had_match =
                chosen >= 0 &&
                tracks_[static_cast<std::size_t>(entries_[static_cast<std::size_t>(chosen)].track)].subtitle.language ==
                    sound_language;
            if (!had_match) chosen = static_cast<int>(e);
        }
    }
    if (chosen >= 0) selected_ = chosen;
}

void SubtitleChoice::Select(int entry) {
    if (entry >= 0 && entry < static_cast<int>(entries_.size())) selected_ = entry;
}

int SubtitleChoice::find_entry(Kind kind, int track) const {
    for (std::size_t e = 0; e < entries_.size(); ++e)
        if (entries_[e].kind == kind && entries_[e].track == track && !entries_[e].forced_only)
            return static_cast<int>(e);
    return -1;
}

bool SubtitleChoice::SelectSoftTrack(int track) {
    const int entry = find_entry(Kind::Soft, track - 1);
    if (entry < 0) return false;
    selected_ = entry;
    return true;
}

bool SubtitleChoice::SelectBurnTrack(int track) {
    const int entry = find_entry(Kind::Burn, track - 1);
    if (entry < 0) return false;
    selected_ = entry;
    return true;
}

void SubtitleChoice::SelectNone() {
    selected_ = find_entry(Kind::None, -1);
}

void SubtitleChoice::Apply(JobSource& source) const {
    source.soft_subtitles.clear();
    source.burn_subtitle.reset();
    if (selected_ < 0 || selected_ >= static_cast<int>(entries_.size())) return;
    const Entry& entry = entries_[static_cast<std::size_t>(selected_)];
    switch (entry.kind) {
        case Kind::AllSoft:
            for (const SubtitleTrack& track : tracks_)
                if (!track.subtitle.bitmap) source.soft_subtitles.push_back(track.subtitle);
            break;
        case Kind::Soft:
            source.soft_subtitles.push_back(tracks_[static_cast<std::size_t>(entry.track)].subtitle);
            break;
        case Kind::Burn: {
            JobSubtitle burn = tracks_[static_cast<std::size_t>(entry.track)].subtitle;
            burn.forced_only = entry.forced_only;
            source.burn_subtitle = burn;
            break;
        }
        case Kind::None:
            break;
    }
}
