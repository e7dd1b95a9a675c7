// The flat colour-changing button: its faces at rest, under the pointer and held down.
#include "platform/EncartaButton.h"
#include "platform/Shading.h"

#include <QPainter>

namespace plat {

// Paints a flat button from the hover and press state its base class tracks. Each repaint picks
// the face and caption colours afresh from that state, and a colour setter hands its field and the
// new value to ChangeLook.
TEncartaButton::TEncartaButton(QWidget* parent) : TFlatButton(parent) {}

void TEncartaButton::SetColorBorder(TColor color) { ChangeLook(colorBorder_, color); }
void TEncartaButton::SetColorOver(TColor color) { ChangeLook(colorOver_, color); }
void TEncartaButton::SetColorDown(TColor color) { ChangeLook(colorDown_, color); }
void TEncartaButton::SetColorOverCaption(TColor color) { ChangeLook(colorOverCaption_, color); }

void TEncartaButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const bool active = Enabled();
    const bool down = Down();
    const bool over = active && MouseOver();
    // Down is tested first because a held button also has the pointer over it, so both flags are
    // true then.
    p.fillRect(rect(), QtColor(down ? colorDown_ : over ? colorOver_ : Color()));
    p.setPen(QtColor(colorBorder_));
    // A one-pixel outline covers one pixel more than the rectangle's size; without the -1 the
    // right and bottom edges would fall outside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.setFont(Font().ToQFont());
    p.setPen(QtColor(!active ? clGrayText : (over || down) ? colorOverCaption_ : Font().Color()));
    p.drawText(rect(), Qt::AlignCenter, Caption());
}

}  // namespace plat
