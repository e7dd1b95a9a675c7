// The picture slots' handlers: a slot's radio button loads its file, a file button picks and stores one.
#include "settings/PictureSlots.h"

#include <QImage>
#include <array>

#include "platform/Bitmap.h"
#include "platform/Edit.h"
#include "platform/GradPan.h"
#include "platform/core/IniFile.h"
#include "platform/JPanelTexture.h"
#include "platform/RadioButton.h"
#include "platform/core/Rows.h"
#include "ui/GameState.h"
#include "ui/Unit7.h"

namespace tolvi {

namespace {

constexpr int kSlotsPerPage = 3;

bool IsBackgroundSlot(int slot) { return slot <= kSlotsPerPage; }

}  // namespace

const TLookText& SlotPathKey(int slot) {
    plat::CheckRowNumber(slot, TForm7::kPictureSlotCount);
    const std::array<TLookText, kSlotsPerPage>& paths = IsBackgroundSlot(slot) ? looks::BackPaths : looks::FieldPaths;
    return paths[(slot - 1) % kSlotsPerPage];
}

// The field's text is used as it stands, a path typed by hand included.
bool LoadSlotPicture(TForm7& form, int slot) {
    QImage picture;
    if (!plat::LoadPictureFile(form.Slot(slot).Path->Bytes(), picture)) return false;
    if (IsBackgroundSlot(slot))
        form.JTPanel1->SetPicture(picture);
    else
        form.GradPan1->SetPicture(picture);
    return true;
}

void RepaintSlotPreview(TForm7& form, int slot) {
    if (IsBackgroundSlot(slot))
        form.JTPanel1->Repaint();
    else
        form.GradPan1->Repaint();
}

// A slot becoming selected shows its file; one that does not load leaves the picture, silently.
void TForm7::SlotRadioClick(int slot) {
    LoadSlotPicture(*this, slot);
    RepaintSlotPreview(*this, slot);
}

// The chosen path is stored at once, after the preview has tried it, whether or not it loaded; a
// settings file that cannot be written raises its error at this last step and stores nothing.
// Selecting a slot that was not selected loads the file through its own handler first, so the
// file is then loaded twice.
void TForm7::SpeedButtonClick(int slot) {
    if (!OpenPictureDialog1.Execute()) return;
    const std::string chosen = OpenPictureDialog1.FileBytes();
    const TPictureSlot controls = Slot(slot);
    controls.Path->SetBytes(chosen);
    controls.Choice->SetEnabled(true);
    controls.Choice->SetChecked(true);
    LoadSlotPicture(*this, slot);
    RepaintSlotPreview(*this, slot);
    Write(SlotPathKey(slot), chosen);
}

}  // namespace tolvi
