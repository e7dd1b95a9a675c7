// The one reset of the hooks and globals the tests of the game change.
#include "TestHooks.h"

#include <QCoreApplication>
#include <QEvent>

#include "sample/SampleDisplay.h"
#include "shell/UnsolvedChooser.h"
#include "ui/GameState.h"
#include "ui/Unit1.h"
#include "ui/Unit10.h"
#include "ui/Unit11.h"
#include "ui/Unit2.h"
#include "ui/Unit7.h"
#include "ui/Unit8.h"
#include "ui/Unit9.h"

namespace tolvi::testing {

// Brings the program's global state back to its start values between tests. The windows go first,
// while the hooks and game state they were built with still stand; whatever their destruction
// writes into that state is then overwritten.
void ResetTestHooks() {
    auto& application = plat::TApplication::Instance();
    application.FreeAll();
    // Objects released with deleteLater normally wait for the event loop. The null receiver makes
    // this deliver the pending deletions for all objects now, before the window pointers are
    // cleared.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Form1 = nullptr;
    Form2 = nullptr;
    Form3 = nullptr;
    Form4 = nullptr;
    Form5 = nullptr;
    Form6 = nullptr;
    Form7 = nullptr;
    Form8 = nullptr;
    Form9 = nullptr;
    Form10 = nullptr;
    Form11 = nullptr;

    ResetGameState();
    SavedTask = 0;
    UnsolvedListed = 0;
    TaskPicked = 0;
    SavedHidden.fill(false);
    SavedNumbers.fill(0);
    CongratulationPick = 0;
    DrawCongratulationPick = DrawPickFromTheClock;
    StartupPause = StartupWaitOnTheTickCounter;

    application.SetExeFolder({});
    application.HelpFile.clear();
    application.HelpViewer = nullptr;
    plat::SetDialogHooks({});
    plat::ResetColorDialogHook();
    plat::ResetFontDialogHook();
    plat::ResetOpenPictureDialogHook();
    plat::SetIniReadHook(nullptr);
    plat::TMediaPlayer::Backend() = nullptr;
}

}  // namespace tolvi::testing
