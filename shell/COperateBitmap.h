// Turns the engine's preview pixels (RGB24, rows top to bottom, no padding) into a
// picture the widgets can paint. Previews arrive twice a second, so the picture is made
// straight from the pixels in the form the widgets paint without converting again.
#pragma once

#include <QImage>

class COperateBitmap {
public:
    virtual ~COperateBitmap() = default;

    // The picture of width x height pixels; a null image when there are no pixels.
    static QImage RgbToImage(int width, int height, const unsigned char* pixels);
};
