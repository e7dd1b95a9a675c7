// Colour blends and bevels shared by the drawing controls (cells, board panel, backgrounds).
#pragma once

#include <QColor>
#include <QRect>

#include "platform/core/Colors.h"

class QPainter;

namespace plat {

// The Qt colour a colour value stands for (system colours through the fixed scheme).
QColor QtColor(TColor color);

// The colour a share `t` (0..1, clamped) of the way from `from` to `to`.
QColor Blend(TColor from, TColor to, double t);

// The share of the way along a run of `count` pixels at pixel `index`: 0 at the first, 1 at the last.
double RampAt(int index, int count);

// A bevel `width` pixels deep just inside `box`: `topLeft` on the top and left edges, `bottomRight`
// on the bottom and right ones, which also own the top-right and bottom-left corner pixels.
void DrawBevel(QPainter& painter, const QRect& box, int width, const QColor& topLeft, const QColor& bottomRight);

}  // namespace plat
