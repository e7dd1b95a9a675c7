// The settings window's choice controls: radio buttons within their groups, the check box, the
// drop-down list and the edit field.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <string>
#include <vector>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

#include "platform/BitCheckBox.h"
#include "platform/ComboBox.h"
#include "platform/Edit.h"
#include "platform/GroupBox.h"
#include "platform/RadioButton.h"
#include "support/ControlWindow.h"

using namespace plat;

namespace {

// For the arrow acts the target is where the focus starts, not the button the key reaches. The
// space act focuses its target too, while the others leave the focus alone beforehand.
enum class Act { CheckFromCode, UncheckFromCode, Click, SpaceOnFocused, ArrowDown, ArrowUp };

// One row of the radio table. With startChecked 0, ArrowDown and target 0, button 0 gets the focus
// and the key moves on, so after is "010", the handler entry is "1:010" and focused is 1.
struct RadioCase {
    const char* name;
    int startChecked;  // in the first group of three
    int disabled;      // a disabled button of that group, -1 for none
    Act act;
    int target;
    const char* after;  // the group's Checked afterwards, "1" for checked
    std::vector<std::string> handlers;  // each run as "button:the group's state when it ran"
    int focused = -1;   // the button with the keyboard focus afterwards, when it matters
};
// GoogleTest finds this overload by the argument's type and prints the case's name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const RadioCase& c, std::ostream* os) { *os << c.name; }

// Two group boxes: three buttons in the first, one checked button alone in the second.
class RadioTest : public ControlWindow, public ::testing::WithParamInterface<RadioCase> {
protected:
    // The lone button is checked before its handler is set, so the set-up leaves the log empty. A
    // test then notices interference between the groups in two ways: lone loses its check, or
    // "lone" turns up in the log.
    void SetUp() override {
        ControlWindow::SetUp();
        auto* first = new TGroupBox(&form);
        first->SetBounds(8, 8, 120, 80);
        auto* second = new TGroupBox(&form);
        second->SetBounds(8, 96, 120, 40);
        for (int i = 0; i < 3; ++i) {
            buttons.push_back(new TRadioButton(first));
            buttons[i]->SetBounds(8, 12 + 20 * i, 100, 17);
            buttons[i]->SetCaption(QString(" %1").arg(i));
        }
        lone = new TRadioButton(second);
        lone->SetBounds(8, 12, 100, 17);
        lone->SetChecked(true);
        lone->OnClick = [this] { log.push_back("lone"); };
    }
    // One character per button in the order of creation, so "010" means that only the middle one
    // is checked. It reads the buttons at the moment of the call, which lets a handler record what
    // it finds.
    std::string State() const {
        std::string s;
        for (TRadioButton* b : buttons) s += b->Checked() ? '1' : '0';
        return s;
    }
    std::vector<TRadioButton*> buttons;
    TRadioButton* lone = nullptr;
    std::vector<std::string> log;
};

// Each handler logs its index with the group's state at that moment. An entry "1:010" therefore
// shows that the formerly checked button was already cleared when the handler of button 1 ran, and
// a single entry shows that the cleared button ran none.
TEST_P(RadioTest, CheckingClearsOnlyTheOwnGroupSilentlyAndThenRunsTheHandlerOnce) {
    const RadioCase& c = GetParam();
    // The start state is set before any button is disabled and before the handlers exist. So the
    // checked button itself can be the disabled one, and the log holds only what the act caused.
    buttons[c.startChecked]->SetChecked(true);
    if (c.disabled >= 0) buttons[c.disabled]->SetEnabled(false);
    for (int i = 0; i < 3; ++i)
        buttons[i]->OnClick = [this, i] { log.push_back(std::to_string(i) + ":" + State()); };
    TRadioButton* target = buttons[c.target];
    switch (c.act) {
    case Act::CheckFromCode: target->SetChecked(true); break;
    case Act::UncheckFromCode: target->SetChecked(false); break;
    case Act::Click: QTest::mouseClick(target, ::Qt::LeftButton, {}, QPoint(5, 8)); break;
    case Act::SpaceOnFocused:
        target->SetFocus();
        Key(::Qt::Key_Space);
        break;
    case Act::ArrowDown:
    case Act::ArrowUp:
        target->SetFocus();
        Key(c.act == Act::ArrowDown ? ::Qt::Key_Down : ::Qt::Key_Up);
        break;
    }
    EXPECT_EQ(State(), c.after);
    EXPECT_EQ(log, c.handlers);
    EXPECT_TRUE(lone->Checked());
    // Rows that leave focused at -1 make no statement about the focus.
    if (c.focused >= 0) {
        EXPECT_TRUE(buttons[c.focused]->hasFocus());
    }
}

// Empty handlers mean that nothing was reported: acting on the already checked button, unchecking
// from code and clicking a disabled button are all silent. Code may still check a disabled button,
// and that runs its handler. With three buttons, Up from 0 wraps to 2, and Down from 0 with 1
// disabled lands on 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, RadioTest,
    ::testing::Values(
        RadioCase{"CodeChecksAnother", 0, -1, Act::CheckFromCode, 1, "010", {"1:010"}},
        RadioCase{"CodeChecksTheCheckedOne", 0, -1, Act::CheckFromCode, 0, "100", {}},
        RadioCase{"CodeChecksADisabledOne", 0, 2, Act::CheckFromCode, 2, "001", {"2:001"}},
        RadioCase{"CodeChecksWhileTheCheckedOneIsDisabled", 0, 0, Act::CheckFromCode, 1, "010", {"1:010"}},
        RadioCase{"CodeUnchecks", 0, -1, Act::UncheckFromCode, 0, "000", {}},
        RadioCase{"ClickOnAnother", 0, -1, Act::Click, 2, "001", {"2:001"}, 2},
        RadioCase{"ClickOnTheCheckedOne", 1, -1, Act::Click, 1, "010", {}, 1},
        RadioCase{"ClickOnADisabledOne", 0, 1, Act::Click, 1, "100", {}},
        RadioCase{"SpaceOnAFocusedOne", 0, -1, Act::SpaceOnFocused, 1, "010", {"1:010"}, 1},
        RadioCase{"SpaceOnTheCheckedOne", 0, -1, Act::SpaceOnFocused, 0, "100", {}, 0},
        RadioCase{"ArrowMovesAndChecks", 0, -1, Act::ArrowDown, 0, "010", {"1:010"}, 1},
        RadioCase{"ArrowPassesOverADisabledOne", 0, 1, Act::ArrowDown, 0, "001", {"2:001"}, 2},
        RadioCase{"ArrowWrapsRound", 0, -1, Act::ArrowUp, 0, "001", {"2:001"}, 2}),
    [](const ::testing::TestParamInfo<RadioCase>& info) { return std::string(info.param.name); });

