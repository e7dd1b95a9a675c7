// An edit field for whole numbers: it lets through digits and a leading minus sign only.
#pragma once

#include <QString>
#include <functional>

#include "platform/FieldControl.h"

namespace plat {

class TEditNLine;

// A one-line edit field for integers. Typed characters are filtered before anything else sees
// them: digits, and '-' only where it becomes the first character; control characters (Backspace,
// Enter, Escape) pass, and Ctrl+key commands (paste, select all) go straight to the field. OnKeyPress runs for every character that passes, before the
// field takes it; a handler that sets the key to 0 swallows it (other changes to the key are not
// taken up). Pasted text is held to the same rule.
// The field shows ColorOnFocus/FontColorOnFocus while it has the keyboard focus and
// ColorOnNotFocus/FontColorOnNotFocus once it loses it; until it first gets the focus it shows
// Color and the font's colour.
class TEditN : public TFieldControl {
    Q_OBJECT
public:
    explicit TEditN(QWidget* parent = nullptr);
    ~TEditN() override;

    QString Text() const;
    // Text set from code is taken as it is, unfiltered.
    void SetText(const QString& text);
    void SelectAll();
    // The selected part of the text (what the next typed character replaces).
    QString SelText() const;
    int MaxLength() const;
    void SetMaxLength(int length);

    TColor ColorOnFocus() const { return colorOnFocus_; }
    void SetColorOnFocus(TColor color) { colorOnFocus_ = color; }
    TColor ColorOnNotFocus() const { return colorOnNotFocus_; }
    void SetColorOnNotFocus(TColor color) { colorOnNotFocus_ = color; }
    TColor FontColorOnFocus() const { return fontColorOnFocus_; }
    void SetFontColorOnFocus(TColor color) { fontColorOnFocus_ = color; }
    TColor FontColorOnNotFocus() const { return fontColorOnNotFocus_; }
    void SetFontColorOnNotFocus(TColor color) { fontColorOnNotFocus_ = color; }

    std::function<void(char& key)> OnKeyPress;

    // The line editor inside, for tests that type into it.
    QWidget* Editor() const;

private:
    friend class TEditNLine;
    void FocusChanged(bool focused);

    TEditNLine* line_ = nullptr;
    TColor colorOnFocus_ = clWindow;
    TColor colorOnNotFocus_ = clWindow;
    TColor fontColorOnFocus_ = clWindowText;
    TColor fontColorOnNotFocus_ = clWindowText;
};

}  // namespace plat
