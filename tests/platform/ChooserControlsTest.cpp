// The choosers' controls: the integer field's filter and colours, the list's clicks and keys, the flat button.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QEnterEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "platform/EditN.h"
#include "platform/EncartaButton.h"
#include "platform/Form.h"
#include "platform/ListBox.h"
#include "support/ControlWindow.h"

using namespace plat;

namespace {

// Each fixture creates one control on the form that ControlWindow provides, so the base SetUp has
// to run first, and hooks the control's events to recorders. A test then sends keys or mouse
// events and compares what was recorded with the control's state: characters seen, item indices or
// a click count. The edit and list fixtures stop at once if their control did not get the focus.
// The button is judged by its grabbed pixels, for which TColor values are turned into the QColor
// that Qt's images and palettes return.
QColor ToQColor(TColor color) {
    const Rgb c = ColorToRgb(color);
    return QColor(c.r, c.g, c.b);
}

class EditNTest : public ControlWindow {
protected:
    void SetUp() override {
        ControlWindow::SetUp();
        edit = new TEditN(&form);
        edit->SetBounds(8, 8, 137, 21);
        // Three characters is what lets the "1234" case tell a handled key from an inserted one.
        edit->SetMaxLength(3);
        // The key comes by reference and this recorder leaves it unchanged, so the character still
        // goes on into the field. Tests that swallow keys replace this handler.
        edit->OnKeyPress = [this](char& key) { seen += key; };
        edit->SetFocus();
        // A fatal failure in SetUp keeps the test body from running, so no test types into a field
        // without the focus.
        ASSERT_TRUE(edit->hasFocus());
    }
    TEditN* edit = nullptr;
    std::string seen;
};

// Text and handled characters are listed apart because they can differ. In "5-" the minus is
// refused before the handler, so both are "5"; in "1234" the last digit passes the filter and is
// then dropped by the length limit.
struct TypedCase {
    const char* start;  // text in the field, the cursor at its end
    bool home;          // cursor moved to the front before typing
    const char* typed;
    const char* text;     // what the field then holds
    const char* handled;  // the characters OnKeyPress saw
};

TEST_F(EditNTest, OnlyDigitsAndALeadingMinusGetThroughAndReachTheHandler) {
    const TypedCase cases[] = {
        {"", false, "12a3", "123", "123"},
        {"", false, "-5", "-5", "-5"},
        {"", false, "5-", "5", "5"},
        {"", false, "--7", "-7", "-7"},
        {"", false, "+ .x9", "9", "9"},
        {"12", true, "-", "-12", "-"},
        {"-1", true, "3-", "-1", ""},  // nothing goes in front of the sign, nor a second sign
        {"", false, "1234", "123", "1234"},  // the fourth digit is handled, but the field is full
    };
    for (const TypedCase& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " + " + c.typed);
        edit->SetText(QString::fromLatin1(c.start));
        Key(c.home ? ::Qt::Key_Home : ::Qt::Key_End);
        // Cleared after the cursor key, so that what is compared comes from the typed characters
        // alone.
        seen.clear();
        Type(QString::fromLatin1(c.typed));
        EXPECT_EQ(edit->Text().toStdString(), c.text);
        EXPECT_EQ(seen, c.handled);
    }
}

TEST_F(EditNTest, LettersOutsideLatinNeverReachTheHandler) {
    Type("1");
    // The event is built by hand so that the letter travels as its text, with no key code to
    // recognise it by. It takes two bytes in UTF-8, while the handler gets a single char.
    QKeyEvent zhe(QEvent::KeyPress, ::Qt::Key_unknown, ::Qt::NoModifier, QString::fromUtf8("ж"));
    QApplication::sendEvent(QApplication::focusWidget(), &zhe);
    Type("2");
    EXPECT_EQ(edit->Text(), "12");
    EXPECT_EQ(seen, "12");
}

