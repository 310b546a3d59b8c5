// A slider that shows a selection range: the part of the channel between the
// selection's start and end is filled with the highlight colour, inside the channel
// shrunk by 6 pixels left and right and 3 above and below.
#pragma once

#include <QRect>
#include <QSlider>

class CMySliderCtrl : public QSlider {
    Q_OBJECT
public:
    explicit CMySliderCtrl(QWidget* parent = nullptr);

    void SetSelection(int start, int end);
    void ClearSelection();
    int SelectionStart() const { return selection_start_; }
    int SelectionEnd() const { return selection_end_; }
    bool HasSelection() const { return has_selection_; }

    // The filled part of channel for a range min..max and a selection start..end:
    // x(v) = left + round((v - min) / (max - min) * shrunken width). Empty when the
    // range is empty (nothing can be placed on it).
    static QRect SelectionRect(const QRect& channel, int min, int max, int start, int end);
    // Where the channel lies in this control just now.
    QRect ChannelRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int selection_start_ = 0;
    int selection_end_ = 0;
    bool has_selection_ = false;
};
