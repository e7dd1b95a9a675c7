// The colour buttons of the settings window: each copies its colour into the preview looks it governs.
#include <array>

#include "platform/ColorPickerButton.h"
#include "platform/GradBtn.h"
#include "platform/GradPan.h"
#include "platform/JPanelTexture.h"
#include "platform/MaxGradPanel.h"
#include "platform/core/Rows.h"
#include "settings/SettingsControls.h"
#include "ui/Unit7.h"

namespace tolvi {

namespace {

using plat::TColor;
using TLook = void (*)(TForm7&, TColor);

// What button CButn governs: one look of a preview, or for CBut3 two, set in this order. CBut3 alone
// takes the dialog's colour itself before its looks; the end is the same either way.
struct TColourBinding {
    std::array<TLook, 2> looks;
    bool buttonFirst = false;
};

void SetFontColor(plat::TGradBtn* cube, TColor color) {
    plat::TFont font = cube->Font();
    font.SetColor(color);
    cube->SetFont(font);
}

constexpr auto kBindings = std::to_array<TColourBinding>({
    // Background page.
    {{[](TForm7& f, TColor c) { f.MGPanel1->SetHigherColor(c); }}},
    {{[](TForm7& f, TColor c) { f.MGPanel1->SetLowerColor(c); }}},
    {{[](TForm7& f, TColor c) { f.JTPanel1->SetColor(c); }, [](TForm7& f, TColor c) { f.JTPanel1->SetJTransColor(c); }},
     true},
    // Board-panel page.
    {{[](TForm7& f, TColor c) { f.GradPan1->SetColorStart(c); }}},
    {{[](TForm7& f, TColor c) { f.GradPan1->SetColorEnd(c); }}},
    // Cubes page: the blocked cube's upper and lower colour, shadow and edge, then the playing cube's.
    {{[](TForm7& f, TColor c) { f.GradBtn2->SetBeginColor(c); }}},
    {{[](TForm7& f, TColor c) { f.GradBtn2->SetEndColor(c); }}},
    {{[](TForm7& f, TColor c) { f.GradBtn2->SetBtnShadowClr(c); }}},
    {{[](TForm7& f, TColor c) { f.GradBtn2->SetBtnHiliteClr(c); }}},
    {{[](TForm7& f, TColor c) { f.GradBtn1->SetTxtHiliteClr(c); }}},
    {{[](TForm7& f, TColor c) { f.GradBtn1->SetBtnHiliteClr(c); }}},
    {{[](TForm7& f, TColor c) { f.GradBtn1->SetBtnShadowClr(c); }}},
    {{[](TForm7& f, TColor c) { f.GradBtn1->SetBeginColor(c); }}},
    {{[](TForm7& f, TColor c) { f.GradBtn1->SetEndColor(c); }}},
    {{[](TForm7& f, TColor c) { SetFontColor(f.GradBtn1, c); }}},
});
static_assert(kBindings.size() == TForm7::kColourButtonCount, "one binding per colour button");

const TColourBinding& Binding(int n) { return plat::NthRow(kBindings, n); }

void SetLooks(TForm7& form, const TColourBinding& binding, TColor color) {
    for (TLook look : binding.looks)
        if (look) look(form, color);
}

}  // namespace

void settings::SetColourButtonLooks(TForm7& form, int n, TColor color) { SetLooks(form, Binding(n), color); }

// A new colour on the button, from code, the palette or the button's own dialog.
void TForm7::CButChange(int n) { SetLooks(*this, Binding(n), CBut(n)->SelectionColor()); }

// The colour dialog, opened on the button's colour. Its colour reaches the looks also when the button
// already shows it, which then runs no change handler.
void TForm7::CButClick(int n) {
    plat::TColorPickerButton* const button = CBut(n);
    const TColourBinding& binding = Binding(n);
    Cd1.SetColor(button->SelectionColor());
    if (!Cd1.Execute()) return;
    const TColor chosen = Cd1.Color();
    if (binding.buttonFirst) button->SetSelectionColor(chosen);
    SetLooks(*this, binding, chosen);
    if (!binding.buttonFirst) button->SetSelectionColor(chosen);
}

}  // namespace tolvi
