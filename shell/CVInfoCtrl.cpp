#include "CVInfoCtrl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QSlider>
#include <algorithm>
#include <qdrawutil.h>

#include "CDibStatic.h"
#include "CDlgTrim.h"
#include "COperateBitmap.h"
#include "music_picture.h"
#include "source_item.h"
#include "string_table.h"

namespace {

// The row's form in pixels: thumbnail and trim slider on the left, the description on
// the right, tall enough for the description's lines in today's fonts.
constexpr QRect kThumbnailFrame(3, 3, 130, 115);
constexpr QRect kThumbnail(6, 5, 126, 96);
constexpr QRect kSlider(5, 100, 127, 18);
constexpr QRect kTextFrame(140, 5, 400, 111);
constexpr QRect kPath(147, 12, 381, 16);
constexpr QRect kInfo(147, 36, 381, 16);
constexpr QRect kVideoLabel(147, 61, 38, 16);
constexpr QRect kVideo(190, 61, 175, 16);
constexpr QRect kAudioLabel(370, 61, 40, 16);
constexpr QRect kAudio(411, 57, 120, 24);
// "All languages" ends the audio line; the chooser keeps at least this width, and
// when it would get less, the audio line takes room from the video line.
constexpr int kAudioChooserNarrowest = 60;
constexpr QRect kOutputLabel(147, 88, 46, 16);
constexpr QRect kOutputName(194, 85, 339, 24);
// The subtitle chooser ends the output line: the name gives up this much of its room.
constexpr int kSubtitleLabelWidth = 56;
constexpr int kSubtitleChooserWidth = 110;
constexpr int kSubtitleBlock = 4 + kSubtitleLabelWidth + kSubtitleChooserWidth;

// The state word's colours, white on a colour that reads in light and dark skins alike.
QColor state_colour(SourceState state) {
    switch (state) {
        case SourceState::Converting:
            return QColor(0x1e, 0x6f, 0xc8);
        case SourceState::Converted:
            return QColor(0x2e, 0x7d, 0x32);
        case SourceState::Failed:
            return QColor(0xc6, 0x28, 0x28);
        case SourceState::Skipped:
        case SourceState::Stopped:
            return QColor(0xb2, 0x6a, 0x00);
        case SourceState::None:
        case SourceState::Waiting:
            break;
    }
    return QColor(0x61, 0x61, 0x61);
}

// A control widens with the panel: d is the room from its left edge to the panel's
// right edge. Below the threshold it keeps its smallest width.
int widened(int d, int margin, int threshold, int smallest) {
    return d >= threshold ? d - margin : smallest;
}

QLabel* make_label(QWidget* parent, const QString& text, const QRect& place) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(place);
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

CVInfoCtrl::CVInfoCtrl(SourceItem& item, QWidget* parent) : QWidget(parent), item_(&item) {
    build();
    showItem();
}

CVInfoCtrl::CVInfoCtrl(QWidget* parent) : QWidget(parent) {
    build();
    hide();
}

void CVInfoCtrl::SetItem(SourceItem* item) {
    item_ = item;
    if (item_ == nullptr) return;
    selected_ = item_->is_selected();
    showItem();
    update();
}

void CVInfoCtrl::build() {
    setMinimumHeight(kRowHeight);

    // The frames are drawn under the controls and let clicks through to the panel.
    thumbnail_frame_ = new QFrame(this);
    text_frame_ = new QFrame(this);
    text_frame_->setObjectName(QStringLiteral("ctl%1").arg(kTextFrameId));
    for (QFrame* frame : {thumbnail_frame_, text_frame_}) {
        frame->setFrameStyle(QFrame::Box | QFrame::Plain);
        frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    thumbnail_frame_->setGeometry(kThumbnailFrame);
    text_frame_->setGeometry(kTextFrame);

    thumbnail_ = new CDibStatic(this);
    thumbnail_->setObjectName(QStringLiteral("ctl%1").arg(kThumbnailId));
    thumbnail_->setFrameStyle(QFrame::Box | QFrame::Plain);
    thumbnail_->setGeometry(kThumbnail);
    thumbnail_->setToolTip(tr("Double click to trim the video"));
    thumbnail_->setAccessibleName(tr("Preview picture"));
    thumbnail_->setAccessibleDescription(tr("Double click to trim the video"));
    thumbnail_frame_->setAccessibleName(tr("Picture and position"));
    text_frame_->setAccessibleName(tr("Source description"));

    slider_ = new QSlider(Qt::Horizontal, this);
    slider_->setObjectName(QStringLiteral("ctl%1").arg(kSliderId));
    slider_->setTickPosition(QSlider::NoTicks);
    slider_->setGeometry(kSlider);
    slider_->setPageStep(10);
    slider_->setAccessibleName(tr("Picture position"));
    slider_->setAccessibleDescription(tr("Moves the preview picture through the selected part of the source"));

    path_ = make_label(this, QString(), kPath);
    path_->setObjectName(QStringLiteral("ctl%1").arg(kPathId));
    info_ = make_label(this, QString(), kInfo);
    info_->setObjectName(QStringLiteral("ctl%1").arg(kInfoId));
    QLabel* video_label = make_label(this, tr("Video:"), kVideoLabel);
    video_ = make_label(this, QString(), kVideo);
    video_->setObjectName(QStringLiteral("ctl%1").arg(kVideoId));
    QLabel* audio_label = make_label(this, tr("Audio:"), kAudioLabel);
    audio_label_ = audio_label;
    QLabel* output_label = make_label(this, tr("Output:"), kOutputLabel);

    audio_ = new QComboBox(this);
    audio_->setObjectName(QStringLiteral("ctl%1").arg(kAudioId));
    audio_->setGeometry(kAudio);
    audio_label->setBuddy(audio_);
    audio_->setAccessibleName(tr("Audio track"));
    all_languages_ = new QCheckBox(clipvane_string(strings::kAllAudioLanguages), this);
    all_languages_->setObjectName(QStringLiteral("ctl%1").arg(kAllLanguagesId));
    all_languages_->setAccessibleName(clipvane_string(strings::kAllAudioLanguagesName));
    all_languages_->setToolTip(clipvane_string(strings::kAllAudioLanguagesName));
    all_languages_->resize(all_languages_->sizeHint().width(), kAudio.height());

    output_name_ = new QLineEdit(this);
    output_name_->setObjectName(QStringLiteral("ctl%1").arg(kOutputNameId));
    output_name_->setGeometry(kOutputName.adjusted(0, 0, -kSubtitleBlock, 0));
    // Files dropped on a row go to the queue, not into the name as text.
    output_name_->setAcceptDrops(false);
    output_label->setBuddy(output_name_);
    output_name_->setAccessibleName(tr("Output file name"));

    // A caption longer in the user's language than in English takes the room it needs
    // from the control right of it, which keeps its right edge.
    const auto fit = [](QLabel* label, QWidget* follower) {
        const int grow = label->fontMetrics().horizontalAdvance(label->text()) + 2 - label->width();
        if (grow <= 0) return;
        label->resize(label->width() + grow, label->height());
        follower->setGeometry(follower->x() + grow, follower->y(), std::max(0, follower->width() - grow),
                              follower->height());
    };
    fit(video_label, video_);
    fit(audio_label, audio_);
    fit(output_label, output_name_);
    video_width_ = video_->width();

    subtitles_label_ = make_label(this, tr("Subtitles:"), QRect(0, kOutputLabel.y(), kSubtitleLabelWidth, 16));
    // Its caption takes the room it needs in the user's language from the output name.
    subtitle_label_extra_ = std::max(
        0, subtitles_label_->fontMetrics().horizontalAdvance(subtitles_label_->text()) + 2 - kSubtitleLabelWidth);
    subtitles_label_->resize(kSubtitleLabelWidth + subtitle_label_extra_, subtitles_label_->height());
    output_name_->resize(std::max(0, output_name_->width() - subtitle_label_extra_), output_name_->height());
    subtitles_ = new QComboBox(this);
    subtitles_->setObjectName(QStringLiteral("ctl%1").arg(kSubtitlesId));
    subtitles_->setGeometry(0, kOutputName.y(), kSubtitleChooserWidth, kOutputName.height());
    placeSubtitleChooser();
    placeAudioLine();

    state_ = new QLabel(this);
    state_->setObjectName(QStringLiteral("ctl%1").arg(kStateId));
    state_->setTextFormat(Qt::PlainText);
    state_->setAlignment(Qt::AlignCenter);
    state_->hide();

    // A click on any child also selects the row; the child still gets its click.
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);

    connect(slider_, &QSlider::valueChanged, this, &CVInfoCtrl::onSliderMoved);
    connect(thumbnail_, &CDibStatic::doubleClicked, this, [this] {
        if (item_) EditTrim();
    });
    connect(audio_, &QComboBox::activated, this, [this](int index) {
        if (item_) item_->SelectAudioEntry(index);
    });
    connect(subtitles_, &QComboBox::activated, this, [this](int index) {
        if (item_) item_->subtitles().Select(index);
    });
    connect(all_languages_, &QCheckBox::toggled, this, [this](bool on) {
        if (item_) item_->set_keep_all_audio(on);
    });
    connect(output_name_, &QLineEdit::textEdited, this, [this](const QString& name) {
        if (item_) item_->set_output_name(name);
    });
}

void CVInfoCtrl::showItem() {
    path_text_ = item_->path_text();
    info_text_ = item_->information_line();
    path_->setToolTip(path_text_);
    video_->setText(item_->video_line());
    {
        const QSignalBlocker quiet(audio_);
        audio_->clear();
        for (const SourceItem::AudioEntry& entry : item_->audio_entries())
            audio_->addItem(entry.text, entry.stream_index);
        audio_->setCurrentIndex(item_->selected_audio_entry());
    }
    {
        const QSignalBlocker quiet(subtitles_);
        subtitles_->clear();
        for (const SubtitleChoice::Entry& entry : item_->subtitles().entries()) subtitles_->addItem(entry.text);
        subtitles_->setCurrentIndex(item_->subtitles().selected_entry());
        // A music source has nothing to choose.
        subtitles_->setEnabled(item_->subtitles().entries().size() > 1);
        subtitles_->setToolTip(subtitles_->currentText());
    }
    showAllLanguages();
    output_name_->setText(item_->output_name());
    output_name_->setEnabled(item_->output_name_enabled());
    syncSlider();
    ShowConversionState();
    if (item_->has_picture()) {
        showPicture();
    } else if (item_->audio_only()) {
        const QImage picture = MusicPicture(QSize(SourceItem::kPreviewWidth, SourceItem::kPreviewHeight));
        thumbnail_->SetBitmap(picture, picture.width(), picture.height());
        thumbnail_->update();
    } else {
        thumbnail_->Init();
        thumbnail_->update();
    }
}

void CVInfoCtrl::showPicture() {
    const PreviewImage& preview = item_->preview();
    const QImage picture = COperateBitmap::RgbToImage(preview.width, preview.height, preview.data);
    thumbnail_->SetBitmap(picture, preview.width, preview.height);
    thumbnail_->update();
}

void CVInfoCtrl::syncSlider() {
    // Setting the range and position is not a move of the user's: no picture is grabbed.
    const QSignalBlocker quiet(slider_);
    slider_->setRange(0, item_->slider_maximum());
    slider_->setValue(item_->slider_position());
}

void CVInfoCtrl::onSliderMoved(int position) {
    if (item_ == nullptr) return;
    if (item_->ShowPreviewAt(position)) showPicture();
    slider_->update();
}

void CVInfoCtrl::elideLines() {
    const auto elide = [](QLabel* label, const QString& text) {
        label->setText(label->fontMetrics().elidedText(text, Qt::ElideRight, label->width()));
    };
    elide(path_, path_text_);
    elide(info_, info_text_);
    info_->setToolTip(info_text_);
    // Assistive technology reads the whole lines, and the row as the file it stands for:
    // its path, then size, duration and estimated target size.
    path_->setAccessibleName(path_text_);
    info_->setAccessibleName(info_text_);
    setAccessibleName(path_text_);
    setAccessibleDescription(info_text_);
}

void CVInfoCtrl::ShowConversionState() {
    const SourceState state = item_->conversion_state();
    const QString word = source_state_text(state);
    state_->setText(word);
    state_->setToolTip(item_->conversion_note());
    setToolTip(item_->conversion_note());
    // The colour is the state's own, not the skin's: a style sheet of the state label's
    // own wins over the application's.
    // A style sheet is costly to apply: a panel handed to another row keeps its own
    // while the colour stays.
    const QString sheet = QStringLiteral("QLabel { color: white; background: %1; border-radius: 3px; "
                                         "padding: 0px 6px; font-weight: bold; }")
                              .arg(state_colour(state).name());
    if (state_->styleSheet() != sheet) state_->setStyleSheet(sheet);
    state_->setVisible(!word.isEmpty());
    placeStateLabel();
}

void CVInfoCtrl::placeStateLabel() {
    // At the top right of the text frame; the path line gives way to it.
    int path_width = widened(width() - kPath.x(), 14, 388, 380);
    if (!state_->isHidden()) {
        const int label_width = state_->sizeHint().width();
        const int right = text_frame_->geometry().right() - 6;
        state_->setGeometry(right - label_width, kPath.y() - 2, label_width, kPath.height() + 4);
        path_width = std::min(path_width, std::max(0, state_->x() - 8 - kPath.x()));
    }
    path_->resize(path_width, path_->height());
    elideLines();
}

void CVInfoCtrl::RefreshInformationLine() {
    info_text_ = item_->information_line();
    elideLines();
}

void CVInfoCtrl::EnableOutputName(bool join_mode) {
    item_->EnableOutputName(join_mode);
    output_name_->setEnabled(item_->output_name_enabled());
}

void CVInfoCtrl::SetSelected(bool selected) {
    if (item_) item_->set_selected(selected);
    if (selected_ == selected) return;
    selected_ = selected;
    update();
}

int CVInfoCtrl::EditTrim() {
    if (item_->TakeSeekWarning()) {
        const QMessageBox::StandardButton answer =
            QMessageBox::warning(this, clipvane_string(strings::kProgramName),
                                 clipvane_string(strings::kFastSeekNotWorking), QMessageBox::Ok | QMessageBox::Cancel);
        if (answer != QMessageBox::Ok) return 0;
    }
    CDlgTrim dialog(window());
    dialog.start = item_->trim_start();
    dialog.end = item_->trim_end();
    dialog.use_directshow = item_->use_directshow();
    dialog.source_path = item_->source_path();
    if (dialog.exec() == QDialog::Accepted) {
        if (item_->ApplyTrim(dialog.start, dialog.end)) showPicture();
        syncSlider();
        RefreshInformationLine();
        emit trimmed();
    }
    return 1;
}

void CVInfoCtrl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect row(0, 0, width(), kRowHeight);
    painter.fillRect(row, palette().color(QPalette::Base));
    if (selected_) {
        // A light tint of the highlight keeps the row's texts and controls readable.
        QColor tint = palette().color(QPalette::Highlight);
        tint.setAlpha(70);
        painter.fillRect(row, tint);
    }
    qDrawShadeRect(&painter, row, palette(), false, 1);
}

