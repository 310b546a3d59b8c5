#include "CTxtProgressCtrl.h"

#include <QPainter>

CTxtProgressCtrl::CTxtProgressCtrl(QWidget* parent) : QProgressBar(parent) {
    setRange(0, 100);
    // The style's own text would sit beside or over ours depending on the style.
    setTextVisible(false);
    // Without its own text the bar repaints only once it has moved by a whole chunk of
    // the style, which on a narrow bar takes more than one percent; the figure must not lag.
    connect(this, &QProgressBar::valueChanged, this, qOverload<>(&QWidget::update));
}

QString CTxtProgressCtrl::PercentText() const {
    return QString::asprintf("%d%%", value() < minimum() ? minimum() : value());
}

void CTxtProgressCtrl::paintEvent(QPaintEvent* event) {
    QProgressBar::paintEvent(event);
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, PercentText());
}
