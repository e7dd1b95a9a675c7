// Controls and menus: own Visible/Enabled flags, parent changes, clicks, menus, errors at dispatch,
// accessibility, the faces fonts are drawn with.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFontDatabase>
#include <QTest>
#include <QTimer>
#include <iterator>
#include <stdexcept>

#include "platform/Application.h"
#include "platform/Control.h"
#include "platform/Dialogs.h"
#include "platform/EncartaButton.h"
#include "platform/Font.h"
#include "platform/Form.h"
#include "platform/GradBtn.h"
#include "platform/Menus.h"
#include "platform/StdCtrls.h"
#include "support/StateWait.h"

using namespace plat;

namespace {

// Records the boxes the code under test would show.
struct DialogRecorder {
    // Filled in the order the boxes would have appeared, so a test can check texts by index.
    QStringList errors, messages;
    DialogRecorder() {
        // The messages hook gets the text alone; the errors hook gets two strings, of which the
        // first is dropped and the second kept. The third hook is left empty.
        SetDialogHooks({[this](const QString& t) { messages << t; },
                        [this](const QString&, const QString& t) { errors << t; }, {}});
    }
    // The hooks hold a pointer to this recorder, so they must be cleared before it goes out of
    // scope, or a later box would write into a dead object.
    ~DialogRecorder() { SetDialogHooks({}); }
};

// A context menu that only counts how often it is opened.
struct MenuRecorder : TPopupMenu {
    int opened = 0;
    // The override does not call the base method, so no real menu pops up in the middle of a test.
    void Popup(int, int) override { ++opened; }
};

// A shown form for tests that need live widgets. Controls created with new on it belong to it as
// Qt children, which is why the tests do not delete them.
struct Window {
    TForm form;
    Window() {
        form.SetClientSize(300, 200);
        form.Show();
        // Lets Qt deliver the events of showing the form before a test adds controls or sends
        // clicks.
        QApplication::processEvents();
    }
};

}  // namespace

TEST(ControlFlags, VisibleIsTheControlsOwnFlagNotTheParents) {
    TControl parent;
    auto* child = new TControl(&parent);
    parent.SetVisible(false);
    // Visible() reports what was set on the child itself, while QWidget::isVisible() also depends
    // on the ancestors. Nothing here was ever shown, so Qt's answer is false either way.
    EXPECT_TRUE(child->Visible());
    EXPECT_FALSE(child->QWidget::isVisible());
    child->SetEnabled(false);
    // Enabling the parent must not switch on a child that was disabled by its own flag.
    parent.SetEnabled(true);
    EXPECT_FALSE(child->Enabled());
}

TEST(ControlFlags, EnabledOfAChildSurvivesADisabledParent) {
    Window w;
    auto* panel = new TControl(&w.form);
    auto* child = new TControl(panel);
    panel->SetEnabled(false);
    EXPECT_TRUE(child->Enabled());
    // Qt's isEnabled() is the effective state and turns false with the panel, though the child's
    // own flag stays true. That kept flag is what brings the child back when the panel is enabled
    // again.
    EXPECT_FALSE(child->QWidget::isEnabled());
    panel->SetEnabled(true);
    EXPECT_TRUE(child->QWidget::isEnabled());
}

// Qt hides a widget when its parent changes, so SetParent has to show it again, but only if its
// own flag says visible. One control of each kind is moved to check both outcomes.
TEST(ControlFlags, ParentChangeKeepsVisible) {
    Window w;
    auto* a = new TControl(&w.form);
    auto* b = new TControl(&w.form);
    auto* shown = new TControl(a);
    auto* hidden = new TControl(a);
    hidden->SetVisible(false);
    shown->SetBounds(5, 6, 20, 20);
    shown->SetParent(b);
    hidden->SetParent(b);
    QApplication::processEvents();
    EXPECT_EQ(shown->Parent(), b);
    EXPECT_TRUE(shown->Visible());
    EXPECT_TRUE(shown->QWidget::isVisible());
    // The position is relative to the parent, so 5, 6 is kept as the same numbers inside the new
    // one.
    EXPECT_EQ(shown->Left(), 5);
    EXPECT_EQ(shown->Top(), 6);
    EXPECT_FALSE(hidden->Visible());
    EXPECT_FALSE(hidden->QWidget::isVisible());
}

TEST(ControlFlags, AFormAsParentMeansItsClientArea) {
    Window w;
    auto* c = new TControl;
    c->SetParent(&w.form);
    // Parent() gives back the client widget, not the form that was passed in, so code must not
    // compare the result with the form itself.
    EXPECT_EQ(c->Parent(), w.form.Client());
}