void CVInfoCtrl::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int w = width();
    const auto widen = [w](QWidget* control, int margin, int threshold, int smallest) {
        control->resize(widened(w - control->x(), margin, threshold, smallest), control->height());
    };
    widen(text_frame_, 8, 400, 392);
    widen(info_, 14, 388, 380);
    placeAudioLine();
    const int block = kSubtitleBlock + subtitle_label_extra_;
    widen(output_name_, 14 + block, 334 - block, 326 - block);
    placeSubtitleChooser();
    placeStateLabel();
}

void CVInfoCtrl::SetMusicFormat(bool music) {
    if (!item_) return;
    item_->set_music_output(music);
    showAllLanguages();
}

void CVInfoCtrl::showAllLanguages() {
    const QSignalBlocker quiet(all_languages_);
    all_languages_->setChecked(item_ && item_->keep_all_audio());
    all_languages_->setEnabled(item_ && item_->alternate_audio_offered());
    // Only a source with other languages to keep shows the option; the others leave its
    // room to the audio chooser.
    const bool several = item_ && item_->audio_entries().size() > 1;
    if (several != !all_languages_->isHidden()) {
        all_languages_->setHidden(!several);
        placeAudioLine();
    }
}

void CVInfoCtrl::placeAudioLine() {
    const int right = std::max(width(), kMinimumWidth) - 14;
    const int option_x = right - all_languages_->width();
    all_languages_->move(option_x, kAudio.y());
    const int chooser_right = all_languages_->isHidden() ? right : option_x - 4;
    audio_label_->move(kAudioLabel.x(), audio_label_->y());
    video_->resize(video_width_, video_->height());
    int chooser_x = audio_label_->x() + audio_label_->width() + 1;
    if (chooser_right - chooser_x < kAudioChooserNarrowest) {
        chooser_x = chooser_right - kAudioChooserNarrowest;
        audio_label_->move(chooser_x - 1 - audio_label_->width(), audio_label_->y());
        video_->resize(std::max(0, audio_label_->x() - 5 - video_->x()), video_->height());
    }
    audio_->setGeometry(chooser_x, kAudio.y(), chooser_right - chooser_x, kAudio.height());
}

void CVInfoCtrl::placeSubtitleChooser() {
    const int label_x = output_name_->x() + output_name_->width() + 4;
    subtitles_label_->move(label_x, subtitles_label_->y());
    subtitles_->move(label_x + subtitles_label_->width(), subtitles_->y());
}

void CVInfoCtrl::mousePressEvent(QMouseEvent* event) {
    emit pressed();
    // The row is chosen: the list under the panel has nothing more to do with the press.
    event->accept();
}

bool CVInfoCtrl::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) emit pressed();
    return QWidget::eventFilter(watched, event);
}
