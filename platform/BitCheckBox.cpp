// The check box: its two pictures, and the click or Space that flips it before its handler runs.
#include "platform/BitCheckBox.h"

#include <QKeyEvent>
#include <QPainter>

#include "platform/Dispatch.h"
#include "platform/Glyphs.h"

namespace plat {

namespace {
// Both pictures are built on the first call and then shared by every check box, so a repaint only
// picks one.
const QImage& Picture(bool ticked) {
    static const QImage kTicked = CheckBoxPicture(true);
    static const QImage kUnticked = CheckBoxPicture(false);
    return ticked ? kTicked : kUnticked;
}
}  // namespace

TBitCheckBox::TBitCheckBox(QWidget* parent) : TButtonControl(parent) { setFocusPolicy(Qt::StrongFocus); }

// The flip comes first, so a handler started by the base Click already reads the new state from
// Checked().
void TBitCheckBox::Click() {
    SetChecked(!Checked());
    TControl::Click();
}

void TBitCheckBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Space) return TButtonControl::keyPressEvent(event);
    event->accept();
    if (!event->isAutoRepeat()) spaceHeld_ = true;
}

void TBitCheckBox::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Space) return TButtonControl::keyReleaseEvent(event);
    event->accept();
    // A release counts only after a press seen here: Space pressed on another control and let go
    // on this one flips nothing.
    if (event->isAutoRepeat() || !spaceHeld_) return;
    spaceHeld_ = false;
    Dispatch([this] { Click(); });
}

// Losing the focus while Space is down cancels the pending flip.
void TBitCheckBox::focusOutEvent(QFocusEvent* event) {
    spaceHeld_ = false;
    TButtonControl::focusOutEvent(event);
}

void TBitCheckBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QImage& picture = Picture(Checked());
    p.drawImage(0, (height() - picture.height()) / 2, picture);
    DrawCaption(p, picture.width());
}

}  // namespace plat
