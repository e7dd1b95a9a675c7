// The About window's definition and its pointer and click handlers.
#include "shell/Unit11.h"

#include "platform/Image.h"
#include "platform/NpsUrl.h"

namespace tolvi {

TForm11* Form11 = nullptr;

TForm11::TForm11() {
    SetBorderStyle(plat::TBorderStyle::bsDialog);
    SetBorderIcons(false, false, false);
    SetCaption(QStringLiteral(" О программе..."));
    SetColor(plat::clBtnFace);
    SetClientSize(300, 225);
    SetPosition(plat::TPosition::poScreenCenter);

    Image1 = new plat::TImage(this);
    Image1->SetAlign(plat::TAlign::alClient);
    Image1->SetPicture(plat::TStoredPicture::FromFile(QStringLiteral(":/pictures/about.jpg")));

    NpsUrl1 = new plat::TNpsUrl(this);
    NpsUrl1->SetUrl(QString::fromUtf8(kContactMailLink));

    Image1->OnMouseMove = [this](int x, int y) { Image1MouseMove(x, y); };
    Image1->OnClick = [this] { Image1Click(); };
}

// The mail button of the picture covers x 200..255, y 190..210, edges included. The pointer is the
// window's, so it stays as set until the next movement over the picture, also across showings.
void TForm11::Image1MouseMove(int x, int y) {
    if (x >= 200 && x <= 255 && y >= 190 && y <= 210)
        SetCursor(plat::crHandPoint);
    else
        SetCursor(plat::crDefault);
}

// The pointer the last movement set decides, not where the click falls.
void TForm11::Image1Click() {
    if (Cursor() == plat::crHandPoint)
        NpsUrl1->Click();
    else
        Close();
}

}  // namespace tolvi
