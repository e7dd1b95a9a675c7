// The 3-D label: its caption drawn over its shades.
#include "platform/Label3d.h"

#include <QPainter>

#include "platform/Shading.h"

namespace plat {

// Paints the caption as up to three offset copies of the same text, back to front: light shade,
// dark shade, then the caption in the font's colour. The caption must come last, or the shades
// would cover it.
TmyLabel3d::TmyLabel3d(QWidget* parent) : TControl(parent) {}

void TmyLabel3d::SetTransparent(bool transparent) { ChangeLook(transparent_, transparent); }
void TmyLabel3d::SetAStyle3D(TStyle3D style) { ChangeLook(style_, style); }
void TmyLabel3d::SetAShadeLTSet(bool set) { ChangeLook(shadeLeftTop_, set); }

void TmyLabel3d::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!transparent_) p.fillRect(rect(), QtColor(Color()));
    p.setFont(Font().ToQFont());
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
    if (style_ == TStyle3D::Raised3d) {
        if (shadeLeftTop_) {
            p.setPen(QtColor(clBtnHighlight));
            p.drawText(rect().translated(-1, -1), flags, Caption());
        }
        p.setPen(QtColor(clBtnShadow));
        // With the rectangle at (0, 0), this copy starts at (1, 1), leaving a one-pixel dark edge
        // below and right.
        p.drawText(rect().translated(1, 1), flags, Caption());
    }
    p.setPen(QtColor(Font().Color()));
    p.drawText(rect(), flags, Caption());
}

}  // namespace plat
