// The board-panel page: the kind decides whether the placement or the fill list gives the preview's face.
#include "SettingsFixture.h"

#include "platform/GradPan.h"
#include "platform/RadioButton.h"

namespace tolvi::testing {
namespace {

using BoardPanelPageTest = SettingsFixture;
using plat::TBackGroundEffect;

// The fill kind has to be selected first, because under the picture kind a pick does not reach the
// preview.
TEST_F(BoardPanelPageTest, WhileTheFillIsSelectedEachItemGivesItsGradient) {
    Start(false);
    Form7->RadioButton11->Click();
    const TBackGroundEffect effects[] = {plat::bdDown,  plat::bdHorzIn, plat::bdHorzOut, plat::bdLeft,
                                         plat::bdRight, plat::bdUp,     plat::bdVertIn,  plat::bdVertOut};
    // The closing 3 goes back from bdVertOut to bdLeft, showing that an item already used applies
    // again.
    for (int item : {0, 1, 2, 3, 4, 5, 6, 7, 3}) {
        Pick(Form7->ComboBox2, item);
        EXPECT_EQ(Form7->GradPan1->BackGroundEffect(), effects[item]) << item;
    }
}

// Each case starts from the design selections ("Рисунок", "Без рисунка", no fill item) with the
// preview showing bdDown, then takes the steps in order.
TEST_F(BoardPanelPageTest, ChoicesOfTheOtherKindWaitUntilTheirKindIsSelected) {
    // Each step stands for one player action; PickUp and PickHorzOut choose items 5 and 2, which
    // are bdUp and bdHorzOut in the list order of the test above.
    enum Step { Picture, Fill, None, Stretch, Tile, PickUp, PickHorzOut };
    const struct {
        const char* what;
        std::vector<Step> steps;
        TBackGroundEffect after;
    } cases[] = {
        {"a fill picked under the picture kind", {PickUp}, plat::bdDown},
        {"then the fill kind shows it", {PickUp, Fill}, plat::bdUp},
        {"the fill kind with no item", {Fill}, plat::bdVertOut},
        {"a placement under the fill kind", {Fill, Stretch}, plat::bdVertOut},
        {"then the picture kind shows it", {Fill, Stretch, Picture}, plat::bdStretchImage},
        {"a placement under the picture kind", {Tile}, plat::bdTileImage},
        {"back to no picture", {Tile, None}, plat::bdFlat},
        {"a fill after a placement", {Tile, PickHorzOut, Fill}, plat::bdHorzOut},
    };
    Start(false);
    // All cases share one started form, so the state left by the previous case must be undone
    // before the next. For example, the last case ends with bdHorzOut: Tile shows bdTileImage, the
    // pick of item 2 waits, and Fill then applies it.
    for (const auto& c : cases) {
        Form7->RadioButton10->Click();
        Form7->RadioButton12->Click();
        Form7->ComboBox2->SetItemIndex(-1);
        // This comes after the clicks because they may set an effect themselves. bdDown differs
        // from bdFlat, the picture kind's result without a picture, so a case that still ends in
        // bdDown shows that nothing was applied.
        Form7->GradPan1->SetBackGroundEffect(plat::bdDown);
        for (Step step : c.steps) {
            switch (step) {
            case Picture: Form7->RadioButton10->Click(); break;
            case Fill: Form7->RadioButton11->Click(); break;
            case None: Form7->RadioButton12->Click(); break;
            case Stretch: Form7->RadioButton13->Click(); break;
            case Tile: Form7->RadioButton14->Click(); break;
            case PickUp: Pick(Form7->ComboBox2, 5); break;
            case PickHorzOut: Pick(Form7->ComboBox2, 2); break;
            }
        }
        EXPECT_EQ(Form7->GradPan1->BackGroundEffect(), c.after) << c.what;
    }
}

TEST_F(BoardPanelPageTest, AClickOnTheSelectedButtonOfAGroupDoesNothing) {
    Start(false);
    Form7->RadioButton14->Click();
    // bdLeft serves as a marker that matches neither button: applying the placement again would
    // turn it into bdTileImage.
    Form7->GradPan1->SetBackGroundEffect(plat::bdLeft);
    Form7->RadioButton10->Click();  // "Рисунок" is selected already: the placement is not applied again
    Form7->RadioButton14->Click();
    EXPECT_EQ(Form7->GradPan1->BackGroundEffect(), plat::bdLeft);
}

}  // namespace
}  // namespace tolvi::testing