// The field is created after both groups, so it is last in the tab order, and Tab from it wraps
// round to the first group. The full round has three stops: buttons[1], lone, field.
TEST_F(RadioTest, OnlyTheCheckedButtonOfAGroupIsATabStopWhileItIsEnabled) {
    auto* field = new TEdit(&form);
    field->SetBounds(130, 8, 60, 21);
    buttons[1]->SetChecked(true);
    field->SetFocus();
    Key(::Qt::Key_Tab);
    EXPECT_TRUE(buttons[1]->hasFocus());
    Key(::Qt::Key_Tab);
    EXPECT_TRUE(lone->hasFocus());
    Key(::Qt::Key_Tab);
    EXPECT_TRUE(field->hasFocus());
    // Disabled, the checked button still reads checked, and the tab order passes over its group.
    buttons[1]->SetEnabled(false);
    EXPECT_TRUE(buttons[1]->Checked());
    // The focus is still in the field, so this single Tab has to reach lone. The enabled but
    // unchecked buttons 0 and 2 do not step in as a stop for their group.
    Key(::Qt::Key_Tab);
    EXPECT_TRUE(lone->hasFocus());
}

enum class BoxAct { SetFromCode, Click, Space, SpaceHeld, ClickWhileDisabled };

// The handler must run handlerRuns times and see the value of after on each run; focused tells
// whether the box ends up with the keyboard focus.
struct CheckBoxCase {
    const char* name;
    bool start;
    BoxAct act;
    bool after;
    int handlerRuns;
    bool focused;
};
void PrintTo(const CheckBoxCase& c, std::ostream* os) { *os << c.name; }

class CheckBoxTest : public ControlWindow, public ::testing::WithParamInterface<CheckBoxCase> {
protected:
    // The edit field takes the focus at the start, so a box that has it at the end of a case got
    // it through the act.
    void SetUp() override {
        ControlWindow::SetUp();
        box = new TBitCheckBox(&form);
        box->SetBounds(20, 36, 141, 17);
        box->SetCaption(" Следующее задание");
        other = new TEdit(&form);
        other->SetBounds(20, 80, 100, 21);
        other->SetFocus();
    }
    TBitCheckBox* box = nullptr;
    TEdit* other = nullptr;
};

