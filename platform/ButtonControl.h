// The common part of the radio button and the check box: a mark, and the caption beside it.
#pragma once

#include "platform/Control.h"

class QPainter;

namespace plat {

class TButtonControl : public TControl {
    Q_OBJECT
public:
    explicit TButtonControl(QWidget* parent = nullptr);

    bool Checked() const { return checked_; }

protected:
    // Stores the state and redraws the control; false, changing nothing, when it was already so.
    bool StoreChecked(bool checked);
    // Draws the caption from x = `left`, vertically centred, in grey while the control is disabled,
    // and a dotted frame round it while the control has the keyboard focus.
    void DrawCaption(QPainter& painter, int left);
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void EnabledChanged() override { Invalidate(); }

private:
    bool checked_ = false;
};

}  // namespace plat
