// The background page: the gradient preview's direction, the picture preview's placement, the kind.
#include "SettingsFixture.h"

#include "platform/JPanelTexture.h"
#include "platform/MaxGradPanel.h"
#include "platform/RadioButton.h"

namespace tolvi::testing {
namespace {

using BackgroundPageTest = SettingsFixture;

// The test walks the five items out of list order, so every pick changes the direction and a
// result left over from the pick before cannot pass for the right one.
TEST_F(BackgroundPageTest, EachDirectionItemGivesTheDirectionOfItsOwnName) {
    Start(false);
    const plat::TMaxDirection directions[] = {plat::Max_Elliptic, plat::Max_Horizontal, plat::Max_LDiagonal,
                                              plat::Max_RDiagonal, plat::Max_Vertical};
    // Item 3 comes last on purpose: it leaves Max_RDiagonal in the preview, the value the final
    // check expects to find unchanged.
    for (int item : {0, 4, 2, 1, 3}) {
        Pick(Form7->ComboBox1, item);
        EXPECT_EQ(Form7->MGPanel1->Direction(), directions[item]) << item;
    }
    // With no item shown the direction stays.
    Form7->ComboBox1->SetItemIndex(7);
    // The handler is called directly, so the check does not depend on SetItemIndex raising a
    // change by itself.
    Form7->ComboBox1Change();
    EXPECT_EQ(Form7->MGPanel1->Direction(), plat::Max_RDiagonal);
}

TEST_F(BackgroundPageTest, PlacementButtonsSetThePicturePreviewsPlacementOnlyWhenTheyBecomeSelected) {
    Start(false);
    const struct {
        plat::TRadioButton* TForm7::*radio;
        plat::TTextureStyle style;
    } cases[] = {{&TForm7::RadioButton3, plat::txNone},
                 {&TForm7::RadioButton5, plat::txStretch},
                 {&TForm7::RadioButton6, plat::txTile},
                 {&TForm7::RadioButton4, plat::txCenter},
                 {&TForm7::RadioButton3, plat::txNone}};
    // RadioButton3 closes the table as well, so txNone is also reached from another placement, and
    // the button is left selected for the repeated click below.
    for (const auto& c : cases) {
        (Form7->*c.radio)->Click();
        EXPECT_EQ(Form7->JTPanel1->JStyleTexture(), c.style) << (Form7->*c.radio)->Caption().toStdString();
    }
    // A click on the selected button runs nothing; "Без рисунка" kept the picture loaded.
    Form7->JTPanel1->SetPicture(QImage(4, 4, QImage::Format_RGB32));
    // The placement is set past the buttons, so it disagrees with the selected one: had the next
    // click run the handler, txNone would replace txTile.
    Form7->JTPanel1->SetJStyleTexture(plat::txTile);
    Form7->RadioButton3->Click();
    EXPECT_EQ(Form7->JTPanel1->JStyleTexture(), plat::txTile);
    Form7->RadioButton5->Click();
    EXPECT_EQ(Form7->JTPanel1->Picture().size(), QSize(4, 4));
}

TEST_F(BackgroundPageTest, TheKindButtonsChangeNothingOnThePage) {
    Start(false);
    // The tuple holds copies of the values, so the first call is a snapshot that later clicks
    // cannot alter.
    const auto looks = [] {
        return std::tuple(Form7->MGPanel1->Direction(), Form7->MGPanel1->HigherColor(), Form7->JTPanel1->JStyleTexture(),
                          Form7->JTPanel1->Color());
    };
    const auto before = looks();
    Form7->RadioButton1->Click();
    EXPECT_TRUE(Form7->RadioButton1->Checked());
    EXPECT_FALSE(Form7->RadioButton2->Checked());
    Form7->RadioButton2->Click();
    EXPECT_EQ(looks(), before);
}

}  // namespace
}  // namespace tolvi::testing
