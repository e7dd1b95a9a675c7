// The six picture slots of the settings window: where each stores its path and which preview it fills.
#pragma once

#include "settings/LookKeys.h"

namespace tolvi {

class TForm7;

// The key under which slot n (1..6, as TForm7::Slot) stores its path.
const TLookText& SlotPathKey(int slot);

// Loads the file that slot n's path field names into the slot's preview; the field holds the path as
// the bytes stored or chosen, which need not be UTF-8 text. False, leaving the preview's
// picture as it was, when the file does not load as a bitmap. The preview is not repainted.
bool LoadSlotPicture(TForm7& form, int slot);
// Paints slot n's preview now.
void RepaintSlotPreview(TForm7& form, int slot);

}  // namespace tolvi
