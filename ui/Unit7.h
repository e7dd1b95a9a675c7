// The settings window "Настройки": four pages of looks with live previews, shown beside the main window.
#pragma once

#include <array>

#include "platform/ColorDialog.h"
#include "platform/FontDialog.h"
#include "platform/Form.h"
#include "platform/OpenPictureDialog.h"

namespace plat {
class TBitCheckBox;
class TColorPickerButton;
class TComboBox;
class TDSGroupBox;
class TDsFancyButton;
class TEdit;
class TEncartaButton;
class TGradBtn;
class TGradPan;
class TGroupBox;
class TJPanelTexture;
class TMaxGradPanel;
class TPageControl;
class TRadioButton;
class TSpeedButton;
class TTabSheet;
class TWinRoller;
class TmyLabel3d;
}  // namespace plat

namespace tolvi {

// The settings window. Its definition (ui/Unit7.cpp) builds every control with its design values and
// binds the handlers; their bodies live in settings/, one file per page or family. The window keeps
// its state in its controls and previews: the opening loads them from Conf.ini, the pages' handlers
// change only the previews (and store a chosen picture's path), OK stores, Apply copies to the main
// window.
class TForm7 : public plat::TForm {
    Q_OBJECT
public:
    TForm7();
    ~TForm7() override;

    // The frame: four pages and the three buttons along the bottom.
    plat::TPageControl* PageControl1 = nullptr;
    plat::TTabSheet *TabSheet1 = nullptr, *TabSheet2 = nullptr, *TabSheet3 = nullptr, *TabSheet4 = nullptr;
    plat::TEncartaButton* EncartaButton1 = nullptr;  // " Применить"
    plat::TEncartaButton* EncartaButton2 = nullptr;  // " Отмена"
    plat::TEncartaButton* EncartaButton3 = nullptr;  // " ОК"
    // Rolls the window up to its caption bar and down again.
    plat::TWinRoller* WinRoller1 = nullptr;
    // The dialogs the pages share.
    plat::TColorDialog Cd1;
    plat::TOpenPictureDialog OpenPictureDialog1;
    plat::TFontDialog FontDialog1;

    // " Задний фон ": the window background, a gradient (MGPanel1) or a picture (JTPanel1).
    plat::TDSGroupBox *DSGroupBox1 = nullptr, *DSGroupBox2 = nullptr, *DSGroupBox3 = nullptr, *DSGroupBox4 = nullptr,
                      *DSGroupBox5 = nullptr, *DSGroupBox6 = nullptr;
    plat::TGroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr;
    plat::TRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr;  // the kind: " Рисунок", " Заливка"
    plat::TRadioButton *RadioButton3 = nullptr, *RadioButton4 = nullptr, *RadioButton5 = nullptr,
                       *RadioButton6 = nullptr;  // the placement, "STYLE" 1..4
    // The placement buttons in the order of their codes, for "BACK" "STYLE" 1..4.
    std::array<plat::TRadioButton*, 4> PlacementChoices() const;
    plat::TRadioButton *RadioButton7 = nullptr, *RadioButton8 = nullptr, *RadioButton9 = nullptr;  // slots 1..3
    plat::TComboBox* ComboBox1 = nullptr;
    plat::TMaxGradPanel* MGPanel1 = nullptr;
    plat::TJPanelTexture* JTPanel1 = nullptr;
    plat::TmyLabel3d* myLabel3d1 = nullptr;
    plat::TSpeedButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *SpeedButton3 = nullptr;
    plat::TEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr;

    // " Контейнер ": the board panel (GradPan1), a picture or a gradient fill.
    plat::TDSGroupBox *DSGroupBox7 = nullptr, *DSGroupBox8 = nullptr, *DSGroupBox9 = nullptr, *DSGroupBox10 = nullptr,
                      *DSGroupBox11 = nullptr, *DSGroupBox12 = nullptr;
    plat::TGroupBox* GroupBox3 = nullptr;
    plat::TRadioButton *RadioButton10 = nullptr, *RadioButton11 = nullptr;  // the kind: "Рисунок", "Заливка"
    plat::TRadioButton *RadioButton12 = nullptr, *RadioButton13 = nullptr,
                       *RadioButton14 = nullptr;  // the placement, "PIC" 1..3
    // The placement buttons in the order of their codes, for "FIELD" "PIC" 1..3.
    std::array<plat::TRadioButton*, 3> PictureModeChoices() const;
    plat::TRadioButton *RadioButton15 = nullptr, *RadioButton16 = nullptr, *RadioButton17 = nullptr;  // slots 1..3
    plat::TComboBox* ComboBox2 = nullptr;
    plat::TGradPan* GradPan1 = nullptr;
    plat::TSpeedButton *SpeedButton4 = nullptr, *SpeedButton5 = nullptr, *SpeedButton6 = nullptr;
    plat::TEdit *Edit4 = nullptr, *Edit5 = nullptr, *Edit6 = nullptr;

