// The common part of the radio button and the check box: the caption and its focus frame.
#include "platform/ButtonControl.h"

#include <QPainter>

#include "platform/Shading.h"

namespace plat {

TButtonControl::TButtonControl(QWidget* parent) : TControl(parent) {}

bool TButtonControl::StoreChecked(bool checked) { return ChangeLook(checked_, checked); }

void TButtonControl::DrawCaption(QPainter& painter, int left) {
    painter.setFont(Font().ToQFont());
    painter.setPen(QtColor(Enabled() ? Font().Color() : clGrayText));
    const QRect text = rect().adjusted(left, 0, 0, 0);
    const int flags = Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine;
    painter.drawText(text, flags, Caption());
    if (!hasFocus()) return;
    // Measured with the same rectangle and flags as the text above, so the frame follows the
    // caption wherever it was drawn, one pixel wider on each side.
    const QRect around = painter.boundingRect(text, flags, Caption()).adjusted(-1, 0, 1, 0);
    painter.setPen(QPen(QtColor(Font().Color()), 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel pen draws the right and bottom lines just outside the given size, so the limit
    // is one pixel smaller than the control; the frame of a caption too long for it still closes
    // inside.
    painter.drawRect(around.intersected(rect().adjusted(0, 0, -1, -1)));
}

void TButtonControl::focusInEvent(QFocusEvent* event) {
    TControl::focusInEvent(event);
    Invalidate();
}

// The frame is drawn only while hasFocus() holds, so losing the focus needs a repaint to remove
// it.
void TButtonControl::focusOutEvent(QFocusEvent* event) {
    TControl::focusOutEvent(event);
    Invalidate();
}

}  // namespace plat
