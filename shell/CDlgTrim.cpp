#include "CDlgTrim.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTime>
#include <QTimeEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "CDibStatic.h"
#include "CMySliderCtrl.h"
#include "COperateBitmap.h"
#include "music_picture.h"

namespace {

// The picker shows a time of day; a position past 24 hours shows its time within the day.
QTime time_of_day(long long seconds) {
    return QTime(0, 0).addSecs(static_cast<int>(seconds % 86400));
}

}  // namespace

CDlgTrim::CDlgTrim(QWidget* parent) : QDialog(parent), session_(probe_) {
    setWindowTitle(tr("Trim Video"));

    picture_ = new CDibStatic;
    picture_->setObjectName(QString::number(kPicture));
    picture_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picture_->setAccessibleName(tr("Preview picture"));
    picture_->setMinimumSize(TrimSession::kPreviewMaxWidth + 2 * picture_->frameWidth(),
                             TrimSession::kPreviewMaxHeight + 2 * picture_->frameWidth());

    slider_ = new CMySliderCtrl;
    slider_->setObjectName(QString::number(kSlider));
    slider_->setRange(0, 0);
    slider_->setAccessibleName(tr("Position"));
    connect(slider_, &QSlider::valueChanged, this, &CDlgTrim::ShowPreviewAt);

    auto* slider_start = new QLabel(QStringLiteral("00:00:00"));
    slider_start->setObjectName(QString::number(kSliderStartText));

    picker_ = new QTimeEdit;
    picker_->setObjectName(QString::number(kTimePicker));
    picker_->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    picker_->setAccessibleName(tr("Time"));
    // A typed time counts when it is complete (Enter, or the focus leaves); the arrows
    // and the arrow keys still move at once. Each keystroke would otherwise fetch the
    // picture of a half-typed time.
    picker_->setKeyboardTracking(false);
    connect(picker_, &QTimeEdit::timeChanged, this, &CDlgTrim::OnTimeTyped);
    connect(picker_, &QAbstractSpinBox::editingFinished, this, &CDlgTrim::ApplyTypedTime);
    picker_->installEventFilter(this);
    if (QLineEdit* text = picker_->findChild<QLineEdit*>()) text->installEventFilter(this);

    duration_text_ = new QLabel;
    duration_text_->setObjectName(QString::number(kDurationText));
    duration_text_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    duration_text_->setMinimumWidth(56);

    auto* controls = new QHBoxLayout;
    controls->addWidget(slider_start);
    controls->addStretch(1);
    struct StepButton {
        int id;
        const char* text;
        const char* name;  // what the symbol means, for the tip and assistive technology
        TrimSession::Step step;
    };
    const StepButton steps[] = {
        {kToBeginning, "|<", QT_TR_NOOP("To the beginning"), TrimSession::Step::ToBeginning},
        {kBack60, "<<", QT_TR_NOOP("Back 60 seconds"), TrimSession::Step::Back60},
        {kBack1, "<", QT_TR_NOOP("Back 1 second"), TrimSession::Step::Back1},
        {kForward1, ">", QT_TR_NOOP("Forward 1 second"), TrimSession::Step::Forward1},
        {kForward60, ">>", QT_TR_NOOP("Forward 60 seconds"), TrimSession::Step::Forward60},
        {kToEnd, ">|", QT_TR_NOOP("To the end"), TrimSession::Step::ToEnd},
    };
    for (const StepButton& step : steps) {
        QPushButton* button = AddButton(step.id, QString::fromLatin1(step.text));
        // Narrow, whatever the skin's width of a button with words: the row needs its room
        // for Set Start and Set End, whose words are longer in most languages.
        button->setStyleSheet(
            QStringLiteral("QPushButton { min-width: 22px; padding-left: 3px; padding-right: 3px; }"));
        button->setMinimumWidth(30);
        button->setToolTip(tr(step.name));
        button->setAccessibleName(tr(step.name));
        // ">|" leaves the focus where it is; every other step hands it to the slider.
        const bool focus_slider = step.id != kToEnd;
        connect(button, &QPushButton::clicked, this, [this, step, focus_slider] { OnStep(step.step, focus_slider); });
        controls->addWidget(button);
    }
    controls->addSpacing(8);
    controls->addWidget(picker_);
    controls->addSpacing(8);
    QPushButton* set_start = AddButton(kSetStart, tr("Set Start"));
    QPushButton* set_end = AddButton(kSetEnd, tr("Set End"));
    connect(set_start, &QPushButton::clicked, this, &CDlgTrim::OnSetStart);
    connect(set_end, &QPushButton::clicked, this, &CDlgTrim::OnSetEnd);
    controls->addWidget(set_start);
    controls->addWidget(set_end);
    controls->addWidget(duration_text_);

    auto* length_caption = new QLabel(tr("Selected Length:"));
    length_caption->setObjectName(QString::number(kLengthCaption));
    length_text_ = new QLabel(QStringLiteral("00:00:00"));
    length_text_->setObjectName(QString::number(kLengthText));
    length_caption->setBuddy(length_text_);
    QPushButton* ok = AddButton(kOk, tr("OK"));
    ok->setDefault(true);
    QPushButton* cancel = AddButton(kCancel, tr("Cancel"));
    connect(ok, &QPushButton::clicked, this, &CDlgTrim::accept);
    connect(cancel, &QPushButton::clicked, this, &CDlgTrim::reject);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(length_caption);
    bottom->addWidget(length_text_);
    bottom->addStretch(1);
    bottom->addWidget(ok);
    bottom->addWidget(cancel);

    idle_ = new QTimer(this);
    idle_->setSingleShot(true);
    idle_->setInterval(0);
    connect(idle_, &QTimer::timeout, this, [this] { session_.PrepareNextStep(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picture_, 1);
    layout->addWidget(slider_);
    layout->addLayout(controls);
    layout->addLayout(bottom);

    // Tab goes through the controls as they stand, left to right and top to bottom
    // (the time field was made before the step buttons left of it).
    QWidget* previous = slider_;
    for (int id : {kToBeginning, kBack60, kBack1, kForward1, kForward60, kToEnd}) {
        setTabOrder(previous, Control(id));
        previous = Control(id);
    }
    for (QWidget* next : std::initializer_list<QWidget*>{picker_, set_start, set_end, ok, cancel}) {
        setTabOrder(previous, next);
        previous = next;
    }
}

CDlgTrim::~CDlgTrim() {
    // Hiding the dialog, which the base class does after this body, takes the focus from
    // the time field and ends its editing; by then the session it would apply to is gone.
    disconnect(picker_, nullptr, this, nullptr);
    disconnect(slider_, nullptr, this, nullptr);
}

QPushButton* CDlgTrim::AddButton(int id, const QString& text) {
    auto* button = new QPushButton(text);
    button->setObjectName(QString::number(id));
    button->setAutoDefault(false);
    return button;
}

QWidget* CDlgTrim::Control(int id) const {
    return findChild<QWidget*>(QString::number(id));
}

void CDlgTrim::showEvent(QShowEvent* event) {
    if (!initialised_) {
        initialised_ = true;
        OnInitDialog();
    }
    QDialog::showEvent(event);
}

void CDlgTrim::OnInitDialog() {
    picture_->Init();
    if (!session_.Open(source_path, use_directshow, start, end)) return;
    {
        const QSignalBlocker quiet(slider_);
        slider_->setRange(0, session_.range_maximum());
        slider_->setValue(session_.position());
    }
    duration_text_->setText(session_.duration_text());
    ShowPickerTime();
    ShowPicture();
    ShowRange();
    if (session_.audio_only()) {
        // Music has no pictures to look through; the note says what the slider runs over.
        const QImage picture =
            MusicPicture(QSize(TrimSession::kPreviewMaxHeight * 4 / 3, TrimSession::kPreviewMaxHeight));
        picture_->SetBitmap(picture, picture.width(), picture.height());
        picture_->update();
    }
}

void CDlgTrim::PrepareNextStepWhenIdle() {
    // A zero timer fires after the input that waits now: a quick run of ">" clicks is
    // answered first, and the preparing happens while the user looks.
    idle_->start();
}

void CDlgTrim::ShowPicture() {
    PrepareNextStepWhenIdle();
    if (session_.picture_count() == shown_picture_) return;
    shown_picture_ = session_.picture_count();
    const PreviewImage& preview = session_.preview();
    picture_->SetBitmap(COperateBitmap::RgbToImage(preview.width, preview.height, preview.data), preview.width,
                        preview.height);
    picture_->update();
}

void CDlgTrim::ShowPickerTime() {
    const QSignalBlocker quiet(picker_);
    picker_->setTime(time_of_day(session_.picker_seconds()));
}

void CDlgTrim::ShowPreviewAt(int position_s) {
    session_.MoveTo(position_s);
    ShowPicture();
    ShowPickerTime();
    slider_->update();
}

void CDlgTrim::OnStep(TrimSession::Step step, bool focus_slider) {
    if (!session_.StepBy(step)) return;
    {
        const QSignalBlocker quiet(slider_);
        slider_->setValue(session_.position());
    }
    ShowPicture();
    ShowPickerTime();
    slider_->update();
    if (focus_slider) slider_->setFocus();
}

bool CDlgTrim::eventFilter(QObject* watched, QEvent* event) {
    if (watched == picker_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The default button (OK) must not take it: the time is what Enter is for here.
            ApplyTypedTime();
            return true;
        }
    } else if (watched != picker_ && event->type() == QEvent::MouseButtonRelease) {
        // The click has placed the cursor; the whole part under it is then replaced by
        // what is typed, as in a time field of the system's own.
        QTimer::singleShot(0, picker_, [picker = picker_] {
            if (picker->hasFocus() && !picker->findChild<QLineEdit*>()->hasSelectedText())
                picker->setSelectedSection(picker->currentSection());
        });
    }
    return QDialog::eventFilter(watched, event);
}

void CDlgTrim::ApplyTypedTime() {
    picker_->interpretText();
    // A time at or beyond the end of the source is not taken: the picker shows the
    // position again rather than a time nothing was done with.
    if (picker_->time() != time_of_day(session_.picker_seconds())) ShowPickerTime();
}

void CDlgTrim::OnTimeTyped() {
    const QTime time = picker_->time();
    if (!time.isValid()) return;
    if (!session_.TypeTime(time.hour(), time.minute(), time.second())) return;
    {
        const QSignalBlocker quiet(slider_);
        slider_->setValue(session_.position());
    }
    ShowPicture();
    slider_->update();
}

void CDlgTrim::OnSetStart() {
    session_.SetStart();
    ShowRange();
    slider_->setFocus();
}

void CDlgTrim::OnSetEnd() {
    session_.SetEnd();
    ShowRange();
    slider_->setFocus();
}

void CDlgTrim::ShowRange() {
    if (!session_.opened()) return;
    slider_->SetSelection(session_.selection_start(), session_.selection_end());
    length_text_->setText(session_.length_text());
}

void CDlgTrim::accept() {
    start = session_.start();
    end = session_.end();
    QDialog::accept();
}
