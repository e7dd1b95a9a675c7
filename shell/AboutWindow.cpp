// The About window's handlers: the pointer over the picture's mail button decides what a click does.
#include "platform/NpsUrl.h"
#include "ui/Unit11.h"

namespace tolvi {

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
