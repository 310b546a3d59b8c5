// What the trim dialog decides, without the dialog: the kept part of one source in
// whole seconds on a slider, the pictures at the slider position, and the range the
// user marks with Set Start and Set End.
//
// The dialog is a view: it shows position() on its slider, preview() in its picture,
// picker_seconds() in its time picker and the texts; every button, slider move and
// typed time goes through here. Set Start and Set End take current_position(), the
// time of the last picture the engine delivered, not the slider position as such: when
// a grab fails the previous time stays in force.
//
// Times are microseconds, slider positions whole seconds.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

#include "source_probe.h"

class TrimSession {
public:
    static constexpr int kPreviewMaxWidth = 480;
    static constexpr int kPreviewMaxHeight = 360;

    enum class Step { ToBeginning, Back60, Back1, Forward1, Forward60, ToEnd };

    explicit TrimSession(SourceProbe& probe);
    TrimSession(const TrimSession&) = delete;
    TrimSession& operator=(const TrimSession&) = delete;

    // Opens the source, sizes the preview, checks the range (a range ending at or
    // before its start, or beyond the source, becomes the whole source) and grabs the
    // first picture at its start. false when the source cannot be opened: the range
    // stays as it came, and only the slider moves.
    bool Open(const QByteArray& source_path_utf8, bool use_directshow, int64_t start_us, int64_t end_us);

    // The slider moved to position_s (also after a step or a typed time). A picture is
    // requested only when the position differs from the last one requested. Returns
    // whether a new picture is in preview().
    bool MoveTo(int position_s);
    // A step button. false when it does nothing at all ("<" at 0, ">" at the end).
    bool StepBy(Step step);
    // A time typed in the picker: accepted (and moved to) only when it lies strictly
    // before the range maximum.
    bool TypeTime(int hours, int minutes, int seconds);

    void SetStart();
    void SetEnd();

    // Decodes the picture one second on while the user looks at this one, so that ">"
    // shows it at once (the engine keeps it); what the dialog shows does not change.
    // The dialog calls it when nothing else waits. false: nothing to prepare.
    bool PrepareNextStep();

    bool opened() const { return opened_; }
    // The source has no moving pictures (music): no picture is grabbed, and Set Start
    // and Set End take the slider's time.
    bool audio_only() const { return audio_only_; }
    int64_t start() const { return start_; }
    int64_t end() const { return end_; }
    int64_t duration() const { return duration_; }
    int range_maximum() const { return static_cast<int>(duration_ / kMicrosecondsPerSecond); }
    int position() const { return position_; }
    int last_position() const { return last_position_; }
    int64_t current_position() const { return current_position_; }
    // The time the picker shows, in seconds.
    long long picker_seconds() const { return picker_seconds_; }
    int selection_start() const { return static_cast<int>(start_ / kMicrosecondsPerSecond); }
    int selection_end() const { return static_cast<int>(end_ / kMicrosecondsPerSecond); }
    // The source's length as "%02d:%02d:%02d"; empty when the source did not open.
    QString duration_text() const;
    // The kept part's length as "%02d:%02d:%02d".
    QString length_text() const;
    // The picture (RGB24, preview().width x preview().height).
    const PreviewImage& preview() const { return preview_; }
    // Counts the pictures delivered into preview(); a view repaints when it changes.
    int picture_count() const { return picture_count_; }

private:
    static constexpr int64_t kMicrosecondsPerSecond = 1000000;
    // Asks for the picture at time_text; true when one was delivered (result 1 or 4),
    // *picture_renewed only for 1.
    bool grab(const QByteArray& time_text, bool* picture_renewed);

    SourceProbe& probe_;
    QByteArray source_path_;
    bool use_directshow_ = false;
    bool opened_ = false;
    bool audio_only_ = false;
    int64_t start_ = 0;
    int64_t end_ = 0;
    int64_t duration_ = 0;
    int position_ = 0;
    int last_position_ = 0;
    int64_t current_position_ = 0;
    long long picker_seconds_ = 0;
    int picture_count_ = 0;
    std::vector<unsigned char> preview_buffer_;
    PreviewImage preview_;
    std::vector<unsigned char> next_buffer_;  // PrepareNextStep's picture, never shown
    int prepared_position_ = -1;
};
