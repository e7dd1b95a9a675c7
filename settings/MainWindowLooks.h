// What the appearance apply and the settings window's Apply both do to the main window, each from its
// own source: show one background holding the board, and give the cells their text looks.
#pragma once

namespace plat {
class TGradBtn;
}

namespace tolvi {

class TForm1;

enum class TBackgroundKind { Gradient, Picture };

// Shows the background of `kind` as a direct child of the window, holding the board panel and the
// status bar, and hides the other one. The other one is hidden first, so the board never sits on
// two shown backgrounds; the status bar keeps its own visibility.
void ShowBackground(TForm1& form, TBackgroundKind kind);

// Gives all 49 cells, whatever their state, the text looks of `source` in five passes, one look
// after the other: text style, shade, shade colour, font (copied whole), colour swap.
void CarryTextLooks(const plat::TGradBtn& source, TForm1& form);

}  // namespace tolvi
