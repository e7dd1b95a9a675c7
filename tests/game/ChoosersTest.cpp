// The two task choosers: a typed number (F7) and the list of unsolved tasks (F8), with every way of closing.
#include "GameFixture.h"

#include <QAccessible>
#include <QTest>
#include <QTimer>
#include <functional>
#include <numeric>
#include <ostream>

#include "platform/EditN.h"
#include "platform/EncartaButton.h"
#include "platform/core/IniFile.h"
#include "platform/ListBox.h"
#include "platform/Menus.h"
#include "platform/StdCtrls.h"
#include "shell/UnsolvedChooser.h"
#include "support/StateWait.h"

namespace tolvi::testing {
namespace {

const char* const kWrongNumber = "Вы можете выбрать любое из 115 заданий!";

std::vector<int> Range(int from, int to) {
    std::vector<int> v(to - from + 1);
    std::iota(v.begin(), v.end(), from);
    return v;
}

class ChoosersTest : public GameFixture {
protected:
    void StartAt(int task, const std::vector<int>& solved = {}, const std::string& options = "") {
        WriteConf("[OPTIONS]\nLAST=" + std::to_string(task - 1) + "\n" + options + SolvedSection(solved));
        Start();
    }

    // Opens a chooser with its menu command and runs `inside` in its modal loop, once the chooser is
    // the active window. A chooser that `inside` leaves open is closed, so a failing case cannot hang.
    void Open(plat::TMenuItem* command, plat::TForm* chooser, const std::function<void()>& inside) {
        // The main window has the focus when its command runs. (The offscreen platform keeps a hidden
        // window's focus, so a chooser shown again would not be activated anew without this.)
        Form1->activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activeWindow() == Form1; }, kStateWaitMs));
        bool ran = false;
        WhenModal([&] {
            ran = true;
            const auto active = [&] { return QApplication::activeWindow() == chooser; };
            EXPECT_TRUE(QTest::qWaitFor(active, kStateWaitMs));
            inside();
            if (chooser->Visible() && chooser->ModalResult() == plat::mrNone) {
                ADD_FAILURE() << "the chooser stayed open";
                chooser->Close();
            }
        });
        command->Click();
        EXPECT_TRUE(ran);
        EXPECT_FALSE(chooser->Visible());
    }
    void OpenTaskChooser(const std::function<void()>& inside) { Open(Form1->N8, Form8, inside); }
    void OpenUnsolvedChooser(const std::function<void()>& inside) { Open(Form1->N19, Form9, inside); }

    // Keys as the player types them, into whatever holds the keyboard focus.
    static void Type(const char* text) { QTest::keyClicks(QApplication::focusWidget(), text); }
    static void Key(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
    static void Press(plat::TControl* control) { QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(10, 10)); }

    std::string TaskPanel() const { return Form1->StB1->PanelText(0).toStdString(); }
    std::string ChooserPanel() const { return Form9->StatusBar1->PanelText(0).toStdString(); }
    // Every name a screen reader finds in the window, walking its accessibility tree.
    static QStringList ReadAloud(QAccessibleInterface* node) {
        QStringList names;
        if (!node) return names;
        if (!node->text(QAccessible::Name).isEmpty()) names << node->text(QAccessible::Name);
        for (int i = 0; i < node->childCount(); ++i) names << ReadAloud(node->child(i));
        return names;
    }
    static QStringList ReadAloud(QWidget* window) { return ReadAloud(QAccessible::queryAccessibleInterface(window)); }
    std::string SampleCaption() const { return Form1->N4->Caption().toStdString(); }
    QStringList Listed() const {
        QStringList items;
        for (int i = 0; i < Form9->ListBox1->Count(); ++i) items << Form9->ListBox1->Items()[i];
        return items;
    }
    // The bounds rule both choosers keep: Prev off at task 1, Next off at task 115, else both on.
    void ExpectBoundsKept() const {
        EXPECT_EQ(Form1->Prev->Enabled(), CurrentTask != 0) << "task " << CurrentTask + 1;
        EXPECT_EQ(Form1->Next->Enabled(), CurrentTask != 114) << "task " << CurrentTask + 1;
    }
    void ShowSample() const {
        Form1->N4->Click();
        ASSERT_TRUE(SampleShown);
    }
};

