// The main window's creation and close handlers: the options restored at start and stored at the end.
#include "shell/StartUp.h"

#include "platform/Application.h"
#include "platform/Dispatch.h"
#include "platform/core/IniFile.h"
#include "platform/Menus.h"
#include "platform/StdCtrls.h"
#include "platform/core/Ticks.h"
#include "shell/core/StartupWait.h"
#include "ui/GameState.h"
#include "ui/Unit1.h"

namespace tolvi {

void StartupWaitOnTheTickCounter() { StartupWait(plat::GetTickCount, plat::SleepMilliseconds); }

std::function<void()> StartupPause = StartupWaitOnTheTickCounter;

void TForm1::FormCreate() {
    if (StartupPause) StartupPause();
    ConfIni = std::make_unique<plat::TIniFile>(plat::TApplication::Instance().ExeFolder() + "Conf.ini");

    CurrentTask = ConfIni->ReadInteger(kOptionsSection, "LAST", 0);
    if (CurrentTask < 0) CurrentTask = 0;
    if (CurrentTask > kLastTask) CurrentTask = kLastTask;
    DisableRangeEndCommands();

    if (ConfIni->ReadInteger(kOptionsSection, "STATE", 0) == 1) {
        SetWindowState(plat::TWindowState::wsMaximized);
    } else {
        SetWindowState(plat::TWindowState::wsNormal);
        SetTop(ConfIni->ReadInteger(kOptionsSection, "TOP", 93));
        SetLeft(ConfIni->ReadInteger(kOptionsSection, "LEFT", 215));
        SetHeight(ConfIni->ReadInteger(kOptionsSection, "HEIGHT", 436));
        SetWidth(ConfIni->ReadInteger(kOptionsSection, "WIDTH", 446));
    }

    N18->SetChecked(ConfIni->ReadInteger(kOptionsSection, "STATUS BAR", 1) == 1);
    StB1->SetVisible(N18->Checked());
    N11->SetChecked(ConfIni->ReadBool(kOptionsSection, "SOUND", true));
    SoundOn = ConfIni->ReadBool(kOptionsSection, "SOUND", true);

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
        ConfIni->WriteInteger(kOptionsSection, "LAST", CurrentTask);
        switch (WindowState()) {
        case plat::TWindowState::wsMaximized:
            ConfIni->WriteInteger(kOptionsSection, "STATE", 1);
            break;
        case plat::TWindowState::wsNormal:
            ConfIni->WriteInteger(kOptionsSection, "STATE", 0);
            ConfIni->WriteInteger(kOptionsSection, "TOP", Top());
            ConfIni->WriteInteger(kOptionsSection, "LEFT", Left());
            ConfIni->WriteInteger(kOptionsSection, "HEIGHT", Height());
            ConfIni->WriteInteger(kOptionsSection, "WIDTH", Width());
            break;
        case plat::TWindowState::wsMinimized:
            break;
        }
        ConfIni->WriteInteger(kOptionsSection, "STATUS BAR", N18->Checked() ? 1 : 0);
        ConfIni->WriteBool(kOptionsSection, "SOUND", N11->Checked());
    } catch (const plat::EIniFileException& error) {
        plat::HandleException(error);
    }
    ConfIni.reset();
}

}  // namespace tolvi
