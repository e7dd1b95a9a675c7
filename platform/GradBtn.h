// The gradient push button: the board cells, the template cell and the settings window's cube previews.
#pragma once

#include <QImage>
#include <cstdint>

#include "platform/Control.h"

namespace plat {

enum TGradientStyle : std::uint8_t { gsHorizontal, gsVertical, gsElliptic, gsRectangle, gsVertCenter, gsHorizCenter };
enum TTextStyle { tsNormal, tsRaised, tsInset };
enum TShadeType { stLight, stHeavy };

// A button with a gradient face, a bevelled frame and a shaded caption.
// - Every look setter does nothing for the value the button already has, and otherwise stores it and
//   asks for a redraw at the next paint; none of them draws or handles events itself.
// - It is a tab stop. A left press takes the keyboard focus; Enter, Return or Space on the focused
//   button clicks it, as a release of the left button inside it does.
// - While the left button holds it down the frame colours are exchanged, and with SwapColors also
//   the two gradient colours.
class TGradBtn : public TControl {
    Q_OBJECT
public:
    explicit TGradBtn(QWidget* parent = nullptr);
    QAccessible::Role AccessibleRole() const override { return QAccessible::Button; }

    TColor BeginColor() const { return beginColor_; }
    void SetBeginColor(TColor color);
    TColor EndColor() const { return endColor_; }
    void SetEndColor(TColor color);
    TGradientStyle GradientStyle() const { return gradientStyle_; }
    void SetGradientStyle(TGradientStyle style);

    int BtnFrameSize() const { return btnFrameSize_; }
    // A width above Width div 2 - 5 or Height div 2 - 5 is refused and the old one stays; 0 or less
    // draws no frame.
    void SetBtnFrameSize(int size);
    TColor BtnHiliteClr() const { return btnHiliteClr_; }
    void SetBtnHiliteClr(TColor color);
    TColor BtnShadowClr() const { return btnShadowClr_; }
    void SetBtnShadowClr(TColor color);

    TTextStyle TextStyle() const { return textStyle_; }
    void SetTextStyle(TTextStyle style);
    TShadeType TextShadeType() const { return textShadeType_; }
    void SetTextShadeType(TShadeType type);
    TColor TxtHiliteClr() const { return txtHiliteClr_; }
    void SetTxtHiliteClr(TColor color);
    TColor TxtShadowClr() const { return txtShadowClr_; }
    void SetTxtShadowClr(TColor color);

    bool SwapColors() const { return swapColors_; }
    void SetSwapColors(bool swap);
    // The caption's colour while the button is disabled.
    TColor DisabledColor() const { return disabledColor_; }
    void SetDisabledColor(TColor color);
    bool ShowFocus() const { return showFocus_; }
    void SetShowFocus(bool show);

    // Draws the button at once, then runs OnClick. Nothing else waiting in the event queue is handled
    // in between, so one click's handler ends before the next input is looked at.
    void Click() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void LeftButtonDown() override;
    void LeftButtonUp() override;

private:
    const QImage& Face(TColor from, TColor to);
    void DrawCaption(QPainter& painter);

    TColor beginColor_ = clNavy;
    TColor endColor_ = clAqua;
    TGradientStyle gradientStyle_ = gsVertCenter;
    int btnFrameSize_ = 1;
    TColor btnHiliteClr_ = clBtnHighlight;
    TColor btnShadowClr_ = clBtnShadow;
    TTextStyle textStyle_ = tsRaised;
    TShadeType textShadeType_ = stLight;
    TColor txtHiliteClr_ = clWhite;
    TColor txtShadowClr_ = clGray;
    bool swapColors_ = false;
    TColor disabledColor_ = clGray;
    bool showFocus_ = true;

    // The face drawn last, kept until its size or colours or style change.
    QImage face_;
    TColor faceFrom_ = 0;
    TColor faceTo_ = 0;
    TGradientStyle faceStyle_ = gsHorizontal;
};

}  // namespace plat
