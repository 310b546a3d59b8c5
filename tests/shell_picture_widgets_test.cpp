// The preview picture path: engine pixels -> packed bitmap -> picture -> control.
#include <QImage>
#include <QtEndian>
#include <gtest/gtest.h>
#include <vector>

#include "CDibStatic.h"
#include "COperateBitmap.h"

namespace {

std::vector<unsigned char> gradient(int width, int height) {
    std::vector<unsigned char> rgb(size_t(width) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            unsigned char* p = &rgb[(size_t(y) * width + x) * 3];
            p[0] = static_cast<unsigned char>(x * 7 + 1);
            p[1] = static_cast<unsigned char>(y * 11 + 2);
            p[2] = static_cast<unsigned char>(x + y + 3);
        }
    return rgb;
}

quint32 u32(const QByteArray& b, int at) {
    return qFromLittleEndian<quint32>(b.constData() + at);
}
quint16 u16(const QByteArray& b, int at) {
    return qFromLittleEndian<quint16>(b.constData() + at);
}

}  // namespace

TEST(OperateBitmap, PackedBitmapHasTheHeaderAndPaddedBottomUpRows) {
    struct Case {
        int width, height, row_bytes;
    };
    for (const Case c : {Case{120, 90, 360}, Case{5, 2, 16}, Case{1, 1, 4}, Case{224, 168, 672}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        const auto rgb = gradient(c.width, c.height);
        const QByteArray dib = COperateBitmap::RgbToDib(c.width, c.height, rgb.data());
        ASSERT_EQ(dib.size(), 40 + c.height * c.row_bytes);
        EXPECT_EQ(u32(dib, 0), 40u);
        EXPECT_EQ(u32(dib, 4), quint32(c.width));
        EXPECT_EQ(u32(dib, 8), quint32(c.height));
        EXPECT_EQ(u16(dib, 12), 1);
        EXPECT_EQ(u16(dib, 14), 24);
        EXPECT_EQ(u32(dib, 16), 0u);
        EXPECT_EQ(u32(dib, 20), 0u);
        EXPECT_EQ(u32(dib, 24), 3780u);
        EXPECT_EQ(u32(dib, 28), 3780u);
        EXPECT_EQ(u32(dib, 32), 0u);
        EXPECT_EQ(u32(dib, 36), 0u);
        // The first input pixel starts the last stored row, blue first.
        const int last_row = 40 + (c.height - 1) * c.row_bytes;
        EXPECT_EQ(uchar(dib[last_row + 0]), rgb[2]);
        EXPECT_EQ(uchar(dib[last_row + 1]), rgb[1]);
        EXPECT_EQ(uchar(dib[last_row + 2]), rgb[0]);
        for (int pad = 3 * c.width; pad < c.row_bytes; ++pad) EXPECT_EQ(dib[40 + pad], '\0');
    }
}

TEST(OperateBitmap, NoPixelsGiveNoBlock) {
    const unsigned char one[3] = {1, 2, 3};
    EXPECT_TRUE(COperateBitmap::RgbToDib(0, 5, one).isEmpty());
    EXPECT_TRUE(COperateBitmap::RgbToDib(5, 0, one).isEmpty());
    EXPECT_TRUE(COperateBitmap::RgbToDib(1, 1, nullptr).isEmpty());
    EXPECT_TRUE(COperateBitmap::DibToBitmap(QByteArray()).isNull());
    EXPECT_TRUE(COperateBitmap::DibToBitmap(QByteArray(12, 'x')).isNull());
}

TEST(OperateBitmap, RoundTripGivesThePixelsBack) {
    const int width = 5, height = 3;
    const auto rgb = gradient(width, height);
    const QImage image = COperateBitmap::RgbToImage(width, height, rgb.data());
    ASSERT_EQ(image.size(), QSize(width, height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const unsigned char* p = &rgb[(size_t(y) * width + x) * 3];
            EXPECT_EQ(image.pixel(x, y), qRgb(p[0], p[1], p[2])) << x << "," << y;
        }
}

TEST(OperateBitmap, DirectPictureMatchesThePackedRoute) {
    // Odd widths pad the packed rows; the direct picture must not see the padding.
    for (const QSize size : {QSize(1, 1), QSize(5, 3), QSize(7, 2), QSize(224, 168)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        const auto rgb = gradient(size.width(), size.height());
        const QImage direct = COperateBitmap::RgbToImage(size.width(), size.height(), rgb.data());
        const QImage packed =
            COperateBitmap::DibToBitmap(COperateBitmap::RgbToDib(size.width(), size.height(), rgb.data()));
        ASSERT_FALSE(direct.isNull());
        EXPECT_EQ(direct.format(), packed.format());
        EXPECT_EQ(direct, packed);
    }
    const unsigned char one[3] = {1, 2, 3};
    EXPECT_TRUE(COperateBitmap::RgbToImage(0, 1, one).isNull());
    EXPECT_TRUE(COperateBitmap::RgbToImage(1, 1, nullptr).isNull());
}

TEST(DibStatic, CentresThePictureOnBlack) {
    CDibStatic control;
    control.resize(200, 150);
    QImage white(120, 90, QImage::Format_RGB32);
    white.fill(Qt::white);
    control.SetBitmap(white, 120, 90);
    const QImage shot = control.grab().toImage();
    ASSERT_EQ(shot.size(), QSize(200, 150));
    EXPECT_EQ(shot.pixel(39, 75), qRgb(0, 0, 0));
    EXPECT_EQ(shot.pixel(40, 75), qRgb(255, 255, 255));
    EXPECT_EQ(shot.pixel(159, 75), qRgb(255, 255, 255));
    EXPECT_EQ(shot.pixel(160, 75), qRgb(0, 0, 0));
    EXPECT_EQ(shot.pixel(100, 29), qRgb(0, 0, 0));
    EXPECT_EQ(shot.pixel(100, 30), qRgb(255, 255, 255));
    EXPECT_EQ(shot.pixel(100, 120), qRgb(0, 0, 0));

    control.Init();
    EXPECT_EQ(control.grab().toImage().pixel(100, 75), qRgb(0, 0, 0));
}

TEST(DibStatic, ALargerPictureIsCutOnBothSides) {
    CDibStatic control;
    control.resize(100, 50);
    QImage picture(120, 50, QImage::Format_RGB32);
    for (int x = 0; x < 120; ++x)
        for (int y = 0; y < 50; ++y) picture.setPixel(x, y, qRgb(x, 0, 0));
    control.SetBitmap(picture, 120, 50);
    const QImage shot = control.grab().toImage();
    EXPECT_EQ(qRed(shot.pixel(0, 10)), 10);
    EXPECT_EQ(qRed(shot.pixel(99, 10)), 109);
}
