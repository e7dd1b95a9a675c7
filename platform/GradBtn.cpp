// The gradient push button.
#include "platform/GradBtn.h"

#include <QKeyEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/Dispatch.h"
#include "platform/Shading.h"

namespace plat {

namespace {

// Where a pixel lies between BeginColor (0) and EndColor (1). The styles lie this way:
// - gsHorizontal: BeginColor at the left edge, EndColor at the right edge;
// - gsVertical: BeginColor at the top edge, EndColor at the bottom edge;
// - gsVertCenter: BeginColor at the top and bottom edges, EndColor along the middle row;
// - gsHorizCenter: BeginColor at the left and right edges, EndColor down the middle column;
// - gsElliptic: ellipses of the button's proportions, EndColor at the centre, BeginColor at the corners;
// - gsRectangle: rectangles of the button's proportions, BeginColor along the border, EndColor at the centre.
double FaceShare(TGradientStyle style, int x, int y, int width, int height) {
    const double across = RampAt(x, width);
    const double down = RampAt(y, height);
    // Distance from the middle, 0 there and 1 at the edges.
    const double fromMiddleX = std::abs(2 * across - 1);
    const double fromMiddleY = std::abs(2 * down - 1);
    switch (style) {
    case gsHorizontal: return across;
    case gsVertical: return down;
    case gsElliptic: return 1 - std::hypot(fromMiddleX, fromMiddleY) / std::sqrt(2.0);
    case gsRectangle: return 1 - std::max(fromMiddleX, fromMiddleY);
    case gsVertCenter: return 1 - fromMiddleY;
    case gsHorizCenter: return 1 - fromMiddleX;
    }
    return 0;
}

}  // namespace

TGradBtn::TGradBtn(QWidget* parent) : TControl(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TGradBtn::SetBeginColor(TColor color) { ChangeLook(beginColor_, color); }
void TGradBtn::SetEndColor(TColor color) { ChangeLook(endColor_, color); }
void TGradBtn::SetGradientStyle(TGradientStyle style) { ChangeLook(gradientStyle_, style); }

void TGradBtn::SetBtnFrameSize(int size) {
    // A frame this wide would leave too little face for the caption.
    if (size > Width() / 2 - 5 || size > Height() / 2 - 5) return;
    ChangeLook(btnFrameSize_, size);
}

void TGradBtn::SetBtnHiliteClr(TColor color) { ChangeLook(btnHiliteClr_, color); }
void TGradBtn::SetBtnShadowClr(TColor color) { ChangeLook(btnShadowClr_, color); }
void TGradBtn::SetTextStyle(TTextStyle style) { ChangeLook(textStyle_, style); }
void TGradBtn::SetTextShadeType(TShadeType type) { ChangeLook(textShadeType_, type); }
void TGradBtn::SetTxtHiliteClr(TColor color) { ChangeLook(txtHiliteClr_, color); }
void TGradBtn::SetTxtShadowClr(TColor color) { ChangeLook(txtShadowClr_, color); }
void TGradBtn::SetSwapColors(bool swap) { ChangeLook(swapColors_, swap); }
void TGradBtn::SetDisabledColor(TColor color) { ChangeLook(disabledColor_, color); }
void TGradBtn::SetShowFocus(bool show) { ChangeLook(showFocus_, show); }

void TGradBtn::Click() {
    // Repaint draws now and handles no other event, unlike a trip through the event loop.
    Repaint();
    TControl::Click();
}

void TGradBtn::LeftButtonDown() {
    SetFocus();
    Invalidate();
}

void TGradBtn::LeftButtonUp() { Invalidate(); }

void TGradBtn::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        event->accept();
        Dispatch([this] { Click(); });
        return;
    default:
        TControl::keyPressEvent(event);
    }
}

void TGradBtn::focusInEvent(QFocusEvent* event) {
    TControl::focusInEvent(event);
    if (showFocus_) Invalidate();
}

void TGradBtn::focusOutEvent(QFocusEvent* event) {
    TControl::focusOutEvent(event);
    if (showFocus_) Invalidate();
}

const QImage& TGradBtn::Face(TColor from, TColor to) {
    if (face_.size() == size() && faceFrom_ == from && faceTo_ == to && faceStyle_ == gradientStyle_) return face_;
    face_ = QImage(size(), QImage::Format_RGB32);
    for (int y = 0; y < height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(face_.scanLine(y));
        for (int x = 0; x < width(); ++x) line[x] = Blend(from, to, FaceShare(gradientStyle_, x, y, width(), height())).rgb();
    }
    faceFrom_ = from;
    faceTo_ = to;
    faceStyle_ = gradientStyle_;
    return face_;
}

void TGradBtn::paintEvent(QPaintEvent*) {
    if (width() <= 0 || height() <= 0) return;
    QPainter painter(this);
    const bool down = LeftButtonHeld();
    TColor from = beginColor_;
    TColor to = endColor_;
    if (down && swapColors_) std::swap(from, to);
    painter.drawImage(0, 0, Face(from, to));

    QColor topLeft = QtColor(btnHiliteClr_);
    QColor bottomRight = QtColor(btnShadowClr_);
    if (down) std::swap(topLeft, bottomRight);
    DrawBevel(painter, rect(), btnFrameSize_, topLeft, bottomRight);

    DrawCaption(painter);

    if (showFocus_ && hasFocus()) {
        const int inset = std::max(btnFrameSize_, 0) + 2;
        painter.setPen(QPen(QtColor(Font().Color()), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(inset, inset, -inset - 1, -inset - 1));
    }
}

void TGradBtn::DrawCaption(QPainter& painter) {
    if (Caption().isEmpty()) return;
    painter.setFont(Font().ToQFont());
    const QRect box = rect();
    if (textStyle_ != tsNormal) {
        // Raised text has its highlight up-left and its shadow down-right; inset text the other way.
        const int offset = textShadeType_ == stHeavy ? 2 : 1;
        const int hilite = textStyle_ == tsRaised ? -offset : offset;
        painter.setPen(QtColor(txtHiliteClr_));
        painter.drawText(box.translated(hilite, hilite), Qt::AlignCenter, Caption());
        painter.setPen(QtColor(txtShadowClr_));
        painter.drawText(box.translated(-hilite, -hilite), Qt::AlignCenter, Caption());
    }
    painter.setPen(QtColor(Enabled() ? Font().Color() : disabledColor_));
    painter.drawText(box, Qt::AlignCenter, Caption());
}

}  // namespace plat
