// The base of the buttons worked with the mouse alone: no keyboard focus, a look that follows the pointer.
#pragma once

#include "platform/Control.h"

namespace plat {

// A button that never takes the keyboard focus and is no stop of the tab order, so no key presses
// it and a click on it leaves the focus where it was. It redraws when the pointer enters or leaves it
// and when the left button goes down or up on it. OnClick runs on a left click.
class TFlatButton : public TControl {
    Q_OBJECT
public:
    explicit TFlatButton(QWidget* parent = nullptr);

    // Whether the pointer is over the button now.
    bool MouseOver() const { return over_; }

protected:
    // Whether the button shows held down: the left button pressed on it and the pointer still over it.
    bool Down() const { return Enabled() && LeftButtonHeld() && over_; }

    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void LeftButtonDown() override { Invalidate(); }
    void LeftButtonUp() override { Invalidate(); }

private:
    bool over_ = false;
};

}  // namespace plat