// --- The task chooser ---

TEST_F(ChoosersTest, TypedNumbersAreBroughtIntoTheRangeAndTakenWithEnterOrOk) {
    StartAt(50);
    const struct {
        const char* typed;
        bool ok;  // the OK button instead of Enter
        int task;
    } cases[] = {
        {"0", false, 1}, {"-5", true, 1}, {"116", false, 115}, {"999", true, 115},
        {"115", false, 115}, {"007", false, 7}, {"42", true, 42},
    };
    QString last;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ShowSample();
        OpenTaskChooser([&] {
            // The field keeps the last number, all selected, so typing replaces it.
            EXPECT_EQ(QApplication::focusWidget(), Form8->EditN1->Editor());
            EXPECT_EQ(Form8->EditN1->Text(), last);
            EXPECT_EQ(Form8->EditN1->SelText(), last);
            EXPECT_TRUE(Form1->Next->Enabled());
            EXPECT_TRUE(Form1->Prev->Enabled());
            Type(c.typed);
            if (c.ok)
                Press(Form8->EncartaButton1);
            else
                Key(Qt::Key_Return);
        });
        last = c.typed;
        EXPECT_EQ(CurrentTask + 1, c.task);
        EXPECT_EQ(TaskPanel(), "Задание " + std::to_string(c.task) + " ---");
        EXPECT_FALSE(SampleShown);
        EXPECT_EQ(SampleCaption(), "Показать образец");
        ExpectBoundsKept();
    }
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(ChoosersTest, ChoosingTheCurrentTaskLaysItOutAfreshAndRefreshesTheUnsolvedCommands) {
    StartAt(20, Range(1, 19));
    const std::string start = Board();
    ShowSample();
    ASSERT_NE(Board(), start);
    Form1->N5->SetEnabled(false);
    Form1->N6->SetEnabled(true);
    OpenTaskChooser([&] {
        Type("20");
        Key(Qt::Key_Enter);
    });
    EXPECT_EQ(CurrentTask, 19);
    EXPECT_EQ(Board(), start);
    EXPECT_EQ(SampleCaption(), "Показать образец");
    EXPECT_TRUE(Form1->N5->Enabled());
    EXPECT_FALSE(Form1->N6->Enabled());  // everything below task 20 is solved
}

TEST_F(ChoosersTest, ANumberThatIsNoNumberGetsTheMessageAndChangesNothing) {
    StartAt(30);
    ShowSample();
    const std::string board = Board();
    OpenTaskChooser([&] {
        Press(Form8->EncartaButton1);  // the field is still empty at the first showing
        Key(Qt::Key_Return);
        EXPECT_EQ(messages, (QStringList{kWrongNumber, kWrongNumber}));
        EXPECT_TRUE(Form8->Visible());
        Type("-");
        Key(Qt::Key_Return);
        EXPECT_EQ(messages.size(), 3);
        // The text stays as typed, not selected, and the field has the keys again.
        EXPECT_EQ(Form8->EditN1->Text(), "-");
        EXPECT_EQ(Form8->EditN1->SelText(), "");
        EXPECT_EQ(QApplication::focusWidget(), Form8->EditN1->Editor());
        // Other keys never choose.
        Key(Qt::Key_Escape);
        Key(Qt::Key_Tab);
        EXPECT_TRUE(Form8->Visible());
        EXPECT_EQ(CurrentTask, 29);
        EXPECT_EQ(Board(), board);
        EXPECT_TRUE(SampleShown);
        Press(Form8->EncartaButton2);
    });
    EXPECT_EQ(CurrentTask, 29);
    EXPECT_EQ(Board(), board);
    EXPECT_EQ(SampleCaption(), "Возврат в игру");
    EXPECT_EQ(TaskPanel(), "Задание 30 ---");
}

class TaskChooserBoundsTest : public ChoosersTest, public ::testing::WithParamInterface<int> {};

// Each way of closing in turn, at either end of the range and in between.
TEST_P(TaskChooserBoundsTest, AreKeptHoweverTheChooserCloses) {
    const int task = GetParam();
    const struct {
        const char* way;
        std::function<void()> close;
    } ways[] = {
        {"Cancel", [] { QTest::mouseClick(Form8->EncartaButton2, Qt::LeftButton, {}, QPoint(10, 10)); }},
        {"window manager", [] { Form8->QWidget::close(); }},
        {"code", [] { Form8->Close(); }},
    };
    StartAt(task);
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        OpenTaskChooser(w.close);
        EXPECT_EQ(CurrentTask + 1, task);
        ExpectBoundsKept();
    }
}

