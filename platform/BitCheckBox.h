// A check box drawn with pictures of its own: ticked or unticked.
#pragma once

#include "platform/ButtonControl.h"

namespace plat {

// A check box with two states.
// - A left click on it, or Space while it has the keyboard focus, flips Checked and then runs OnClick.
// - A click also gives it the keyboard focus; it is a stop of the tab order.
// - SetChecked runs nothing.
class TBitCheckBox : public TButtonControl {
    Q_OBJECT
public:
    explicit TBitCheckBox(QWidget* parent = nullptr);

    void SetChecked(bool checked) { StoreChecked(checked); }

    // Flips the box, then runs OnClick.
    void Click() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void LeftButtonDown() override { SetFocus(); }

private:
    // Space flips the box when it is let go, as a click does on release; held down it repeats nothing.
    bool spaceHeld_ = false;
};

}  // namespace plat