    // " Кубики ": the playing cube (GradBtn1) and the blocked cube (GradBtn2).
    plat::TDSGroupBox *DSGroupBox13 = nullptr, *DSGroupBox14 = nullptr, *DSGroupBox15 = nullptr,
                      *DSGroupBox18 = nullptr, *DSGroupBox19 = nullptr, *DSGroupBox20 = nullptr,
                      *DSGroupBox21 = nullptr, *DSGroupBox22 = nullptr;
    plat::TGradBtn *GradBtn1 = nullptr, *GradBtn2 = nullptr;
    plat::TDsFancyButton* DsFancyButton1 = nullptr;  // "Шрифт"
    plat::TComboBox* ComboBox3 = nullptr;            // blocked cube: gradient kind
    plat::TComboBox* ComboBox4 = nullptr;            // text style
    plat::TComboBox* ComboBox5 = nullptr;            // text shade
    plat::TComboBox* ComboBox6 = nullptr;            // playing cube: gradient kind
    plat::TComboBox* ComboBox7 = nullptr;            // blocked cube: frame width
    plat::TComboBox* ComboBox8 = nullptr;            // playing cube: frame width
    plat::TBitCheckBox* CBox14 = nullptr;            // "Инверсия цвета "
    plat::TmyLabel3d *myLabel3d2 = nullptr, *myLabel3d3 = nullptr, *myLabel3d4 = nullptr, *myLabel3d5 = nullptr,
                     *myLabel3d6 = nullptr, *myLabel3d7 = nullptr, *myLabel3d8 = nullptr, *myLabel3d9 = nullptr;

    // The colour buttons of the first three pages; CBut(n) is CButn.
    plat::TColorPickerButton *CBut1 = nullptr, *CBut2 = nullptr, *CBut3 = nullptr, *CBut4 = nullptr, *CBut5 = nullptr,
                             *CBut6 = nullptr, *CBut7 = nullptr, *CBut8 = nullptr, *CBut9 = nullptr,
                             *CBut10 = nullptr, *CBut11 = nullptr, *CBut12 = nullptr, *CBut13 = nullptr,
                             *CBut14 = nullptr, *CBut15 = nullptr;
    plat::TColorPickerButton* CBut(int n) const;
    static constexpr int kColourButtonCount = 15;

    // " Меню ": which context-menu items show, and a preview that opens the main window's own menu.
    plat::TDSGroupBox *DSGroupBox16 = nullptr, *DSGroupBox17 = nullptr;
    // Box n stands for key "n" of section "MENU"; CBox(n) is CBoxn.
    plat::TBitCheckBox *CBox1 = nullptr, *CBox2 = nullptr, *CBox3 = nullptr, *CBox4 = nullptr, *CBox5 = nullptr,
                       *CBox6 = nullptr, *CBox7 = nullptr, *CBox8 = nullptr, *CBox9 = nullptr, *CBox10 = nullptr,
                       *CBox11 = nullptr, *CBox12 = nullptr;
    plat::TBitCheckBox* CBox(int n) const;
    static constexpr int kMenuBoxCount = 12;
    plat::TMaxGradPanel* MaxGradPanel2 = nullptr;

    // Picture slot n of the first two pages: slots 1..3 are the background's (Edit1..Edit3,
    // RadioButton7..RadioButton9, SpeedButton1..SpeedButton3), 4..6 the board panel's (Edit4..Edit6,
    // RadioButton15..RadioButton17, SpeedButton4..SpeedButton6).
    struct TPictureSlot {
        plat::TEdit* Path;
        plat::TRadioButton* Choice;
        plat::TSpeedButton* File;
    };
    TPictureSlot Slot(int n) const;
    static constexpr int kPictureSlotCount = 6;

    // The opening (settings/Opening.cpp).
    void FormShow();
    // Apply, Cancel, OK (settings/SettingsButtons.cpp).
    void EncartaButton1Click();
    void EncartaButton2Click();
    void EncartaButton3Click();

    // The background page (settings/BackgroundPage.cpp).
    void ComboBox1Change();
    // RadioButton3Click..RadioButton6Click: the picture placement of "STYLE" code 1..4.
    void BackgroundPlacementClick(int styleCode);

    // The board-panel page (settings/BoardPanelPage.cpp).
    void RadioButton10Click();
    void RadioButton11Click();
    void ComboBox2Change();
    // RadioButton12Click..RadioButton14Click: the picture placement of "FIELD" "PIC" code 1..3.
    void BoardPlacementClick(int picCode);

    // The cubes page (settings/CubesPage.cpp).
    void ComboBox3Change();
    void ComboBox4Change();
    void ComboBox5Change();
    void ComboBox6Change();
    void ComboBox7Change();
    void ComboBox8Change();
    void CBox14Click();
    void DsFancyButton1Click();

    // The colour buttons of every page (settings/ColourButtons.cpp): CBut1Change..CBut15Change and
    // CBut1Click..CBut15Click.
    void CButChange(int n);
    void CButClick(int n);

    // The six picture slots (settings/PictureSlots.cpp): their radio buttons' RadioButton7Click..
    // RadioButton9Click and RadioButton15Click..RadioButton17Click, and SpeedButton1Click..
    // SpeedButton6Click.
    void SlotRadioClick(int slot);
    void SpeedButtonClick(int slot);

private:
    void BuildFrame();
    void BuildBackgroundPage();
    void BuildBoardPanelPage();
    void BuildCubesPage();
    void BuildMenuPage();
    // Bound once the design selections are made, so making them runs no handler.
    void BindHandlers();
};

extern TForm7* Form7;

}  // namespace tolvi
