// Start-up and shut-down: what the main window restores from Conf.ini and what it stores at its close.
#include "GameFixture.h"

#include <QGuiApplication>
#include <QScreen>
#include <ostream>

#include "platform/core/IniFile.h"
#include "platform/Menus.h"
#include "platform/StdCtrls.h"

namespace tolvi::testing {
namespace {

using plat::TWindowState;

class StartUpTest : public GameFixture {
protected:
    // Reads a key of the file the game left behind.
    int Stored(const char* key, int def = -99999) const {
        return plat::TIniFile(ConfPath()).ReadInteger("OPTIONS", key, def);
    }
    // The desktop: all the screens together.
    static QSize Desktop() {
        QRect screens;
        for (const QScreen* screen : QGuiApplication::screens()) screens |= screen->geometry();
        return screens.size();
    }
};

TEST_F(StartUpTest, WithoutASettingsFileTheGameStartsAtTaskOneInItsDefaultPlace) {
    Start();
    EXPECT_EQ(CurrentTask, 0);
    EXPECT_FALSE(Form1->Prev->Enabled());
    EXPECT_TRUE(Form1->Next->Enabled());
    EXPECT_EQ(Form1->WindowState(), TWindowState::wsNormal);
    EXPECT_EQ(Form1->Top(), 93);
    EXPECT_EQ(Form1->Left(), 215);
    EXPECT_EQ(Form1->Width(), 446);
    EXPECT_EQ(Form1->Height(), 436);
    EXPECT_TRUE(Form1->N18->Checked());
    EXPECT_TRUE(Form1->StB1->Visible());
    EXPECT_TRUE(Form1->N11->Checked());
    EXPECT_TRUE(SoundOn);
    EXPECT_EQ(Form1->N4->Caption(), "Показать образец");
    // Tasks are counted from 0 in CurrentTask and in LAST, but from 1 on the status bar.
    EXPECT_EQ(Form1->StB1->PanelText(0), "Задание 1 ---");
    EXPECT_EQ(Form1->StB1->PanelText(1), "Перед Вами 115 заданий. Удачи!");

    Form1->N10->Click();
    EXPECT_FALSE(Form1->isVisible());
    // The close also has to let go of the settings object. The checks below then read a finished
    // file.
    EXPECT_EQ(ConfIni, nullptr);
    EXPECT_EQ(Stored("LAST"), 0);
    EXPECT_EQ(Stored("STATE"), 0);
    EXPECT_EQ(Stored("TOP"), 93);
    EXPECT_EQ(Stored("LEFT"), 215);
    EXPECT_EQ(Stored("HEIGHT"), 436);
    EXPECT_EQ(Stored("WIDTH"), 446);
    EXPECT_EQ(Stored("STATUS BAR"), 1);
    EXPECT_EQ(Stored("SOUND"), 1);
}

// One stored LAST text with the zero-based task it must lead to, and whether Prev and Next are
// enabled there.
struct LastTaskCase {
    const char* stored;
    int task;
    bool prev, next;
};
void PrintTo(const LastTaskCase& c, std::ostream* os) { *os << "LAST=" << c.stored; }

class StoredLastTaskTest : public StartUpTest, public ::testing::WithParamInterface<LastTaskCase> {};

TEST_P(StoredLastTaskTest, IsClampedAndDisablesTheCommandAtItsEnd) {
    const LastTaskCase& c = GetParam();
    WriteConf(std::string("[OPTIONS]\nLAST=") + c.stored + "\n");
    Start(false);
    EXPECT_EQ(CurrentTask, c.task);
    EXPECT_EQ(Form1->Prev->Enabled(), c.prev);
    EXPECT_EQ(Form1->Next->Enabled(), c.next);
    EXPECT_EQ(Form1->StB1->PanelText(0).toStdString(), "Задание " + std::to_string(c.task + 1) + " ---");
}

// The tasks run from 0 to 114, so -5 becomes 0 and 500 becomes 114. Text that is no number falls
// back to 0. Hexadecimal is accepted in both spellings: 0x10 is 16, and $72 is 7 * 16 + 2 = 114,
// the last task. Task 16 is the one row away from both ends, where both commands stay enabled.
INSTANTIATE_TEST_SUITE_P(Values, StoredLastTaskTest,
                         ::testing::Values(LastTaskCase{"-5", 0, false, true}, LastTaskCase{"500", 114, true, false},
                                           LastTaskCase{"114", 114, true, false}, LastTaskCase{"abc", 0, false, true},
                                           LastTaskCase{"", 0, false, true}, LastTaskCase{"0x10", 16, true, true},
                                           LastTaskCase{"$72", 114, true, false}, LastTaskCase{"-3", 0, false, true}));

TEST_F(StartUpTest, AStoredPlacementIsRestoredAndAnyStateButOneIsNormal) {
    WriteConf("[OPTIONS]\nSTATE=2\nTOP=40\nLEFT=30\nHEIGHT=500\nWIDTH=600\n");
    Start();
    EXPECT_EQ(Form1->WindowState(), TWindowState::wsNormal);
    // QRect takes x, y, width, height, so the stored keys appear here in the order LEFT, TOP,
    // WIDTH, HEIGHT.
    EXPECT_EQ(Form1->frameGeometry(), QRect(30, 40, 600, 500));
}

// Options at the ends of the 32-bit range, and at one whose sum with a window's size lies beyond it:
// the task is clamped, the window opens normal, a place comes to the farthest one a window can have,
// a size to the desktop's (a negative one to the window's minimum), the status bar is off and the
// sound on, and the close stores task, place and size as they then are, reporting no error.
TEST_F(StartUpTest, OptionsAtTheEndsOfTheRangeAreCheckedBeforeUse) {
    constexpr int kFarthest = QWIDGETSIZE_MAX;
    const QSize desktop = Desktop();
    for (const std::string value : {"1610612736", "-2147483648", "2147483647"}) {
        SCOPED_TRACE(value);
        const bool negative = value[0] == '-';
        std::string conf = "[OPTIONS]\n";
        for (const char* key : {"LAST", "STATE", "TOP", "LEFT", "HEIGHT", "WIDTH", "STATUS BAR", "SOUND"})
            conf += std::string(key) + "=" + value + "\n";
        WriteConf(conf);
        SetUp();  // every window anew, as the next start makes them
        Start(false);
        EXPECT_EQ(CurrentTask, negative ? 0 : kLastTask);
        EXPECT_EQ(Form1->WindowState(), TWindowState::wsNormal);
        EXPECT_EQ(Form1->Top(), negative ? -kFarthest : kFarthest);
        EXPECT_EQ(Form1->Left(), negative ? -kFarthest : kFarthest);
        EXPECT_EQ(Form1->Width(), negative ? 446 : desktop.width());
        EXPECT_EQ(Form1->Height(), negative ? 436 : desktop.height());
        EXPECT_FALSE(Form1->StB1->Visible());
        EXPECT_TRUE(SoundOn);
        Form1->Close();
        EXPECT_EQ(Stored("LAST"), negative ? 0 : kLastTask);
        EXPECT_EQ(Stored("TOP"), negative ? -kFarthest : kFarthest);
        EXPECT_EQ(Stored("WIDTH"), negative ? 446 : desktop.width());
        EXPECT_TRUE(errors.isEmpty());
    }
}

struct StoredSizeCase {
    const char *width, *height;
};
void PrintTo(const StoredSizeCase& c, std::ostream* os) { *os << "WIDTH=" << c.width << " HEIGHT=" << c.height; }

class StoredSizeTest : public StartUpTest, public ::testing::WithParamInterface<StoredSizeCase> {};

// A window larger than the desktop shows nothing more and takes gigabytes to paint, and the close
// would store it for every later start: the main window opens no larger than the desktop, all its
// screens together, at the place as stored (also one off the screen), and the close stores the size
// it has. A size that fits is kept.
TEST_P(StoredSizeTest, TheMainWindowOpensNoLargerThanTheDesktopAndTheCloseStoresItsSize) {
    const StoredSizeCase& c = GetParam();
    const QSize desktop = Desktop();
    const QSize stored(std::stoi(c.width), std::stoi(c.height));
    const QSize expected = stored.boundedTo(desktop);
    WriteConf(std::string("[OPTIONS]\nTOP=40\nLEFT=3000\nWIDTH=") + c.width + "\nHEIGHT=" + c.height + "\n");
    Start();
    ASSERT_TRUE(Form1->isVisible());
    EXPECT_EQ(Form1->Width(), expected.width());
    EXPECT_EQ(Form1->Height(), expected.height());
    EXPECT_EQ(Form1->frameGeometry(), QRect(QPoint(3000, 40), expected));
    Form1->Close();
    EXPECT_EQ(Stored("WIDTH"), expected.width());
    EXPECT_EQ(Stored("HEIGHT"), expected.height());
    EXPECT_EQ(Stored("LEFT"), 3000);
    EXPECT_EQ(Stored("TOP"), 40);
}

INSTANTIATE_TEST_SUITE_P(Values, StoredSizeTest,
                         ::testing::Values(StoredSizeCase{"16777215", "16777215"},
                                           StoredSizeCase{"2147483647", "2147483647"},
                                           StoredSizeCase{"32767", "32767"}, StoredSizeCase{"32767", "500"},
                                           StoredSizeCase{"600", "500"}));

TEST_F(StartUpTest, StateOneStartsMaximizedAndAMaximizedCloseKeepsTheStoredPlacement) {
    WriteConf("[OPTIONS]\nSTATE=1\nTOP=40\nLEFT=30\nHEIGHT=500\nWIDTH=600\n");
    Start();
    EXPECT_EQ(Form1->WindowState(), TWindowState::wsMaximized);
    Form1->Close();
    EXPECT_EQ(Stored("STATE"), 1);
    EXPECT_EQ(Stored("TOP"), 40);
    EXPECT_EQ(Stored("WIDTH"), 600);
}

// The expected 197, 85 is neither the stored 30, 40 nor the 215, 93 of a start without a file. The
// stored placement is not applied on a maximized start, and the normal close afterwards overwrites
// it.
TEST_F(StartUpTest, AMaximizedStartReturnsToTheDesignPlacementWhichTheNextCloseStores) {
    WriteConf("[OPTIONS]\nSTATE=1\nTOP=40\nLEFT=30\nHEIGHT=500\nWIDTH=600\n");
    Start();
    ASSERT_EQ(Form1->WindowState(), TWindowState::wsMaximized);
    Form1->QWidget::showNormal();  // as the window manager restores it
    QApplication::processEvents();
    EXPECT_EQ(Form1->frameGeometry(), QRect(197, 85, 446, 436));
    Form1->Close();
    EXPECT_EQ(Stored("STATE"), 0);
    EXPECT_EQ(Stored("TOP"), 85);
    EXPECT_EQ(Stored("LEFT"), 197);
    EXPECT_EQ(Stored("HEIGHT"), 436);
    EXPECT_EQ(Stored("WIDTH"), 446);
}

// TOP still reads 40 because a minimized close leaves the placement keys alone. LAST moves from 3
// to 4 through the click on Next, and STATUS BAR, absent from the file at first, proves that the
// options were written.
TEST_F(StartUpTest, AMinimizedCloseStoresOnlyTheTaskAndTheTwoOptions) {
    WriteConf("[OPTIONS]\nSTATE=0\nTOP=40\nLEFT=30\nHEIGHT=500\nWIDTH=600\nLAST=3\n");
    Start();
    Form1->SetWindowState(TWindowState::wsMinimized);
    QApplication::processEvents();
    ASSERT_EQ(Form1->WindowState(), TWindowState::wsMinimized);
    Form1->Next->Click();
    Form1->Close();
    EXPECT_EQ(Stored("LAST"), 4);
    EXPECT_EQ(Stored("STATE"), 0);
    EXPECT_EQ(Stored("TOP"), 40);
    EXPECT_EQ(Stored("STATUS BAR"), 1);
}

// A stored 2 reads as off for the status bar and comes back as 0, so the close writes its own
// value and does not merely leave the old one.
TEST_F(StartUpTest, StatusBarAndSoundOptionsRoundTrip) {
    WriteConf("[OPTIONS]\nSTATUS BAR=2\nSOUND=0\n");
    Start();
    EXPECT_FALSE(Form1->N18->Checked());
    EXPECT_FALSE(Form1->StB1->Visible());
    EXPECT_FALSE(Form1->N11->Checked());
    EXPECT_FALSE(SoundOn);
    Form1->Close();
    EXPECT_EQ(Stored("STATUS BAR"), 0);
    EXPECT_EQ(Stored("SOUND"), 0);
}

TEST_F(StartUpTest, ASoundValueThatIsNoIntegerReadsAsOn) {
    WriteConf("[OPTIONS]\nSOUND=yes\n");
    Start(false);
    EXPECT_TRUE(Form1->N11->Checked());
    EXPECT_TRUE(SoundOn);
}

// As an editor saves UTF-8 with a mark: the player's values must not hide behind it.
TEST_F(StartUpTest, AFileSavedWithAByteOrderMarkStartsAtItsTaskAndTheCloseKeepsOneOptionsSection) {
    WriteConf("\xEF\xBB\xBF[OPTIONS]\r\nLAST=5\r\nSTATUS BAR=0\r\n");
    Start();
    EXPECT_EQ(CurrentTask, 5);
    EXPECT_FALSE(Form1->StB1->Visible());
    Form1->Next->Click();
    Form1->Close();
    const std::string text = ReadConf();
    EXPECT_TRUE(text.starts_with("\xEF\xBB\xBF[OPTIONS]\r\nLAST=6\r\nSTATUS BAR=0\r\n")) << text;
    EXPECT_EQ(text.find("[OPTIONS]", 4), std::string::npos) << text;
}

TEST_F(StartUpTest, AnUnwritableSettingsFileShowsTheErrorOnceAndTheWindowStillCloses) {
    Start();
    MakeConfUnwritable();
    Form1->Close();
    // One message in all, although a close has several keys to store. The failure must not stop
    // the window from closing or the program from ending.
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0].toStdString(), "Unable to write to " + ConfPath() + ".");
    EXPECT_FALSE(Form1->isVisible());
    EXPECT_EQ(ConfIni, nullptr);
    EXPECT_TRUE(plat::TApplication::Instance().Terminated());
}

struct CloseWay {
    const char* name;
    // A plain function pointer suffices because the lambdas capture nothing; they look up Form1
    // when called, which has to be after Start.
    void (*close)();
};
void PrintTo(const CloseWay& w, std::ostream* os) { *os << w.name; }

class CloseWayTest : public StartUpTest, public ::testing::WithParamInterface<CloseWay> {};

TEST_P(CloseWayTest, ClosesTheWindowAndStoresTheOptions) {
    Start();
    GetParam().close();
    EXPECT_FALSE(Form1->isVisible());
    // This case writes no file beforehand, so a 0 here can come only from the close itself;
    // otherwise the default of Stored would show.
    EXPECT_EQ(Stored("LAST"), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryCloseCommand, CloseWayTest,
                         ::testing::Values(CloseWay{"Exit", [] { Form1->N10->Click(); }},
                                           CloseWay{"ContextExit", [] { Form1->N32->Click(); }},
                                           CloseWay{"CloseBox", [] { Form1->QWidget::close(); }}),
                         [](const ::testing::TestParamInfo<CloseWay>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tolvi::testing
