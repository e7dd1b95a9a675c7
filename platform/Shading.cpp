// Colour blends and bevels shared by the drawing controls.
#include "platform/Shading.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace plat {

QColor QtColor(TColor color) {
    const Rgb c = ColorToRgb(color);
    return QColor(c.r, c.g, c.b);
}

QColor Blend(TColor from, TColor to, double t) {
    t = std::clamp(t, 0.0, 1.0);
    const Rgb a = ColorToRgb(from);
    const Rgb b = ColorToRgb(to);
    auto mix = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return QColor(mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b));
}

double RampAt(int index, int count) {
    // A run of one pixel has no way to go; it shows the start colour.
    return count > 1 ? static_cast<double>(index) / (count - 1) : 0.0;
}

void DrawBevel(QPainter& painter, const QRect& box, int width, const QColor& topLeft, const QColor& bottomRight) {
    for (int i = 0; i < width; ++i) {
        const QRect r = box.adjusted(i, i, -i, -i);
        if (r.width() <= 0 || r.height() <= 0) break;
        painter.fillRect(r.left(), r.top(), r.width() - 1, 1, topLeft);
        painter.fillRect(r.left(), r.top(), 1, r.height() - 1, topLeft);
        painter.fillRect(r.left(), r.bottom(), r.width(), 1, bottomRight);
        painter.fillRect(r.right(), r.top(), 1, r.height(), bottomRight);
    }
}

}  // namespace plat
