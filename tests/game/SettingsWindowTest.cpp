// The settings window's frame: its size, pages, buttons and the design state of its controls.
#include "SettingsFixture.h"

#include "platform/ColorPickerButton.h"
#include "platform/ComboBox.h"
#include "platform/EncartaButton.h"
#include "platform/PageControl.h"
#include "platform/RadioButton.h"

namespace tolvi::testing {
namespace {

using SettingsWindowTest = SettingsFixture;

TEST_F(SettingsWindowTest, TheWindowHasItsCaptionClientSizeFourPagesAndThreeButtons) {
    OpenSettings();
    EXPECT_TRUE(Form7->Visible());
    EXPECT_EQ(Form7->Caption(), "Настройки");
    EXPECT_EQ(Form7->ClientWidth(), 585);
    EXPECT_EQ(Form7->ClientHeight(), 347);
    ASSERT_EQ(Form7->PageControl1->PageCount(), 4);
    const char* const tabs[] = {" Задний фон ", " Контейнер ", " Кубики ", " Меню "};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Form7->PageControl1->Pages(i)->Caption().toStdString(), tabs[i]);
    EXPECT_EQ(Form7->PageControl1->ActivePage(), Form7->TabSheet1);
    EXPECT_EQ(Form7->EncartaButton3->Caption().toStdString(), " ОК");
    EXPECT_EQ(Form7->EncartaButton2->Caption().toStdString(), " Отмена");
    EXPECT_EQ(Form7->EncartaButton1->Caption().toStdString(), " Применить");
}

TEST_F(SettingsWindowTest, TheDesignSelectsOneButtonOfEveryRadioGroupAndEveryColourButtonHoldsBlack) {
    Start(false);
    for (plat::TRadioButton* selected : {Form7->RadioButton2, Form7->RadioButton4, Form7->RadioButton7,
                                         Form7->RadioButton10, Form7->RadioButton12, Form7->RadioButton15})
        EXPECT_TRUE(selected->Checked()) << selected->Caption().toStdString();
    for (int n = 1; n <= TForm7::kColourButtonCount; ++n) EXPECT_EQ(Form7->CBut(n)->SelectionColor(), 0) << n;
    for (plat::TComboBox* combo : {Form7->ComboBox1, Form7->ComboBox2, Form7->ComboBox3, Form7->ComboBox4,
                                   Form7->ComboBox5, Form7->ComboBox6, Form7->ComboBox7, Form7->ComboBox8})
        EXPECT_EQ(combo->ItemIndex(), -1);
}

}  // namespace
}  // namespace tolvi::testing
