#include "CDibStatic.h"

#include <QMouseEvent>
#include <QPainter>

CDibStatic::CDibStatic(QWidget* parent) : QFrame(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CDibStatic::Init() {
    picture_ = QImage();
    width_ = 0;
    height_ = 0;
}

void CDibStatic::SetBitmap(const QImage& picture, int width, int height) {
    width_ = width;
    height_ = height;
    if (!picture.isNull()) picture_ = picture;
}

QSize CDibStatic::sizeHint() const {
    const QSize frame(2 * frameWidth(), 2 * frameWidth());
    return (width_ > 0 && height_ > 0 ? QSize(width_, height_) : QSize(120, 90)) + frame;
}

void CDibStatic::paintEvent(QPaintEvent* event) {
    {
        QPainter painter(this);
        const QRect area = contentsRect();
        painter.fillRect(area, Qt::black);
        if (!picture_.isNull() && width_ > 0 && height_ > 0) {
            // Integer division on purpose: a picture wider than the control loses the
            // same amount on both sides, so its middle stays in view.
            const int x = area.left() + (area.width() - width_) / 2;
            const int y = area.top() + (area.height() - height_) / 2;
            painter.setClipRect(area);
            painter.drawImage(QPoint(x, y), picture_, QRect(0, 0, width_, height_));
        }
    }
    QFrame::paintEvent(event);
}

void CDibStatic::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit clicked();
    QFrame::mousePressEvent(event);
}

void CDibStatic::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit doubleClicked();
    QFrame::mouseDoubleClickEvent(event);
}
