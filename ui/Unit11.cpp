// The About window's definition; its pointer and click handlers are in shell/AboutWindow.cpp.
#include "ui/Unit11.h"

#include "platform/Image.h"
#include "platform/NpsUrl.h"

namespace tolvi {

// Builds a dialog whose picture fills the client area and passes pointer moves and clicks on to
// the form's own handlers, next to a link component that already holds the contact address.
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

    // Both closures capture this, so Image1 must not call them after the form is gone.
    Image1->OnMouseMove = [this](int x, int y) { Image1MouseMove(x, y); };
    Image1->OnClick = [this] { Image1Click(); };
}

}  // namespace tolvi
