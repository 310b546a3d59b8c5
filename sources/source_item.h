// One queued source: everything the program knows about a source file and what its
// row shows. The queue's row panel (CVInfoCtrl) is a thin view over a SourceItem; the
// batch run reads job_source(); the command line prints the same lines.
//
// Life of an item: construct with the queue's current output bit rate and decoding
// path, InspectSource once (a refused source is dropped again), then only
// SetOutputBitrate, ApplyTrim, the audio choice, the output name and the slider move it.
//
// Times are microseconds; sizes KB (bytes / 1024); bit rates kbit/s.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "batch_summary.h"
#include "job_forming.h"
#include "source_probe.h"
#include "subtitle_choice.h"

// Whether the front end shows its sources' pictures. The desktop program gives every
// row a thumbnail; the command line shows none, so it grabs none: its inspection only
// makes sure the video has a decoder, and a trim or a slider move grabs nothing.
enum class SourcePictures { Shown, None };

class SourceItem {
public:
    static constexpr int kPreviewWidth = 120;
    static constexpr int kPreviewHeight = 90;

    struct AudioEntry {
        QString text;      // "English, Stereo, 192 Kbps, 48000 Hz, AC3"
        int stream_index;  // index into the probe's stream list
        QString language;  // ISO 639-2 terminology code ("fra") the output carries; empty when unknown
    };

    SourceItem(SourceProbe& probe, int output_bitrate_kbps, bool use_directshow,
               SourcePictures pictures = SourcePictures::Shown);
    SourceItem(const SourceItem&) = delete;
    SourceItem& operator=(const SourceItem&) = delete;

    // Opens and inspects the source (wide full path). Returns 1 when the source is
    // accepted, 0 when it is refused; refusal_message() then says why. join_mode is the
    // "Join Videos Into One" state: the output name cannot be edited while it is on.
    int InspectSource(const QString& path, bool join_mode);

    // The queue's total output bit rate changed: re-estimates the output size.
    void SetOutputBitrate(int kbps);
    // A new kept part (after the trim dialog's OK). The probe context must still be
    // open on this source, as the trim dialog leaves it. The caller then tells the
    // main window to add up the totals again. Returns whether a new picture of the
    // kept part's start is in preview().
    bool ApplyTrim(int64_t start_us, int64_t end_us);
    // The join option changed.
    void EnableOutputName(bool join_mode) { output_name_enabled_ = !join_mode; }
    // The slider moved to position_s (seconds into the kept part). Returns whether a
    // new picture is in preview() for the thumbnail.
    bool ShowPreviewAt(int position_s);
    // The first trim request after an inspection that found unreliable seeking: true
    // once (warning 150 is to be shown), false afterwards.
    bool TakeSeekWarning();
    // The user chose entry index of the audio chooser.
    void SelectAudioEntry(int index);
    // "Keep every audio language": a video output keeps the other audio tracks too, as
    // alternates of the chosen one (job_source lists them). Off for a new row.
    void set_keep_all_audio(bool keep) { keep_all_audio_ = keep; }
    bool keep_all_audio() const { return keep_all_audio_; }
    // Some of the other tracks only (entries of the audio chooser, from 0), as the command
    // line's --audio-tracks names them; keep_all_audio takes them all. Entries out of
    // range and the chosen one are left out.
    void set_alternate_audio_entries(const std::vector<int>& entries) { alternate_audio_entries_ = entries; }
    // Whether the row offers the option: a source with more than one audio track and
    // moving pictures, while the output format is not "Music" (set_music_output).
    bool alternate_audio_offered() const { return audio_entries_.size() > 1 && !audio_only_ && !music_output_; }
    void set_music_output(bool music) { music_output_ = music; }
    // The source's subtitle tracks and the row's choice among them (the subtitle chooser).
    const SubtitleChoice& subtitles() const { return subtitles_; }
    SubtitleChoice& subtitles() { return subtitles_; }
    void set_output_name(const QString& name) { output_name_ = name; }
    // Where below the output folder the output goes (JobSource::output_subfolder).
    void set_output_subfolder(const QString& folder) { output_subfolder_ = folder; }
    void set_selected(bool selected) { is_selected_ = selected; }

    // What the batch run reads.
    JobSource job_source() const;

    // How the source went in the last batch it was part of, and the row's note on it:
    // why it failed or was skipped, or where its output went.
    void set_conversion_state(SourceState state, const QString& note) {
        conversion_state_ = state;
        conversion_note_ = note;
    }
    SourceState conversion_state() const { return conversion_state_; }
    const QString& conversion_note() const { return conversion_note_; }

