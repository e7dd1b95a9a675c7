// The colour dialog: the player picks any colour, given and returned in the stored form of colours.
#pragma once

#include <QColor>
#include <functional>
#include <memory>
#include <optional>

#include "platform/core/Colors.h"

class QColorDialog;
class QWidget;

namespace plat {

// Opens with its custom-colour part shown and blocks every window of the program until it closes.
class TColorDialog {
public:
    // The colour the dialog opens on and, after OK, the colour picked. A system colour opens as the
    // colour it stands for in the colour table; the colour picked is always a plain colour.
    TColor Color() const { return color_; }
    void SetColor(TColor color) { color_ = color; }

    // Runs the dialog: true, with Color the picked colour, when the player closes it with OK; false,
    // with Color unchanged, when the dialog is cancelled.
    bool Execute();

private:
    TColor color_ = clBlack;
};

// The Qt dialog as Execute opens it on `color`, not yet shown; tests look at it without running it.
std::unique_ptr<QColorDialog> MakeColorDialog(TColor color, QWidget* parent = nullptr);
// A colour of the Qt dialog in the stored form.
TColor ColorFromQt(const QColor& color);

// Tests stand in for the dialog: while a hook is set, Execute calls it with the colour the dialog
// would open on, in place of opening it; a colour means OK with that colour, nothing means Cancel.
using TColorDialogHook = std::function<std::optional<TColor>(TColor shown)>;
void SetColorDialogHook(TColorDialogHook hook);
void ResetColorDialogHook();

}  // namespace plat
