// A shaped button: a rounded face inside a frame of its own colour, with a raised caption.
#pragma once

#include "platform/FlatButton.h"

namespace plat {

enum class TFancyTextStyle { txNormal, txRaised };

// A rounded-rectangle button: a frame FrameWidth pixels wide in FrameColor, the face inside it in
// ButtonColor, the corners rounded with CornerRadius. txRaised lifts the caption with a light shade
// above and to the left and a dark one below and to the right. Held down, the face darkens.
// It takes no keyboard focus. OnClick runs on a left click.
class TDsFancyButton : public TFlatButton {
    Q_OBJECT
public:
    explicit TDsFancyButton(QWidget* parent = nullptr);

    TColor ButtonColor() const { return buttonColor_; }
    void SetButtonColor(TColor color);
    TColor FrameColor() const { return frameColor_; }
    void SetFrameColor(TColor color);
    int FrameWidth() const { return frameWidth_; }
    void SetFrameWidth(int width);
    int CornerRadius() const { return cornerRadius_; }
    void SetCornerRadius(int radius);
    TFancyTextStyle TextStyle() const { return textStyle_; }
    void SetTextStyle(TFancyTextStyle style);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TColor buttonColor_ = clBtnFace;
    TColor frameColor_ = clBlack;
    int frameWidth_ = 1;
    int cornerRadius_ = 4;
    TFancyTextStyle textStyle_ = TFancyTextStyle::txNormal;
};

}  // namespace plat
