// The gradient window background.
#include "platform/MaxGradPanel.h"

#include <QPainter>
#include <cmath>

#include "platform/Shading.h"

namespace plat {

TMaxGradPanel::TMaxGradPanel(QWidget* parent) : TControl(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void TMaxGradPanel::SetDirection(TMaxDirection direction) { ChangeLook(direction_, direction); }
void TMaxGradPanel::SetHigherColor(TColor color) { ChangeLook(higherColor_, color); }
void TMaxGradPanel::SetLowerColor(TColor color) { ChangeLook(lowerColor_, color); }

// The directions lie this way, HigherColor first:
// - Max_Vertical: HigherColor at the top edge, LowerColor at the bottom edge;
// - Max_Horizontal: HigherColor at the left edge, LowerColor at the right edge;
// - Max_Elliptic: ellipses of the panel's proportions, HigherColor at the centre, LowerColor at the corners;
// - Max_LDiagonal: HigherColor in the top-left corner, LowerColor in the bottom-right one, along that diagonal;
// - Max_RDiagonal: HigherColor in the top-right corner, LowerColor in the bottom-left one, along that diagonal.
// The window can be large, so the gradients are left to Qt's painter rather than drawn pixel by pixel.
void TMaxGradPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor higher = QtColor(higherColor_);
    const QColor lower = QtColor(lowerColor_);
    const double w = width();
    const double h = height();
    // Pixel centres: the first and last pixel of a run show the two colours themselves.
    QGradient gradient;
    switch (direction_) {
    case Max_Vertical: gradient = QLinearGradient(0, 0.5, 0, h - 0.5); break;
    case Max_Horizontal: gradient = QLinearGradient(0.5, 0, w - 0.5, 0); break;
    case Max_LDiagonal: gradient = QLinearGradient(0.5, 0.5, w - 0.5, h - 0.5); break;
    case Max_RDiagonal: gradient = QLinearGradient(w - 0.5, 0.5, 0.5, h - 0.5); break;
    case Max_Elliptic: {
        // A circle reaching the corners of a unit square, stretched to the panel.
        QRadialGradient radial(0, 0, std::sqrt(2.0));
        radial.setColorAt(0, higher);
        radial.setColorAt(1, lower);
        QBrush brush(radial);
        brush.setTransform(QTransform::fromTranslate(w / 2, h / 2).scale(w / 2, h / 2));
        painter.fillRect(rect(), brush);
        return;
    }
    }
    gradient.setColorAt(0, higher);
    gradient.setColorAt(1, lower);
    painter.fillRect(rect(), QBrush(gradient));
}

}  // namespace plat
