// The background page's handlers: the gradient preview's direction and the picture preview's placement.
#include "platform/ComboBox.h"
#include "platform/JPanelTexture.h"
#include "platform/MaxGradPanel.h"
#include "settings/AppearanceCodes.h"
#include "ui/Unit7.h"

namespace tolvi {

// An item's index is its "TYPE" code; with no item picked the direction stays.
void TForm7::ComboBox1Change() {
    const int index = ComboBox1->ItemIndex();
    if (index >= 0 && index < ComboBox1->Items().Count()) MGPanel1->SetDirection(DirectionFromCode(index));
}

// The picture stays loaded under "Без рисунка"; only its drawing stops.
void TForm7::BackgroundPlacementClick(int styleCode) { JTPanel1->SetJStyleTexture(TextureStyleFromCode(styleCode)); }

}  // namespace tolvi
