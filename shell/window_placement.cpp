#include "window_placement.h"

#include <algorithm>

namespace window_placement {

QSize MinimumSize(const QSize& wanted, const QSize& available) {
    if (available.isEmpty()) return wanted;
    return wanted.boundedTo(available);
}

QRect FitInto(const QRect& window, const QRect& available) {
    if (available.isEmpty()) return window;
    const QSize size = window.size().boundedTo(available.size());
    const int x = std::clamp(window.x(), available.left(), available.right() - size.width() + 1);
    const int y = std::clamp(window.y(), available.top(), available.bottom() - size.height() + 1);
    return QRect(QPoint(x, y), size);
}

}  // namespace window_placement
