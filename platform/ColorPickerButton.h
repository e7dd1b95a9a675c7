// A colour button: it shows one colour, and its drop-down arrow opens a palette to pick another.
#pragma once

#include <QRect>
#include <array>

#include "platform/FlatButton.h"

namespace plat {

class TColorPalette;

// The palette's colours, row by row: forty plain colours, the sixteen basic ones among them. It holds
// no system colour, so a colour picked there means the same on every desktop.
constexpr int kPaletteColumns = 8;
const std::array<TColor, 40>& PaletteColors();

// A button showing SelectionColor beside its caption, with a drop-down arrow at its right end.
// - A new button holds 0 (black).
// - SetSelectionColor with the colour the button holds does nothing. Another colour is stored, the
//   button is repainted at once, and then OnChange runs, before SetSelectionColor returns.
// - A left click on the face (press and release on the button, not on the arrow) runs OnClick.
// - A press on the arrow opens the palette under the button; a colour picked there is given to
//   SetSelectionColor, so the same rule holds. Escape or a click elsewhere closes it, picking nothing.
// - Like every flat button it takes no keyboard focus and is no stop of the tab order.
class TColorPickerButton : public TFlatButton {
    Q_OBJECT
public:
    explicit TColorPickerButton(QWidget* parent = nullptr);
    ~TColorPickerButton() override;

    TColor SelectionColor() const { return selectionColor_; }
    void SetSelectionColor(TColor color);

    TColor DropDownArrowColor() const { return arrowColor_; }
    void SetDropDownArrowColor(TColor color);
    // Pixels between the palette's colour cells and around them.
    int PopupSpacing() const { return popupSpacing_; }
    void SetPopupSpacing(int spacing);

    TNotifyEvent OnChange;

    // Opens the palette, as a press on the arrow does.
    void DropDown();
    // The part of the button that opens the palette.
    QRect ArrowRect() const;
    // The palette window (hidden while closed) and where colour `index` of PaletteColors() lies in it.
    QWidget* Palette() const;
    QRect PaletteCellRect(int index) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    friend class TColorPalette;
    void Picked(TColor color);

    TColor selectionColor_ = 0;
    TColor arrowColor_ = clBlack;
    int popupSpacing_ = 4;
    TColorPalette* palette_ = nullptr;
};

}  // namespace plat
