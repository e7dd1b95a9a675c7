// The colour button: its face, its drop-down arrow and the palette that the arrow opens.
#include "platform/ColorPickerButton.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "platform/Dispatch.h"
#include "platform/Shading.h"

namespace plat {

namespace {
// Both ArrowRect and the face in paintEvent use this width, so the part drawn as the arrow is the
// part that opens the palette.
constexpr int kArrowWidth = 13;
constexpr int kCellSize = 14;

// The palette row by row, each colour written the usual way, red first (0xRRGGBB).
constexpr std::uint32_t kPaletteRgb[40] = {
    0x000000, 0x993300, 0x333300, 0x003300, 0x003366, 0x000080, 0x333399, 0x333333,
    0x800000, 0xFF6600, 0x808000, 0x008000, 0x008080, 0x0000FF, 0x666699, 0x808080,
    0xFF0000, 0xFF9900, 0x99CC00, 0x339966, 0x33CCCC, 0x3366FF, 0x800080, 0x969696,
    0xFF00FF, 0xFFCC00, 0xFFFF00, 0x00FF00, 0x00FFFF, 0x00CCFF, 0x993366, 0xC0C0C0,
    0xFF99CC, 0xFFCC99, 0xFFFF99, 0xCCFFCC, 0xCCFFFF, 0x99CCFF, 0xCC99FF, 0xFFFFFF,
};

// Shifts each channel into the low byte and lets the cast drop the bits above it: 0xFF6600 gives
// 0xFF, then 0x66 out of 0xFF66, then 0x00.
constexpr std::array<TColor, 40> StoredForm() {
    std::array<TColor, 40> colors{};
    for (std::size_t i = 0; i < colors.size(); ++i) {
        const std::uint32_t rgb = kPaletteRgb[i];
        colors[i] = RgbToColor({static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                                static_cast<std::uint8_t>(rgb)});
    }
    return colors;
}
constexpr std::array<TColor, 40> kPalette = StoredForm();
// 40 / 8 gives 5 rows. The division drops a remainder, so a colour count that is no multiple of
// the columns would leave the last row outside the popup.
constexpr int kPaletteRows = static_cast<int>(kPalette.size()) / kPaletteColumns;
}  // namespace

const std::array<TColor, 40>& PaletteColors() { return kPalette; }

// The drop-down palette: a grid of colour cells in a popup window under the button.
class TColorPalette : public QWidget {
public:
    explicit TColorPalette(TColorPickerButton* owner) : QWidget(owner, Qt::Popup), owner_(owner) {
        // Without tracking, Qt sends moves only while a button is held, and hot_ would not follow
        // a free pointer.
        setMouseTracking(true);
    }

    // Each cell is preceded by its gap. With spacing 4 a step is 18 pixels, so index 10 (column 2,
    // row 1) starts at x 40, y 22.
    QRect CellRect(int index) const {
        const int spacing = owner_->PopupSpacing();
        const int column = index % kPaletteColumns;
        const int row = index / kPaletteColumns;
        return QRect(spacing + column * (kCellSize + spacing), spacing + row * (kCellSize + spacing), kCellSize,
                     kCellSize);
    }

    void Open() {
        const int spacing = owner_->PopupSpacing();
        // The extra spacing closes the grid on the right and bottom: with spacing 4 the window is
        // 148 by 94.
        resize(spacing + kPaletteColumns * (kCellSize + spacing), spacing + kPaletteRows * (kCellSize + spacing));
        // A popup is a window of its own, so it is placed in screen coordinates.
        move(owner_->mapToGlobal(QPoint(0, owner_->height())));
        show();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QtColor(clBtnFace));
        DrawBevel(p, rect(), 1, QtColor(clBtnHighlight), QtColor(clBtnShadow));
        for (int i = 0; i < static_cast<int>(kPalette.size()); ++i) {
            const QRect cell = CellRect(i);
            p.fillRect(cell, QtColor(kPalette[i]));
            const bool marked = i == hot_ || kPalette[i] == owner_->SelectionColor();
            p.setPen(marked ? QtColor(clBlack) : QtColor(clBtnShadow));
            p.setBrush(Qt::NoBrush);
            p.drawRect(cell.adjusted(0, 0, -1, -1));
            // The second frame lies two pixels outside the cell. With spacing below 2 it would
            // fall on the neighbouring cells.
            if (marked) p.drawRect(cell.adjusted(-2, -2, 1, 1));
        }
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        const int hot = CellAt(event->position().toPoint());
        if (hot != hot_) {
            hot_ = hot;
            update();
        }
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        // A release outside the palette is the end of the press that opened it, or closes it.
        if (!rect().contains(event->position().toPoint())) return QWidget::mouseReleaseEvent(event);
        const int index = CellAt(event->position().toPoint());
        // A release in a gap between cells picks nothing and leaves the palette open.
        if (index < 0 || event->button() != Qt::LeftButton) return;
        // Hidden before the pick is passed on, so an OnChange handler does not run with the popup
        // still up.
        hide();
        owner_->Picked(kPalette[index]);
    }
    // Forgets the hot cell, so the next opening starts unmarked by the pointer, and has the button
    // redraw its arrow as raised.
    void hideEvent(QHideEvent* event) override {
        hot_ = -1;
        QWidget::hideEvent(event);
        owner_->Invalidate();
    }

private:
    // Tests the same rectangles that paintEvent draws; -1 means a gap or the border.
    int CellAt(QPoint at) const {
        for (int i = 0; i < static_cast<int>(kPalette.size()); ++i)
            if (CellRect(i).contains(at)) return i;
        return -1;
    }

