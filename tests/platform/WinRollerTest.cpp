// A window with its own caption bar, and rolling it up to that bar and down again.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "platform/CaptionBar.h"
#include "platform/Form.h"
#include "platform/WinRoller.h"
#include "support/StateWait.h"

using namespace plat;

namespace {

// Every case starts with a fixed-size dialog form that has not been shown yet. That lets a case
// install the caption bar, through UseOwnCaptionBar or a TWinRoller, before ShowActive brings the
// window up.
class OwnCaptionTest : public ::testing::Test {
protected:
    void SetUp() override {
        form.SetCaption(QStringLiteral("Настройки"));
        form.SetBorderStyle(TBorderStyle::bsDialog);
        form.SetBorderIcons(true, false, false);
        form.SetClientSize(300, 200);
        // Counts the passes through OnClose, so a case can tell a real close from a window that
        // was merely hidden.
        form.OnClose = [this](TCloseAction&) { ++closes; };
    }
    void TearDown() override { form.Hide(); }

    // Returns void because ASSERT_TRUE can only leave such a function. A failed wait ends this
    // helper, not the case that called it.
    void ShowActive() {
        form.Show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form, kStateWaitMs));
    }
    // The texts of the menu that `open` pops up, which is then closed again.
    static QStringList MenuOpenedBy(const std::function<void()>& open) {
        QStringList texts;
        QObject guard;
        // Armed before open() runs, because a menu may spin its own event loop and return only
        // once closed; the timer then fires inside that loop. The guard is destroyed before texts,
        // so a timer that never fired is dropped with it and cannot write to a dead list.
        QTimer::singleShot(0, &guard, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (QAction* action : menu->actions())
                    if (!action->isSeparator()) texts << action->text();
                menu->close();
            }
        });
        open();
        // Gives the timer its turn when open() came back without running an event loop. If no menu
        // is up by then, the list stays empty and the caller's comparison fails.
        QApplication::processEvents();
        return texts;
    }

    TForm form;
    int closes = 0;
};

TEST_F(OwnCaptionTest, TheWindowKeepsItsClientSizeAndAsksTheWindowManagerForNoFrame) {
    const QSize before(form.Width(), form.Height());
    form.UseOwnCaptionBar();
    ShowActive();
    EXPECT_TRUE(form.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(form.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(form.ClientWidth(), 300);
    EXPECT_EQ(form.ClientHeight(), 200);
    // The frame takes 3 pixels on each side, so the outer width grows by 6 while the client width
    // stays 300. The height grows by the same 6 plus the bar.
    EXPECT_EQ(form.Width(), before.width() + 6);
    EXPECT_EQ(form.Height(), before.height() + 6 + TCaptionBar::kHeight);
    // Its size is fixed, as a dialog's.
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_EQ(form.CaptionBar()->mapTo(&form, QPoint()), QPoint(3, 3));
}

TEST_F(OwnCaptionTest, TheCloseBoxAltF4AndTheWindowMenuCloseTheWindowThroughClose) {
    form.UseOwnCaptionBar();
    ShowActive();
    QTest::mouseClick(form.CaptionBar()->CloseButton(), Qt::LeftButton, {}, QPoint(8, 7));
    EXPECT_FALSE(form.Visible());
    // Each way of closing hides the window, so it has to be shown and active again before the next
    // one. The final count of 3 shows that all of them reached OnClose.
    ShowActive();
    QTest::keyClick(&form, Qt::Key_F4, Qt::AltModifier);
    EXPECT_FALSE(form.Visible());
    ShowActive();
    QAction* close = form.WindowMenu()->actions().last();
    EXPECT_EQ(close->text(), "Закрыть");
    close->trigger();
    EXPECT_FALSE(form.Visible());
    EXPECT_EQ(closes, 3);
}

TEST_F(OwnCaptionTest, AltSpaceAndARightClickOnTheBarOpenTheWindowMenu) {
    form.UseOwnCaptionBar();
    ShowActive();
    EXPECT_EQ(MenuOpenedBy([&] { QTest::keyClick(&form, Qt::Key_Space, Qt::AltModifier); }), QStringList{"Закрыть"});
    EXPECT_EQ(MenuOpenedBy([&] { QTest::mouseClick(form.CaptionBar(), Qt::RightButton, {}, QPoint(40, 8)); }),
              QStringList{"Закрыть"});
}

TEST_F(OwnCaptionTest, DraggingTheBarMovesTheWindowWhereNoWindowManagerTakesTheMoveOver) {
    form.UseOwnCaptionBar();
    ShowActive();
    const QPoint start(form.Left(), form.Top());
    TCaptionBar* bar = form.CaptionBar();
    // Pressed at (40, 8) and dragged to (70, 28), the pointer travels 30 right and 20 down, which
    // is the shift expected of the window.
    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(40, 8));
    QTest::mouseMove(bar, QPoint(70, 28));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(70, 28));
    QApplication::processEvents();
    EXPECT_EQ(QPoint(form.Left(), form.Top()), start + QPoint(30, 20));
}

