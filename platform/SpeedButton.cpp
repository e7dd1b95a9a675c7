// The flat picture button: its edge at rest, under the pointer and held down.
#include "platform/SpeedButton.h"

#include <QPainter>

#include "platform/Shading.h"

namespace plat {

TSpeedButton::TSpeedButton(QWidget* parent) : TFlatButton(parent) {}

void TSpeedButton::SetFlat(bool flat) { ChangeLook(flat_, flat); }
void TSpeedButton::SetGlyph(const QImage& glyph) { ChangeLook(glyph_, glyph); }

void TSpeedButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const bool down = Down();
    const QColor light = QtColor(clBtnHighlight);
    const QColor dark = QtColor(clBtnShadow);
    if (down)
        DrawBevel(p, rect(), 1, dark, light);
    else if (!flat_ || (Enabled() && MouseOver()))
        DrawBevel(p, rect(), 1, light, dark);
    if (glyph_.isNull()) return;
    // Held down, the picture sinks one pixel with the face.
    const int shift = down ? 1 : 0;
    const QPoint at((width() - glyph_.width()) / 2 + shift, (height() - glyph_.height()) / 2 + shift);
    if (!Enabled()) p.setOpacity(0.4);
    p.drawImage(at, glyph_);
}

}  // namespace plat