INSTANTIATE_TEST_SUITE_P(Tasks, TaskChooserBoundsTest, ::testing::Values(1, 115, 60),
                         [](const ::testing::TestParamInfo<int>& info) { return "Task" + std::to_string(info.param); });

// --- The unsolved-task chooser ---

struct UnsolvedListCase {
    const char* what;
    std::vector<int> solved;
    int listed;
    const char* first;
    const char* last;
};
void PrintTo(const UnsolvedListCase& c, std::ostream* os) { *os << c.what; }

class UnsolvedListTest : public ChoosersTest, public ::testing::WithParamInterface<UnsolvedListCase> {};

TEST_P(UnsolvedListTest, HoldsTheUnsolvedTasksAndTheStatusBarCountsThem) {
    const UnsolvedListCase& c = GetParam();
    StartAt(100, c.solved);
    OpenUnsolvedChooser([&] {
        EXPECT_EQ(Form9->Caption(), "Выбор нерешенного задания ");
        EXPECT_EQ(ChooserPanel(), "Нерешенных заданий: " + std::to_string(c.listed));
        EXPECT_TRUE(ReadAloud(Form9).contains(QString::fromStdString(ChooserPanel())));
        EXPECT_EQ(Form9->ListBox1->Count(), c.listed);
        EXPECT_EQ(Listed().first(), c.first);
        EXPECT_EQ(Listed().last(), c.last);
        EXPECT_EQ(Form9->ListBox1->ItemIndex(), 0);
        EXPECT_EQ(QApplication::focusWidget(), Form9->ListBox1->View());
        EXPECT_EQ(UnsolvedListed, c.listed);
        EXPECT_EQ(SavedTask, 99);
        EXPECT_EQ(TaskPicked, 0);
        // Selecting the first item previews nothing.
        EXPECT_EQ(CurrentTask, 99);
        EXPECT_EQ(TaskPanel(), c.listed == 115 ? "Задание 100 ---" : "Задание 100 +++");
        Press(Form9->EncartaButton1);
    });
}

std::vector<int> AllBut(int task) {
    std::vector<int> all = Range(1, 115);
    all.erase(all.begin() + (task - 1));
    return all;
}

INSTANTIATE_TEST_SUITE_P(SolvedSets, UnsolvedListTest,
                         ::testing::Values(UnsolvedListCase{"NoneSolved", {}, 115, "1", "115"},
                                           UnsolvedListCase{"OnlyTheEndsUnsolved", Range(2, 114), 2, "1", "115"},
                                           UnsolvedListCase{"OneUnsolved", AllBut(77), 1, "77", "77"}),
                         [](const ::testing::TestParamInfo<UnsolvedListCase>& info) {
                             return std::string(info.param.what);
                         });

