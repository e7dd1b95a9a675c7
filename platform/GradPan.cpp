// The panel with a gradient or picture face.
#include "platform/GradPan.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/Shading.h"

namespace plat {

namespace {

// Which way a gradient's colours change: down the panel, row by row, or across it, column by column.
enum class TRun { none, down, across };

TRun RunOf(TBackGroundEffect effect) {
    switch (effect) {
    case bdUp:
    case bdDown:
    case bdHorzIn:
    case bdHorzOut: return TRun::down;
    case bdLeft:
    case bdRight:
    case bdVertIn:
    case bdVertOut: return TRun::across;
    default: return TRun::none;
    }
}

// Where ColorStart lies for each gradient, ColorEnd taking the opposite place:
// - bdUp at the top edge, bdDown at the bottom edge, bdLeft at the left edge, bdRight at the right edge;
// - bdHorzIn at the top and bottom edges (ColorEnd along the middle row), bdHorzOut along the middle row;
// - bdVertIn at the left and right edges (ColorEnd down the middle column), bdVertOut down the middle column.
// The share of ColorEnd at `along`, 0 at the first row or column and 1 at the last.
double EndShare(TBackGroundEffect effect, double along) {
    const double fromMiddle = std::abs(2 * along - 1);
    switch (effect) {
    case bdUp:
    case bdLeft: return along;
    case bdDown:
    case bdRight: return 1 - along;
    case bdHorzIn:
    case bdVertIn: return 1 - fromMiddle;
    default: return fromMiddle;
    }
}

}  // namespace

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

// bdFlat, and a picture effect with no picture, fill with ColorStart alone.
void TGradPan::DrawFace(QPainter& painter) {
    const bool showsPicture = (effect_ == bdStretchImage || effect_ == bdTileImage) && !picture_.isNull();
    if (showsPicture) {
        if (effect_ == bdStretchImage) painter.drawImage(rect(), picture_);
        else painter.fillRect(rect(), QBrush(picture_));
        return;
    }
    const TRun run = RunOf(effect_);
    if (run == TRun::none) {
        painter.fillRect(rect(), QtColor(colorStart_));
        return;
    }
    const int w = width();
    const int h = height();
    const bool down = run == TRun::down;
    const int lines = down ? h : w;
    for (int i = 0; i < lines; ++i) {
        const QColor color = Blend(colorStart_, colorEnd_, EndShare(effect_, RampAt(i, lines)));
        if (down) painter.fillRect(0, i, w, 1, color);
        else painter.fillRect(i, 0, 1, h, color);
    }
}

}  // namespace plat
