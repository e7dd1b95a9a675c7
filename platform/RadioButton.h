// A radio button: one choice of the group its parent holds.
#pragma once

#include <vector>

#include "platform/ButtonControl.h"

namespace plat {

// The radio buttons with the same parent form one group, and at most one of them is checked.
// - Checking a button that is not checked, by SetChecked(true) or by the player, unchecks the other
//   buttons of its parent without running their handlers and then runs its own OnClick; this also
//   holds for a disabled button checked from code. Checking a checked button does nothing.
// - SetChecked(false) only unchecks the button.
// - A disabled button still reads and shows as checked; the player cannot check it.
// - The player checks a button with a left click, with Space, or by moving to it with the arrow
//   keys within its group. Only the checked button of a group is a stop of the tab order (every one
//   while none is checked), and a click gives the button the keyboard focus.
class TRadioButton : public TButtonControl {
    Q_OBJECT
public:
    explicit TRadioButton(QWidget* parent = nullptr);

    void SetChecked(bool checked);

    // Checks the button, as SetChecked(true) does.
    void Click() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void LeftButtonDown() override;

private:
    // The buttons of this button's group, itself included, in the order they were made.
    std::vector<TRadioButton*> Group() const;
    void UpdateTabStops();
    // The next enabled button of the group in `step` direction, wrapping round; this one when none.
    TRadioButton* Neighbour(int step) const;
};

}  // namespace plat
