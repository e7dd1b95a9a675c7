// The settings window's frame: its size, pages, buttons and the design state of its controls.
#include "SettingsFixture.h"

#include <QLocale>
#include <QTabWidget>
#include <sstream>
#include <QTest>

#include "platform/BitCheckBox.h"
#include "platform/CaptionBar.h"
#include "platform/ColorPickerButton.h"
#include "platform/ComboBox.h"
#include "platform/Edit.h"
#include "platform/EncartaButton.h"
#include "platform/FancyButton.h"
#include "platform/GradPan.h"
#include "platform/JPanelTexture.h"
#include "platform/MaxGradPanel.h"
#include "platform/GradBtn.h"
#include "platform/PageControl.h"
#include "platform/RadioButton.h"
#include "platform/WinRoller.h"
#include "support/StateWait.h"

namespace tolvi::testing {
namespace {

using SettingsWindowTest = SettingsFixture;

TEST_F(SettingsWindowTest, TheWindowHasItsCaptionClientSizeFourPagesAndThreeButtons) {
    OpenSettings();
    EXPECT_TRUE(Form7->Visible());
    EXPECT_EQ(Form7->Caption(), "Настройки");
    EXPECT_EQ(Form7->ClientWidth(), 585);
    EXPECT_EQ(Form7->ClientHeight(), 347);
    // The count is asserted, not merely expected, because the loop below indexes the pages: with
    // fewer than four, Pages(i) would be asked for a page that does not exist.
    ASSERT_EQ(Form7->PageControl1->PageCount(), 4);
    const char* const tabs[] = {" Задний фон ", " Контейнер ", " Кубики ", " Меню "};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Form7->PageControl1->Pages(i)->Caption().toStdString(), tabs[i]);
    EXPECT_EQ(Form7->PageControl1->ActivePage(), Form7->TabSheet1);
    // Right to left only where the system's language is written so; elsewhere " Задний фон " comes first.
    EXPECT_EQ(Form7->PageControl1->BiDiMode(), plat::TBiDiMode::bdRightToLeft);
    EXPECT_EQ(Form7->PageControl1->Tabs()->layoutDirection(), QLocale::system().textDirection());
    EXPECT_EQ(Form7->EncartaButton3->Caption().toStdString(), " ОК");
    EXPECT_EQ(Form7->EncartaButton2->Caption().toStdString(), " Отмена");
    EXPECT_EQ(Form7->EncartaButton1->Caption().toStdString(), " Применить");
}

TEST_F(SettingsWindowTest, TheDesignSelectsOneButtonOfEveryRadioGroupAndEveryColourButtonHoldsBlack) {
    // The settings window is not opened here, so the checks below see the controls before the
    // opening has selected or loaded anything into them.
    Start(false);
    for (plat::TRadioButton* selected : {Form7->RadioButton2, Form7->RadioButton4, Form7->RadioButton7,
                                         Form7->RadioButton10, Form7->RadioButton12, Form7->RadioButton15})
        EXPECT_TRUE(selected->Checked()) << selected->Caption().toStdString();
    // The colour buttons are numbered from one, so the loop includes the count itself; the
    // streamed n names the button that failed.
    for (int n = 1; n <= TForm7::kColourButtonCount; ++n) EXPECT_EQ(Form7->CBut(n)->SelectionColor(), 0) << n;
    for (plat::TComboBox* combo : {Form7->ComboBox1, Form7->ComboBox2, Form7->ComboBox3, Form7->ComboBox4,
                                   Form7->ComboBox5, Form7->ComboBox6, Form7->ComboBox7, Form7->ComboBox8})
        EXPECT_EQ(combo->ItemIndex(), -1);
}

// Every edit on the pages changes the previews alone; only a chosen picture's path is stored.
TEST_F(SettingsWindowTest, EditsOnThePagesTouchNeitherTheMainWindowNorTheSettingsFile) {
    const std::string picture = WriteBitmap("edit.bmp", Qt::magenta, 6);
    OpenSettings();
    // Gathers the looks into one string, so that a single comparison covers every property
    // streamed here. A property that is not streamed is not checked, so a new setting that reaches
    // the main window needs its own entry.
    const auto mainWindow = [] {
        std::ostringstream looks;
        looks << Form1->MaxGradPanel1->Direction() << Form1->MaxGradPanel1->HigherColor()
              << Form1->JPanelTexture1->JStyleTexture() << Form1->JPanelTexture1->Color()
              << Form1->JPanelTexture1->Picture().size().width() << Form1->Panel1->BackGroundEffect()
              << Form1->Panel1->ColorStart() << Form1->Panel1->Picture().size().width() << Form1->JPanelTexture1->Visible();
        for (int n : {1, 9, 49})
            looks << Form1->SB(n)->TextStyle() << Form1->SB(n)->TextShadeType() << Form1->SB(n)->Font().Color()
                  << Form1->SB(n)->BeginColor() << Form1->SB(n)->BtnFrameSize() << Form1->SB(n)->SwapColors();
        for (plat::TMenuItem* item : Form1->PMenu1->Items()) looks << item->Visible();
        // The scheme goes in as 1 or 0, equal to a default-built one or not, while of the blocked
        // scheme one colour is taken.
        looks << (CubeScheme == TCubeScheme{}) << BlockedScheme.LowerColor;
        return looks.str();
    };
    // Taken after the opening and before the first edit, so whatever the opening itself does to
    // the main window does not count as a change.
    const std::string before = mainWindow();
    Form7->RadioButton1->Click();
    Pick(Form7->ComboBox1, 0);
    Form7->RadioButton3->Click();
    Form7->RadioButton11->Click();
    Pick(Form7->ComboBox2, 4);
    for (plat::TComboBox* combo : {Form7->ComboBox3, Form7->ComboBox4, Form7->ComboBox5, Form7->ComboBox6,
                                   Form7->ComboBox7, Form7->ComboBox8})
        Pick(combo, 1);
    Form7->CBox14->Click();
    for (int n = 1; n <= TForm7::kColourButtonCount; ++n) {
        // The colour is first set directly and then chosen through the button's click, so both
        // ways are exercised. The two values differ for every button: button 1 gets 0x102031 and
        // then 0x405061.
        Form7->CBut(n)->SetSelectionColor(0x102030 + n);
        // The answer has to be in place before the click that asks for it, and it is assigned anew
        // for each button.
        colourAnswers = {Ok<plat::TColor>(0x405060 + n)};
        Form7->CBut(n)->Click();
    }
    fontAnswers = {Ok(plat::TFont(QStringLiteral("DejaVu Sans"), -20, plat::clRed))};
    Form7->DsFancyButton1->Click();
    for (int n = 1; n <= TForm7::kMenuBoxCount; ++n) Form7->CBox(n)->Click();
    // The path is put in as text, not chosen through a file button, so even this edit must leave
    // the settings file unwritten.
    Form7->Edit2->SetText(QString::fromStdString(picture));
    Form7->RadioButton8->Click();
    EXPECT_EQ(mainWindow(), before);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(ConfPath())));
}

