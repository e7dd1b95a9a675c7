// A flat button that changes colour under the pointer and never takes the keyboard focus.
#pragma once

#include "platform/FlatButton.h"

namespace plat {

// A flat button drawn in its own colours: Color with a ColorBorder frame at rest, ColorOver with the
// caption in ColorOverCaption while the pointer is over it, ColorDown while the left button holds it
// down. Like every flat button it takes no keyboard focus, so the window's field or list keeps the keys.
class TEncartaButton : public TFlatButton {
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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TColor colorBorder_ = clBlack;
    TColor colorOver_ = clBtnFace;
    TColor colorDown_ = clBtnFace;
    TColor colorOverCaption_ = clBtnText;
};

}  // namespace plat
