// The pictures built into the game: each loads at the size its window is laid out for; and the
// picture files the panels load: one decoded copy of a file, however its path is spelt.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QString>
#include <QTemporaryDir>
#include <fstream>
#include <ostream>
#include <string>

#include "platform/Bitmap.h"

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

// A folder of picture files, named in several ways.
class PictureFileTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    std::string Path(const std::string& name) const { return folder.path().toStdString() + "/" + name; }
    // Writes a bitmap of one colour over the file at `name`, which keeps its inode.
    std::string WriteBitmap(const std::string& name, QColor colour, int size) const {
        QImage image(size, size, QImage::Format_RGB32);
        image.fill(colour);
        QBuffer bitmap;
        EXPECT_TRUE(bitmap.open(QIODevice::WriteOnly) && image.save(&bitmap, "BMP"));
        std::ofstream out(Path(name), std::ios::binary | std::ios::trunc);
        out.write(bitmap.data().constData(), bitmap.data().size());
        EXPECT_TRUE(out.good()) << name;
        return Path(name);
    }
    QTemporaryDir folder;
};

TEST_F(PictureFileTest, EverySpellingOfOneFileSharesOneDecodedCopyAndAChangedFileIsDecodedAgain) {
    const std::string file = WriteBitmap("a.bmp", Qt::red, 6);
    ASSERT_EQ(mkdir(Path("sub").c_str(), 0700), 0);
    ASSERT_EQ(symlink(file.c_str(), Path("link.bmp").c_str()), 0);
    ASSERT_EQ(symlink("a.bmp", Path("near.bmp").c_str()), 0);
    ASSERT_EQ(symlink(".", Path("here").c_str()), 0);
    ASSERT_EQ(link(file.c_str(), Path("hard.bmp").c_str()), 0);
    const std::string spellings[] = {Path("./a.bmp"),    Path("/a.bmp"),     Path("sub/../a.bmp"), Path("link.bmp"),
                                     Path("near.bmp"),   Path("here/a.bmp"), Path("hard.bmp")};
    QImage first;
    ASSERT_TRUE(plat::LoadPictureFile(file, first));
    ASSERT_EQ(first.size(), QSize(6, 6));
    for (const std::string& spelling : spellings) {
        QImage again;
        ASSERT_TRUE(plat::LoadPictureFile(spelling, again)) << spelling;
        EXPECT_EQ(again.cacheKey(), first.cacheKey()) << spelling;
        EXPECT_EQ(again.constBits(), first.constBits()) << spelling;
    }

    // A copy of the file is another file.
    const std::string copy = WriteBitmap("copy.bmp", Qt::red, 6);
    QImage ofCopy;
    ASSERT_TRUE(plat::LoadPictureFile(copy, ofCopy));
    EXPECT_NE(ofCopy.constBits(), first.constBits());

    // Written again while a panel still shows it: every spelling sees the new picture, one copy of it.
    WriteBitmap("a.bmp", Qt::blue, 9);
    QImage changed;
    ASSERT_TRUE(plat::LoadPictureFile(Path("link.bmp"), changed));
    EXPECT_EQ(changed.size(), QSize(9, 9));
    EXPECT_EQ(changed.pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_NE(changed.constBits(), first.constBits());
    EXPECT_EQ(first.size(), QSize(6, 6));
    for (const std::string& spelling : spellings) {
        QImage again;
        ASSERT_TRUE(plat::LoadPictureFile(spelling, again)) << spelling;
        EXPECT_EQ(again.constBits(), changed.constBits()) << spelling;
    }
}

}  // namespace
