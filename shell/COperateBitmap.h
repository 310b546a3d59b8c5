// Turns the engine's preview pixels (RGB24, rows top to bottom, no padding) into a
// packed device-independent bitmap and that into a picture the widgets can paint.
// The packed form is kept byte for byte as the Windows program made it: it is plain
// data, and a preview saved or compared by a test means the same on every platform.
#pragma once

#include <QByteArray>
#include <QImage>

class COperateBitmap {
public:
    virtual ~COperateBitmap() = default;

    // A 40-byte bitmap information header and the pixel rows, bottom-up, blue-green-red,
    // each row padded with zeros to a multiple of 4 bytes. Empty when there are no
    // pixels or the block cannot be allocated.
    static QByteArray RgbToDib(int width, int height, const unsigned char* pixels);
    // The picture a packed bitmap holds; a null image for no input or a block that
    // does not describe a bitmap.
    static QImage DibToBitmap(const QByteArray& packed_dib);
    // The picture both steps together give, made straight from the pixels: previews
    // arrive twice a second, and the packed form would only be written to be read back.
    static QImage RgbToImage(int width, int height, const unsigned char* pixels);
};
