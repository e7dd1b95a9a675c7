// The About window Form11: a picture whose mail button opens the game's contact link.
#pragma once

#include "platform/Form.h"

namespace plat {
class TImage;
class TNpsUrl;
}  // namespace plat

namespace tolvi {

// The contact address and subject the About window's mail link opens.
inline constexpr char kContactMailLink[] = "tolvi.game@example.org?Subject=TOLVI";

// Shown modally by the About command. The pointer turns into a hand over the mail button of the
// picture; a click then opens the mail link and the window stays, any other click closes it.
class TForm11 : public plat::TForm {
    Q_OBJECT
public:
    TForm11();

    plat::TImage* Image1 = nullptr;
    plat::TNpsUrl* NpsUrl1 = nullptr;

    // Handlers (shell/AboutWindow.cpp); x and y in picture pixels, which are the window's client pixels.
    void Image1MouseMove(int x, int y);
    void Image1Click();
};

extern TForm11* Form11;

}  // namespace tolvi
