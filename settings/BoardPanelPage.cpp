// The board-panel page's handlers: which control decides the preview's face, the picture or the fill.
#include "platform/ComboBox.h"
#include "platform/GradPan.h"
#include "platform/RadioButton.h"
#include "settings/AppearanceCodes.h"
#include "ui/Unit7.h"

namespace tolvi {

// "Рисунок": the selected placement gives the face. Each button is tested, and one of them is always
// selected, so exactly one write is made.
void TForm7::RadioButton10Click() {
    const auto placements = PictureModeChoices();
    for (int code = 1; code <= static_cast<int>(placements.size()); ++code)
        if (placements[code - 1]->Checked()) GradPan1->SetBackGroundEffect(PictureEffectFromCode(code));
}

// "Заливка": the fill of the item shown, the last one's for no item at all.
void TForm7::RadioButton11Click() { GradPan1->SetBackGroundEffect(GradientEffectFromCode(ComboBox2->ItemIndex())); }

// A pick waits in the list while "Рисунок" is selected and shows once "Заливка" is.
void TForm7::ComboBox2Change() {
    const int index = ComboBox2->ItemIndex();
    if (RadioButton11->Checked() && index >= 0 && index < ComboBox2->Items().Count())
        GradPan1->SetBackGroundEffect(GradientEffectFromCode(index));
}

// A placement waits in its group while "Заливка" is selected and shows once "Рисунок" is.
void TForm7::BoardPlacementClick(int picCode) {
    if (RadioButton10->Checked()) GradPan1->SetBackGroundEffect(PictureEffectFromCode(picCode));
}

}  // namespace tolvi
