// The base of every control: its own Visible and Enabled flags, place, caption, font, colour, clicks.
#pragma once

#include <QAccessible>
#include <QString>
#include <QWidget>
#include <functional>
#include <type_traits>

#include "platform/core/Colors.h"
#include "platform/Font.h"

namespace plat {

class TPopupMenu;

enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

using TNotifyEvent = std::function<void()>;

// A control as the game's windows use it. Properties are PascalCase, like the controls they stand in
// for; the camelCase members are Qt's own and are not the control's state:
// - Visible() and Enabled() are the control's own flags. Qt's isVisible()/isEnabled() also depend on
//   the parents, which is not what a control's Visible means.
// - SetParent() keeps Visible (QWidget::setParent hides the widget).
// - A left click stays with the control under the pointer (it never reaches the parent), while a right
//   click opens the nearest context menu up the parent chain, also on a disabled control.
// Qt's members that would go round those flags, the font and the placement are private here, so that
// a slip of one letter (setVisible for SetVisible) does not compile; the layer's own code that means
// Qt's member names it as such: QWidget::update().
class TControl : public QWidget {
    Q_OBJECT
private:
    using QWidget::setVisible, QWidget::setHidden, QWidget::show, QWidget::hide, QWidget::isVisible;
    using QWidget::setEnabled, QWidget::setDisabled, QWidget::isEnabled;
    using QWidget::update, QWidget::repaint, QWidget::close, QWidget::setParent, QWidget::setFont;
    using QWidget::setGeometry, QWidget::move, QWidget::resize;

public:
    explicit TControl(QWidget* parent = nullptr);
    ~TControl() override;

    int Left() const { return x(); }
    int Top() const { return y(); }
    int Width() const { return width(); }
    int Height() const { return height(); }
    void SetLeft(int left);
    void SetTop(int top);
    void SetWidth(int width);
    void SetHeight(int height);
    void SetBounds(int left, int top, int width, int height);

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& caption);

    TColor Color() const { return color_; }
    void SetColor(TColor color);

    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font);

    TAlign Align() const { return align_; }
    void SetAlign(TAlign align);

    TPopupMenu* PopupMenu() const { return popupMenu_; }
    void SetPopupMenu(TPopupMenu* menu) { popupMenu_ = menu; }

    // The parent control's client widget; a TForm given here means its client area.
    QWidget* Parent() const { return parentWidget(); }
    void SetParent(QWidget* parent);

    // Paints the control now, without waiting for the event loop.
    void Repaint();
    void SetFocus();

    TNotifyEvent OnClick;
    // Runs OnClick. Controls that do more on a click (a repaint first, a check) override it.
    virtual void Click();

    // The text the control shows, which assistive technology reads as its name: the caption,
    // unless the control shows something else (a status bar shows its panels).
    virtual QString ShownText() const { return caption_; }
    // What kind of control assistive technology is told it is.
    virtual QAccessible::Role AccessibleRole() const { return QAccessible::Client; }

protected:
    // Paints the control again once the event loop runs; Repaint() paints it at once.
    void Invalidate() { QWidget::update(); }
    // The setter of a property that changes only the look: a new value is stored and the control
    // painted again; the value it already has changes nothing. Tells whether the value changed.
    template <class T>
    bool ChangeLook(T& field, const std::type_identity_t<T>& value) {
        if (field == value) return false;
        field = value;
        Invalidate();
        return true;
    }
    // Tells assistive technology that ShownText has changed.
    void ShownTextChanged();
    virtual void CaptionChanged() { Invalidate(); }
    virtual void FontChanged() { Invalidate(); }
    virtual void ColorChanged() { Invalidate(); }
    virtual void EnabledChanged() { Invalidate(); }
    // A left button press on an enabled control: the press a click may follow.
    virtual void LeftButtonDown() {}
    virtual void LeftButtonUp() {}
    bool LeftButtonHeld() const { return pressed_; }

    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool focusNextPrevChild(bool next) override;

    // Places the aligned children: top, bottom, left and right ones first, then one filling the rest.
    void AlignChildren();

private:
    void RealignParent();
    void PopupContextMenu(const QPoint& screenPoint);

    bool visible_ = true;
    bool enabled_ = true;
    bool pressed_ = false;
    QString caption_;
    TColor color_ = clBtnFace;
    TFont font_;
    TAlign align_ = TAlign::alNone;
    TPopupMenu* popupMenu_ = nullptr;
};

// The nearest context menu for a right click on `widget`: its own, else its parents'.
TPopupMenu* FindPopupMenu(QWidget* widget);

// The widget controls are placed in when `parent` is given as their parent (a form's client area).
QWidget* ClientWidgetOf(QWidget* parent);

}  // namespace plat
