// The settings window's definition: every control with its design values, and the binding of its
// handlers, whose bodies are in settings/.
#include "ui/Unit7.h"

#include <array>
#include <initializer_list>

#include "platform/BitCheckBox.h"
#include "platform/ColorPickerButton.h"
#include "platform/ComboBox.h"
#include "platform/Edit.h"
#include "platform/EncartaButton.h"
#include "platform/FancyButton.h"
#include "platform/Glyphs.h"
#include "platform/GradBtn.h"
#include "platform/GradPan.h"
#include "platform/GroupBox.h"
#include "platform/JPanelTexture.h"
#include "platform/Label3d.h"
#include "platform/MaxGradPanel.h"
#include "platform/Menus.h"
#include "platform/PageControl.h"
#include "platform/RadioButton.h"
#include "platform/SpeedButton.h"
#include "platform/WinRoller.h"
#include "platform/core/Rows.h"
#include "tasks/core/CellRoles.h"
#include "ui/Unit1.h"

namespace tolvi {

// Builds a dialog of four tabbed pages in code and ties its controls to the methods that react to
// them. The constructor makes the tabs and bottom buttons first, fills one page after another, and
// connects the events last; each step leaves its controls in the window's member pointers, which
// the later steps read. Small local helpers create, place and dress one control at a time. Lookups
// that count from 1 turn a number into a control, so a single numbered handler can serve a whole
// family of buttons, lists of choices or picture rows.
TForm7* Form7 = nullptr;

namespace {

using plat::TGroupType;

// Left and top count from the parent's corner, not from the window's: RadioButton1 at 16, 14 sits
// inside GroupBox1, which itself sits at 8, 16 inside DSGroupBox1. Moving a group therefore
// carries its contents along.
struct TPlace {
    int left, top, width, height;
};

// Hands back the same pointer with its own type, so a helper can create, place and store a control
// in one expression and still call the setters of that type.
template <class T>
T* Placed(T* control, TPlace place) {
    control->SetBounds(place.left, place.top, place.width, place.height);
    return control;
}

// Every framed group of the pages enhances its caption; only the outer ones are raised.
plat::TDSGroupBox* Group(QWidget* parent, const char* caption, TPlace place,
                         TGroupType type = TGroupType::Plain, plat::TColor shadow = plat::clBlack) {
    // Captions arrive as UTF-8 bytes in plain char literals, Russian text included, which is why
    // the helpers convert them with fromUtf8. With the defaults a group is plain with a black
    // shadow; DSGroupBox4 is the one group that asks for another shadow colour.
    auto* box = Placed(new plat::TDSGroupBox(parent), place);
    box->SetCaption(QString::fromUtf8(caption));
    box->SetGroupType(type);
    box->SetShadowColor(shadow);
    box->SetEnhanceCaption(true);
    return box;
}

// A plain frame without a caption, holding one radio group or a label with its colour button.
plat::TGroupBox* PlainFrame(QWidget* parent, TPlace place) { return Placed(new plat::TGroupBox(parent), place); }

// Each set of choices gets one button checked at design time, and callers leave the default false
// for the others. A set with none checked would give code that looks for the chosen button nothing
// to find.
plat::TRadioButton* Radio(QWidget* parent, const char* caption, TPlace place, bool checked = false) {
    auto* radio = Placed(new plat::TRadioButton(parent), place);
    radio->SetCaption(QString::fromUtf8(caption));
    radio->SetChecked(checked);
    return radio;
}

plat::TColorPickerButton* ColourButton(QWidget* parent, const char* caption, TPlace place) {
    auto* button = Placed(new plat::TColorPickerButton(parent), place);
    button->SetCaption(QString::fromUtf8(caption));
    button->SetDropDownArrowColor(plat::clTeal);
    button->SetPopupSpacing(8);
    return button;
}

// A drop-down list with no item picked at design time.
plat::TComboBox* Combo(QWidget* parent, TPlace place, std::initializer_list<const char*> items) {
    auto* box = Placed(new plat::TComboBox(parent), place);
    // Items keep the order of the braces, and several lists use that position as a stored code.
    // Adding an item in the middle, or sorting the list, would shift the meaning of every code
    // after it; a new item belongs at the end unless the codes move with it.
    for (const char* item : items) box->Items().Add(QString::fromUtf8(item));
    box->SetItemHeight(13);
    return box;
}

// The frame-width lists: white bold digits on black, all ten shown when dropped.
plat::TComboBox* FrameWidthCombo(QWidget* parent, TPlace place) {
    // The digits run upwards without a gap, so an item's position counted from zero equals the
    // width it names: the item "6" has six items before it. SetDropDownCount below has to follow
    // the length of this list.
    auto* box = Combo(parent, place, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"});
    box->SetColor(plat::clBlack);
    box->SetFont(plat::TFont(QStringLiteral("MS Sans Serif"), -11, plat::clWhite, plat::fsBold));
    box->SetDropDownCount(10);
    return box;
}

plat::TmyLabel3d* Label(QWidget* parent, const char* caption, TPlace place) {
    auto* label = Placed(new plat::TmyLabel3d(parent), place);
    label->SetCaption(QString::fromUtf8(caption));
    label->SetTransparent(true);
    label->SetAStyle3D(plat::TStyle3D::Raised3d);
    label->SetAShadeLTSet(false);
    return label;
}

// A path field holds one blank until the opening fills it.
plat::TEdit* PathField(QWidget* parent, TPlace place) {
    auto* field = Placed(new plat::TEdit(parent), place);
    field->SetText(QStringLiteral(" "));
    return field;
}

// The button is given no hint of which path it serves. That link is made by Slot(), which names
// the button in a row, and by BindHandlers, which gives its click the slot number.
plat::TSpeedButton* FileButton(QWidget* parent, TPlace place) {
    auto* button = Placed(new plat::TSpeedButton(parent), place);
    button->SetFlat(true);
    button->SetGlyph(plat::OpenFolderGlyph());
    return button;
}

// The frame buttons' border, a warm grey, and their colour under the mouse and while pressed, a gold.
constexpr plat::TColor kFrameButtonBorder = plat::RgbToColor({0x99, 0x8F, 0x82});
constexpr plat::TColor kFrameButtonHot = plat::RgbToColor({0xD8, 0xBE, 0x0A});

// Only the left edge varies; top, width and height are shared so the buttons form one row. Lefts
// of 300, 396 and 492 with a width of 86 leave gaps of 10 pixels, and the last button ends at 578,
// within the client width of 585. The row starts at 316, below the page control, which ends at 8 +
// 297 = 305.
plat::TEncartaButton* FrameButton(QWidget* parent, const char* caption, int left) {
    auto* button = Placed(new plat::TEncartaButton(parent), {left, 316, 86, 22});
    button->SetCaption(QString::fromUtf8(caption));
    button->SetFont(plat::TFont(QStringLiteral("Arial"), -11, plat::clBlack));
    button->SetColor(plat::clBtnFace);
    button->SetColorBorder(kFrameButtonBorder);
    button->SetColorOver(kFrameButtonHot);
    button->SetColorDown(kFrameButtonHot);
    button->SetColorOverCaption(plat::clBlack);
    return button;
}

// A cube preview at the board cells' size, with the design font of the window.
plat::TGradBtn* CubePreview(QWidget* parent, int left, int top) {
    // Just size and font are common to the two previews. Caption, enabled state and any colours
    // are up to the caller, as the playing and the blocked cube differ in them.
    auto* cube = Placed(new plat::TGradBtn(parent), {left, top, kCellSize, kCellSize});
    cube->SetFont(plat::TFont(QStringLiteral("MS Sans Serif"), -11, plat::clBlack));
    return cube;
}

}  // namespace

TForm7::TForm7() {
    SetCaption(QStringLiteral("Настройки"));
    SetBorderStyle(plat::TBorderStyle::bsDialog);
    SetBorderIcons(true, false, false);
    SetPosition(plat::TPosition::poScreenCenter);
    SetColor(plat::clBtnFace);
    SetClientSize(585, 347);

    // The order matters. BuildFrame makes the tab sheets that the page builders use as parents,
    // and BindHandlers dereferences controls from all the pages, so running it earlier would go
    // through null pointers. The four page builders don't depend on each other.
    BuildFrame();
    BuildBackgroundPage();
    BuildBoardPanelPage();
    BuildCubesPage();
    BuildMenuPage();
    BindHandlers();
}

// Nothing is deleted by hand: the controls are created with a parent, and Qt deletes children
// together with their parent. The member pointers only refer to them, and the dialogs are members
// that go with the object.
TForm7::~TForm7() = default;

void TForm7::BuildFrame() {
    PageControl1 = Placed(new plat::TPageControl(this), {8, 8, 569, 297});
    PageControl1->SetHotTrack(true);
    PageControl1->SetBiDiMode(plat::TBiDiMode::bdRightToLeft);
    // Holds the addresses of the member pointers, so the loop can fill the members themselves.
    // Sheets and captions are paired by position, and the loop's bound of 4 has to change along
    // with both arrays.
    plat::TTabSheet** const sheets[] = {&TabSheet1, &TabSheet2, &TabSheet3, &TabSheet4};
    const char* const captions[] = {" Задний фон ", " Контейнер ", " Кубики ", " Меню "};
    for (int i = 0; i < 4; ++i) {
        *sheets[i] = new plat::TTabSheet(PageControl1);
        (*sheets[i])->SetCaption(QString::fromUtf8(captions[i]));
    }

    // The window draws its own caption bar from here on, with the roll-up button left of the close box.
    WinRoller1 = new plat::TWinRoller(this);

    // The numbers run against the layout: from left to right stand buttons 3, 2 and 1, that is OK,
    // Cancel and Apply. Check the caption before changing a handler by its number.
    EncartaButton3 = FrameButton(this, " ОК", 300);
    EncartaButton2 = FrameButton(this, " Отмена", 396);
    EncartaButton1 = FrameButton(this, " Применить", 492);

    // One dialog serves all the picture slots, so this filter applies to the background and the
    // board panel alike. The text before the bar is what the user reads, the part after it is the
    // pattern that selects files.
    OpenPictureDialog1.SetFilter(QStringLiteral("Bitmaps (*.bmp)|*.bmp"));
    FontDialog1.SetFont(plat::TFont(QStringLiteral("Comic Sans MS"), -16, plat::clNavy));
    FontDialog1.SetMinFontSize(6);
    FontDialog1.SetMaxFontSize(26);
}

// Two columns: the kind of background above the gradient on the left, the picture on the right.
// Both end at the same height, 96 + 169 = 265 on the left and 8 + 257 = 265 on the right, so a
// change to one height needs a matching one in the other column. The two left groups overlap by
// one pixel, since the first ends at 8 + 89 = 97.
void TForm7::BuildBackgroundPage() {
    DSGroupBox1 = Group(TabSheet1, " Тип фона:", {8, 8, 213, 89}, TGroupType::Raised3DShadow);
    GroupBox1 = PlainFrame(DSGroupBox1, {8, 16, 193, 61});
    RadioButton1 = Radio(GroupBox1, " Рисунок", {16, 14, 113, 17});
    RadioButton2 = Radio(GroupBox1, " Заливка", {16, 38, 113, 17}, true);

    DSGroupBox2 = Group(TabSheet1, " Заливка:", {8, 96, 213, 169}, TGroupType::Raised3DShadow);
    CBut1 = ColourButton(DSGroupBox2, "Верхний цвет", {104, 80, 97, 33});
    CBut2 = ColourButton(DSGroupBox2, "Нижний цвет", {104, 120, 97, 33});
    DSGroupBox4 = Group(DSGroupBox2, "Тип заливки:", {16, 16, 185, 57}, TGroupType::Plain, plat::clBlue);
    // The items stand in alphabetical order; each item's index is its "TYPE" code.
    ComboBox1 = Combo(DSGroupBox4, {8, 24, 169, 21},
                      {"Max_Elliptic", "Max_Horizontal", "Max_LDiagonal", "Max_RDiagonal", "Max_Vertical"});
    MGPanel1 = Placed(new plat::TMaxGradPanel(DSGroupBox2), {16, 80, 81, 73});
    MGPanel1->SetDirection(plat::Max_Vertical);
    MGPanel1->SetHigherColor(plat::clBlue);
    MGPanel1->SetLowerColor(plat::clBlack);

    DSGroupBox3 = Group(TabSheet1, " Рисунок:", {228, 8, 329, 257}, TGroupType::Raised3DShadow);
    DSGroupBox5 = Group(DSGroupBox3, "Расположение рисунка: ", {8, 16, 169, 101});
    // From top to bottom these four are placement codes 1 to 4, so the one checked here,
    // RadioButton4, is code 2. PlacementChoices() lists them in the same order.
    RadioButton3 = Radio(DSGroupBox5, "Без рисунка", {8, 16, 113, 17});
    RadioButton4 = Radio(DSGroupBox5, "В центре", {8, 36, 113, 17}, true);
    RadioButton5 = Radio(DSGroupBox5, "Растянуть/Сжать", {8, 56, 113, 17});
    RadioButton6 = Radio(DSGroupBox5, "По секциям", {8, 76, 113, 17});
    JTPanel1 = Placed(new plat::TJPanelTexture(DSGroupBox3), {188, 16, 129, 101});
    JTPanel1->SetCaption(QStringLiteral(" "));
    JTPanel1->SetJStyleTexture(plat::txTile);
    JTPanel1->SetJTransparent(false);
    GroupBox2 = PlainFrame(DSGroupBox3, {8, 120, 309, 33});
    CBut3 = ColourButton(GroupBox2, "", {216, 12, 85, 17});
    myLabel3d1 = Label(GroupBox2, " Выберите цвет фона рисунка:", {12, 12, 155, 13});

    // Three rows, one per picture slot, at heights 16, 40 and 64, each made of a radio button, a
    // path and a file button. The path runs from 36 to 277 and the file button from 280 to 303,
    // inside the group's width of 309. Slot(1) to Slot(3) join the pieces of a row again.
    DSGroupBox6 = Group(DSGroupBox3, "Выбор рисунка: ", {8, 156, 309, 89});
    SpeedButton1 = FileButton(DSGroupBox6, {280, 16, 23, 21});
    SpeedButton2 = FileButton(DSGroupBox6, {280, 40, 23, 22});
    SpeedButton3 = FileButton(DSGroupBox6, {280, 64, 23, 21});
    Edit1 = PathField(DSGroupBox6, {36, 16, 241, 21});
    Edit2 = PathField(DSGroupBox6, {36, 40, 241, 21});
    Edit3 = PathField(DSGroupBox6, {36, 64, 241, 21});
    RadioButton7 = Radio(DSGroupBox6, "1", {4, 16, 25, 17}, true);
    RadioButton8 = Radio(DSGroupBox6, "2", {4, 40, 29, 17});
    RadioButton9 = Radio(DSGroupBox6, "3", {4, 64, 29, 17});
}

// Laid out like the background page, but the picture kind is the one checked at the start, and the
// preview stands on the sheet itself instead of in a group.
void TForm7::BuildBoardPanelPage() {
    DSGroupBox7 = Group(TabSheet2, "Тип фона:", {8, 8, 185, 101}, TGroupType::Raised3DShadow);
    GroupBox3 = PlainFrame(DSGroupBox7, {8, 16, 165, 65});
    RadioButton10 = Radio(GroupBox3, "Рисунок", {12, 16, 73, 17}, true);
    RadioButton11 = Radio(GroupBox3, "Заливка", {12, 40, 73, 17});

    // The preview keeps the component's own colours until the opening sets the stored ones.
    GradPan1 = Placed(new plat::TGradPan(TabSheet2), {304, 16, 141, 77});
    GradPan1->SetBevelInner(plat::bvLowered);
    GradPan1->SetBorderWidth(6);
    GradPan1->SetCaption(QStringLiteral(" "));
    GradPan1->SetBackGroundEffect(plat::bdDown);
    GradPan1->SetPicture(BoardDesignPicture());

    DSGroupBox8 = Group(TabSheet2, "Заливка:", {8, 108, 185, 157}, TGroupType::Raised3DShadow);
    CBut4 = ColourButton(DSGroupBox8, "Верхний цвет", {12, 68, 157, 33});
    CBut5 = ColourButton(DSGroupBox8, "Нижний цвет", {12, 112, 157, 33});
    DSGroupBox10 = Group(DSGroupBox8, "Тип заливки:", {12, 16, 157, 45});
    // Each item's index is its "FIELD" "GRAD" code.
    ComboBox2 = Combo(DSGroupBox10, {8, 16, 145, 21},
                      {"Max_Down", "Max_HorzIn", "Max_HorzOut", "Max_Left", "Max_Right", "Max_Up", "Max_VertIn",
                       "Max_VertOut"});

    DSGroupBox9 = Group(TabSheet2, "Рисунок:", {200, 108, 357, 157}, TGroupType::Raised3DShadow);
    DSGroupBox11 = Group(DSGroupBox9, "Расположение рисунка:", {8, 16, 337, 37});
    RadioButton12 = Radio(DSGroupBox11, "Без рисунка", {8, 16, 113, 17}, true);
    RadioButton13 = Radio(DSGroupBox11, "Растянуть", {116, 16, 81, 17});
    RadioButton14 = Radio(DSGroupBox11, "По секциям ", {216, 16, 113, 17});

    // These rows are slots 4 to 6, continuing the count of the background page. The radio buttons
    // don't share that number: slot 4 goes with RadioButton15, slot 6 with RadioButton17.
    DSGroupBox12 = Group(DSGroupBox9, "Выбор рисунка: ", {8, 56, 337, 89});
    SpeedButton4 = FileButton(DSGroupBox12, {308, 16, 23, 21});
    SpeedButton5 = FileButton(DSGroupBox12, {308, 40, 23, 22});
    SpeedButton6 = FileButton(DSGroupBox12, {308, 64, 23, 22});
    RadioButton15 = Radio(DSGroupBox12, "1", {8, 16, 29, 17}, true);
    RadioButton16 = Radio(DSGroupBox12, "2", {8, 40, 29, 17});
    RadioButton17 = Radio(DSGroupBox12, "3", {8, 64, 29, 17});
    Edit4 = PathField(DSGroupBox12, {40, 16, 265, 21});
    Edit5 = PathField(DSGroupBox12, {40, 40, 265, 21});
    Edit6 = PathField(DSGroupBox12, {40, 64, 265, 21});
}

void TForm7::BuildCubesPage() {
    // The playing cube: its text, frame and gradient.
    DSGroupBox13 = Group(TabSheet3, "Играющий кубик:", {8, 8, 349, 257}, TGroupType::Raised3DShadow);
    DsFancyButton1 = Placed(new plat::TDsFancyButton(DSGroupBox13), {276, 76, 62, 25});
    DsFancyButton1->SetCaption(QStringLiteral("Шрифт"));
    DsFancyButton1->SetButtonColor(plat::clAqua);
    DsFancyButton1->SetFrameColor(plat::clBlue);
    DsFancyButton1->SetFrameWidth(6);
    DsFancyButton1->SetCornerRadius(10);
    DsFancyButton1->SetTextStyle(plat::TFancyTextStyle::txRaised);

    GradBtn1 = CubePreview(DSGroupBox13, 286, 26);
    // The digit gives the text settings something to show on: font, style, shade and text colour
    // would have no visible effect on a cube without a caption. The blocked cube gets no caption,
    // and its group offers no text settings.
    GradBtn1->SetCaption(QStringLiteral("1"));
    GradBtn1->SetBtnHiliteClr(plat::clCaptionText);
    GradBtn1->SetBtnShadowClr(plat::clAppWorkSpace);
    GradBtn1->SetTxtHiliteClr(plat::clBlack);
    GradBtn1->SetTxtShadowClr(plat::clGray);
    GradBtn1->SetDisabledColor(plat::clGray);
    GradBtn1->SetSwapColors(false);
    GradBtn1->SetShowFocus(false);
    GradBtn1->SetGradientStyle(plat::gsVertical);

    DSGroupBox19 = Group(DSGroupBox13, "Текст:", {8, 20, 261, 85});
    // The labels on the same row tell what these buttons colour: CBut10 the shade, next to
    // myLabel3d8, and CBut15 the text, next to myLabel3d9. The numbers follow neither the layout
    // nor the pairs.
    CBut10 = ColourButton(DSGroupBox19, "", {204, 52, 49, 21});
    myLabel3d4 = Label(DSGroupBox19, "Тип текста: ", {4, 20, 62, 13});
    myLabel3d5 = Label(DSGroupBox19, "Тип тени: ", {8, 56, 51, 13});
    myLabel3d8 = Label(DSGroupBox19, "Цвет тени: ", {140, 56, 57, 13});
    myLabel3d9 = Label(DSGroupBox19, "Цвет текста: ", {133, 20, 68, 13});
    CBut15 = ColourButton(DSGroupBox19, "", {204, 16, 49, 22});
    // Each item's index is its "TSTYLE" or "TSSTYLE" code.
    ComboBox4 = Combo(DSGroupBox19, {68, 16, 61, 21}, {"Inset", "Normal", "Raised"});
    // Unlike the other word lists this one isn't alphabetical. Sorting it would swap the two shade
    // codes.
    ComboBox5 = Combo(DSGroupBox19, {68, 52, 61, 21}, {"Light", "Heavy"});

    DSGroupBox20 = Group(DSGroupBox13, "Цвет:", {8, 112, 329, 129});
    CBut11 = ColourButton(DSGroupBox20, "Цвет края", {8, 88, 73, 29});
    CBut12 = ColourButton(DSGroupBox20, "Цвет тени", {84, 88, 73, 29});
    // Despite its name this box isn't one of the menu boxes: CBox(n) covers 1 to 12, so this one
    // is reached by its member alone and gets its own handler in BindHandlers.
    CBox14 = Placed(new plat::TBitCheckBox(DSGroupBox20), {8, 16, 109, 17});
    CBox14->SetCaption(QStringLiteral("Инверсия цвета "));
    DSGroupBox21 = Group(DSGroupBox20, "Заливка: ", {168, 12, 153, 109});
    myLabel3d6 = Label(DSGroupBox21, "Верхний цвет: ", {12, 52, 74, 13});
    myLabel3d7 = Label(DSGroupBox21, "Нижний цвет: ", {12, 80, 72, 13});
    CBut13 = ColourButton(DSGroupBox21, "", {96, 48, 45, 22});
    CBut14 = ColourButton(DSGroupBox21, "", {96, 76, 45, 22});
    // Each item's index is its "GRAD" code, for both cubes.
    const std::initializer_list<const char*> gradientKinds = {"Elliptic",  "HorizCenter", "Horizontal",
                                                              "Rectangle", "VertCenter",  "Vertical"};
    // The array behind an initializer_list lives as long as the list variable it was made for, so
    // gradientKinds is still valid for the second Combo call further down. Combo turns each item
    // into a QString and keeps no reference to the list. Sharing one list also keeps the codes of
    // both cubes the same.
    ComboBox6 = Combo(DSGroupBox21, {12, 16, 129, 21}, gradientKinds);
    DSGroupBox22 = Group(DSGroupBox20, "Толщина края: ", {8, 36, 149, 45});
    ComboBox8 = FrameWidthCombo(DSGroupBox22, {8, 16, 133, 21});

    // The blocked cube: its frame and gradient; disabled, it takes neither mouse nor keys.
    DSGroupBox14 = Group(TabSheet3, "Блокированный кубик:", {364, 8, 193, 257}, TGroupType::Raised3DShadow);
    CBut8 = ColourButton(DSGroupBox14, "Цвет тени", {100, 88, 81, 33});
    CBut9 = ColourButton(DSGroupBox14, "Цвет края", {8, 88, 81, 33});
    GradBtn2 = CubePreview(DSGroupBox14, 135, 31);
    // Being disabled is also what makes this the preview of a blocked cube; GradBtn1 stays
    // enabled.
    GradBtn2->SetEnabled(false);
    DSGroupBox15 = Group(DSGroupBox14, "Заливка: ", {8, 128, 173, 113});
    CBut6 = ColourButton(DSGroupBox15, "", {100, 52, 61, 21});
    myLabel3d2 = Label(DSGroupBox15, "Верхний цвет: ", {12, 56, 74, 13});
    myLabel3d3 = Label(DSGroupBox15, "Нижний цвет: ", {12, 84, 72, 13});
    CBut7 = ColourButton(DSGroupBox15, "", {100, 80, 61, 21});
    ComboBox3 = Combo(DSGroupBox15, {12, 20, 149, 21}, gradientKinds);
    DSGroupBox18 = Group(DSGroupBox14, "Толщина края:", {8, 20, 113, 57});
    ComboBox7 = FrameWidthCombo(DSGroupBox18, {8, 24, 97, 21});
}

void TForm7::BuildMenuPage() {
    DSGroupBox16 = Group(TabSheet4, "Выберите пункты контекстного меню: ", {8, 4, 549, 257},
                         TGroupType::Raised3DShadow);
    // Top to bottom in the context menu's order; the sound box, key "12", is the ninth row.
    struct TBoxRow {
        // A pointer to a member names which field of the window the row fills, so the table can be
        // constant while the boxes are made at run time.
        plat::TBitCheckBox* TForm7::*box;
        const char* caption;
        int top, width;
    };
    // Row order decides only how the boxes are listed; the member pointer decides which key a box
    // stands for. The tops go up in steps of 16, so the ninth row, CBox12, is at 36 + 8 × 16 =
    // 164. A row put in between means moving the tops below it.
    static constexpr auto kBoxRows = std::to_array<TBoxRow>({
        {&TForm7::CBox1, " Следующее задание", 36, 141},
        {&TForm7::CBox2, " Предыдущее задание", 52, 149},
        {&TForm7::CBox3, " Показать образец ", 68, 137},
        {&TForm7::CBox4, " Следующее нерешенное задание", 84, 213},
        {&TForm7::CBox5, " Предыдущее нерешенное задание", 100, 213},
        {&TForm7::CBox6, " Выбор задания", 116, 153},
        {&TForm7::CBox7, " Выбор нерешенного задания", 132, 189},
        {&TForm7::CBox8, " Настройки", 148, 97},
        {&TForm7::CBox12, " Звук", 164, 97},
        {&TForm7::CBox9, " Строка состояния", 180, 129},
        {&TForm7::CBox10, " О программе", 196, 101},
        {&TForm7::CBox11, " Выход", 212, 97},
    });
    // This compares the number of rows only. A box listed twice in place of another would still
    // compile and leave the other's pointer null, to be handed out by CBox(n).
    static_assert(kBoxRows.size() == kMenuBoxCount, "one row per menu box");
    for (const TBoxRow& b : kBoxRows) {
        auto* box = Placed(new plat::TBitCheckBox(DSGroupBox16), {20, b.top, b.width, 17});
        box->SetCaption(QString::fromUtf8(b.caption));
        // The dot binds tighter than ->*, so b.box is read first and then picks the member of this
        // window that receives the new box.
        this->*b.box = box;
    }

    // The preview holds no state: a right click on it opens the main window's own context menu.
    DSGroupBox17 = Group(DSGroupBox16, " Просмотр меню:", {304, 38, 209, 173});
    MaxGradPanel2 = Placed(new plat::TMaxGradPanel(DSGroupBox17), {16, 24, 177, 133});
    MaxGradPanel2->SetDirection(plat::Max_Vertical);
    MaxGradPanel2->SetHigherColor(plat::clBlue);
    MaxGradPanel2->SetLowerColor(plat::clBlack);
    // The main window has to exist before this one is constructed: the test is made once, and with
    // Form1 still null the preview stays without a menu. The menu belongs to the main window and
    // is only referred to here.
    if (Form1) MaxGradPanel2->SetPopupMenu(Form1->PMenu1);
}

// Counts from 1, so CBut(3) takes the third row and returns the control in CBut3. Pointers to
// members hold for any object of the class, which lets one constant table serve. Before the pages
// are built the result is a null pointer.
plat::TColorPickerButton* TForm7::CBut(int n) const {
    static constexpr auto kButtons = std::to_array<plat::TColorPickerButton* TForm7::*>({
        &TForm7::CBut1,  &TForm7::CBut2,  &TForm7::CBut3,  &TForm7::CBut4,  &TForm7::CBut5,
        &TForm7::CBut6,  &TForm7::CBut7,  &TForm7::CBut8,  &TForm7::CBut9,  &TForm7::CBut10,
        &TForm7::CBut11, &TForm7::CBut12, &TForm7::CBut13, &TForm7::CBut14, &TForm7::CBut15});
    static_assert(kButtons.size() == kColourButtonCount, "one row per colour button");
    return this->*plat::NthRow(kButtons, n);
}

// The table is in number order, with CBox12 last, whereas the page lists that box ninth. Keep the
// two orders apart: sorting this table like the page would make CBox(9) return the sound box.
plat::TBitCheckBox* TForm7::CBox(int n) const {
    static constexpr auto kBoxes = std::to_array<plat::TBitCheckBox* TForm7::*>({
        &TForm7::CBox1, &TForm7::CBox2, &TForm7::CBox3, &TForm7::CBox4,  &TForm7::CBox5,  &TForm7::CBox6,
        &TForm7::CBox7, &TForm7::CBox8, &TForm7::CBox9, &TForm7::CBox10, &TForm7::CBox11, &TForm7::CBox12});
    static_assert(kBoxes.size() == kMenuBoxCount, "one row per menu box");
    return this->*plat::NthRow(kBoxes, n);
}

// Gathers the three controls of one picture row under a single number for both pages. Slot(5), for
// example, gives Edit5, RadioButton16 and SpeedButton5. The result is a small copy of pointers, so
// it may be dropped at once while the controls live on.
TForm7::TPictureSlot TForm7::Slot(int n) const {
    struct TSlotRow {
        plat::TEdit* TForm7::*path;
        plat::TRadioButton* TForm7::*choice;
        plat::TSpeedButton* TForm7::*file;
    };
    static constexpr auto kSlots = std::to_array<TSlotRow>({
        {&TForm7::Edit1, &TForm7::RadioButton7, &TForm7::SpeedButton1},
        {&TForm7::Edit2, &TForm7::RadioButton8, &TForm7::SpeedButton2},
        {&TForm7::Edit3, &TForm7::RadioButton9, &TForm7::SpeedButton3},
        {&TForm7::Edit4, &TForm7::RadioButton15, &TForm7::SpeedButton4},
        {&TForm7::Edit5, &TForm7::RadioButton16, &TForm7::SpeedButton5},
        {&TForm7::Edit6, &TForm7::RadioButton17, &TForm7::SpeedButton6},
    });
    static_assert(kSlots.size() == kPictureSlotCount, "one row per picture slot");
    const TSlotRow& row = plat::NthRow(kSlots, n);
    return {this->*row.path, this->*row.choice, this->*row.file};
}

// The position in the array is the code less one: RadioButton3 at index 0 is code 1, RadioButton6
// at index 3 is code 4. The pointers are copied as they are at the call, so it is of use only
// after the background page is built.
std::array<plat::TRadioButton*, 4> TForm7::PlacementChoices() const {
    return {RadioButton3, RadioButton4, RadioButton5, RadioButton6};
}

// Same rule as PlacementChoices(): index 0, RadioButton12, is code 1 and index 2, RadioButton14,
// is code 3. Reordering the entries would change which code a click reports.
std::array<plat::TRadioButton*, 3> TForm7::PictureModeChoices() const {
    return {RadioButton12, RadioButton13, RadioButton14};
}

// The handlers hold the bare window pointer. That works because the controls are children of the
// window and don't outlive it.
void TForm7::BindHandlers() {
    OnShow = [this] { FormShow(); };
    EncartaButton1->OnClick = [this] { EncartaButton1Click(); };
    EncartaButton2->OnClick = [this] { EncartaButton2Click(); };
    EncartaButton3->OnClick = [this] { EncartaButton3Click(); };

    for (int n = 1; n <= kColourButtonCount; ++n) {
        // The number is captured by value, so each button keeps its own. Captured by reference, it
        // would refer to a loop variable that is gone by the time a button is clicked.
        CBut(n)->OnChange = [this, n] { CButChange(n); };
        CBut(n)->OnClick = [this, n] { CButClick(n); };
    }

    ComboBox1->OnChange = [this] { ComboBox1Change(); };
    const auto backgroundPlacements = PlacementChoices();
    // Runs over codes, not indexes, hence the start at 1 and the "code - 1" below: a click on
    // RadioButton5, at index 2, calls BackgroundPlacementClick(3). std::ssize gives a signed
    // length, which compares with the int code without mixing signed and unsigned.
    for (int code = 1; code <= std::ssize(backgroundPlacements); ++code)
        backgroundPlacements[code - 1]->OnClick = [this, code] { BackgroundPlacementClick(code); };

    // The two kind buttons of the board page have separate handlers with no code passed. On the
    // background page RadioButton1 and RadioButton2 are given none here.
    RadioButton10->OnClick = [this] { RadioButton10Click(); };
    RadioButton11->OnClick = [this] { RadioButton11Click(); };
    ComboBox2->OnChange = [this] { ComboBox2Change(); };
    const auto boardPlacements = PictureModeChoices();
    // The same scheme for three buttons: RadioButton12 reports code 1, RadioButton14 code 3. The
    // bound comes from the array, so a further placement only has to be added to
    // PictureModeChoices().
    for (int code = 1; code <= std::ssize(boardPlacements); ++code)
        boardPlacements[code - 1]->OnClick = [this, code] { BoardPlacementClick(code); };

    ComboBox3->OnChange = [this] { ComboBox3Change(); };
    ComboBox4->OnChange = [this] { ComboBox4Change(); };
    ComboBox5->OnChange = [this] { ComboBox5Change(); };
    ComboBox6->OnChange = [this] { ComboBox6Change(); };
    ComboBox7->OnChange = [this] { ComboBox7Change(); };
    ComboBox8->OnChange = [this] { ComboBox8Change(); };
    CBox14->OnClick = [this] { CBox14Click(); };
    DsFancyButton1->OnClick = [this] { DsFancyButton1Click(); };

    for (int slot = 1; slot <= kPictureSlotCount; ++slot) {
        // Slot() returns a temporary, but the assignment goes through its pointer into the real
        // control, so the handler stays. Choosing RadioButton15 thus calls SlotRadioClick(4), and
        // SpeedButton4 calls SpeedButtonClick(4). The path fields get no handler here.
        Slot(slot).Choice->OnClick = [this, slot] { SlotRadioClick(slot); };
        Slot(slot).File->OnClick = [this, slot] { SpeedButtonClick(slot); };
    }
}

}  // namespace tolvi