TEST_F(EditNTest, ControlKeysPassToTheHandlerAndEnterAddsNothing) {
    Type("45");
    seen.clear();
    Key(::Qt::Key_Backspace);
    Key(::Qt::Key_Return);
    Key(::Qt::Key_Enter);
    Key(::Qt::Key_Escape);
    // Return and Enter both arrive as a carriage return. Backspace reaches the handler and still
    // does its work, taking "45" to "4".
    EXPECT_EQ(seen, std::string("\b\r\r\x1b"));
    EXPECT_EQ(edit->Text(), "4");
}

TEST_F(EditNTest, TypingReplacesTheSelectedText) {
    edit->SetText("42");
    edit->SelectAll();
    EXPECT_EQ(edit->SelText(), "42");
    Type("7");
    EXPECT_EQ(edit->Text(), "7");
    // Selecting all leaves the cursor behind the 7, so a rule that looked at the cursor alone
    // would refuse the minus.
    edit->SelectAll();
    Type("-");  // the sign replaces the whole number, so it lands in front
    EXPECT_EQ(edit->Text(), "-");
}

TEST_F(EditNTest, AHandlerThatClearsTheKeySwallowsIt) {
    edit->OnKeyPress = [](char& key) {
        // Zero means the key is used up. Of "151" the middle character is zeroed and the two ones
        // go in.
        if (key == '5') key = 0;
    };
    Type("151");
    EXPECT_EQ(edit->Text(), "11");
}

TEST_F(EditNTest, PastedTextFollowsTheSameRule) {
    // A paste is taken whole or not at all: "1a" leaves the field empty instead of leaving "1".
    QApplication::clipboard()->setText("1a");
    Key(::Qt::Key_V, ::Qt::ControlModifier);
    EXPECT_EQ(edit->Text(), "");
    QApplication::clipboard()->setText("-12");
    Key(::Qt::Key_V, ::Qt::ControlModifier);
    EXPECT_EQ(edit->Text(), "-12");
}

TEST_F(EditNTest, ColoursFollowTheFocus) {
    // A second field is needed to take the focus away, since the colours change as the focus
    // moves.
    auto* other = new TEditN(&form);
    other->SetBounds(8, 40, 137, 21);
    edit->SetColorOnFocus(clWhite);
    edit->SetColorOnNotFocus(clSilver);
    edit->SetFontColorOnFocus(clBlue);
    edit->SetFontColorOnNotFocus(clBlack);
    // Reads the palette of the inner line edit, because Color and Font could report the right
    // values while the widget that paints still has the old ones.
    const auto look = [this] {
        const QPalette p = static_cast<QLineEdit*>(edit->Editor())->palette();
        return std::make_pair(p.color(QPalette::Base), p.color(QPalette::Text));
    };
    other->SetFocus();
    EXPECT_EQ(edit->Color(), clSilver);
    EXPECT_EQ(edit->Font().Color(), clBlack);
    EXPECT_EQ(look(), std::make_pair(ToQColor(clSilver), ToQColor(clBlack)));
    edit->SetFocus();
    EXPECT_EQ(edit->Color(), clWhite);
    EXPECT_EQ(edit->Font().Color(), clBlue);
    EXPECT_EQ(look(), std::make_pair(ToQColor(clWhite), ToQColor(clBlue)));
}

class ListBoxTest : public ControlWindow {
protected:
    void SetUp() override {
        ControlWindow::SetUp();
        list = new TListBox(&form);
        list->SetBounds(8, 8, 81, 145);
        // The tests rely on these values: fourteen items put the last one at index 13, and 8 at
        // index 2 comes before 89 at index 7 when "8" is typed.
        for (int n : {3, 5, 8, 13, 21, 34, 55, 89, 110, 111, 112, 113, 114, 115}) list->Items().Add(QString::number(n));
        list->SetItemIndex(0);
        list->OnClick = [this] { clicks.push_back(list->ItemIndex()); };
        list->OnKeyPress = [this](char& key) { keys += key; };
        list->SetFocus();
        ASSERT_TRUE(list->View()->hasFocus());
    }
    // The item's rectangle is used in viewport coordinates, so the event goes to the viewport and
    // not to the list's outer widget.
    void ClickItem(int index, ::Qt::MouseButton button = ::Qt::LeftButton, ::Qt::KeyboardModifiers m = {}) {
        QTest::mouseClick(list->Viewport(), button, m, list->ItemRect(index).center());
    }
    TListBox* list = nullptr;
    std::vector<int> clicks;
    std::string keys;
};

