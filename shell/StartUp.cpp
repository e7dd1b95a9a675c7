// The main window's creation and close handlers: the options restored at start and stored at the end.
#include "shell/StartUp.h"

#include "platform/Application.h"
#include "platform/Dispatch.h"
#include "platform/core/IniFile.h"
#include "platform/Menus.h"
#include "platform/StdCtrls.h"
#include "platform/core/Ticks.h"
#include "shell/OptionKeys.h"
#include "shell/core/StartupWait.h"
#include "ui/GameState.h"
#include "ui/Unit1.h"

namespace tolvi {

void StartupWaitOnTheTickCounter() { StartupWait(plat::GetTickCount, plat::SleepMilliseconds); }

std::function<void()> StartupPause = StartupWaitOnTheTickCounter;

void TForm1::FormCreate() {
    if (StartupPause) StartupPause();
    ConfIni = std::make_unique<plat::TIniFile>(plat::TApplication::Instance().ExeFolder() + "Conf.ini");

    CurrentTask = Read(options::LastTask);
    if (CurrentTask < 0) CurrentTask = 0;
    if (CurrentTask > kLastTask) CurrentTask = kLastTask;
    DisableRangeEndCommands();

    if (Read(options::WindowState) == 1) {
        SetWindowState(plat::TWindowState::wsMaximized);
    } else {
        SetWindowState(plat::TWindowState::wsNormal);
        SetTop(Read(options::Top));
        SetLeft(Read(options::Left));
        SetHeight(Read(options::Height));
        SetWidth(Read(options::Width));
    }

    N18->SetChecked(Read(options::StatusBar) == 1);
    StB1->SetVisible(N18->Checked());
    N11->SetChecked(ReadFlag(options::Sound));
    SoundOn = ReadFlag(options::Sound);

    SgProv1->Click();
    Rfr->Click();
    Sg1->Click();
    Pan1->Click();
    N56E->Click();
}

void TForm1::FormClose(plat::TCloseAction&) {
    // A settings file that cannot be written must not keep the window open: the error is shown
    // once, the writes after the failing one are skipped (they would fail the same way), and the
    // window closes all the same.
    try {
        Write(options::LastTask, CurrentTask);
        switch (WindowState()) {
        case plat::TWindowState::wsMaximized:
            Write(options::WindowState, 1);
            break;
        case plat::TWindowState::wsNormal:
            Write(options::WindowState, 0);
            Write(options::Top, Top());
            Write(options::Left, Left());
            Write(options::Height, Height());
            Write(options::Width, Width());
            break;
        case plat::TWindowState::wsMinimized:
            break;
        }
        Write(options::StatusBar, N18->Checked() ? 1 : 0);
        WriteFlag(options::Sound, N11->Checked());
    } catch (const plat::EIniFileException& error) {
        plat::HandleException(error);
    }
    ConfIni.reset();
}

}  // namespace tolvi
