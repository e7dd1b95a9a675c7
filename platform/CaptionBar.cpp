// The caption bar a window draws for itself.
#include "platform/CaptionBar.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include "platform/Dispatch.h"
#include "platform/Font.h"
#include "platform/Shading.h"

namespace plat {

namespace {

constexpr int kButtonWidth = 16;
constexpr int kButtonHeight = 14;
// The gap between the close box and the buttons left of it, and between the bar's edge and the box.
constexpr int kGap = 2;

// The classic caption gradients, active and inactive.
constexpr TColor kActiveFrom = clNavy;
constexpr TColor kActiveTo = 0xF0CAA6;
constexpr TColor kInactiveFrom = clGray;
constexpr TColor kInactiveTo = clSilver;

void DrawCross(QPainter& p, const QRect& r) {
    const QPoint c = r.center();
    // Each of the seven rows gets two runs of two pixels, one per diagonal. At d = -3 they cover x
    // - 4 to x - 3 and x + 2 to x + 3 around the centre; at d = 0 they coincide.
    for (int d = -3; d <= 3; ++d) {
        p.fillRect(c.x() + d - 1, c.y() + d, 2, 1, Qt::black);
        p.fillRect(c.x() - d - 1, c.y() + d, 2, 1, Qt::black);
    }
}

// A filled triangle pointing up or down, with a bar across its base: the roll-up marks.
void DrawArrow(QPainter& p, const QRect& r, bool up) {
    const QPoint c = r.center();
    for (int row = 0; row < 4; ++row) {
        // The rows widen from the tip: 1, 3, 5 and 7 pixels. Pointing up they fill y - 2 to y + 1
        // and the bar lies at y + 3; pointing down they fill y + 1 back to y - 2 and the bar lies
        // at y - 4. One blank row separates triangle and bar either way.
        const int y = up ? c.y() - 2 + row : c.y() + 1 - row;
        p.fillRect(c.x() - row, y, 2 * row + 1, 1, Qt::black);
    }
    p.fillRect(c.x() - 3, up ? c.y() + 3 : c.y() - 4, 7, 1, Qt::black);
}

}  // namespace

TCaptionButton::TCaptionButton(QWidget* parent, TCaptionGlyph glyph) : TFlatButton(parent), glyph_(glyph) {
    SetBounds(0, 0, kButtonWidth, kButtonHeight);
}

void TCaptionButton::SetGlyph(TCaptionGlyph glyph) { ChangeLook(glyph_, glyph); }

void TCaptionButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect box = rect();
    p.fillRect(box, QtColor(clBtnFace));
    if (Down()) {
        DrawBevel(p, box, 1, QtColor(clBlack), QtColor(clWhite));
        DrawBevel(p, box.adjusted(1, 1, -1, -1), 1, QtColor(clGray), QtColor(clSilver));
    } else {
        DrawBevel(p, box, 1, QtColor(clWhite), QtColor(clBlack));
        DrawBevel(p, box.adjusted(1, 1, -1, -1), 1, QtColor(clSilver), QtColor(clGray));
    }
    // The mark moves one pixel right and down with the press, while the box itself stays in place.
    const QRect mark = box.translated(Down() ? 1 : 0, Down() ? 1 : 0);
    switch (glyph_) {
    case TCaptionGlyph::Close: DrawCross(p, mark); break;
    case TCaptionGlyph::RollUp: DrawArrow(p, mark, true); break;
    case TCaptionGlyph::RollDown: DrawArrow(p, mark, false); break;
    }
}

TCaptionBar::TCaptionBar(QWidget* window) : QWidget(window) {
    setFixedHeight(kHeight);
    close_ = new TCaptionButton(this, TCaptionGlyph::Close);
    // OnClose is looked up at the click, not copied here, so the window may set or change it after
    // the bar is made; while it is empty the click does nothing.
    close_->OnClick = [this] {
        if (OnClose) OnClose();
    };
    // The title and the active state are the window's.
    window->installEventFilter(this);
}

