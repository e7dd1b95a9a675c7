// The base of the buttons worked with the mouse alone.
#include "platform/FlatButton.h"

#include <QEnterEvent>

namespace plat {

TFlatButton::TFlatButton(QWidget* parent) : TControl(parent) { setFocusPolicy(Qt::NoFocus); }

void TFlatButton::enterEvent(QEnterEvent* event) {
    TControl::enterEvent(event);
    over_ = true;
    Invalidate();
}

void TFlatButton::leaveEvent(QEvent* event) {
    TControl::leaveEvent(event);
    over_ = false;
    Invalidate();
}

}  // namespace plat