TEST_F(OwnCaptionTest, RolledUpTheWindowShowsItsCaptionBarAloneAndKeepsItsSizeAndPlace) {
    // There is no UseOwnCaptionBar call here: the caption bar used below comes with the roller.
    auto* roller = new TWinRoller(&form);
    ShowActive();
    const QRect outer(form.Left(), form.Top(), form.Width(), form.Height());
    EXPECT_EQ(roller->Button()->Glyph(), TCaptionGlyph::RollUp);
    // The button stands left of the close box.
    EXPECT_LT(roller->Button()->x(), form.CaptionBar()->CloseButton()->x());

    QTest::mouseClick(roller->Button(), Qt::LeftButton, {}, QPoint(8, 7));
    ASSERT_TRUE(roller->RolledUp());
    // What shows is the frame's top and the caption bar, across the whole width.
    EXPECT_EQ(form.mask().intersected(form.rect()).boundingRect(), QRect(0, 0, form.QWidget::width(), 3 + TCaptionBar::kHeight));
    // Rolling up cuts the visible region with a mask and leaves the geometry alone, so the
    // reported rectangle must equal the one taken before the click.
    EXPECT_EQ(QRect(form.Left(), form.Top(), form.Width(), form.Height()), outer);
    // Glyph and command text both name the next action, not the present state: rolled up, they
    // offer rolling down.
    EXPECT_EQ(roller->Button()->Glyph(), TCaptionGlyph::RollDown);
    EXPECT_EQ(roller->Command()->text(), "Развернуть из заголовка");

    // The state outlasts hiding; the window menu's command rolls it down again.
    form.Hide();
    ShowActive();
    EXPECT_TRUE(roller->RolledUp());
    // The flag alone would not prove that the window still looks rolled up after being shown
    // again, so the mask is checked as well.
    EXPECT_FALSE(form.mask().isEmpty());
    EXPECT_EQ(MenuOpenedBy([&] { QTest::keyClick(&form, Qt::Key_Space, Qt::AltModifier); }),
              (QStringList{"Развернуть из заголовка", "Закрыть"}));
    roller->Command()->trigger();
    EXPECT_FALSE(roller->RolledUp());
    // An empty mask means that no clipping is set and the whole window shows again.
    EXPECT_TRUE(form.mask().isEmpty());
    EXPECT_EQ(roller->Command()->text(), "Свернуть в заголовок");
}

TEST_F(OwnCaptionTest, RollingUpTakesTheKeyboardFocusFromTheControlsItHides) {
    auto* roller = new TWinRoller(&form);
    auto* field = new TControl(&form);
    field->setFocusPolicy(Qt::StrongFocus);
    ShowActive();
    field->SetFocus();
    // Without this the later check would pass even if the field had never received the focus.
    ASSERT_TRUE(field->hasFocus());
    roller->Roll();
    EXPECT_FALSE(field->hasFocus());
    // A window that lost its activation would also take the focus from the field; this rules that
    // explanation out.
    EXPECT_TRUE(form.isActiveWindow());
}

}  // namespace