TEST_F(ListBoxTest, EveryMouseClickOnAnItemCountsTheSelectedOneIncluded) {
    // Item 0 is already selected and item 2 is clicked twice, so clicks cannot be derived from
    // selection changes alone.
    ClickItem(0);
    ClickItem(2);
    ClickItem(2);
    // Pressed on an item and dragged over another: one click, on the item released over.
    QTest::mousePress(list->Viewport(), ::Qt::LeftButton, {}, list->ItemRect(4).center());
    QTest::mouseMove(list->Viewport(), list->ItemRect(5).center());
    QTest::mouseRelease(list->Viewport(), ::Qt::LeftButton, {}, list->ItemRect(5).center());
    EXPECT_EQ((std::vector<int>{0, 2, 2, 5}), clicks);
}

TEST_F(ListBoxTest, ClicksBesideTheItemsAndOtherButtonsCountForNothing) {
    list->Clear();
    list->Items().Add("7");
    list->Items().Add("9");
    list->SetItemIndex(1);
    // With just two items left at the top, a point at y 120 lies below them but still inside the
    // 145 pixel high list.
    QTest::mouseClick(list->Viewport(), ::Qt::LeftButton, {}, QPoint(20, 120));
    ClickItem(0, ::Qt::RightButton);
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(list->ItemIndex(), 1);
    // Ctrl+click cannot leave the list without a selected item.
    ClickItem(1, ::Qt::LeftButton, ::Qt::ControlModifier);
    EXPECT_EQ(list->ItemIndex(), 1);
    // In Qt the current row and the selection are separate, so a right index alone would not prove
    // that the item is still selected.
    EXPECT_EQ(static_cast<QListWidget*>(list->View())->selectedItems().size(), 1);
}

TEST_F(ListBoxTest, SettingTheIndexFromCodeRunsNothing) {
    list->SetItemIndex(5);
    list->SetItemIndex(0);
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(list->ItemIndex(), 0);
    list->SetItemIndex(-1);
    EXPECT_EQ(list->ItemIndex(), -1);
}

TEST_F(ListBoxTest, EverySelectionChangeFromTheKeyboardCounts) {
    Key(::Qt::Key_Up);  // already at the top: nothing changes
    Key(::Qt::Key_Down);
    Key(::Qt::Key_Down);
    Key(::Qt::Key_End);
    Key(::Qt::Key_End);
    Key(::Qt::Key_Home);
    Key(::Qt::Key_PageDown);
    // How far a page goes depends on the row height, so the index is read back instead of being
    // fixed here.
    const int paged = list->ItemIndex();
    EXPECT_GT(paged, 1);
    Key(::Qt::Key_PageUp);
    // The first Up and the second End change nothing and leave no entry; the other six keys add
    // one each.
    EXPECT_EQ((std::vector<int>{1, 2, 13, 0, paged, 0}), clicks);
    EXPECT_TRUE(keys.empty());  // list keys are no typed characters
}

TEST_F(ListBoxTest, TypedCharactersReachTheHandlerFirst) {
    list->OnKeyPress = [this](char& key) {
        keys += key;
        keys += std::to_string(list->ItemIndex());
    };
    Key(::Qt::Key_Return);
    Key(::Qt::Key_Enter);
    Type("8");  // handled at item 0, then the list jumps to the item starting with 8
    // Read it as pairs of character and index: Return at 0, Enter at 0, then 8 at 0. The last
    // index is still 0 because the handler runs before the list jumps to item 2.
    EXPECT_EQ(keys, "\r0\r08" "0");
    EXPECT_EQ(list->ItemIndex(), 2);
    EXPECT_EQ((std::vector<int>{2}), clicks);
}