TEST_P(CheckBoxTest, AClickOrSpaceFlipsItBeforeTheHandlerRunsSettingItRunsNothing) {
    const CheckBoxCase& c = GetParam();
    box->SetChecked(c.start);
    std::vector<bool> seen;
    box->OnClick = [&] { seen.push_back(box->Checked()); };
    switch (c.act) {
    // Setting the opposite value makes this a real change, so the expected zero handler runs are
    // not owed to the state staying the same.
    case BoxAct::SetFromCode: box->SetChecked(!c.start); break;
    case BoxAct::Click: QTest::mouseClick(box, ::Qt::LeftButton, {}, QPoint(8, 8)); break;
    case BoxAct::Space:
        box->SetFocus();
        Key(::Qt::Key_Space);
        break;
    case BoxAct::SpaceHeld:
        box->SetFocus();
        // Holding the key is one real press, three auto-repeat presses and one release. The
        // repeats are built by hand because the last constructor argument marks them as such. If
        // every press flipped the box, four flips would bring it back to ticked with four handler
        // runs; the case expects unticked and one run.
        QTest::keyPress(box, ::Qt::Key_Space);
        for (int i = 0; i < 3; ++i) {
            QKeyEvent repeat(QEvent::KeyPress, ::Qt::Key_Space, ::Qt::NoModifier, " ", true);
            QApplication::sendEvent(box, &repeat);
        }
        QTest::keyRelease(box, ::Qt::Key_Space);
        break;
    case BoxAct::ClickWhileDisabled:
        box->SetEnabled(false);
        QTest::mouseClick(box, ::Qt::LeftButton, {}, QPoint(8, 8));
        break;
    }
    EXPECT_EQ(box->Checked(), c.after);
    EXPECT_EQ(static_cast<int>(seen.size()), c.handlerRuns);
    // The handler stored the state it saw, so this fails if it ran before the flip.
    for (bool s : seen) EXPECT_EQ(s, c.after);
    EXPECT_EQ(box->hasFocus(), c.focused);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CheckBoxTest,
    ::testing::Values(CheckBoxCase{"TickFromCode", false, BoxAct::SetFromCode, true, 0, false},
                      CheckBoxCase{"UntickFromCode", true, BoxAct::SetFromCode, false, 0, false},
                      CheckBoxCase{"ClickTicksAndTakesTheFocus", false, BoxAct::Click, true, 1, true},
                      CheckBoxCase{"ClickUnticks", true, BoxAct::Click, false, 1, true},
                      CheckBoxCase{"SpaceTicks", false, BoxAct::Space, true, 1, true},
                      CheckBoxCase{"SpaceHeldDownFlipsOnce", true, BoxAct::SpaceHeld, false, 1, true},
                      CheckBoxCase{"DisabledIgnoresClicks", false, BoxAct::ClickWhileDisabled, false, 0, false}),
    [](const ::testing::TestParamInfo<CheckBoxCase>& info) { return std::string(info.param.name); });

TEST_F(CheckBoxTest, IsAStopOfTheTabOrderAndShowsItsState) {
    Key(::Qt::Key_Backtab);
    EXPECT_TRUE(box->hasFocus());
    // The box already has the focus when the first picture is taken, so the two pictures differ
    // through the tick and not through a focus mark.
    const QImage unticked = box->grab().toImage();
    box->SetChecked(true);
    EXPECT_NE(box->grab().toImage(), unticked);
}

struct IndexCase {
    int set;
    int index;
    const char* shown;
};
void PrintTo(const IndexCase& c, std::ostream* os) { *os << "set " << c.set; }

class ComboBoxTest : public ControlWindow, public ::testing::WithParamInterface<IndexCase> {
protected:
    // OnChange is set after the items are added, so picks starts empty. The handler asks the combo
    // for its index rather than being given one, which shows that the index is already new when it
    // runs.
    void SetUp() override {
        ControlWindow::SetUp();
        combo = new TComboBox(&form);
        combo->SetBounds(8, 24, 169, 21);
        for (const char* item : {"Max_Elliptic", "Max_Horizontal", "Max_LDiagonal", "Max_RDiagonal", "Max_Vertical"})
            combo->Items().Add(item);
        combo->OnChange = [this] { picks.push_back(combo->ItemIndex()); };
    }
    TComboBox* combo = nullptr;
    std::vector<int> picks;
};

TEST_P(ComboBoxTest, SettingTheIndexRunsNothingAndAnIndexOutsideTheItemsShowsNone) {
    // Starting from a real selection makes the outside indexes prove that they clear it: with five
    // items, 5 is one past the last and gives -1 and an empty text, as -7 does. The row that sets
    // 2 covers setting the index already shown.
    combo->SetItemIndex(2);
    combo->SetItemIndex(GetParam().set);
    EXPECT_EQ(combo->ItemIndex(), GetParam().index);
    EXPECT_EQ(combo->Box()->currentText().toStdString(), GetParam().shown);
    EXPECT_TRUE(picks.empty());
}

INSTANTIATE_TEST_SUITE_P(Indexes, ComboBoxTest,
                         ::testing::Values(IndexCase{0, 0, "Max_Elliptic"}, IndexCase{4, 4, "Max_Vertical"},
                                           IndexCase{2, 2, "Max_LDiagonal"}, IndexCase{5, -1, ""},
                                           IndexCase{-1, -1, ""}, IndexCase{-7, -1, ""}));