TCaptionButton* TCaptionBar::AddButton(TCaptionGlyph glyph, TNotifyEvent onClick) {
    auto* button = new TCaptionButton(this, glyph);
    button->OnClick = std::move(onClick);
    // The order of adding is the order on the bar, from right to left: the first button added
    // stands next to the close box.
    buttons_.push_back(button);
    PlaceButtons();
    return button;
}

void TCaptionBar::SetBottomEdge(bool shown) {
    bottomEdge_ = shown;
    update();
}

void TCaptionBar::PlaceButtons() {
    const int top = (height() - kButtonHeight) / 2;
    // Works leftward from the right edge. In a bar 200 wide, right starts at 198 and the close box
    // at 182; after the gap right is 180, so the first added button starts at 164 and the second
    // at 148, with no gap between them.
    int right = width() - kGap;
    close_->SetBounds(right - kButtonWidth, top, kButtonWidth, kButtonHeight);
    right -= kButtonWidth + kGap;
    for (TCaptionButton* button : buttons_) {
        button->SetBounds(right - kButtonWidth, top, kButtonWidth, kButtonHeight);
        right -= kButtonWidth;
    }
}

void TCaptionBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const bool active = window()->isActiveWindow();
    QLinearGradient shade(0, 0, width(), 0);
    shade.setColorAt(0, QtColor(active ? kActiveFrom : kInactiveFrom));
    shade.setColorAt(1, QtColor(active ? kActiveTo : kInactiveTo));
    p.fillRect(rect(), shade);
    if (bottomEdge_) p.fillRect(0, height() - 1, width(), 1, QtColor(clGray));

    // The last button added is the leftmost one, so the title must end before it, or before the
    // close box when there are no others.
    const int textRight = buttons_.empty() ? close_->x() : buttons_.back()->x();
    // Leaves 4 pixels free on both sides: with the leftmost button at 148 the text runs from 4 to
    // 144. In a very narrow bar the width stops at 0 instead of going negative.
    const QRect text(4, 0, std::max(0, textRight - 8), height());
    const QFont font = TFont(QStringLiteral("MS Sans Serif"), -11, clWhite, fsBold).ToQFont();
    p.setFont(font);
    p.setPen(QtColor(active ? clWhite : clSilver));
    const QString title = QFontMetrics(font).elidedText(window()->windowTitle(), Qt::ElideRight, text.width());
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, title);
}

void TCaptionBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The places are counted from the right edge, so they must be worked out again whenever the
    // width changes.
    PlaceButtons();
}

void TCaptionBar::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton) return;
    QWindow* handle = window()->windowHandle();
    // The window system takes over the drag where it can. Only when it declines, or the window has
    // no handle yet, does the bar move the window itself.
    if (handle && handle->startSystemMove()) return;
    // Remembers where inside the frame the pointer took hold. With the frame at (300, 200) and the
    // pointer at (310, 205) this is (10, 5); a pointer at (350, 225) then puts the frame at (340,
    // 220).
    dragOffset_ = event->globalPosition().toPoint() - window()->frameGeometry().topLeft();
}

void TCaptionBar::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    // Without a stored offset no drag of the bar's own is under way, and the move is ignored.
    if (dragOffset_) window()->move(event->globalPosition().toPoint() - *dragOffset_);
}

void TCaptionBar::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    // Letting go of any button ends the drag.
    dragOffset_.reset();
    if (event->button() == Qt::RightButton && OnMenu) {
        const QPoint at = event->globalPosition().toPoint();
        Dispatch([this, at] { OnMenu(at); });
    }
}

bool TCaptionBar::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::WindowTitleChange:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate: update(); break;
    default: break;
    }
    // The filter only watches: the base returns false, so the window still handles these events
    // itself.
    return QWidget::eventFilter(watched, event);
}

}  // namespace plat