TEST_F(ChoosersTest, PreviewsPickAndCancelEndInTheTaskEachWayOfClosingGives) {
    // Task 10 is current; tasks 1..3 and 5 are solved, so the list starts 4, 6, 7, 8.
    const struct {
        const char* way;
        std::function<void()> inside;
        int task;
        bool setUp;  // the close completed a task change (the sample is gone)
    } cases[] = {
        {"Enter at once", [] { Key(Qt::Key_Return); }, 4, true},
        {"Enter after previews",
         [this] {
             Key(Qt::Key_Down);
             EXPECT_EQ(CurrentTask + 1, 6);
             EXPECT_EQ(TaskPanel(), "Задание 6 ---");
             EXPECT_EQ(TaskPicked, 1);
             Key(Qt::Key_Down);
             EXPECT_EQ(TaskPanel(), "Задание 7 ---");
             Key(Qt::Key_Enter);
         },
         7, true},
        {"OK after previews",
         [] {
             Key(Qt::Key_End);
             Key(Qt::Key_Up);
             Press(Form9->EncartaButton2);
         },
         114, true},
        {"OK after a click on the selected item",
         [] {
             QTest::mouseClick(Form9->ListBox1->Viewport(), Qt::LeftButton, {}, Form9->ListBox1->ItemRect(0).center());
             EXPECT_EQ(CurrentTask + 1, 4);
             Press(Form9->EncartaButton2);
         },
         4, true},
        {"OK without a preview", [] { Press(Form9->EncartaButton2); }, 10, false},
        {"Cancel after previews",
         [] {
             Key(Qt::Key_Down);
             Key(Qt::Key_Down);
             Press(Form9->EncartaButton1);
         },
         10, true},
        {"Cancel without a preview", [] { Press(Form9->EncartaButton1); }, 10, false},
    };
    StartAt(10, {1, 2, 3, 5});
    Form1->N5->SetEnabled(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        CurrentTask = 9;
        Form1->Sg1->Click();
        Form1->Pan1->Click();
        const std::string start = Board();
        ShowSample();
        OpenUnsolvedChooser(c.inside);
        EXPECT_EQ(CurrentTask + 1, c.task);
        EXPECT_EQ(TaskPanel(), "Задание " + std::to_string(c.task) + " ---");
        EXPECT_EQ(SampleShown, !c.setUp);
        EXPECT_EQ(SampleCaption(), c.setUp ? "Показать образец" : "Возврат в игру");
        // Only a completed change runs the unsolved-navigation refresh.
        EXPECT_EQ(Form1->N5->Enabled(), c.setUp);
        if (c.task == 10 && c.setUp) {
            EXPECT_EQ(Board(), start);  // the saved task laid out afresh
        }
        ExpectBoundsKept();
        Form1->N5->SetEnabled(false);
        if (SampleShown) Form1->N4->Click();
    }
}

TEST_F(ChoosersTest, PickingOrCancellingAtTheEndsOfTheRangeKeepsTheBounds) {
    StartAt(115, {});
    OpenUnsolvedChooser([] { Press(Form9->EncartaButton1); });  // Cancel at task 115
    EXPECT_EQ(CurrentTask, 114);
    ExpectBoundsKept();
    OpenUnsolvedChooser([] { Key(Qt::Key_Return); });  // Enter at once picks task 1
    EXPECT_EQ(CurrentTask, 0);
    ExpectBoundsKept();
    OpenUnsolvedChooser([] {
        Key(Qt::Key_End);
        EXPECT_TRUE(Form1->Prev->Enabled());  // both stay enabled while the chooser is up
        Form9->QWidget::close();                       // a preview, then the window manager's close
    });
    EXPECT_EQ(CurrentTask, 114);
    EXPECT_EQ(SampleCaption(), "Показать образец");
    ExpectBoundsKept();
}

TEST_F(ChoosersTest, WithEverythingSolvedOnlyTheCongratulationShowsAndAClickCloses) {
    StartAt(115, Range(1, 115));
    OpenUnsolvedChooser([&] {
        EXPECT_EQ(Form9->Caption(), "Поздравляю!");
        EXPECT_EQ(ChooserPanel(), "Поздравляю! Всё решено!");
        EXPECT_TRUE(ReadAloud(Form9).contains("Поздравляю! Всё решено!"));
        EXPECT_FALSE(Form9->ListBox1->Visible());
        EXPECT_FALSE(Form9->EncartaButton1->Visible());
        EXPECT_FALSE(Form9->EncartaButton2->Visible());
        EXPECT_TRUE(Form9->StatusBar1->Visible());
        // A click on the status bar is no click on the window; one on the window closes it.
        QTest::mouseClick(Form9->StatusBar1, Qt::LeftButton, {}, QPoint(10, 5));
        EXPECT_TRUE(Form9->Visible());
        QTest::mouseClick(Form9->Client(), Qt::LeftButton, {}, QPoint(40, 40));
    });
    EXPECT_EQ(CurrentTask, 114);
    EXPECT_EQ(TaskPanel(), "Задание 115 +++");
    ExpectBoundsKept();
    const plat::TIniFile ini(ConfPath());
    EXPECT_EQ(ini.ReadInteger("OPTIONS", "LEFT9", -1), 350);
    EXPECT_EQ(ini.ReadInteger("OPTIONS", "TOP9", -1), 250);

    // Task 7 unsolved again by hand: the next showing brings the list, the buttons and the caption
    // back, and a click on the window no longer closes it.
    plat::TIniFile(ConfPath()).WriteInteger("GAME", "7", 0);
    Form1->SgProv1->Click();
    OpenUnsolvedChooser([&] {
        EXPECT_EQ(Form9->Caption(), "Выбор нерешенного задания ");
        EXPECT_EQ(Listed(), QStringList{"7"});
        EXPECT_TRUE(Form9->ListBox1->Visible());
        EXPECT_TRUE(Form9->EncartaButton1->Visible());
        EXPECT_TRUE(Form9->EncartaButton2->Visible());
        QTest::mouseClick(Form9->Client(), Qt::LeftButton, {}, QPoint(150, 40));
        EXPECT_TRUE(Form9->Visible());
        EXPECT_EQ(QApplication::focusWidget(), Form9->ListBox1->View());
        Key(Qt::Key_Return);
    });
    EXPECT_EQ(CurrentTask, 6);
}

