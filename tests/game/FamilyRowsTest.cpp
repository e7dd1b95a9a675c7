// The n-indexed accessors of the game's families: every number of the family gives its control, and
// a number outside it stops the program, naming the accessor, instead of reaching past the table.
#include <algorithm>
#include <climits>
#include <functional>
#include <vector>

#include "GameFixture.h"
#include "platform/ColorPickerButton.h"
#include "platform/Edit.h"
#include "platform/GradBtn.h"
#include "platform/GradPan.h"
#include "platform/JPanelTexture.h"
#include "platform/MaxGradPanel.h"
#include "platform/RadioButton.h"
#include "platform/SpeedButton.h"
#include "settings/LookKeys.h"
#include "settings/PictureSlots.h"
#include "settings/SettingsControls.h"

namespace tolvi::testing {
namespace {

using plat::TColor;

// Every preview look a colour button can govern.
std::vector<TColor> PreviewLooks() {
    const plat::TGradBtn *playing = Form7->GradBtn1, *blocked = Form7->GradBtn2;
    return {Form7->MGPanel1->HigherColor(), Form7->MGPanel1->LowerColor(), Form7->JTPanel1->Color(),
            Form7->JTPanel1->JTransColor(), Form7->GradPan1->ColorStart(), Form7->GradPan1->ColorEnd(),
            blocked->BeginColor(),          blocked->EndColor(),           blocked->BtnShadowClr(),
            blocked->BtnHiliteClr(),        playing->TxtHiliteClr(),       playing->BtnHiliteClr(),
            playing->BtnShadowClr(),        playing->BeginColor(),         playing->EndColor(),
            playing->Font().Color()};
}

// Row n of the colour buttons' bindings, set after every other row has given its own colour, shows
// its colour in a preview look and leaves each other row's colour in one: the row governs looks,
// and none of another row's.
bool BindingGovernsLooksOfItsOwn(int n) {
    const auto colour = [](int row) { return static_cast<TColor>(0x102030 + row); };
    for (int row = 1; row <= TForm7::kColourButtonCount; ++row)
        if (row != n) settings::SetColourButtonLooks(*Form7, row, colour(row));
    settings::SetColourButtonLooks(*Form7, n, colour(n));
    const std::vector<TColor> looks = PreviewLooks();
    for (int row = 1; row <= TForm7::kColourButtonCount; ++row)
        if (std::ranges::find(looks, colour(row)) == looks.end()) return false;
    return true;
}

struct TFamily {
    // As the stop names it: the accessor's bare name, after its file and line.
    const char* accessor;
    int count;
    // Uses row n; true when it found a control there.
    std::function<bool(int)> use;
};

const TFamily kFamilies[] = {
    {"SB", kCellCount, [](int n) { return Form1->SB(n) != nullptr; }},
    {"MenuItem", looks::MenuKeyCount, [](int n) { return looks::MenuItem(*Form1, n) != nullptr; }},
    {"CBut", TForm7::kColourButtonCount, [](int n) { return Form7->CBut(n) != nullptr; }},
    {"CBox", TForm7::kMenuBoxCount, [](int n) { return Form7->CBox(n) != nullptr; }},
    {"Slot", TForm7::kPictureSlotCount,
     [](int n) {
         const TForm7::TPictureSlot slot = Form7->Slot(n);
         return slot.Path && slot.Choice && slot.File;
     }},
    {"SlotPathKey", TForm7::kPictureSlotCount, [](int n) { return SlotPathKey(n).key != nullptr; }},
    // The colour buttons' bindings to the preview looks.
    {"Binding", TForm7::kColourButtonCount, BindingGovernsLooksOfItsOwn},
};

class FamilyRowsDeathTest : public GameFixture {};

TEST_F(FamilyRowsDeathTest, EveryNumberOfAFamilyGivesItsControlAndOneOutsideStops) {
    // Each death case runs in a fresh run of this binary, whatever threads Qt has started here.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Start(false);
    for (const TFamily& family : kFamilies) {
        SCOPED_TRACE(family.accessor);
        for (int n = 1; n <= family.count; ++n) EXPECT_TRUE(family.use(n)) << n;
        for (int n : {0, family.count + 1, INT_MIN}) {
            EXPECT_DEATH(family.use(n), ": " + std::string(family.accessor) + ": row " + std::to_string(n) +
                                            " is not one of 1\\.\\." + std::to_string(family.count));
        }
    }
}

}  // namespace
}  // namespace tolvi::testing
