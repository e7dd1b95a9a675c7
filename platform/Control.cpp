// The base of every control.
#include "platform/Control.h"

#include <QContextMenuEvent>
#include <QMouseEvent>

#include "platform/Dispatch.h"
#include "platform/Form.h"
#include "platform/Menus.h"

namespace plat {

TControl::TControl(QWidget* parent) : QWidget(ClientWidgetOf(parent)) {
    setFocusPolicy(Qt::NoFocus);
    // Clicks are handled here and never handed on to the parent widget.
    setAttribute(Qt::WA_NoMousePropagation);
    // A control is visible unless told otherwise, also when its parent is already on screen.
    if (parentWidget()) QWidget::setVisible(true);
}

TControl::~TControl() = default;

void TControl::SetLeft(int left) { QWidget::move(left, y()); }
void TControl::SetTop(int top) { QWidget::move(x(), top); }
// Qt delivers the resize of a hidden widget only when it is shown; aligned children follow at once.
void TControl::SetWidth(int width) {
    QWidget::resize(width, height());
    AlignChildren();
}
void TControl::SetHeight(int height) {
    QWidget::resize(width(), height);
    AlignChildren();
}
void TControl::SetBounds(int left, int top, int width, int height) {
    QWidget::setGeometry(left, top, width, height);
    AlignChildren();
}

void TControl::SetVisible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    if (parentWidget() || !visible) QWidget::setVisible(visible);
    RealignParent();
}

void TControl::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!enabled) pressed_ = false;
    // A control that becomes disabled gives up the keyboard focus, so Enter cannot reach it.
    if (!enabled && hasFocus()) {
        if (QWidget* w = window(); w != this) w->setFocus();
    }
    QWidget::setEnabled(enabled);
    EnabledChanged();
}

void TControl::SetCaption(const QString& caption) {
    if (caption_ == caption) return;
    caption_ = caption;
    ShownTextChanged();
    CaptionChanged();
}

void TControl::ShownTextChanged() {
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

void TControl::SetColor(TColor color) {
    if (color_ == color) return;
    color_ = color;
    ColorChanged();
}

void TControl::SetFont(const TFont& font) {
    if (font_ == font) return;
    font_ = font;
    FontChanged();
}

void TControl::SetAlign(TAlign align) {
    align_ = align;
    RealignParent();
}

void TControl::SetParent(QWidget* parent) {
    QWidget* target = ClientWidgetOf(parent);
    if (target == parentWidget()) return;
    QWidget* old = parentWidget();
    const QPoint place = pos();
    QWidget::setParent(target);
    QWidget::move(place);
    // QWidget::setParent hides the widget; the control's own Visible stays as it was.
    if (target) QWidget::setVisible(visible_);
    if (auto* c = qobject_cast<TControl*>(old)) c->AlignChildren();
    RealignParent();
}

void TControl::Repaint() { QWidget::repaint(); }

void TControl::SetFocus() { setFocus(Qt::OtherFocusReason); }

void TControl::Click() {
    if (OnClick) OnClick();
}

bool TControl::event(QEvent* event) {
    // Qt hands a disabled widget no mouse events (they end with it). A right click on a disabled
    // control, a blocked cube, still opens the context menu of the control or of its parents.
    if (event->type() == QEvent::MouseButtonRelease && !QWidget::isEnabled()) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton) {
            mouse->accept();
            PopupContextMenu(mouse->globalPosition().toPoint());
            return true;
        }
    }
    return QWidget::event(event);
}

void TControl::PopupContextMenu(const QPoint& screenPoint) {
    TPopupMenu* menu = FindPopupMenu(this);
    if (!menu) return;
    Dispatch([menu, screenPoint] { menu->Popup(screenPoint.x(), screenPoint.y()); });
}

void TControl::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton || !enabled_) return;
    pressed_ = true;
    Dispatch([this] { LeftButtonDown(); });
}

void TControl::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::RightButton) {
        PopupContextMenu(event->globalPosition().toPoint());
        return;
    }
    if (event->button() != Qt::LeftButton || !pressed_) return;
    pressed_ = false;
    const bool inside = rect().contains(event->position().toPoint());
    Dispatch([this, inside] {
        LeftButtonUp();
        if (inside) Click();
    });
}

void TControl::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click is no click; the click of the first press stands.
    event->accept();
}

void TControl::mouseMoveEvent(QMouseEvent* event) { event->accept(); }

void TControl::contextMenuEvent(QContextMenuEvent* event) {
    // Right clicks are handled on release; the keyboard's menu key opens the menu at the control.
    event->accept();
    if (event->reason() == QContextMenuEvent::Mouse) return;
    PopupContextMenu(event->globalPos());
}

void TControl::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    AlignChildren();
}

bool TControl::focusNextPrevChild(bool next) {
    // Qt hands the focus of a control being hidden to the next tab stop. Like a disabled control, a
    // hidden one gives it to its window instead: a cell that has just become the hole must not pass
    // the next Enter on to its neighbour.
    if (isHidden()) {
        if (QWidget* w = window(); w && w != this) {
            w->setFocus();
            return true;
        }
    }
    return QWidget::focusNextPrevChild(next);
}

void TControl::RealignParent() {
    if (auto* p = qobject_cast<TControl*>(parentWidget())) p->AlignChildren();
}

void TControl::AlignChildren() {
    QRect free = rect();
    TControl* client = nullptr;
    for (QObject* o : children()) {
        auto* c = qobject_cast<TControl*>(o);
        if (!c || !c->Visible() || c->Align() == TAlign::alNone) continue;
        switch (c->Align()) {
        case TAlign::alTop:
            c->setGeometry(free.left(), free.top(), free.width(), c->height());
            free.setTop(free.top() + c->height());
            break;
        case TAlign::alBottom:
            c->setGeometry(free.left(), free.bottom() + 1 - c->height(), free.width(), c->height());
            free.setBottom(free.bottom() - c->height());
            break;
        case TAlign::alLeft:
            c->setGeometry(free.left(), free.top(), c->width(), free.height());
            free.setLeft(free.left() + c->width());
            break;
        case TAlign::alRight:
            c->setGeometry(free.right() + 1 - c->width(), free.top(), c->width(), free.height());
            free.setRight(free.right() - c->width());
            break;
        case TAlign::alClient:
            client = c;
            break;
        case TAlign::alNone:
            break;
        }
    }
    if (client) client->setGeometry(free);
}

TPopupMenu* FindPopupMenu(QWidget* widget) {
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* c = qobject_cast<TControl*>(w); c && c->PopupMenu()) return c->PopupMenu();
        if (w->isWindow()) break;
    }
    return nullptr;
}

QWidget* ClientWidgetOf(QWidget* parent) {
    // While a form builds its own client area, the form itself is the parent.
    if (auto* form = qobject_cast<TForm*>(parent); form && form->Client()) return form->Client();
    return parent;
}

}  // namespace plat