// A stored place beyond any window's reach opens the chooser at the farthest place a window can
// have, on the side it was stored, and the close stores that place.
TEST_F(ChoosersTest, AStoredPlaceBeyondReachOpensAsFarOutAsAWindowGoes) {
    for (const std::string value : {"1610612736", "-2147483648", "2147483647"}) {
        SCOPED_TRACE(value);
        const int farthest = value[0] == '-' ? -QWIDGETSIZE_MAX : QWIDGETSIZE_MAX;
        SetUp();
        StartAt(5, {}, "LEFT9=" + value + "\nTOP9=" + value + "\n");
        OpenUnsolvedChooser([farthest] {
            EXPECT_EQ(Form9->Left(), farthest);
            EXPECT_EQ(Form9->Top(), farthest);
            Press(Form9->EncartaButton1);
        });
        const plat::TIniFile ini(ConfPath());
        EXPECT_EQ(ini.ReadInteger("OPTIONS", "LEFT9", 0), farthest);
        EXPECT_EQ(ini.ReadInteger("OPTIONS", "TOP9", 0), farthest);
    }
}

TEST_F(ChoosersTest, TheChooserReopensWhereItWasLeft) {
    StartAt(5, {}, "LEFT9=123\nTOP9=77\n");
    OpenUnsolvedChooser([] {
        EXPECT_EQ(Form9->Left(), 123);
        EXPECT_EQ(Form9->Top(), 77);
        Form9->QWidget::move(Form9->pos() + QPoint(40, 30));  // the player drags it
        QApplication::processEvents();
        Press(Form9->EncartaButton1);
    });
    const plat::TIniFile ini(ConfPath());
    EXPECT_EQ(ini.ReadInteger("OPTIONS", "LEFT9", -1), 163);
    EXPECT_EQ(ini.ReadInteger("OPTIONS", "TOP9", -1), 107);
    OpenUnsolvedChooser([] {
        EXPECT_EQ(Form9->Left(), 163);
        EXPECT_EQ(Form9->Top(), 107);
        Press(Form9->EncartaButton1);
    });
}

TEST_F(ChoosersTest, WithoutStoredPlaceTheChooserOpensAtItsDefault) {
    StartAt(5);
    OpenUnsolvedChooser([] {
        EXPECT_EQ(Form9->Left(), 350);
        EXPECT_EQ(Form9->Top(), 250);
        Press(Form9->EncartaButton1);
    });
}

TEST_F(ChoosersTest, AnUnwritableSettingsFileIsReportedOnceAndThePickStillCompletes) {
    StartAt(50);
    ShowSample();
    MakeConfUnwritable();
    OpenUnsolvedChooser([] { Key(Qt::Key_Return); });  // picks task 1
    EXPECT_EQ(errors, QStringList{QString::fromStdString("Unable to write to " + ConfPath() + ".")});
    EXPECT_EQ(CurrentTask, 0);
    EXPECT_EQ(TaskPanel(), "Задание 1 ---");
    EXPECT_FALSE(SampleShown);
    EXPECT_EQ(SampleCaption(), "Показать образец");
    ExpectBoundsKept();
    // It opens and closes again all the same.
    OpenUnsolvedChooser([] { Press(Form9->EncartaButton1); });
    EXPECT_EQ(errors.size(), 2);
}

}  // namespace
}  // namespace tolvi::testing
