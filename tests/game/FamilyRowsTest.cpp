// The n-indexed accessors of the game's families: every number of the family gives its control, and
// a number outside it stops the program, naming the accessor, instead of reaching past the table.
#include <climits>
#include <functional>

#include "GameFixture.h"
#include "platform/ColorPickerButton.h"
#include "platform/Edit.h"
#include "platform/RadioButton.h"
#include "platform/SpeedButton.h"
#include "settings/LookKeys.h"
#include "settings/PictureSlots.h"
#include "settings/SettingsControls.h"

namespace tolvi::testing {
namespace {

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
    {"Binding", TForm7::kColourButtonCount,
     [](int n) {
         settings::SetColourButtonLooks(*Form7, n, plat::clRed);
         return true;
     }},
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
