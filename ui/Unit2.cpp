// The congratulation windows' definition; their handlers are in shell/Congratulation.cpp.
#include "ui/Unit2.h"

#include "platform/Image.h"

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

}  // namespace tolvi
