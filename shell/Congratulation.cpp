// The congratulation windows' handlers: the sound and the status bar when one opens, and moving on.
#include "platform/MediaPlayer.h"
#include "platform/Menus.h"
#include "platform/StdCtrls.h"
#include "ui/GameState.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

namespace tolvi {

void TCongratulationForm::FormShow() {
    if (SoundReady && SoundOn) Form1->MedP1->Play();
    // The solved marker was written just before this window opened, so the task now counts.
    Form1->SgProv1->Click();
    Form1->Pan1->Click();
}

void TCongratulationForm::Image1Click() {
    // At the last task the command is disabled and this does nothing: the solved board stays.
    Form1->Next->Click();
    Close();
}

}  // namespace tolvi