    // The lines of the row.
    const QString& path_text() const { return path_text_; }
    QString information_line() const { return info_text_ + target_text_ + tag_text_; }
    const QString& info_text() const { return info_text_; }
    const QString& target_text() const { return target_text_; }
    const QString& tag_text() const { return tag_text_; }
    const QString& video_line() const { return video_line_; }
    const std::vector<AudioEntry>& audio_entries() const { return audio_entries_; }
    int selected_audio_entry() const { return selected_audio_entry_; }
    const QString& output_name() const { return output_name_; }
    const QString& output_subfolder() const { return output_subfolder_; }
    bool output_name_enabled() const { return output_name_enabled_; }
    const QString& refusal_message() const { return refusal_message_; }

    // The slider runs over 0 .. slider_maximum() seconds of the kept part.
    int slider_maximum() const { return selected_seconds_; }
    int slider_position() const { return slider_position_; }
    // The thumbnail picture (RGB24, preview().width x preview().height) once
    // ShowPreviewAt or ApplyTrim reported a new one.
    const PreviewImage& preview() const { return preview_; }
    // Whether the thumbnail has a picture yet: the inspection's own grab fills the
    // preview but shows nothing; the first picture comes from ShowPreviewAt or ApplyTrim.
    // A music source's picture is its cover art, there from the inspection on.
    bool has_picture() const { return has_picture_; }
    // A source without moving pictures (music, a soundtrack alone): its row shows a
    // music picture, or its cover art when has_picture(); it converts only as "Music".
    bool audio_only() const { return audio_only_; }

    const QByteArray& source_path() const { return source_path_; }
    int64_t trim_start() const { return trim_start_; }
    int64_t trim_end() const { return trim_end_; }
    int64_t duration() const { return duration_; }
    int selected_seconds() const { return selected_seconds_; }
    bool is_selected() const { return is_selected_; }
    bool use_directshow() const { return use_directshow_; }
    int video_stream() const { return video_stream_; }
    int audio_stream() const { return audio_stream_; }
    int target_size_kb() const { return target_size_kb_; }
    int source_size_kb() const { return source_size_kb_; }
    int output_bitrate() const { return output_bitrate_; }
    bool seek_unreliable() const { return seek_unreliable_; }
    int last_position() const { return last_position_; }

private:
    bool refuse(bool grab_failed);
    void update_target_size();
    // The row's first line: size, the kept part's length (and range when trimmed), bit rate.
    void update_info_text();
    // The preview keeps the stream's picture shape inside 120 x 90.
    void fit_preview(const MediaStreamInfo& stream);
    // The thumbnail's size for the source's video: the last video stream decides.
    void fit_preview_to_video(const MediaInfo& info, int stream_count);
    void show_cover_art(const MediaInfo& info, int stream_count);

    SourceProbe& probe_;
    SourcePictures pictures_;
    QByteArray source_path_;  // UTF-8, at most kMaxSourcePathBytes
    int64_t trim_start_ = 0;
    int64_t trim_end_ = 0;
    int64_t duration_ = 0;
    int selected_seconds_ = 0;
    QString output_name_;
    QString output_subfolder_;
    bool output_name_enabled_ = true;
    bool is_selected_ = false;
    bool use_directshow_ = false;
    int video_stream_ = -1;
    int audio_stream_ = -1;
    int target_size_kb_ = 0;
    int source_size_kb_ = 0;
    int output_bitrate_ = 0;
    std::vector<unsigned char> preview_buffer_;
    PreviewImage preview_;
    int last_position_ = 0;
    int slider_position_ = 0;
    bool seek_unreliable_ = false;
    bool duration_known_ = false;
    bool has_picture_ = false;
    bool audio_only_ = false;

    QString path_text_;
    QString size_text_;     // "12.34 MB"
    QString bitrate_text_;  // ", 1234 Kbps", or empty
    QString info_text_;
    QString target_text_;
    QString tag_text_;
    QString title_tag_;         // the source's title tag, for its chapter in a joined output
    QString video_frame_rate_;  // the probe's text of the video stream's rate, for "Source"
    QString video_line_;
    std::vector<AudioEntry> audio_entries_;
    int selected_audio_entry_ = -1;
    bool keep_all_audio_ = false;
    std::vector<int> alternate_audio_entries_;
    bool music_output_ = false;
    SubtitleChoice subtitles_;
    QString refusal_message_;
    SourceState conversion_state_ = SourceState::None;
    QString conversion_note_;
};

// The queue's first look at a file before it gets a row: the probe is opened afresh,
// through the DirectShow path when the built-in decoders cannot open the file, and the
// file must describe itself. *use_directshow comes in as the add command asked and
// goes out as the file must be decoded. false: the file is refused with
// open_failure_message().
bool CheckSourceForQueue(SourceProbe& probe, const QString& path, bool* use_directshow);

// String 158, a line break and the path: why a file cannot be queued; or, for a path
// longer than the system accepts, that the path is too long.
QString open_failure_message(const QString& path);

// Why a path where nothing is cannot be queued: that the file does not exist, and the path.
QString missing_file_message(const QString& path);
