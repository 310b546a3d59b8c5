// One row of the queue: the panel that shows a queued source (its SourceItem) with a
// thumbnail and slider, the path, the information line, the video line, the audio-track
// chooser and the output name. The item decides everything; the panel passes the
// user's moves to it and shows what it says. A click anywhere on the panel asks the
// list to select its row; a double click on the thumbnail asks for the trim. The list
// keeps a few panels and hands them from row to row as it scrolls (SetItem).
#pragma once

#include <QString>
#include <QWidget>

class CDibStatic;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QSlider;
class SourceItem;

class CVInfoCtrl : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 121;
    // The narrowest the row's form goes (its text frame at its smallest width); a
    // narrower list scrolls the rows sideways rather than cut off their controls.
    static constexpr int kMinimumWidth = 540;

    // Control ids of the row's form, kept for tests and style sheets (object names "ctlNNNN").
    enum ControlId {
        kPathId = 1001,
        kThumbnailId = 1002,
        kAudioId = 1004,
        kSliderId = 1005,
        kInfoId = 1006,
        kTextFrameId = 1017,
        kVideoId = 1029,
        kOutputNameId = 1030,
        kSubtitlesId = 1031,
        kAllLanguagesId = 1032,
        kStateId = 1040,
    };

    // The item has already accepted its source (InspectSource returned 1); it must
    // outlive the panel.
    explicit CVInfoCtrl(SourceItem& item, QWidget* parent = nullptr);
    // A panel for the list's pool: it shows nothing until SetItem.
    explicit CVInfoCtrl(QWidget* parent);

    // The panel shows this item from now on (the list hands panels to the rows on
    // screen); null: none, and the panel must not be shown.
    void SetItem(SourceItem* item);
    bool hasItem() const { return item_ != nullptr; }
    SourceItem& item() const { return *item_; }

    // The item's output bit rate changed: the information line follows.
    void RefreshInformationLine();
    // Output name editable in one-to-one mode, not when the queue is joined into one.
    void EnableOutputName(bool join_mode);
    // The output format is "Music" (no other audio languages then) or a video format.
    void SetMusicFormat(bool music);
    // The row's selection state, shown as the background.
    void SetSelected(bool selected);
    // The item's state in the last batch: a word at the top right of the row (none
    // before the first batch), with the reason or the output as the row's tool tip.
    void ShowConversionState();
    // Trim dialog for this source. 1 when the dialog ran (whatever the user chose),
    // 0 when the user declined the warning that seeking is unreliable.
    int EditTrim();

    CDibStatic* thumbnail() const { return thumbnail_; }
    QSlider* slider() const { return slider_; }
    QLabel* pathLabel() const { return path_; }
    QLabel* infoLabel() const { return info_; }
    QLabel* videoLabel() const { return video_; }
    QComboBox* audioChooser() const { return audio_; }
    QComboBox* subtitleChooser() const { return subtitles_; }
    QCheckBox* allLanguagesOption() const { return all_languages_; }
    QLineEdit* outputNameEdit() const { return output_name_; }
    QLabel* stateLabel() const { return state_; }
    // The full texts of the two lines that are cut with an ellipsis when they do not fit.
    const QString& pathText() const { return path_text_; }
    const QString& informationText() const { return info_text_; }

signals:
    // The user pressed a mouse button somewhere on the panel.
    void pressed();
    // The kept part changed: the queue's totals are due.
    void trimmed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showItem();
    void showPicture();
    void syncSlider();
    void elideLines();
    void placeStateLabel();
    void placeSubtitleChooser();
    void placeAudioLine();
    void showAllLanguages();
    void onSliderMoved(int position);

    void build();

    SourceItem* item_ = nullptr;
    bool selected_ = false;
    QString path_text_;
    QString info_text_;

    QFrame* text_frame_;
    QFrame* thumbnail_frame_;
    CDibStatic* thumbnail_;
    QSlider* slider_;
    QLabel* path_;
    QLabel* info_;
    QLabel* video_;
    QLabel* audio_label_;
    int video_width_ = 0;  // the video line's width when the audio line needs none of it
    QComboBox* audio_;
    QCheckBox* all_languages_;
    QLineEdit* output_name_;
    QLabel* subtitles_label_;
    int subtitle_label_extra_ = 0;  // what the caption needs beyond its English width
    QComboBox* subtitles_;
    QLabel* state_;
};
