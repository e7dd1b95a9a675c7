// Windows: placement before the first showing, OnShow before the first paint, modal loops, closing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QScreen>
#include <QTimer>

#include "platform/Application.h"
#include "platform/Form.h"

using namespace plat;

namespace {

// A control that counts its paints, to tell what ran before the window was first drawn.
class PaintCounter : public TControl {
public:
    using TControl::TControl;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

// Runs `action` once the modal loop that the next ShowModal starts is running.
void WhenModal(std::function<void()> action) { QTimer::singleShot(0, std::move(action)); }

}  // namespace

TEST(FormPlacement, OuterRectangleSetBeforeTheFirstShowingHolds) {
    TForm form;
    form.SetLeft(215);
    form.SetTop(93);
    form.SetWidth(446);
    form.SetHeight(436);
    form.Show();
    QApplication::processEvents();
    EXPECT_EQ(form.Left(), 215);
    EXPECT_EQ(form.Top(), 93);
    EXPECT_EQ(form.Width(), 446);
    EXPECT_EQ(form.Height(), 436);
    EXPECT_EQ(form.frameGeometry(), QRect(215, 93, 446, 436));
    form.Hide();
}

TEST(FormPlacement, MinimumOuterSizeHoldsForCode) {
    TForm form;
    form.SetMinOuterSize(446, 436);
    form.SetWidth(100);
    form.SetHeight(500);
    EXPECT_EQ(form.Width(), 446);
    EXPECT_EQ(form.Height(), 500);
}

TEST(FormPlacement, SizeChangesFromCodeRunOnResizeNested) {
    TForm form;
    std::vector<int> heights;
    form.OnResize = [&] {
        heights.push_back(form.Height());
        if (form.Height() <= 436) form.SetHeight(436);
    };
    form.SetHeight(300);
    EXPECT_EQ((std::vector<int>{300, 436}), heights);
    EXPECT_EQ(form.Height(), 436);
}

TEST(FormPlacement, ScreenCentredAtTheFirstShowingOnlyThenWhereItWasLeft) {
    TForm form;
    form.SetPosition(TPosition::poScreenCenter);
    form.SetClientSize(300, 225);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    form.Show();
    QApplication::processEvents();
    EXPECT_EQ(form.Left(), std::max(0, (screen.width() - form.Width()) / 2));
    EXPECT_EQ(form.Top(), std::max(0, (screen.height() - form.Height()) / 2));
    form.move(10, 20);
    QApplication::processEvents();
    form.Hide();
    form.Show();
    QApplication::processEvents();
    EXPECT_EQ(form.Left(), 10);
    EXPECT_EQ(form.Top(), 20);
    form.Hide();
}

TEST(FormShowing, OnShowRunsBeforeTheFirstPaint) {
    TForm form;
    auto* counter = new PaintCounter(&form);
    counter->SetBounds(0, 0, 50, 50);
    int paintsAtShow = -1;
    form.OnShow = [&] { paintsAtShow = counter->paints; };
    form.Show();
    form.Update();
    EXPECT_EQ(paintsAtShow, 0);
    EXPECT_GT(counter->paints, 0);
    form.Hide();
}

TEST(FormShowing, CloseEndsTheModalLoopWithCancelAndHidesTheWindow) {
    TForm form;
    bool shownDuringLoop = false;
    int closes = 0;
    form.OnClose = [&](TCloseAction&) { ++closes; };
    WhenModal([&] {
        shownDuringLoop = form.isVisible() && form.IsModal();
        form.Close();
    });
    EXPECT_EQ(form.ShowModal(), mrCancel);
    EXPECT_TRUE(shownDuringLoop);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(form.isVisible());
}

TEST(FormShowing, ModalResultSetInsideTheLoopIsReturned) {
    TForm form;
    WhenModal([&] { form.SetModalResult(mrOk); });
    EXPECT_EQ(form.ShowModal(), mrOk);
    // The window manager's close goes through Close as well.
    WhenModal([&] { form.close(); });
    EXPECT_EQ(form.ShowModal(), mrCancel);
}

TEST(FormShowing, CloseActionNoneKeepsTheWindowOpen) {
    TForm form;
    bool keep = true;
    form.OnClose = [&](TCloseAction& action) {
        if (keep) action = TCloseAction::caNone;
    };
    WhenModal([&] {
        form.Close();
        EXPECT_TRUE(form.isVisible());
        keep = false;
        form.Close();
    });
    EXPECT_EQ(form.ShowModal(), mrCancel);
}

TEST(FormShowing, OtherWindowsTakeNoInputWhileAModalWindowIsUp) {
    TForm owner, dialog;
    owner.Show();
    bool blocked = false;
    WhenModal([&] {
        blocked = QApplication::activeModalWidget() == &dialog;
        dialog.Close();
    });
    dialog.ShowModal();
    EXPECT_TRUE(blocked);
    owner.Hide();
}