// The keyboard order of a page runs through its lists, fields and boxes in the order they stand;
// the colour buttons, the file buttons and the font button take no focus.
TEST_F(SettingsWindowTest, TabRunsThroughThePagesControlsInTheirKeyboardOrder) {
    OpenSettings();
    Form7->activateWindow();
    // Activation is only a request to the window system, and keyboard focus needs an active
    // window, so the test waits for it and stops here if it does not come.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form7, kStateWaitMs));
    // Focuses the first control, then notes the focused control and presses Tab, as many times as
    // there are stops; the first control counts as one of them.
    const auto order = [](QWidget* first, int stops) {
        std::vector<QWidget*> seen;
        first->setFocus();
        for (int i = 0; i < stops; ++i) {
            // The focus may sit on an inner widget of a control, so the walk goes up the parents
            // to the nearest TControl, which is what the expected lists name. The key still goes
            // to the inner widget.
            QWidget* w = QApplication::focusWidget();
            while (w && !qobject_cast<plat::TControl*>(w)) w = w->parentWidget();
            seen.push_back(w);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        return seen;
    };
    // Controls on a hidden page cannot take the focus, so the page is brought up first. The index
    // counts from zero: 2 is the third page.
    Form7->PageControl1->Tabs()->setCurrentIndex(2);
    EXPECT_EQ(order(Form7->GradBtn1, 8),
              (std::vector<QWidget*>{Form7->GradBtn1, Form7->ComboBox4, Form7->ComboBox5, Form7->CBox14, Form7->ComboBox6,
                                     Form7->ComboBox8, Form7->ComboBox3, Form7->ComboBox7}));
    Form7->PageControl1->Tabs()->setCurrentIndex(0);
    // Of the placement group only the selected button is a stop: "По секциям", which the opening
    // selects without a settings file.
    EXPECT_EQ(order(Form7->RadioButton2, 6),
              (std::vector<QWidget*>{Form7->RadioButton2, Form7->ComboBox1, Form7->RadioButton6, Form7->Edit1,
                                     Form7->Edit2, Form7->Edit3}));
}

// The window's life: shown modelessly by the settings command, only hidden by every close but its
// buttons', its controls keeping what they hold.
class SettingsWindowLifeTest : public SettingsFixture {
protected:
    // Counts the openings and the three buttons' clicks from here on.
    void CountHandlers() {
        // Puts a counting handler around the one already assigned. The old handler is copied into
        // the new one before the assignment replaces it, and it still runs if there was one, so
        // the window behaves as before. Calling this twice in a test would wrap the wrapper and
        // count each event as two.
        const auto counted = [](plat::TNotifyEvent& event, int& count) {
            event = [&count, handler = event] {
                ++count;
                if (handler) handler();
            };
        };
        counted(Form7->OnShow, openings);
        counted(Form7->EncartaButton1->OnClick, buttonClicks);
        counted(Form7->EncartaButton2->OnClick, buttonClicks);
        counted(Form7->EncartaButton3->OnClick, buttonClicks);
    }
    int openings = 0;
    int buttonClicks = 0;
};

TEST_F(SettingsWindowLifeTest, TheSettingsCommandOnAShownWindowOnlyBringsItToTheFront) {
    Start(false);
    CountHandlers();
    Form1->N3->Click();
    ASSERT_TRUE(Form7->Visible());
    // An unapplied choice serves as the mark: it would be lost if the second command loaded the
    // controls again.
    Form7->ComboBox4->SetItemIndex(1);
    Form1->N27->Click();  // the context menu's "Настройки"
    // The second command found the window visible, so OnShow did not run again.
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(Form7->ComboBox4->ItemIndex(), 1);
}

TEST_F(SettingsWindowLifeTest, TheCloseBoxOnlyHidesTheWindowAndTheNextCommandOpensItAgain) {
    Start(false);
    CountHandlers();
    Form1->N3->Click();
    Form7->CBox5->SetChecked(true);
    // The qualified name picks Qt's own close, which sends the window a close event.
    Form7->QWidget::close();  // the window manager's close: the close box, Alt+F4
    QApplication::processEvents();
    EXPECT_FALSE(Form7->Visible());
    // The close does not go through the handler of any of the three buttons, so it neither applies
    // nor cancels.
    EXPECT_EQ(buttonClicks, 0);
    // Checked before the next command, because that one runs OnShow again.
    EXPECT_TRUE(Form7->CBox5->Checked());
    EXPECT_FALSE(QFile::exists(QString::fromStdString(ConfPath())));
    Form1->N3->Click();
    EXPECT_EQ(openings, 2);
}

TEST_F(SettingsWindowLifeTest, AWindowRolledUpAndClosedShowsRolledUpAtTheNextCommand) {
    Start(false);
    Form1->N3->Click();
    // The roll-up button stands left of the close box.
    ASSERT_LT(Form7->WinRoller1->Button()->x(), Form7->CaptionBar()->CloseButton()->x());
    // The point is in the button's own coordinates and must lie inside it for the click to count.
    QTest::mouseClick(Form7->WinRoller1->Button(), Qt::LeftButton, {}, QPoint(8, 7));
    ASSERT_TRUE(Form7->WinRoller1->RolledUp());
    QTest::mouseClick(Form7->CaptionBar()->CloseButton(), Qt::LeftButton, {}, QPoint(8, 7));
    EXPECT_FALSE(Form7->Visible());
    Form1->N3->Click();
    EXPECT_TRUE(Form7->WinRoller1->RolledUp());
    // The rolled-up state shows in the window's mask: a set mask cuts the window down, an empty
    // one means the whole window is shown. So the roll-up has to hold on the reopened window
    // itself and not just in the flag.
    EXPECT_FALSE(Form7->mask().isEmpty());
    QTest::mouseClick(Form7->WinRoller1->Button(), Qt::LeftButton, {}, QPoint(8, 7));
    EXPECT_TRUE(Form7->mask().isEmpty());
}

TEST_F(SettingsWindowLifeTest, EnterAndEscapePressNoneOfTheButtons) {
    Start(false);
    CountHandlers();
    Form1->N3->Click();
    Form7->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form7, kStateWaitMs));
    // The casts give the list one element type, as the three pointers are of different classes. A
    // list, a text field and a button each get the focus, since each may treat these keys
    // differently.
    for (QWidget* focus : {static_cast<QWidget*>(Form7->ComboBox4), static_cast<QWidget*>(Form7->Edit1),
                           static_cast<QWidget*>(Form7->GradBtn1)}) {
        focus->setFocus();
        // Qt tells the main Return key from the keypad's Enter, so both are sent.
        for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
            QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
    }
    QApplication::processEvents();
    EXPECT_TRUE(Form7->Visible());
    EXPECT_EQ(buttonClicks, 0);
}

TEST_F(SettingsWindowLifeTest, TheMainWindowStaysUsableAndItsCloseEndsTheProgramWhileTheWindowIsShown) {
    Start();
    Form1->N3->Click();
    // A modal window would block input to the main one, so there must be none while the settings
    // are shown.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    Form1->Next->Click();
    // The start without a settings file is at task 0, so one step forward gives 1.
    EXPECT_EQ(CurrentTask, 1);
    Form1->N10->Click();  // "Выход"
    EXPECT_TRUE(plat::TApplication::Instance().Terminated());
    // The stored number counts from zero like CurrentTask, so LAST=1 is the second task. Finding
    // it shows that the main window's close stored its options although the settings window was
    // still open.
    EXPECT_NE(ReadConf().find("LAST=1"), std::string::npos);
}

}  // namespace
}  // namespace tolvi::testing
