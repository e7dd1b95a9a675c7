// The font dialog: face, style, size, underline, strike-out and colour of a font, sizes within limits.
#pragma once

#include <QDialog>
#include <functional>
#include <optional>

#include "platform/Font.h"

class QCheckBox;
class QComboBox;
class QLabel;

namespace plat {

// Opens on Font and blocks every window of the program until it closes.
class TFontDialog {
public:
    // The font the dialog opens on and, after OK, the font chosen.
    const TFont& Font() const { return font_; }
    TFont& Font() { return font_; }
    void SetFont(const TFont& font) { font_ = font; }

    // The sizes, in points, that OK accepts; 0 on either side leaves that side open.
    int MinFontSize() const { return minFontSize_; }
    void SetMinFontSize(int points) { minFontSize_ = points; }
    int MaxFontSize() const { return maxFontSize_; }
    void SetMaxFontSize(int points) { maxFontSize_ = points; }

    // Runs the dialog: true, with Font the chosen font, when the player closes it with OK; false,
    // with Font unchanged, when the dialog is cancelled.
    bool Execute();

private:
    TFont font_;
    int minFontSize_ = 0;
    int maxFontSize_ = 0;
};

// The dialog window, made of Qt widgets: a face, a style, a size, underline and strike-out, and a
// list of sixteen colours. It opens showing the given font, whatever its size. OK is refused, with a
// message, while the size is no whole number within the limits. The colour comes back as the font had
// it unless the player picks one in the list.
class TFontDialogWindow : public QDialog {
    Q_OBJECT
public:
    TFontDialogWindow(const TFont& font, int minSize, int maxSize, QWidget* parent = nullptr);

    // The font as the dialog's fields now stand.
    TFont ChosenFont() const;
    // OK: closes the dialog unless the size is refused.
    void accept() override;

    // The fields, for tests that fill them in as the player does.
    QComboBox* FaceBox() const { return face_; }
    QComboBox* StyleBox() const { return style_; }
    QComboBox* SizeBox() const { return size_; }
    QCheckBox* UnderlineBox() const { return underline_; }
    QCheckBox* StrikeOutBox() const { return strikeOut_; }
    QComboBox* ColorBox() const { return color_; }
    QLabel* Sample() const { return sample_; }

private:
    // The size field read as points; nothing when it holds no whole number.
    std::optional<int> Size() const;
    void ShowSample();

    QComboBox* face_;
    QComboBox* style_;
    QComboBox* size_;
    QCheckBox* underline_;
    QCheckBox* strikeOut_;
    QComboBox* color_;
    QLabel* sample_;
    TFont opened_;
    TColor colorChosen_;
    int minSize_;
    int maxSize_;
};

// Tests stand in for the dialog: while a hook is set, Execute calls it with the font the dialog would
// open on, in place of opening it; a font means OK with that font, nothing means Cancel.
using TFontDialogHook = std::function<std::optional<TFont>(const TFont& shown)>;
void SetFontDialogHook(TFontDialogHook hook);
void ResetFontDialogHook();

}  // namespace plat
