#include "COperateBitmap.h"

#include <QtEndian>
#include <cstring>
#include <limits>
#include <new>

namespace {

constexpr int kInfoHeaderBytes = 40;
constexpr int kFileHeaderBytes = 14;
constexpr quint32 kPixelsPerMetre = 3780;  // 96 dots per inch

void put_u16(char* at, quint16 value) {
    qToLittleEndian(value, at);
}
void put_u32(char* at, quint32 value) {
    qToLittleEndian(value, at);
}

}  // namespace

QByteArray COperateBitmap::RgbToDib(int width, int height, const unsigned char* pixels) {
    if (width <= 0 || height <= 0 || pixels == nullptr) return {};
    const qint64 row_bytes = (3 * qint64(width) + 3) / 4 * 4;
    const qint64 total = kInfoHeaderBytes + row_bytes * height;
    if (total > std::numeric_limits<int>::max()) return {};
    QByteArray block;
    try {
        block = QByteArray(int(total), '\0');
    } catch (const std::bad_alloc&) {
        return {};
    }
    char* out = block.data();
    put_u32(out + 0, kInfoHeaderBytes);
    put_u32(out + 4, quint32(width));
    put_u32(out + 8, quint32(height));  // positive: rows stored bottom-up
    put_u16(out + 12, 1);               // planes
    put_u16(out + 14, 24);              // bits per pixel
    put_u32(out + 16, 0);               // no compression
    put_u32(out + 20, 0);               // image size may be 0 when uncompressed
    put_u32(out + 24, kPixelsPerMetre);
    put_u32(out + 28, kPixelsPerMetre);
    put_u32(out + 32, 0);  // colours used
    put_u32(out + 36, 0);  // colours important
    for (int row = 0; row < height; ++row) {
        const unsigned char* src = pixels + qint64(row) * width * 3;
        char* dst = out + kInfoHeaderBytes + qint64(height - 1 - row) * row_bytes;
        for (int x = 0; x < width; ++x) {
            dst[3 * x + 0] = char(src[3 * x + 2]);
            dst[3 * x + 1] = char(src[3 * x + 1]);
            dst[3 * x + 2] = char(src[3 * x + 0]);
        }
    }
    return block;
}

QImage COperateBitmap::DibToBitmap(const QByteArray& packed_dib) {
    if (packed_dib.size() < kInfoHeaderBytes) return {};
    const auto* header = reinterpret_cast<const uchar*>(packed_dib.constData());
    const quint32 header_bytes = qFromLittleEndian<quint32>(header);
    const quint16 bits_per_pixel = qFromLittleEndian<quint16>(header + 14);
    const quint32 compression = qFromLittleEndian<quint32>(header + 16);
    quint32 colours_used = qFromLittleEndian<quint32>(header + 32);
    if (header_bytes < kInfoHeaderBytes || header_bytes > quint32(packed_dib.size())) return {};
    // Where the pixel bits start: after the header and the colour table, which for
    // 8 bits or fewer holds one entry per colour, otherwise the colours-used entries
    // plus the three masks of bit-field compression.
    quint64 table_entries = 0;
    if (bits_per_pixel <= 8) {
        table_entries = colours_used != 0 ? colours_used : (1u << bits_per_pixel);
    } else {
        table_entries = colours_used + (compression == 3 ? 3 : 0);
    }
    const quint64 bits_offset = kFileHeaderBytes + quint64(header_bytes) + 4 * table_entries;
    if (bits_offset > quint64(kFileHeaderBytes) + quint64(packed_dib.size())) return {};
    // Qt's BMP reader understands every form of the packed bitmap once it has the
    // file header in front, palettes included.
    QByteArray file(kFileHeaderBytes, '\0');
    file[0] = 'B';
    file[1] = 'M';
    put_u32(file.data() + 2, quint32(kFileHeaderBytes + packed_dib.size()));
    put_u32(file.data() + 10, quint32(bits_offset));
    file.append(packed_dib);
    QImage image;
    if (!image.loadFromData(file, "BMP")) return {};
    return image;
}

QImage COperateBitmap::RgbToImage(int width, int height, const unsigned char* pixels) {
    if (width <= 0 || height <= 0 || pixels == nullptr) return {};
    const qint64 row_bytes = 3 * qint64(width);
    if (row_bytes > std::numeric_limits<int>::max()) return {};
    // The wrapper only borrows the pixels; the conversion makes the picture's own copy,
    // in the form the widgets paint without converting again.
    const QImage borrowed(pixels, width, height, int(row_bytes), QImage::Format_RGB888);
    return borrowed.convertToFormat(QImage::Format_RGB32);
}
