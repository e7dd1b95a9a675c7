// The main window's own commands: the windows it opens, exit, sound, status bar, help, resizing.
#include "platform/Application.h"
#include "platform/Menus.h"
#include "platform/StdCtrls.h"
#include "ui/GameState.h"
#include "ui/Unit1.h"
#include "ui/Unit11.h"
#include "ui/Unit7.h"
#include "ui/Unit8.h"
#include "ui/Unit9.h"

namespace tolvi {

void TForm1::N3Click() { Form7->Show(); }
void TForm1::N8Click() { Form8->ShowModal(); }
void TForm1::N19Click() { Form9->ShowModal(); }
void TForm1::N17Click() { Form11->ShowModal(); }
void TForm1::N10Click() { Close(); }

void TForm1::N11Click() {
    N11->SetChecked(!N11->Checked());
    SoundOn = N11->Checked();
}

void TForm1::N18Click() {
    N18->SetChecked(!N18->Checked());
    StB1->SetVisible(N18->Checked());
}

void TForm1::N15Click() {
    auto& application = plat::TApplication::Instance();
    application.HelpFile = application.ExeFolder() + "TOLVI.HLP";
    application.HelpCommand(plat::HELP_CONTENTS, 0);
}

// Keeps the board panel centred by the outer size and the window at least at its smallest size.
void TForm1::FormResize() {
    CentreBoard();
    if (Height() <= kMinOuterHeight) SetHeight(kMinOuterHeight);
    if (Width() <= kMinOuterWidth) SetWidth(kMinOuterWidth);
}

}  // namespace tolvi