    TColorPickerButton* owner_;
    int hot_ = -1;
};

TColorPickerButton::TColorPickerButton(QWidget* parent) : TFlatButton(parent) {
    palette_ = new TColorPalette(this);
}

TColorPickerButton::~TColorPickerButton() = default;

// The colour is stored before OnChange runs, so a handler that sets the same colour again returns
// at the first test instead of recursing.
void TColorPickerButton::SetSelectionColor(TColor color) {
    if (selectionColor_ == color) return;
    selectionColor_ = color;
    Repaint();
    if (OnChange) OnChange();
}

void TColorPickerButton::SetDropDownArrowColor(TColor color) { ChangeLook(arrowColor_, color); }

void TColorPickerButton::SetPopupSpacing(int spacing) { popupSpacing_ = std::max(0, spacing); }

void TColorPickerButton::DropDown() {
    palette_->Open();
    // The palette is visible by now, so this paint shows the arrow sunken.
    Invalidate();
}

void TColorPickerButton::Picked(TColor color) {
    Dispatch([this, color] { SetSelectionColor(color); });
}

QRect TColorPickerButton::ArrowRect() const { return QRect(width() - kArrowWidth, 0, kArrowWidth, height()); }
QWidget* TColorPickerButton::Palette() const { return palette_; }
QRect TColorPickerButton::PaletteCellRect(int index) const { return palette_->CellRect(index); }

void TColorPickerButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && Enabled() && ArrowRect().contains(event->position().toPoint())) {
        event->accept();
        Dispatch([this] { DropDown(); });
        // Skipping the base handler leaves the control's pressed state unset, so the release that
        // follows is not taken for a click on the face.
        return;
    }
    TFlatButton::mousePressEvent(event);
}

void TColorPickerButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QColor light = QtColor(clBtnHighlight);
    const QColor dark = QtColor(clBtnShadow);
    p.fillRect(rect(), QtColor(clBtnFace));

    // The face: raised at rest, sunken while held down.
    const QRect face(0, 0, width() - kArrowWidth, height());
    const bool down = Down();
    DrawBevel(p, face, 1, down ? dark : light, down ? light : dark);
    // The colour fills the face; under a caption it is a bar below the caption.
    QRect swatch = face.adjusted(4, 4, -4, -4);
    if (!Caption().isEmpty()) {
        p.setFont(Font().ToQFont());
        const int line = QFontMetrics(p.font()).height();
        p.setPen(QtColor(Enabled() ? Font().Color() : clGrayText));
        p.drawText(QRect(face.left() + 2, 2, face.width() - 4, line), Qt::AlignCenter | Qt::TextSingleLine, Caption());
        // Moves only the top edge and keeps at least four rows of colour. At height 25 the
        // swatch's bottom is 20: a 13-pixel line puts the top at 16, a 20-pixel line is held at
        // 17.
        swatch.setTop(std::min(swatch.bottom() - 3, 3 + line));
    }
    // A disabled button shows the plain face colour here; selectionColor_ itself is kept.
    p.fillRect(swatch, QtColor(Enabled() ? selectionColor_ : clBtnFace));
    p.setPen(QtColor(Enabled() ? clBlack : clGrayText));
    p.drawRect(swatch.adjusted(0, 0, -1, -1));

    // The arrow: its own raised part, sunken while the palette is open.
    const QRect arrow = ArrowRect();
    const bool open = palette_->isVisible();
    DrawBevel(p, arrow, 1, open ? dark : light, open ? light : dark);
    // The triangle points down, three pixels high, its tip two below the centre: at height 25 the
    // centre is y 12, the tip 14 and the base 11.
    const QPoint tip(arrow.center().x(), arrow.center().y() + 2);
    const QPoint points[3] = {tip + QPoint(-3, -3), tip + QPoint(3, -3), tip};
    p.setPen(Qt::NoPen);
    p.setBrush(QtColor(Enabled() ? arrowColor_ : clGrayText));
    p.drawPolygon(points, 3);
}

}  // namespace plat