// A plain QComboBox makes the first item added to an empty list current; here the index has to
// stay at -1 until something is chosen.
TEST_F(ComboBoxTest, ANewListShowsNoItem) {
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_EQ(combo->Items().Count(), 5);
    EXPECT_EQ(combo->Items()[4], "Max_Vertical");
}

// The start index 1 is set from code and is not recorded. Down gives 2, Up gives 1, and the two
// clicks on the last row give 4 and 4.
TEST_F(ComboBoxTest, EveryPickByThePlayerRunsOnChangeWithTheNewIndex) {
    combo->SetItemIndex(1);
    combo->SetFocus();
    Key(::Qt::Key_Down);
    Key(::Qt::Key_Up);
    combo->Box()->showPopup();
    QAbstractItemView* list = combo->Box()->view();
    // visualRect is in viewport coordinates, so the click goes to the viewport and not to the list
    // view itself.
    QTest::mouseClick(list->viewport(), ::Qt::LeftButton, {}, list->visualRect(list->model()->index(4, 0)).center());
    EXPECT_EQ(combo->ItemIndex(), 4);
    // The item already shown, picked again, is a pick too.
    combo->Box()->showPopup();
    // QComboBox sends no currentIndexChanged when the index stays at 4, so the second 4 in picks
    // appears only if the pick itself is reported.
    QTest::mouseClick(list->viewport(), ::Qt::LeftButton, {}, list->visualRect(list->model()->index(4, 0)).center());
    EXPECT_EQ(picks, (std::vector<int>{2, 1, 4, 4}));
}

class EditTest : public ControlWindow, public ::testing::WithParamInterface<const char*> {};

// The same text is read back three ways: from the control, from the Qt editor inside it, and as
// bytes, which for text set from code are its UTF-8 form.
TEST_P(EditTest, TextIsKeptExactlyAsSet) {
    auto* edit = new TEdit(&form);
    edit->SetBounds(36, 16, 241, 21);
    edit->SetText(QString::fromUtf8(GetParam()));
    EXPECT_EQ(edit->Text().toStdString(), GetParam());
    EXPECT_EQ(edit->Editor()->text().toStdString(), GetParam());
    EXPECT_EQ(edit->Bytes(), GetParam());
}

// Blanks at the ends and in a row must survive, and a single blank must stay distinct from an
// empty text.
INSTANTIATE_TEST_SUITE_P(Texts, EditTest,
                         ::testing::Values(" ", "", "  два  пробела ", "/home/игрок/рисунки/фон.bmp"));

TEST_F(ControlWindow, AnEditFieldTakesTypedTextAndIsATabStop) {
    auto* first = new TEdit(&form);
    first->SetBounds(8, 8, 100, 21);
    auto* second = new TEdit(&form);
    second->SetBounds(8, 40, 100, 21);
    first->SetFocus();
    Key(::Qt::Key_Tab);
    ASSERT_TRUE(second->hasFocus());
    second->SetText(" ");
    // End puts the cursor behind the blank, so the typed name follows it and the leading blank is
    // kept.
    Key(::Qt::Key_End);
    Type("a.bmp");
    EXPECT_EQ(second->Text(), " a.bmp");
    EXPECT_EQ(second->Bytes(), " a.bmp");
}

// A file name from another code page shows readably and comes back as its bytes, until the player
// types: then the field holds the UTF-8 bytes of what it shows.
TEST_F(ControlWindow, AnEditFieldKeepsBytesThatAreNoUtf8TextUntilThePlayerTypes) {
    auto* edit = new TEdit(&form);
    edit->SetBounds(8, 8, 100, 21);
    // Five bytes in the folder name and one in the file name form no valid UTF-8. Each shows as
    // one replacement character, so the field displays six of them while Bytes still returns the
    // original.
    const std::string bytes = "/home/\xC8\xE3\xF0\xEE\xEA/caf\xE9.bmp";
    edit->SetBytes(bytes);
    EXPECT_EQ(edit->Bytes(), bytes);
    EXPECT_EQ(edit->Text(), QString::fromUtf8("/home/\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD/caf\uFFFD.bmp"));
    edit->SetFocus();
    Key(::Qt::Key_End);
    Type("x");
    EXPECT_EQ(edit->Bytes(), edit->Text().toUtf8().toStdString());
    // Typing gives up the original bytes for good: each of the six replacement characters is now
    // stored as its own three UTF-8 bytes, with the typed x at the end.
    EXPECT_EQ(edit->Bytes(), "/home/\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD/caf\xEF\xBF\xBD.bmpx");
}

}  // namespace
