// The shaped button: its frame, its face and its raised caption.
#include "platform/FancyButton.h"

#include <QPainter>
#include <algorithm>

#include "platform/Shading.h"

namespace plat {

// Draws a rounded button in layers: the whole shape in the frame colour, the face on top of it,
// then the caption. The frame is simply the part the face leaves uncovered, so the order of the
// fills matters. Press and enabled state come from the base class at each repaint.
TDsFancyButton::TDsFancyButton(QWidget* parent) : TFlatButton(parent) {}

void TDsFancyButton::SetButtonColor(TColor color) { ChangeLook(buttonColor_, color); }
void TDsFancyButton::SetFrameColor(TColor color) { ChangeLook(frameColor_, color); }
// A negative width would push the face outside the button, so it counts as 0, which means no
// visible frame.
void TDsFancyButton::SetFrameWidth(int width) { ChangeLook(frameWidth_, std::max(0, width)); }
void TDsFancyButton::SetCornerRadius(int radius) { ChangeLook(cornerRadius_, std::max(0, radius)); }
void TDsFancyButton::SetTextStyle(TFancyTextStyle style) { ChangeLook(textStyle_, style); }

void TDsFancyButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Without this the default pen would outline both shapes.
    p.setPen(Qt::NoPen);
    const QRectF outer = QRectF(rect());
    p.setBrush(QtColor(frameColor_));
    p.drawRoundedRect(outer, cornerRadius_, cornerRadius_);
    // The face keeps the frame's curve: its corners are rounded by what is left of the radius.
    const double inner = std::max(0, cornerRadius_ - frameWidth_ / 2);
    const QRectF face = outer.adjusted(frameWidth_, frameWidth_, -frameWidth_, -frameWidth_);
    QColor faceColor = QtColor(buttonColor_);
    // 125 divides the brightness by 1.25, so a value of 200 becomes 160.
    if (Down()) faceColor = faceColor.darker(125);
    p.setBrush(faceColor);
    // A frame at least half as wide as the button leaves no face, and the frame colour fills the
    // whole shape.
    if (face.width() > 0 && face.height() > 0) p.drawRoundedRect(face, inner, inner);

    p.setRenderHint(QPainter::Antialiasing, false);
    p.setFont(Font().ToQFont());
    const int flags = Qt::AlignCenter | Qt::TextSingleLine;
    const QRect text = Down() ? rect().translated(1, 1) : rect();
    // Both shades go down before the caption so that it covers their overlap.
    if (textStyle_ == TFancyTextStyle::txRaised && Enabled()) {
        p.setPen(QtColor(clBtnHighlight));
        p.drawText(text.translated(-1, -1), flags, Caption());
        p.setPen(QtColor(clBtnShadow));
        p.drawText(text.translated(1, 1), flags, Caption());
    }
    p.setPen(QtColor(Enabled() ? Font().Color() : clGrayText));
    p.drawText(text, flags, Caption());
}

}  // namespace plat
