// The gradient window background and its previews in the settings window.
#pragma once

#include "platform/Control.h"

namespace plat {

enum TMaxDirection { Max_Vertical, Max_Horizontal, Max_Elliptic, Max_LDiagonal, Max_RDiagonal };

// A panel filled whole with a gradient from HigherColor to LowerColor. A look redraws the panel
// (at the next paint) only when it changes.
class TMaxGradPanel : public TControl {
    Q_OBJECT
public:
    explicit TMaxGradPanel(QWidget* parent = nullptr);

    TMaxDirection Direction() const { return direction_; }
    void SetDirection(TMaxDirection direction);
    TColor HigherColor() const { return higherColor_; }
    void SetHigherColor(TColor color);
    TColor LowerColor() const { return lowerColor_; }
    void SetLowerColor(TColor color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TMaxDirection direction_ = Max_Vertical;
    TColor higherColor_ = clBlue;
    TColor lowerColor_ = clBlack;
};

}  // namespace plat
