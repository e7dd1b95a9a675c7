// The radio button: checking one unchecks the others of its parent, and only then runs its handler.
#include "platform/RadioButton.h"

#include <QKeyEvent>
#include <QPainter>
#include <algorithm>
#include <vector>

#include "platform/Dispatch.h"
#include "platform/Shading.h"

namespace plat {

namespace {
// Draws radio buttons and keeps at most one checked among those sharing a parent. The group is not
// stored: Group gathers it from the parent's children at each use. Click, Space, the arrow keys
// and direct calls all end in SetChecked, which stores the state, unchecks the others, refreshes
// the tab stops and runs OnClick last.
constexpr int kMarkSize = 12;
constexpr int kCaptionLeft = 16;
}  // namespace

// A new button affects the whole group: if a sibling is already checked, this one is left out of
// the tab order.
TRadioButton::TRadioButton(QWidget* parent) : TButtonControl(parent) { UpdateTabStops(); }

std::vector<TRadioButton*> TRadioButton::Group() const {
    // Without a parent the button is a group of its own.
    if (!parentWidget()) return {const_cast<TRadioButton*>(this)};
    std::vector<TRadioButton*> group;
    for (QObject* o : parentWidget()->children())
        if (auto* r = qobject_cast<TRadioButton*>(o)) group.push_back(r);
    return group;
}

void TRadioButton::SetChecked(bool checked) {
    // A false result ends the call here, before the siblings, the tab stops or the handler are
    // touched.
    if (!StoreChecked(checked)) return;
    if (checked) {
        // The others are unchecked first and silently: the handler sees the group as it now stands.
        for (TRadioButton* other : Group())
            if (other != this) other->StoreChecked(false);
    }
    UpdateTabStops();
    if (checked && OnClick) OnClick();
}

void TRadioButton::Click() { SetChecked(true); }

void TRadioButton::UpdateTabStops() {
    const std::vector<TRadioButton*> group = Group();
    bool any = false;
    for (TRadioButton* r : group) any = any || r->Checked();
    // StrongFocus takes Tab and clicks, ClickFocus only clicks, so Tab enters a group at its
    // checked button.
    for (TRadioButton* r : group) r->setFocusPolicy(!any || r->Checked() ? Qt::StrongFocus : Qt::ClickFocus);
}

TRadioButton* TRadioButton::Neighbour(int step) const {
    const std::vector<TRadioButton*> group = Group();
    const int count = static_cast<int>(group.size());
    const int self = static_cast<int>(std::find(group.begin(), group.end(), this) - group.begin());
    for (int i = 1; i < count; ++i) {
        // In C++ the remainder of a negative number is negative, hence the added count: from
        // button 0 of 3 with step -1, -1 becomes 2, the last button.
        TRadioButton* r = group[((self + step * i) % count + count) % count];
        if (r->Enabled() && r->Visible()) return r;
    }
    return const_cast<TRadioButton*>(this);
}

void TRadioButton::LeftButtonDown() { SetFocus(); }

void TRadioButton::keyPressEvent(QKeyEvent* event) {
    int step = 0;
    switch (event->key()) {
    case Qt::Key_Space:
        event->accept();
        // Repeats of a held key are accepted but do nothing.
        if (!event->isAutoRepeat()) Dispatch([this] { SetChecked(true); });
        return;
    case Qt::Key_Up:
    case Qt::Key_Left: step = -1; break;
    case Qt::Key_Down:
    case Qt::Key_Right: step = 1; break;
    default: return TButtonControl::keyPressEvent(event);
    }
    event->accept();
    TRadioButton* next = Neighbour(step);
    if (next == this) return;
    // The focus moves at once, while the check and its handler go through Dispatch.
    next->SetFocus();
    Dispatch([next] { next->SetChecked(true); });
}

void TRadioButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel offset centres the one-pixel pen on whole pixels: at height 17 the top is
    // 2.5, and the 11-wide ellipse covers 12 pixels.
    const QRectF mark(0.5, (height() - kMarkSize) / 2 + 0.5, kMarkSize - 1, kMarkSize - 1);
    // A sunken round well: dark upper-left half, light lower-right half, the inside white.
    p.setPen(QPen(QtColor(clBtnShadow), 1));
    p.setBrush(QtColor(Enabled() ? clWindow : clBtnFace));
    p.drawEllipse(mark);
    p.setPen(QPen(QtColor(clBtnHighlight), 1));
    // Qt counts arcs in sixteenths of a degree, anticlockwise from the right: this one runs from
    // lower left through the bottom to upper right.
    p.drawArc(mark, -135 * 16, 180 * 16);
    if (Checked()) {
        p.setPen(Qt::NoPen);
        p.setBrush(QtColor(Enabled() ? clWindowText : clGrayText));
        p.drawEllipse(mark.center(), 2.0, 2.0);
    }
    p.setRenderHint(QPainter::Antialiasing, false);
    DrawCaption(p, kCaptionLeft);
}

}  // namespace plat
