// The base of the controls whose face is one Qt widget.
#include "platform/FieldControl.h"

#include "platform/Shading.h"

namespace plat {

// Keeps one inner Qt widget as large as the control and dressed in its colours and font. SetInner
// must run before the look or size can reach that widget; until then ApplyLook and the resize step
// pass it by.
TFieldControl::TFieldControl(QWidget* parent) : TControl(parent) {}

void TFieldControl::SetInner(QWidget* inner) {
    inner_ = inner;
    inner_->setGeometry(rect());
    inner_->show();
    // Focus given to the control goes on to the inner widget, which handles the keys.
    setFocusProxy(inner_);
    SetColor(clWindow);
    ApplyLook();
}

void TFieldControl::ApplyLook() {
    if (!inner_) return;
    QPalette palette = inner_->palette();
    palette.setColor(QPalette::Base, QtColor(Color()));
    palette.setColor(QPalette::Text, QtColor(Font().Color()));
    inner_->setPalette(palette);
    inner_->setFont(Font().ToQFont());
}

void TFieldControl::resizeEvent(QResizeEvent* event) {
    TControl::resizeEvent(event);
    if (inner_) inner_->setGeometry(rect());
}

}  // namespace plat
