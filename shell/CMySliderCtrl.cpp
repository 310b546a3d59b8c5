#include "CMySliderCtrl.h"

#include <QPainter>
#include <QStyleOptionSlider>
#include <QTime>

namespace {

// A channel with a selection range needs room for the band inside its margins;
// styles that draw a hairline groove get this much height around its centre.
constexpr int kMinChannelHeight = 12;
constexpr int kShrinkX = 6;
constexpr int kShrinkY = 3;

}  // namespace

CMySliderCtrl::CMySliderCtrl(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
    setTickPosition(QSlider::NoTicks);
}

void CMySliderCtrl::SetSelection(int start, int end) {
    selection_start_ = start;
    selection_end_ = end;
    has_selection_ = true;
    // What the band shows, for assistive technology; the positions are seconds.
    const auto time_text = [](int seconds) {
        return QTime(0, 0).addSecs(seconds).toString(QStringLiteral("HH:mm:ss"));
    };
    setAccessibleDescription(tr("Selected from %1 to %2").arg(time_text(start), time_text(end)));
    update();
}

void CMySliderCtrl::ClearSelection() {
    has_selection_ = false;
    setAccessibleDescription(QString());
    update();
}

QRect CMySliderCtrl::SelectionRect(const QRect& channel, int min, int max, int start, int end) {
    if (max <= min) return {};
    const QRect inner = channel.adjusted(kShrinkX, kShrinkY, -kShrinkX, -kShrinkY);
    if (inner.width() <= 0 || inner.height() <= 0) return {};
    const auto x = [&](int v) {
        return inner.left() + static_cast<int>(static_cast<double>(v - min) / (max - min) * inner.width() + 0.5);
    };
    return QRect(QPoint(x(start), inner.top()), QPoint(x(end), inner.bottom()));
}

QRect CMySliderCtrl::ChannelRect() const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    QRect groove = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    if (groove.height() < kMinChannelHeight) {
        const int centre = groove.center().y();
        groove.setTop(centre - kMinChannelHeight / 2);
        groove.setHeight(kMinChannelHeight);
    }
    return groove;
}

void CMySliderCtrl::paintEvent(QPaintEvent* event) {
    if (!has_selection_) {
        QSlider::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect channel = ChannelRect();
    const QRect band = SelectionRect(channel, minimum(), maximum(), selection_start_, selection_end_);

    // The channel is drawn here rather than by the style: some styles fill the groove up
    // to the handle in the highlight colour, which would hide where the selection starts.
    painter.setClipRegion(QRegion(rect()).subtracted(QRegion(band)));
    painter.fillRect(channel, palette().color(QPalette::Base));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(channel.adjusted(0, 0, -1, -1));
    painter.setClipping(false);
    if (!band.isEmpty()) painter.fillRect(band, palette().color(QPalette::Highlight));
    option.subControls = QStyle::SC_SliderHandle;
    style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
}
