// The flat colour-changing button: its faces at rest, under the pointer and held down.
#include "platform/EncartaButton.h"
#include "platform/Shading.h"

#include <QEnterEvent>
#include <QPainter>

namespace plat {

TEncartaButton::TEncartaButton(QWidget* parent) : TControl(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void TEncartaButton::SetColorBorder(TColor color) {
    colorBorder_ = color;
    update();
}
void TEncartaButton::SetColorOver(TColor color) {
    colorOver_ = color;
    update();
}
void TEncartaButton::SetColorDown(TColor color) {
    colorDown_ = color;
    update();
}
void TEncartaButton::SetColorOverCaption(TColor color) {
    colorOverCaption_ = color;
    update();
}

void TEncartaButton::enterEvent(QEnterEvent* event) {
    TControl::enterEvent(event);
    over_ = true;
    update();
}

void TEncartaButton::leaveEvent(QEvent* event) {
    TControl::leaveEvent(event);
    over_ = false;
    update();
}

void TEncartaButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const bool active = Enabled();
    const bool down = active && LeftButtonHeld() && over_;
    const bool over = active && over_;
    p.fillRect(rect(), QtColor(down ? colorDown_ : over ? colorOver_ : Color()));
    p.setPen(QtColor(colorBorder_));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.setFont(Font().ToQFont());
    p.setPen(QtColor(!active ? clGrayText : (over || down) ? colorOverCaption_ : Font().Color()));
    p.drawText(rect(), Qt::AlignCenter, Caption());
}

}  // namespace plat
