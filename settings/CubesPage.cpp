// The cubes page's handlers: the text, frame and gradient looks of the two cube previews.
#include "platform/BitCheckBox.h"
#include "platform/ColorPickerButton.h"
#include "platform/ComboBox.h"
#include "platform/GradBtn.h"
#include "settings/AppearanceCodes.h"
#include "ui/Unit7.h"

namespace tolvi {

namespace {

// A mapped list changes its look only for a picked item: its index is the stored code.
template <class Apply>
void IfPicked(const plat::TComboBox* combo, Apply apply) {
    const int index = combo->ItemIndex();
    if (index >= 0 && index < combo->Items().Count()) apply(index);
}

}  // namespace

void TForm7::ComboBox3Change() {
    IfPicked(ComboBox3, [this](int code) { GradBtn2->SetGradientStyle(GradientStyleFromCode(code)); });
}

void TForm7::ComboBox4Change() {
    IfPicked(ComboBox4, [this](int code) { GradBtn1->SetTextStyle(TextStyleFromCode(code)); });
}

// "Light" stores 0, the heavy shade, as the appearance apply reads it.
void TForm7::ComboBox5Change() {
    IfPicked(ComboBox5, [this](int code) { GradBtn1->SetTextShadeType(ShadeFromCode(code)); });
}

void TForm7::ComboBox6Change() {
    IfPicked(ComboBox6, [this](int code) { GradBtn1->SetGradientStyle(GradientStyleFromCode(code)); });
}

// The frame widths are the items' indexes, passed on as they are.
void TForm7::ComboBox7Change() { GradBtn2->SetBtnFrameSize(ComboBox7->ItemIndex()); }
void TForm7::ComboBox8Change() { GradBtn1->SetBtnFrameSize(ComboBox8->ItemIndex()); }

// The swap shows only while the preview is held down.
void TForm7::CBox14Click() { GradBtn1->SetSwapColors(CBox14->Checked()); }

// The dialog opens on the preview's font; on OK the preview takes the whole font, and the text-colour
// button then follows its colour (running its change handler when the colour is new).
void TForm7::DsFancyButton1Click() {
    const plat::TFont& shown = GradBtn1->Font();
    plat::TFont& offered = FontDialog1.Font();
    offered.SetNameBytes(shown.NameBytes());
    offered.SetSize(shown.Size());
    offered.SetColor(shown.Color());
    offered.SetStyle(shown.Style());
    if (!FontDialog1.Execute()) return;
    GradBtn1->SetFont(FontDialog1.Font());
    CBut15->SetSelectionColor(FontDialog1.Font().Color());
}

}  // namespace tolvi
