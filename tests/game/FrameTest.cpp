// The main window's frame: its menus, context menu, window menu, commands and the resize rule.
#include "GameFixture.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTest>

#include "platform/GradPan.h"
#include "platform/JPanelTexture.h"
#include "platform/MaxGradPanel.h"
#include "platform/Menus.h"
#include "platform/StdCtrls.h"

namespace tolvi::testing {
namespace {

using FrameTest = GameFixture;

// The expected captions and keys are written out in the table, so renaming a command or moving its
// shortcut has to be matched here.
TEST_F(FrameTest, TheMainMenuHoldsEveryCommandWithItsCaptionAndShortcut) {
    Start(false);
    const struct {
        plat::TMenuItem* item;
        const char* caption;
        QKeySequence key;
    } items[] = {
        {Form1->Next, "Следующее задание", Qt::Key_F4},
        {Form1->Prev, "Предыдущее задание", Qt::Key_F3},
        {Form1->N4, "Показать образец", Qt::Key_F2},
        {Form1->N5, "Следующее нерешенное задание", Qt::Key_F6},
        {Form1->N6, "Предыдущее нерешенное задание", Qt::Key_F5},
        {Form1->N8, "Выбор задания", Qt::Key_F7},
        {Form1->N19, "Выбор нерешенного задания", Qt::Key_F8},
        {Form1->N10, "Выход", QKeySequence(Qt::CTRL | Qt::Key_X)},
        {Form1->N3, "Настройки", Qt::Key_F9},
        {Form1->N11, "Звук", Qt::Key_F10},
        {Form1->N18, "Строка состояния", Qt::Key_F11},
        {Form1->N15, "Справка", Qt::Key_F1},
        {Form1->N17, "О программе", Qt::Key_F12},
    };
    for (const auto& i : items) {
        EXPECT_EQ(i.item->Caption().toStdString(), i.caption);
        EXPECT_EQ(i.item->ShortCut(), i.key) << i.caption;
    }
    QStringList menus;
    // An access letter is the character after the ampersand, upper-cased: "О&кно" gives К, because
    // "&Опции" already uses О. A repeated letter collapses in the set, which makes it smaller than
    // the list of menus.
    QSet<QChar> letters;
    for (QAction* a : Form1->MenuBar()->actions()) {
        menus << a->text();
        letters << a->text().at(a->text().indexOf('&') + 1).toUpper();
    }
    EXPECT_EQ(menus, (QStringList{"&Файл", "&Опции", "&Помощь", "О&кно"}));
    EXPECT_EQ(letters.size(), menus.size()) << "two menus share an access letter";
}

TEST_F(FrameTest, ContextItemsForwardToTheirMainMenuTwinsAndRespectTheirEnabledState) {
    // LAST counts from zero, as CurrentTask does, so 114 lays out the last of the 115 tasks, where
    // the next-task command is disabled. The file has to exist before Start reads it.
    WriteConf("[OPTIONS]\nLAST=114\n");
    Start(false);
    EXPECT_EQ(FindPopupMenu(Cell(25)), Form1->PMenu1);  // a right click on a cell finds the background's menu
    EXPECT_EQ(FindPopupMenu(Form1->StB1), Form1->PMenu1);
    // The twin, Next, is disabled at the last task, so the forwarded click leaves CurrentTask at
    // 114. The step back through N21 is allowed and gives 113.
    Form1->N20->Click();
    EXPECT_EQ(CurrentTask, 114);
    Form1->N21->Click();
    EXPECT_EQ(CurrentTask, 113);
    // The click on the context item has to reach N11, the SoundOn flag and the item's own tick
    // together; the main menu's item then turns the sound back on.
    Form1->N12->Click();
    EXPECT_FALSE(Form1->N11->Checked());
    EXPECT_FALSE(SoundOn);
    EXPECT_FALSE(Form1->N12->Checked());
    Form1->N11->Click();
    EXPECT_TRUE(SoundOn);
    Form1->N30->Click();
    EXPECT_FALSE(Form1->StB1->Visible());
    EXPECT_FALSE(Form1->N18->Checked());
    // The position is taken while the status bar is hidden and compared once it is back.
    const QPoint board = Form1->Panel1->pos();
    Form1->N18->Click();
    EXPECT_TRUE(Form1->StB1->Visible());
    EXPECT_EQ(Form1->Panel1->pos(), board);  // the status bar never moves the board
    QStringList captions;
    for (plat::TMenuItem* item : Form1->PMenu1->Items()) captions << item->Caption();
    // The context menu has its own order and one longer caption, the sample's, so the main menu's
    // table cannot serve for both.
    EXPECT_EQ(captions, (QStringList{"Следующее задание", "Предыдущее задание", "Показать образец - возврат в игру",
                                      "Следующее нерешенное задание", "Предыдущее нерешенное задание", "Выбор задания",
                                      "Выбор нерешенного задания", "Настройки", "Звук", "Строка состояния",
                                      "О программе", "Выход"}));
}

TEST_F(FrameTest, TheWindowMenuHoldsTheTwoChooserCommands) {
    Start(false);
    QStringList captions;
    for (QAction* a : Form1->WindowMenu()->actions()) captions << a->text();
    EXPECT_EQ(captions, (QStringList{"Выбор задания", "Выбор нерешенного задания"}));
    // Alt+Space opens it, as it opens the system menu on the desktop the game was designed for.
    Form1->Show();
    // The key goes to the main window, which is made active first, with the pending events run, so
    // that the shortcut is handled as in use.
    QApplication::setActiveWindow(Form1);
    QApplication::processEvents();
    QTest::keyClick(Form1, Qt::Key_Space, Qt::AltModifier);
    EXPECT_TRUE(Form1->WindowMenu()->isVisible());
    // An open popup takes the mouse and keyboard input, so it is closed before the case ends.
    Form1->WindowMenu()->hide();
}

// The sizes fit on the offscreen screen of 800 × 600, beyond which no window goes.
TEST_F(FrameTest, ResizingRecentresTheBoardAndKeepsTheMinimumSize) {
    Start();
    Form1->SetWidth(799);
    // The board is 137 pixels wide and centred with whole-number division: (799 - 137) / 2 = 331.
    EXPECT_EQ(Form1->Panel1->Left(), (799 - 137) / 2);
    Form1->SetHeight(598);
    // Vertically a third of the spare height lies above the board, not half: (598 - 137) / 3 =
    // 153.
    EXPECT_EQ(Form1->Panel1->Top(), (598 - 137) / 3);
    Form1->SetHeight(300);
    // A request below the minimum is raised to it, 436 high and 446 wide, and the board is placed
    // by the size really taken: (446 - 137) / 2 = 154.
    EXPECT_EQ(Form1->Height(), 436);
    Form1->SetWidth(200);
    EXPECT_EQ(Form1->Width(), 446);
    EXPECT_EQ(Form1->Panel1->Left(), (446 - 137) / 2);
    // A size the window manager gives (a drag of the frame) runs the same rule.
    Form1->QWidget::resize(800, 600);
    // The board stood at 154 before this resize, so reaching 331 again shows that the resize
    // event, and not only SetWidth, recentres it.
    QApplication::processEvents();
    EXPECT_EQ(Form1->Panel1->Left(), (Form1->Width() - 137) / 2);
}

TEST_F(FrameTest, ABackgroundClickTogglesTheSampleAndAClickOnTheBoardPanelDoesNothing) {
    Start();
    QTest::mouseClick(Form1->MaxGradPanel1, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(SampleShown);
    // The sample is already shown here, so a click passed on to the background would switch it
    // off.
    QTest::mouseClick(Form1->Panel1, Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseClick(Form1->StB1, Qt::LeftButton, {}, QPoint(10, 5));
    EXPECT_TRUE(SampleShown);
    QTest::mouseClick(Form1->MaxGradPanel1, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(SampleShown);
}

TEST_F(FrameTest, TheHelpCommandNamesTheHelpFileBesideTheGame) {
    std::string shown;
    // The viewer stands in for opening real help and records the path it is given.
    plat::TApplication::Instance().HelpViewer = [&](const std::string& file) { shown = file; };
    Start(false);
    // The help file's path is still empty after start-up; the command itself fills it in.
    EXPECT_EQ(plat::TApplication::Instance().HelpFile, "");
    Form1->N15->Click();
    EXPECT_EQ(shown, PathOf("TOLVI.HLP"));
    EXPECT_EQ(plat::TApplication::Instance().HelpFile, PathOf("TOLVI.HLP"));
    // The viewer holds a reference to the local `shown`, while the application object outlives
    // this case, so it is removed before `shown` goes.
    plat::TApplication::Instance().HelpViewer = nullptr;
}

TEST_F(FrameTest, CellsAndTheStatusBarTellAccessibilityToolsWhatTheyShow) {
    Start();
    QAccessibleInterface* cube = QAccessible::queryAccessibleInterface(Cell(1));
    ASSERT_NE(cube, nullptr);
    EXPECT_EQ(cube->role(), QAccessible::Button);
    // The name is the number on the cube, not the number of the cell: in the first task cell 1
    // carries cube 3.
    EXPECT_EQ(cube->text(QAccessible::Name), "3");
    ASSERT_NE(cube->actionInterface(), nullptr);
    EXPECT_TRUE(cube->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // Pressing the cube beside the hole slides it, as a click does.
    cube = QAccessible::queryAccessibleInterface(Cell(16));
    cube->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The hidden cell is the hole, so cell 16 disappearing means that its cube has moved into the
    // old hole.
    EXPECT_FALSE(Cell(16)->Visible());
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(Cell(4))->state().disabled);  // a wall cell
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(Form1->StB1);
    EXPECT_EQ(bar->role(), QAccessible::StatusBar);
    // The name joins the bar's two panels with " | ". The dashes mark an unsolved task, and with
    // nothing solved the second panel shows a greeting instead of a count.
    EXPECT_EQ(bar->text(QAccessible::Name), "Задание 1 --- | Перед Вами 115 заданий. Удачи!");
}

}  // namespace
}  // namespace tolvi::testing
