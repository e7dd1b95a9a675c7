// The splash window's definition.
#include "ui/Unit10.h"

#include "platform/Image.h"

namespace tolvi {

TForm10* Form10 = nullptr;

TForm10::TForm10() {
    SetBorderStyle(plat::TBorderStyle::bsNone);
    SetCaption(QStringLiteral("TOLVI"));
    SetStayOnTop(true);
    SetColor(plat::clBtnFace);
    SetClientSize(334, 252);
    SetPosition(plat::TPosition::poScreenCenter);

    Bevel1 = new plat::TBevel(this);
    Bevel1->SetShape(plat::TBevelShape::bsFrame);
    Bevel1->SetStyle(plat::TBevelStyle::bsRaised);
    Bevel1->SetAlign(plat::TAlign::alClient);

    // The 330 × 248 picture leaves the frame two pixels showing on every side.
    Image1 = new plat::TImage(this);
    Image1->SetBounds(2, 2, 335, 249);
    Image1->SetPicture(plat::TStoredPicture::FromFile(QStringLiteral(":/pictures/splash.jpg")));
}

}  // namespace tolvi
