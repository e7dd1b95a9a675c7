// A flat button that changes colour under the pointer and never takes the keyboard focus.
#pragma once

#include "platform/Control.h"

namespace plat {

// A flat button drawn in its own colours: Color with a ColorBorder frame at rest, ColorOver with the
// caption in ColorOverCaption while the pointer is over it, ColorDown while the left button holds it
// down. It is no stop of the tab order and a click on it leaves the focus where it was, so the
// window's field or list keeps the keys. OnClick runs on a left click.
class TEncartaButton : public TControl {
    Q_OBJECT
public:
    explicit TEncartaButton(QWidget* parent = nullptr);
    QAccessible::Role AccessibleRole() const override { return QAccessible::Button; }

    TColor ColorBorder() const { return colorBorder_; }
    void SetColorBorder(TColor color);
    TColor ColorOver() const { return colorOver_; }
    void SetColorOver(TColor color);
    TColor ColorDown() const { return colorDown_; }
    void SetColorDown(TColor color);
    TColor ColorOverCaption() const { return colorOverCaption_; }
    void SetColorOverCaption(TColor color);

    // Whether the pointer is over the button now.
    bool MouseOver() const { return over_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void LeftButtonDown() override { update(); }
    void LeftButtonUp() override { update(); }

private:
    TColor colorBorder_ = clBlack;
    TColor colorOver_ = clBtnFace;
    TColor colorDown_ = clBtnFace;
    TColor colorOverCaption_ = clBtnText;
    bool over_ = false;
};

}  // namespace plat
