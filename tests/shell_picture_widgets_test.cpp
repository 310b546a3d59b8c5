// The preview picture path: engine pixels -> picture -> control.
#include <QImage>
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

}  // namespace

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

TEST(OperateBitmap, NoPixelsGiveNoPicture) {
    const unsigned char one[3] = {1, 2, 3};
    EXPECT_TRUE(COperateBitmap::RgbToImage(0, 1, one).isNull());
    EXPECT_TRUE(COperateBitmap::RgbToImage(1, 0, one).isNull());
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
