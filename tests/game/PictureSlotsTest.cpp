// The six picture slots: a file button fills its slot, selects it, shows the file and stores its path at
// once; a slot's radio button shows the file its field names.
#include "SettingsFixture.h"

#include <QTest>
#include <cstdio>
#include <functional>
#include <sys/stat.h>

#include "platform/Edit.h"
#include "platform/core/IniFile.h"
#include "platform/GradPan.h"
#include "platform/JPanelTexture.h"
#include "platform/RadioButton.h"
#include "platform/SpeedButton.h"
#include "settings/PictureSlots.h"

namespace tolvi::testing {
namespace {

class PictureSlotsTest : public SettingsFixture {
protected:
    static QSize PreviewPicture(int slot) {
        return slot <= 3 ? Form7->JTPanel1->Picture().size() : Form7->GradPan1->Picture().size();
    }
    // The path stored under the slot's key, or "(none)".
    std::string Stored(int slot) const {
        plat::TIniFile file(ConfPath());
        return file.ReadString(SlotPathKey(slot).section, SlotPathKey(slot).key, "(none)");
    }
    std::string WriteJunk(const std::string& name) const {
        QFile junk(QString::fromStdString(PathOf(name)));
        EXPECT_TRUE(junk.open(QIODevice::WriteOnly));
        junk.write("not a bitmap at all");
        return PathOf(name);
    }
};

TEST_F(PictureSlotsTest, AChosenFileFillsEnablesAndSelectsItsSlotAndIsStoredWhetherOrNotItLoads) {
    const std::string good = WriteBitmap("good.bmp", Qt::red, 6);
    const std::string junk = WriteJunk("junk.bmp");
    const std::string missing = PathOf("missing.bmp");
    ASSERT_EQ(mkfifo(PathOf("pipe.bmp").c_str(), 0600), 0);
    // A Cyrillic folder and file: the dialog's path is text, stored as its UTF-8 bytes.
    ASSERT_EQ(mkdir(PathOf("Картинки").c_str(), 0700), 0);
    const std::string cyrillic = WriteBitmap("Картинки/фон.bmp", Qt::red, 6);
    const struct {
        const char* what;
        std::string path;
        bool loads;
    } files[] = {{"a bitmap", good, true},
                 {"no file", missing, false},
                 {"no bitmap", junk, false},
                 {"a pipe", PathOf("pipe.bmp"), false},
                 {"a Cyrillic name", cyrillic, true}};
    Start(false);
    for (int slot = 1; slot <= TForm7::kPictureSlotCount; ++slot) {
        for (const auto& f : files) {
            const TForm7::TPictureSlot controls = Form7->Slot(slot);
            // Another slot of the page is selected, and this one is disabled, as an opening leaves a
            // slot whose file did not load.
            Form7->Slot(slot <= 3 ? (slot % 3) + 1 : (slot % 3) + 4).Choice->SetChecked(true);
            controls.Choice->SetEnabled(false);
            const QImage before(3, 3, QImage::Format_RGB32);
            if (slot <= 3)
                Form7->JTPanel1->SetPicture(before);
            else
                Form7->GradPan1->SetPicture(before);
            pictureAnswers = {Ok(QFile::decodeName(QByteArray::fromStdString(f.path)))};
            controls.File->Click();
            const std::string what = "slot " + std::to_string(slot) + ", " + f.what;
            EXPECT_EQ(controls.Path->Text(), QFile::decodeName(QByteArray::fromStdString(f.path))) << what;
            EXPECT_EQ(controls.Path->Bytes(), f.path) << what;
            EXPECT_TRUE(controls.Choice->Enabled()) << what;
            EXPECT_TRUE(controls.Choice->Checked()) << what;
            EXPECT_EQ(PreviewPicture(slot), f.loads ? QSize(6, 6) : QSize(3, 3)) << what;
            EXPECT_EQ(Stored(slot), f.path) << what;
        }
    }
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(PictureSlotsTest, ASlotChosenFromAnotherClearsTheOtherSlotsAndLeavesTheirPaths) {
    const std::string good = WriteBitmap("good.bmp", Qt::blue, 5);
    Start(false);
    pictureAnswers = {Ok(QString::fromStdString(good))};
    Form7->SpeedButton5->Click();
    EXPECT_TRUE(Form7->RadioButton16->Checked());
    EXPECT_FALSE(Form7->RadioButton15->Checked());
    EXPECT_FALSE(Form7->RadioButton17->Checked());
    EXPECT_EQ(Form7->Edit4->Text(), " ");
    EXPECT_EQ(Stored(4), "(none)");
    EXPECT_EQ(Stored(5), good);
    EXPECT_EQ(Form7->GradPan1->Picture().size(), QSize(5, 5));
}

TEST_F(PictureSlotsTest, ACancelledDialogChangesNothingAndWritesNothing) {
    Start(false);
    Form7->RadioButton8->SetEnabled(false);
    pictureAnswers = {TAnswer<QString>{false}};
    Form7->SpeedButton2->Click();
    EXPECT_EQ(pictureDialogRuns, 1);
    EXPECT_EQ(Form7->Edit2->Text(), " ");
    EXPECT_FALSE(Form7->RadioButton8->Enabled());
    EXPECT_TRUE(Form7->RadioButton7->Checked());
    EXPECT_FALSE(QFile::exists(QString::fromStdString(ConfPath())));
}

TEST_F(PictureSlotsTest, ASettingsFileThatCannotBeWrittenShowsTheErrorAfterThePreviewTookThePicture) {
    const std::string good = WriteBitmap("good.bmp", Qt::green, 7);
    Start(false);
    MakeConfUnwritable();
    pictureAnswers = {Ok(QString::fromStdString(good))};
    // The player's click: the error escapes the handler and the error box shows it.
    QTest::mouseClick(Form7->SpeedButton3, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(errors, QStringList{QString::fromStdString("Unable to write to " + ConfPath() + ".")});
    EXPECT_EQ(Form7->Edit3->Text().toStdString(), good);
    EXPECT_TRUE(Form7->RadioButton9->Checked());
    EXPECT_EQ(Form7->JTPanel1->Picture().size(), QSize(7, 7));
}

// A big picture would otherwise take its memory once for every panel that loads it.
TEST_F(PictureSlotsTest, OneFileInEveryPanelIsOneDecodedCopyAndAFileChangedSinceIsReadAgain) {
    const std::string shared = WriteBitmap("shared.bmp", Qt::red, 6);
    std::string conf;
    for (const char* section : {"[BACK]\nVID=0\n", "[FIELD]\nVID=1\n"}) {
        conf += section;
        for (int n = 1; n <= 3; ++n) conf += "PATH" + std::to_string(n) + "=" + shared + "\n";
    }
    OpenSettings(conf);
    const uchar* const pixels = Form1->JPanelTexture1->Picture().constBits();
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(Form1->Panel1->Picture().constBits(), pixels);
    EXPECT_EQ(Form7->JTPanel1->Picture().constBits(), pixels);
    EXPECT_EQ(Form7->GradPan1->Picture().constBits(), pixels);

    const struct {
        const char* how;
        std::function<void()> change;
        QColor colour;
        int size;
    } changes[] = {
        {"written again", [&] { WriteBitmap("shared.bmp", Qt::blue, 9); }, Qt::blue, 9},
        {"replaced by another file",
         [&] {
             WriteBitmap("other.bmp", Qt::green, 7);
             ASSERT_EQ(std::rename(PathOf("other.bmp").c_str(), shared.c_str()), 0);
         },
         Qt::green, 7},
    };
    for (const auto& c : changes) {
        c.change();
        pictureAnswers = {Ok(QString::fromStdString(shared))};
        Form7->SpeedButton1->Click();
        EXPECT_EQ(Form7->JTPanel1->Picture().size(), QSize(c.size, c.size)) << c.how;
        EXPECT_EQ(Form7->JTPanel1->Picture().pixelColor(0, 0), c.colour) << c.how;
        // The main window keeps what it showed until the new picture is applied.
        EXPECT_EQ(Form1->JPanelTexture1->Picture().constBits(), pixels) << c.how;
    }
}

TEST_F(PictureSlotsTest, ASlotButtonShowsTheFileItsFieldNamesWhenItBecomesSelected) {
    const std::string typed = WriteBitmap("typed.bmp", Qt::yellow, 9);
    const std::string other = WriteBitmap("other.bmp", Qt::cyan, 4);
    Start(false);
    Form7->Edit6->SetText(QString::fromStdString(typed));
    Form7->RadioButton17->Click();
    EXPECT_EQ(Form7->GradPan1->Picture().size(), QSize(9, 9));
    // The selected slot loads nothing again; a field that names no bitmap leaves the picture.
    Form7->Edit6->SetText(QString::fromStdString(other));
    Form7->RadioButton17->Click();
    EXPECT_EQ(Form7->GradPan1->Picture().size(), QSize(9, 9));
    Form7->RadioButton15->Click();  // its field holds the design blank
    EXPECT_EQ(Form7->GradPan1->Picture().size(), QSize(9, 9));
    Form7->Edit1->SetText(QString::fromStdString(other));
    Form7->RadioButton8->Click();
    Form7->RadioButton7->Click();
    EXPECT_EQ(Form7->JTPanel1->Picture().size(), QSize(4, 4));
    // A path typed by hand is never stored.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(ConfPath())));
}

}  // namespace
}  // namespace tolvi::testing