TEST_F(ListBoxTest, AHandlerThatClearsTheKeyKeepsItFromTheList) {
    list->OnKeyPress = [](char& key) { key = 0; };
    Type("8");
    EXPECT_EQ(list->ItemIndex(), 0);
    EXPECT_TRUE(clicks.empty());
}

class EncartaButtonTest : public ControlWindow {
protected:
    void SetUp() override {
        ControlWindow::SetUp();
        button = new TEncartaButton(&form);
        button->SetBounds(104, 96, 86, 22);
        button->SetCaption(" ОК");
        // Every state has its own colour, so a single pixel tells which state was painted.
        button->SetFont(TFont("Arial", -11, clWhite));
        button->SetColor(clBlack);
        button->SetColorBorder(clLime);
        button->SetColorOver(clRed);
        button->SetColorDown(clNavy);
        button->SetColorOverCaption(clYellow);
        button->OnClick = [this] { ++clicks; };
    }
    // This point lies inside the frame and close to the corner, clear of the caption.
    QColor Face() const { return button->grab().toImage().pixelColor(4, 4); }
    QColor Frame() const { return button->grab().toImage().pixelColor(0, 10); }
    // Whether some pixel nearly has `color` (caption pixels are smoothed into the face).
    bool Shows(TColor color) const {
        const QImage image = button->grab().toImage();
        const QColor want = ToQColor(color);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // The differences of the three channels are added up, so 7, 8 and 8 pass with 23
                // while 8, 8 and 8 do not. White and yellow are 255 apart in blue and cannot be
                // confused.
                if (std::abs(c.red() - want.red()) + std::abs(c.green() - want.green()) +
                        std::abs(c.blue() - want.blue()) < 24)
                    return true;
            }
        return false;
    }
    void Enter() {
        // Sending the event directly makes the hover state independent of where the real pointer
        // is.
        QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), button->mapToGlobal(QPointF(10, 10)));
        QApplication::sendEvent(button, &enter);
    }
    void Leave() {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(button, &leave);
    }
    TEncartaButton* button = nullptr;
    int clicks = 0;
};

TEST_F(EncartaButtonTest, FacesAtRestUnderThePointerAndHeldDown) {
    EXPECT_EQ(Face(), ToQColor(clBlack));
    EXPECT_EQ(Frame(), ToQColor(clLime));
    EXPECT_TRUE(Shows(clWhite));
    EXPECT_FALSE(Shows(clYellow));
    Enter();
    EXPECT_TRUE(button->MouseOver());
    EXPECT_EQ(Face(), ToQColor(clRed));
    EXPECT_TRUE(Shows(clYellow));
    QTest::mousePress(button, ::Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(Face(), ToQColor(clNavy));
    QTest::mouseRelease(button, ::Qt::LeftButton, {}, QPoint(10, 10));
    // A release inside returns to the hover face, not the resting one, because the pointer has not
    // left yet.
    EXPECT_EQ(Face(), ToQColor(clRed));
    Leave();
    EXPECT_EQ(Face(), ToQColor(clBlack));
    EXPECT_EQ(clicks, 1);
}

TEST_F(EncartaButtonTest, ClicksNeitherTakeNorMoveTheFocus) {
    auto* edit = new TEditN(&form);
    edit->SetBounds(8, 8, 137, 21);
    edit->SetFocus();
    QTest::mouseClick(button, ::Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(edit->hasFocus());
    // Tab finds no other stop in the window: the button is not in the tab order.
    Key(::Qt::Key_Tab);
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(button->focusPolicy(), ::Qt::NoFocus);
}

TEST_F(EncartaButtonTest, ReleasedOutsideOrDisabledItDoesNotClick) {
    QTest::mousePress(button, ::Qt::LeftButton, {}, QPoint(10, 10));
    // x 200 is past the button's width of 86, so the press ends without a click.
    QTest::mouseRelease(button, ::Qt::LeftButton, {}, QPoint(200, 10));
    button->SetEnabled(false);
    QTest::mouseClick(button, ::Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(clicks, 0);
}

}  // namespace
