// "Trim Video": choose the kept part of one source with a picture preview. The source's
// row fills start, end, the decoding path and the file before exec() and, after OK,
// hands start and end to SourceItem::ApplyTrim. Cancel leaves start and end as they came.
//
// The rules live in TrimSession; the dialog shows it and passes the user's actions on.
#pragma once

#include <QByteArray>
#include <QDialog>
#include <cstdint>

#include "source_probe.h"
#include "trim_session.h"

class QLabel;
class QPushButton;
class QTimeEdit;
class QTimer;
class CDibStatic;
class CMySliderCtrl;

class CDlgTrim : public QDialog {
    Q_OBJECT
public:
    // Control ids (each control's objectName is its number).
    enum ControlId : int {
        kOk = 1,
        kCancel = 2,
        kSetStart = 1000,
        kSlider = 1005,
        kSetEnd = 1006,
        kToBeginning = 1007,
        kBack1 = 1008,
        kForward1 = 1009,
        kToEnd = 1010,
        kTimePicker = 1011,
        kBack60 = 1012,
        kSliderStartText = 1013,
        kDurationText = 1014,
        kPicture = 1015,
        kForward60 = 1016,
        kLengthCaption = 1017,
        kLengthText = 1019,
    };

    explicit CDlgTrim(QWidget* parent = nullptr);
    ~CDlgTrim() override;

    int64_t start = 0;  // microseconds; in from the row, out on OK
    int64_t end = 0;    // microseconds; in from the row, out on OK
    bool use_directshow = false;
    QByteArray source_path;  // UTF-8

    QWidget* Control(int id) const;
    const TrimSession& session() const { return session_; }

protected:
    void showEvent(QShowEvent* event) override;
    void accept() override;
    // Enter in the time picker applies the typed time (it does not close the dialog),
    // and a click into the picker selects the part clicked, so digits typed replace it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnInitDialog();
    void ShowPreviewAt(int position_s);
    void ShowPicture();
    void ShowPickerTime();
    void OnStep(TrimSession::Step step, bool focus_slider);
    void OnTimeTyped();
    // The picker's text is taken as it stands: moved to, or put back when it lies
    // beyond the source.
    void ApplyTypedTime();
    void OnSetStart();
    void OnSetEnd();
    void ShowRange();
    QPushButton* AddButton(int id, const QString& text);
    // Once the events waiting now are handled: the next second's picture is prepared.
    void PrepareNextStepWhenIdle();

    LiveSourceProbe probe_;
    TrimSession session_;
    bool initialised_ = false;
    int shown_picture_ = 0;

    CDibStatic* picture_;
    CMySliderCtrl* slider_;
    QTimeEdit* picker_;
    QLabel* duration_text_;
    QLabel* length_text_;
    QTimer* idle_;
};
