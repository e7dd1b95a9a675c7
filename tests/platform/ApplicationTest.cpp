// The application's message loop: ending it, and what ending it leaves for the modal loops after.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <functional>

#include "platform/Application.h"
#include "platform/Form.h"
#include "support/StateWait.h"

using namespace plat;

namespace {

// Each case starts and ends with no window and no pending end of the program.
class MessageLoop : public ::testing::Test {
protected:
    void SetUp() override { TApplication::Instance().FreeAll(); }
    void TearDown() override { TApplication::Instance().FreeAll(); }

    // True when a modal window waits for its close: its loop ran the close, ShowModal did not
    // return before.
    static bool ModalLoopWaitsForItsClose() {
        TForm dialog;
        bool closedInside = false;
        QTimer::singleShot(0, &dialog, [&] {
            closedInside = dialog.IsModal();
            dialog.Close();
        });
        const int result = dialog.ShowModal();
        QCoreApplication::processEvents();  // a close that came too late runs here, and must not count
        return closedInside && result == mrCancel;
    }
};

// The tests of the whole game close the main window with no message loop running.
TEST_F(MessageLoop, EndingTheProgramWithoutARunningLoopLeavesLaterModalWindowsWorking) {
    TApplication::Instance().Terminate();
    EXPECT_TRUE(TApplication::Instance().Terminated());
    EXPECT_TRUE(ModalLoopWaitsForItsClose());
    EXPECT_TRUE(ModalLoopWaitsForItsClose());
}

TEST_F(MessageLoop, ClosingTheMainWindowEndsRunAndLaterModalWindowsStillWork) {
    TForm* main = nullptr;
    TApplication::Instance().CreateForm(main);
    ASSERT_EQ(TApplication::Instance().MainForm(), main);
    QTimer::singleShot(0, main, [main] { main->Close(); });
    // Should Run not end, this ends it and the case fails rather than hangs.
    QTimer guard;
    guard.setSingleShot(true);
    bool guardFired = false;
    QObject::connect(&guard, &QTimer::timeout, [&] {
        guardFired = true;
        QCoreApplication::exit(1);
    });
    guard.start(kStateWaitMs);
    TApplication::Instance().Run();
    guard.stop();
    EXPECT_FALSE(guardFired);
    EXPECT_TRUE(TApplication::Instance().Terminated());
    EXPECT_FALSE(main->isVisible());
    EXPECT_TRUE(ModalLoopWaitsForItsClose());
}

}  // namespace
