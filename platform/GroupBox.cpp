// Group boxes: the etched frame, the raised frame with its drop shadow, and the captions.
#include "platform/GroupBox.h"

#include <QFontMetrics>
#include <QPainter>

#include "platform/Shading.h"

namespace plat {

namespace {
constexpr int kCaptionIndent = 8;
constexpr int kShadowDepth = 3;

// Two one-pixel outlines within `frame`, the second one pixel down and right of the first: a groove
// when the first is the darker, a ridge when it is the lighter.
void DrawDoubleFrame(QPainter& painter, const QRect& frame, const QColor& first, const QColor& second) {
    painter.setBrush(Qt::NoBrush);
    // A stroked rectangle covers one pixel more than its size in each direction.
    painter.setPen(second);
    painter.drawRect(frame.adjusted(1, 1, -1, -1));
    painter.setPen(first);
    painter.drawRect(frame.adjusted(0, 0, -2, -2));
}
}  // namespace

TGroupBox::TGroupBox(QWidget* parent) : TControl(parent) {}

void TGroupBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(Font().ToQFont());
    const QFontMetrics metrics(painter.font());
    // The top edge runs through the middle of the caption's line.
    const int top = metrics.height() / 2;
    const int inset = FrameInset();
    const QRect frame(0, top, width() - inset, height() - top - inset);
    DrawFrame(painter, frame);
    if (Caption().isEmpty()) return;
    const QRect place(kCaptionIndent, 0, metrics.horizontalAdvance(Caption()) + 2, metrics.height());
    // The caption breaks the top edge.
    painter.fillRect(place, QtColor(Color()));
    DrawCaption(painter, place.adjusted(1, 0, -1, 0));
}

void TGroupBox::DrawFrame(QPainter& painter, const QRect& frame) {
    DrawDoubleFrame(painter, frame, QtColor(clBtnShadow), QtColor(clBtnHighlight));
}

void TGroupBox::DrawCaption(QPainter& painter, const QRect& place) {
    painter.setPen(QtColor(Enabled() ? Font().Color() : clGrayText));
    painter.drawText(place, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, Caption());
}

TDSGroupBox::TDSGroupBox(QWidget* parent) : TGroupBox(parent) {}

void TDSGroupBox::SetGroupType(TGroupType type) { ChangeLook(groupType_, type); }
void TDSGroupBox::SetShadowColor(TColor color) { ChangeLook(shadowColor_, color); }
void TDSGroupBox::SetEnhanceCaption(bool enhance) { ChangeLook(enhanceCaption_, enhance); }

int TDSGroupBox::FrameInset() const { return groupType_ == TGroupType::Raised3DShadow ? kShadowDepth : 0; }

void TDSGroupBox::DrawFrame(QPainter& painter, const QRect& frame) {
    if (groupType_ == TGroupType::Plain) return TGroupBox::DrawFrame(painter, frame);
    // The shadow falls down and to the right, as if the box stood above the page.
    const QColor shadow = QtColor(shadowColor_);
    painter.fillRect(frame.left() + kShadowDepth, frame.bottom() + 1, frame.width(), kShadowDepth, shadow);
    painter.fillRect(frame.right() + 1, frame.top() + kShadowDepth, kShadowDepth, frame.height(), shadow);
    DrawDoubleFrame(painter, frame, QtColor(clBtnHighlight), QtColor(clBtnShadow));
}

void TDSGroupBox::DrawCaption(QPainter& painter, const QRect& place) {
    if (enhanceCaption_) {
        painter.setPen(QtColor(shadowColor_));
        painter.drawText(place.translated(1, 1), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, Caption());
    }
    TGroupBox::DrawCaption(painter, place);
}

}  // namespace plat
