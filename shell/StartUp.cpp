// The main window's creation and close handlers: the options restored at start and stored at the end.
#include "shell/StartUp.h"

#include "platform/Application.h"
#include "platform/Dispatch.h"
#include "platform/IniFile.h"
#include "platform/Menus.h"
#include "platform/StdCtrls.h"
#include "platform/Ticks.h"
#include "shell/GameState.h"
#include "shell/StartupWait.h"
#include "ui/Unit1.h"

namespace tolvi {

std::function<void()> StartupPause = [] { StartupWait(plat::GetTickCount, plat::SleepMilliseconds); };

namespace {
constexpr const char* kOptions = "OPTIONS";
}

void TForm1::FormCreate() {
    if (StartupPause) StartupPause();
    ConfIni = std::make_unique<plat::TIniFile>(plat::TApplication::Instance().ExeFolder() + "Conf.ini");

    CurrentTask = ConfIni->ReadInteger(kOptions, "LAST", 0);
    if (CurrentTask < 0) CurrentTask = 0;
    if (CurrentTask > 114) CurrentTask = 114;
    if (CurrentTask == 0) Prev->SetEnabled(false);
    if (CurrentTask == 114) Next->SetEnabled(false);

    if (ConfIni->ReadInteger(kOptions, "STATE", 0) == 1) {
        SetWindowState(plat::TWindowState::wsMaximized);
    } else {
        SetWindowState(plat::TWindowState::wsNormal);
        SetTop(ConfIni->ReadInteger(kOptions, "TOP", 93));
        SetLeft(ConfIni->ReadInteger(kOptions, "LEFT", 215));
        SetHeight(ConfIni->ReadInteger(kOptions, "HEIGHT", 436));
        SetWidth(ConfIni->ReadInteger(kOptions, "WIDTH", 446));
    }

    N18->SetChecked(ConfIni->ReadInteger(kOptions, "STATUS BAR", 1) == 1);
    StB1->SetVisible(N18->Checked());
    N11->SetChecked(ConfIni->ReadBool(kOptions, "SOUND", true));
    SoundOn = ConfIni->ReadBool(kOptions, "SOUND", true);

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
        ConfIni->WriteInteger(kOptions, "LAST", CurrentTask);
        switch (WindowState()) {
        case plat::TWindowState::wsMaximized:
            ConfIni->WriteInteger(kOptions, "STATE", 1);
            break;
        case plat::TWindowState::wsNormal:
            ConfIni->WriteInteger(kOptions, "STATE", 0);
            ConfIni->WriteInteger(kOptions, "TOP", Top());
            ConfIni->WriteInteger(kOptions, "LEFT", Left());
            ConfIni->WriteInteger(kOptions, "HEIGHT", Height());
            ConfIni->WriteInteger(kOptions, "WIDTH", Width());
            break;
        case plat::TWindowState::wsMinimized:
            break;
        }
        ConfIni->WriteInteger(kOptions, "STATUS BAR", N18->Checked() ? 1 : 0);
        ConfIni->WriteBool(kOptions, "SOUND", N11->Checked());
    } catch (const plat::EIniFileException& error) {
        plat::HandleException(error);
    }
    ConfIni.reset();
}

}  // namespace tolvi
