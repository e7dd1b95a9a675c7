// The panel with a gradient or picture face.
#include "platform/GradPan.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/Shading.h"

namespace plat {

TGradPan::TGradPan(QWidget* parent) : TControl(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

// These three draw at once, even for the value the panel already has: the settings window's preview
// shows each pick the moment it is made, with no wait for the event loop.
void TGradPan::SetColorStart(TColor color) {
    colorStart_ = color;
    Repaint();
}

void TGradPan::SetColorEnd(TColor color) {
    colorEnd_ = color;
    Repaint();
}

void TGradPan::SetBackGroundEffect(TBackGroundEffect effect) {
    effect_ = effect;
    Repaint();
}

void TGradPan::SetPicture(const QImage& picture) {
    picture_ = picture;
    if (effect_ == bdStretchImage || effect_ == bdTileImage) Repaint();
}

void TGradPan::SetBevelInner(TBevelCut bevel) { ChangeLook(bevelInner_, bevel); }
void TGradPan::SetBevelOuter(TBevelCut bevel) { ChangeLook(bevelOuter_, bevel); }
void TGradPan::SetBorderWidth(int width) { ChangeLook(borderWidth_, width); }

void TGradPan::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    DrawFace(painter);

    const QColor hilite = QtColor(clBtnHighlight);
    const QColor shadow = QtColor(clBtnShadow);
    QRect box = rect();
    auto bevel = [&](TBevelCut cut) {
        if (cut == bvNone) return;
        if (cut == bvRaised) DrawBevel(painter, box, 1, hilite, shadow);
        else DrawBevel(painter, box, 1, shadow, hilite);
        box.adjust(1, 1, -1, -1);
    };
    // Outer bevel, border, inner bevel: with the board's 1 + 6 + 1 the cells at 8, 8 sit just inside.
    bevel(bevelOuter_);
    const int border = std::max(borderWidth_, 0);
    box.adjust(border, border, -border, -border);
    bevel(bevelInner_);
}

// Where ColorStart lies for each gradient, ColorEnd taking the opposite place:
// - bdUp at the top edge, bdDown at the bottom edge, bdLeft at the left edge, bdRight at the right edge;
// - bdHorzIn at the top and bottom edges (ColorEnd along the middle row), bdHorzOut along the middle row;
// - bdVertIn at the left and right edges (ColorEnd down the middle column), bdVertOut down the middle column.
// bdFlat, and a picture effect with no picture, fill with ColorStart alone.
void TGradPan::DrawFace(QPainter& painter) {
    const int w = width();
    const int h = height();
    const bool showsPicture = (effect_ == bdStretchImage || effect_ == bdTileImage) && !picture_.isNull();
    if (showsPicture) {
        if (effect_ == bdStretchImage) painter.drawImage(rect(), picture_);
        else painter.fillRect(rect(), QBrush(picture_));
        return;
    }
    switch (effect_) {
    case bdUp:
    case bdDown:
    case bdHorzIn:
    case bdHorzOut:
        for (int y = 0; y < h; ++y) {
            const double down = RampAt(y, h);
            const double fromMiddle = std::abs(2 * down - 1);
            const double share = effect_ == bdUp     ? down
                                 : effect_ == bdDown ? 1 - down
                                 : effect_ == bdHorzIn ? 1 - fromMiddle
                                                       : fromMiddle;
            painter.fillRect(0, y, w, 1, Blend(colorStart_, colorEnd_, share));
        }
        break;
    case bdLeft:
    case bdRight:
    case bdVertIn:
    case bdVertOut:
        for (int x = 0; x < w; ++x) {
            const double across = RampAt(x, w);
            const double fromMiddle = std::abs(2 * across - 1);
            const double share = effect_ == bdLeft    ? across
                                 : effect_ == bdRight ? 1 - across
                                 : effect_ == bdVertIn ? 1 - fromMiddle
                                                       : fromMiddle;
            painter.fillRect(x, 0, 1, h, Blend(colorStart_, colorEnd_, share));
        }
        break;
    default:
        painter.fillRect(rect(), QtColor(colorStart_));
    }
}

}  // namespace plat
