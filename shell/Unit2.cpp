// The congratulation windows' definition and their two handlers.
#include "shell/Unit2.h"

#include "platform/Image.h"
#include "platform/MediaPlayer.h"
#include "platform/Menus.h"
#include "platform/StdCtrls.h"
#include "shell/GameState.h"
#include "ui/Unit1.h"

namespace tolvi {

TForm2* Form2 = nullptr;
TForm3* Form3 = nullptr;
TForm4* Form4 = nullptr;
TForm5* Form5 = nullptr;
TForm6* Form6 = nullptr;

TCongratulationForm::TCongratulationForm(int picture) {
    SetBorderStyle(plat::TBorderStyle::bsDialog);
    SetBorderIcons(false, false, false);
    SetCaption(QStringLiteral("TOLVI"));
    SetColor(plat::clBtnFace);
    // The pictures are one pixel wider than the window: their last column is never seen.
    SetClientSize(299, 150);
    SetPosition(plat::TPosition::poScreenCenter);

    Image1 = new plat::TImage(this);
    Image1->SetAlign(plat::TAlign::alClient);
    Image1->SetPicture(plat::TStoredPicture::FromFile(QStringLiteral(":/pictures/congrat%1.jpg").arg(picture)));

    OnShow = [this] { FormShow(); };
    Image1->OnClick = [this] { Image1Click(); };
}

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
