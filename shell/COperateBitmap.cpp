#include "COperateBitmap.h"

#include <limits>

QImage COperateBitmap::RgbToImage(int width, int height, const unsigned char* pixels) {
    if (width <= 0 || height <= 0 || pixels == nullptr) return {};
    const qint64 row_bytes = 3 * qint64(width);
    if (row_bytes > std::numeric_limits<int>::max()) return {};
    // The wrapper only borrows the pixels; the conversion makes the picture's own copy,
    // in the form the widgets paint without converting again.
    const QImage borrowed(pixels, width, height, int(row_bytes), QImage::Format_RGB888);
    return borrowed.convertToFormat(QImage::Format_RGB32);
}
