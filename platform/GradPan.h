// The panel with a gradient or picture face: the board panel and its preview in the settings window.
#pragma once

#include <QImage>

#include "platform/Control.h"

namespace plat {

enum TBackGroundEffect {
    bdFlat, bdStretchImage, bdTileImage, bdUp, bdDown, bdLeft, bdRight, bdHorzIn, bdHorzOut, bdVertIn, bdVertOut
};
enum TBevelCut { bvNone, bvLowered, bvRaised };

// A panel whose face fills it whole, under its bevels: the outer bevel at the edge, then BorderWidth
// pixels of face, then the inner bevel, each bevel one pixel.
// - ColorStart, ColorEnd and BackGroundEffect repaint the panel at once on every write, changed or not.
// - A new picture repaints it by itself only while the effect shows the picture.
class TGradPan : public TControl {
    Q_OBJECT
public:
    explicit TGradPan(QWidget* parent = nullptr);

    TColor ColorStart() const { return colorStart_; }
    void SetColorStart(TColor color);
    TColor ColorEnd() const { return colorEnd_; }
    void SetColorEnd(TColor color);
    TBackGroundEffect BackGroundEffect() const { return effect_; }
    void SetBackGroundEffect(TBackGroundEffect effect);

    // The panel's own copy of the picture; an empty one shows ColorStart where a picture would be.
    const QImage& Picture() const { return picture_; }
    void SetPicture(const QImage& picture);

    TBevelCut BevelInner() const { return bevelInner_; }
    void SetBevelInner(TBevelCut bevel);
    TBevelCut BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TBevelCut bevel);
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int width);
    // Kept with the panel's definition; the panel's caption, which it would shade, is never drawn.
    TColor ColorShadow() const { return colorShadow_; }
    void SetColorShadow(TColor color) { colorShadow_ = color; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void DrawFace(QPainter& painter);

    TColor colorStart_ = clTeal;
    TColor colorEnd_ = clWhite;
    TBackGroundEffect effect_ = bdFlat;
    QImage picture_;
    TBevelCut bevelInner_ = bvNone;
    TBevelCut bevelOuter_ = bvRaised;
    int borderWidth_ = 0;
    TColor colorShadow_ = clBtnShadow;
};

}  // namespace plat