TEST(Clicks, LeftClicksStayWithTheControlUnderThePointer) {
    Window w;
    int parentClicks = 0, childClicks = 0;
    auto* parent = new TControl(&w.form);
    parent->SetBounds(0, 0, 200, 150);
    parent->OnClick = [&] { ++parentClicks; };
    auto* child = new TControl(parent);
    child->SetBounds(10, 10, 40, 40);
    child->OnClick = [&] { ++childClicks; };
    // The point is in the child's own coordinates. Qt passes a mouse event that a widget ignores
    // on to its parent, so the child has to take the click or parentClicks would rise too.
    QTest::mouseClick(child, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(childClicks, 1);
    EXPECT_EQ(parentClicks, 0);
    QTest::mouseClick(parent, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_EQ(parentClicks, 1);
    // A click on a disabled child is nobody's click.
    child->SetEnabled(false);
    QTest::mouseClick(child, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(childClicks, 1);
}

TEST(Clicks, ReleasingOutsideTheControlIsNoClick) {
    Window w;
    int clicks = 0;
    auto* c = new TControl(&w.form);
    c->SetBounds(10, 10, 40, 40);
    c->OnClick = [&] { ++clicks; };
    QTest::mousePress(c, Qt::LeftButton, {}, QPoint(5, 5));
    // Still sent to the control that was pressed, but at 100, 100 in a control of 40 by 40. The
    // control has to compare the release point with its own area to reject it.
    QTest::mouseRelease(c, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_EQ(clicks, 0);
}

TEST(Clicks, TheSecondPressOfADoubleClickIsNoClick) {
    Window w;
    int clicks = 0;
    auto* c = new TControl(&w.form);
    c->SetBounds(10, 10, 40, 40);
    c->OnClick = [&] { ++clicks; };
    // What the system reports for a double click: press, release, the double click, release.
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseDClick(c, Qt::LeftButton, {}, QPoint(5, 5));
    // This release follows the double click event and must not count as a second click; the one
    // click expected below comes from the first press and release.
    QTest::mouseRelease(c, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicks, 1);
}

TEST(Clicks, RightClickFindsTheNearestContextMenu) {
    TControl outer;
    TPopupMenu outerMenu, ownMenu;
    outer.SetPopupMenu(&outerMenu);
    auto* middle = new TControl(&outer);
    auto* inner = new TControl(middle);
    // The search climbs from the control it is given: neither inner nor middle has a menu, so the
    // one on outer is found. Once middle gets its own, that is nearer and wins; with none on the
    // way up the result is null.
    EXPECT_EQ(FindPopupMenu(inner), &outerMenu);
    middle->SetPopupMenu(&ownMenu);
    EXPECT_EQ(FindPopupMenu(inner), &ownMenu);
    TControl lonely;
    EXPECT_EQ(FindPopupMenu(&lonely), nullptr);
}

TEST(Clicks, ARightClickOnADisabledControlOpensTheMenuOfItsParents) {
    Window w;
    MenuRecorder menu;
    auto* background = new TControl(&w.form);
    background->SetBounds(0, 0, 200, 150);
    // Only the outermost control has a menu, so a right click on the cell has to climb through two
    // parents to reach it.
    background->SetPopupMenu(&menu);
    auto* board = new TControl(background);
    board->SetBounds(10, 10, 120, 120);
    auto* blocked = new TControl(board);
    blocked->SetBounds(10, 10, 40, 40);
    blocked->SetEnabled(false);
    QTest::mouseClick(blocked, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(menu.opened, 1);
    // Disabled through its parent, as every cell is while the board panel is disabled.
    blocked->SetEnabled(true);
    board->SetEnabled(false);
    QTest::mouseClick(blocked, Qt::RightButton, {}, QPoint(5, 5));
    QTest::mouseClick(board, Qt::RightButton, {}, QPoint(100, 100));
    // One opening from the first part plus one each for the cell and the board.
    EXPECT_EQ(menu.opened, 3);
    // The left button of a disabled control still does nothing.
    int clicks = 0;
    background->OnClick = [&] { ++clicks; };
    QTest::mouseClick(blocked, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicks, 0);
}

TEST(MenuItems, ADisabledItemsClickDoesNothing) {
    int runs = 0;
    TMenuItem item("Следующее задание", Qt::Key_F4, [&] { ++runs; });
    item.SetEnabled(false);
    // An item can be run in two ways, by Click() and through its Qt action, and both have to
    // respect the flag. Enabled again, each runs the handler once, which makes 2.
    item.Click();
    item.Action()->trigger();
    EXPECT_EQ(runs, 0);
    item.SetEnabled(true);
    item.Click();
    item.Action()->trigger();
    EXPECT_EQ(runs, 2);
}

TEST(MenuItems, ChoosingAnItemNeverChecksOrUnchecksIt) {
    TMenuItem item("Звук", Qt::Key_F10);
    // Starts as true so that the false expected below also proves that the handler ran. The
    // handler reads the mark during the click, which catches an item that is toggled first and
    // restored afterwards.
    bool seen = true;
    item.OnClick = [&] { seen = item.Checked(); };
    item.Action()->trigger();
    EXPECT_FALSE(seen);
    EXPECT_FALSE(item.Checked());
    EXPECT_FALSE(item.Action()->isChecked());
    item.SetChecked(true);
    item.Action()->trigger();
    EXPECT_TRUE(seen);
    EXPECT_TRUE(item.Action()->isChecked());
}

TEST(MenuItems, ShortcutsOfTheMainMenuRunTheirItems) {
    TForm form;
    TMainMenu menu;
    int runs = 0;
    auto* file = menu.Add(new TMenuItem("&Файл"));
    auto* next = file->Add(new TMenuItem("Следующее задание", Qt::Key_F4, [&] { ++runs; }));
    file->Add(new TMenuItem("-"));
    form.SetMenu(&menu);
    form.SetClientSize(200, 100);
    form.Show();
    // Qt matches a shortcut only against the active window, so the form must be active before the
    // key is sent.
    QApplication::setActiveWindow(&form);
    QApplication::processEvents();
    QTest::keyClick(&form, Qt::Key_F4);
    EXPECT_EQ(runs, 1);
    next->SetEnabled(false);
    QTest::keyClick(&form, Qt::Key_F4);
    EXPECT_EQ(runs, 1);
}

TEST(MenuItems, MainMenuShortcutsWorkFromEveryModelessWindowButNotBesideAModalOne) {
    TForm main, settings, dialog;
    TMainMenu menu;
    int runs = 0;
    auto* file = menu.Add(new TMenuItem("&Файл"));
    file->Add(new TMenuItem("Следующее задание", Qt::Key_F4, [&] { ++runs; }));
    main.SetMenu(&menu);
    QWidget viewer(nullptr, Qt::Window);  // a window of the program that is no form, as the help viewer
    // Waits until the window is really active, since a key sent earlier could be matched against
    // another window.
    const auto pressIn = [](QWidget* window) {
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window, kStateWaitMs));
        QTest::keyClick(window, Qt::Key_F4);
    };
    main.Show();
    settings.Show();
    viewer.show();
    pressIn(&settings);
    pressIn(&viewer);
    EXPECT_EQ(runs, 2);
    // ShowModal() does not return until the dialog closes, so the check is queued beforehand and
    // runs inside the dialog's own event loop. The Close() in it is what lets the test go on.
    QTimer::singleShot(0, [&] {
        pressIn(&dialog);
        EXPECT_EQ(runs, 2);
        dialog.Close();
    });
    dialog.ShowModal();
    EXPECT_EQ(runs, 2);
    main.Hide();
    settings.Hide();
}

// Covers both places a handler is called from, a control's click and a menu item's action. In each
// the exception has to be caught before it passes into Qt's event code.
TEST(Errors, AnErrorInAHandlerEndsInTheErrorBoxAndTheProgramGoesOn) {
    DialogRecorder boxes;
    Window w;
    auto* c = new TControl(&w.form);
    c->SetBounds(0, 0, 40, 40);
    c->OnClick = [] { throw std::runtime_error("Unable to write to /x/Conf.ini"); };
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(5, 5));
    TMenuItem item("x", {}, [] { throw std::runtime_error("Boom."); });
    item.Action()->trigger();
    // Stops the test here if a box is absent, as the lines below index into the list.
    ASSERT_EQ(boxes.errors.size(), 2);
    EXPECT_EQ(boxes.errors[0], "Unable to write to /x/Conf.ini.");
    EXPECT_EQ(boxes.errors[1], "Boom.");
}

// Only the last character counts. In code order "c" and "1" come after the full stop and get one
// added; "!" comes before it and "." equals it, so those texts stay as they are. An empty text has
// no last character and stays empty.
TEST(Errors, TheErrorTextGetsAFullStopOnlyAfterACharacterThatSortsAfterIt) {
    EXPECT_EQ(ErrorBoxText("abc"), "abc.");
    EXPECT_EQ(ErrorBoxText("abc."), "abc.");
    EXPECT_EQ(ErrorBoxText("abc!"), "abc!");
    EXPECT_EQ(ErrorBoxText("a 1"), "a 1.");
    EXPECT_EQ(ErrorBoxText(""), "");
}

TEST(StatusBar, LiesAtTheBottomOfItsParentWhateverItsSize) {
    TControl parent;
    parent.SetBounds(0, 0, 300, 200);
    auto* bar = new TStatusBar(&parent);
    bar->AddPanel(92, "Задание 1 ---");
    bar->AddPanel(50, "Перед Вами 115 заданий. Удачи!");
    parent.SetBounds(0, 0, 400, 250);
    // The bar is 19 pixels high, so in a parent of 250 its top is at 231. It has to follow the
    // resize made after it was created.
    EXPECT_EQ(bar->Top(), 250 - 19);
    EXPECT_EQ(bar->Width(), 400);
    bar->SetParent(nullptr);
    auto* other = new TControl;
    other->SetBounds(0, 0, 120, 90);
    // Here the new parent already has its size and no resize follows, so SetParent itself must
    // place the bar, at 90 - 19 = 71. The panels and their texts survive the move.
    bar->SetParent(other);
    EXPECT_EQ(bar->Top(), 90 - 19);
    EXPECT_EQ(bar->PanelText(1), "Перед Вами 115 заданий. Удачи!");
    // Takes the bar with it, as the bar is now its child and no longer belongs to the first
    // parent.
    delete other;
}

TEST(Accessibility, EveryControlIsReadAsTheTextItShows) {
    Window w;
    auto* cube = new TGradBtn(&w.form);
    cube->SetCaption("12");
    auto* ok = new TEncartaButton(&w.form);
    // The leading space is part of the caption but not of the name read out, which is expected
    // without it.
    ok->SetCaption(" ОК");
    auto* panel = new TControl(&w.form);
    panel->SetCaption("Подпись");
    auto* bar = new TStatusBar(&w.form);
    bar->AddPanel(50, "Нерешенных заданий: 3");
    const struct {
        TControl* control;
        QAccessible::Role role;
        const char* name;
    } cases[] = {
        {cube, QAccessible::Button, "12"},
        {ok, QAccessible::Button, "ОК"},
        {panel, QAccessible::Client, "Подпись"},
        {bar, QAccessible::StatusBar, "Нерешенных заданий: 3"},
    };
    for (const auto& c : cases) {
        // Qt keeps and owns this interface, so the test does not delete it.
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(c.control);
        ASSERT_NE(read, nullptr) << c.name;
        EXPECT_EQ(read->role(), c.role) << c.name;
        EXPECT_EQ(read->text(QAccessible::Name).toStdString(), c.name);
    }
    // The name follows the text the control shows.
    bar->SetPanelText(0, "Нерешенных заданий: 2");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(bar)->text(QAccessible::Name), "Нерешенных заданий: 2");
}

TEST(Faces, EachNameKeepsItsOwnAnswerWhenAskedAgainAfterOthers) {
    // The free faces are those the set-up script installs; the Windows ones are absent from a machine
    // without Microsoft's fonts, where they get their stand-ins.
    const struct {
        const char* face;
        const char* drawnWith;
        bool windowsFace;
    } cases[] = {
        {"MS Sans Serif", "Liberation Sans", true},
        {"Liberation Sans", "Liberation Sans", false},
        {"ms sans serif", "Liberation Sans", true},
        {"liberation sans", "liberation sans", false},
        {"Tahoma", "DejaVu Sans", true},
        {"DejaVu Sans", "DejaVu Sans", false},
        {"Comic Sans MS", "Comic Neue", true},
        {"No Such Face", "No Such Face", false},
        {"Arial", "Liberation Sans", true},
    };
    // The second round goes backwards, so every name is asked again after all the others.
    for (const bool backwards : {false, true}) {
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            // With nine cases the backward round starts at index 8 and ends at 0, so the first
            // name is asked again last.
            const auto& c = cases[backwards ? std::size(cases) - 1 - i : i];
            const QString face = QString::fromLatin1(c.face);
            if (c.windowsFace && QFontDatabase::hasFamily(face)) continue;  // nothing to stand in for
            EXPECT_EQ(MatchFace(face).toStdString(), c.drawnWith) << c.face << (backwards ? ", asked again" : "");
            // A font built from the name must end up with the same family as the direct question.
            EXPECT_EQ(TFont(face, -11, clBlack).ToQFont().family().toStdString(), c.drawnWith) << c.face;
        }
    }
}
