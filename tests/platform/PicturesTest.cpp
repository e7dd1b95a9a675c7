// The pictures built into the game: each loads at the size its window is laid out for.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QString>
#include <ostream>

namespace {

struct Picture {
    const char* name;
    int width, height;
};
void PrintTo(const Picture& p, std::ostream* os) { *os << p.name; }

class PictureTest : public testing::TestWithParam<Picture> {};

TEST_P(PictureTest, LoadsAtItsExactSize) {
    const QImage image(QString(":/pictures/") + GetParam().name);
    ASSERT_FALSE(image.isNull()) << GetParam().name;
    EXPECT_EQ(image.width(), GetParam().width);
    EXPECT_EQ(image.height(), GetParam().height);
}

INSTANTIATE_TEST_SUITE_P(Windows, PictureTest,
                         testing::Values(Picture{"congrat1.jpg", 300, 150}, Picture{"congrat2.jpg", 300, 150},
                                         Picture{"congrat3.jpg", 300, 150}, Picture{"congrat4.jpg", 300, 150},
                                         Picture{"congrat5.jpg", 300, 150}, Picture{"splash.jpg", 330, 248},
                                         Picture{"about.jpg", 300, 225}),
                         [](const testing::TestParamInfo<Picture>& info) {
                             return QString(info.param.name).section('.', 0, 0).toStdString();
                         });

// The About window opens the mail link for clicks in x 200..255, y 190..210, so the button the
// player sees must have its dark frame on exactly those edges and plain light background around it.
TEST(AboutPicture, MailButtonCoversExactlyTheLinkArea) {
    const QImage image(":/pictures/about.jpg");
    ASSERT_FALSE(image.isNull());
    const auto light = [&](int x, int y) { return QColor(image.pixel(x, y)).lightness(); };
    for (int x = 200; x <= 255; ++x) {
        EXPECT_LT(light(x, 190), 130) << "top frame at x " << x;
        EXPECT_LT(light(x, 210), 130) << "bottom frame at x " << x;
        EXPECT_GT(light(x, 188), 200) << "above the button at x " << x;
        EXPECT_GT(light(x, 212), 200) << "below the button at x " << x;
    }
    for (int y = 190; y <= 210; ++y) {
        EXPECT_LT(light(200, y), 130) << "left frame at y " << y;
        EXPECT_LT(light(255, y), 130) << "right frame at y " << y;
        EXPECT_GT(light(198, y), 200) << "left of the button at y " << y;
        EXPECT_GT(light(257, y), 200) << "right of the button at y " << y;
    }
}

}  // namespace
