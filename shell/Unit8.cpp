// The task chooser: its window definition and handlers.
#include "shell/Unit8.h"

#include "platform/Dialogs.h"
#include "platform/EditN.h"
#include "platform/EncartaButton.h"
#include "platform/Menus.h"
#include "platform/StdCtrls.h"
#include "shell/GameState.h"
#include "shell/TypedTask.h"
#include "ui/Unit1.h"

namespace tolvi {

TForm8* Form8 = nullptr;

namespace {

plat::TEncartaButton* ChooserButton(TForm8* form, int left, const char* caption, plat::TColor text) {
    auto* button = new plat::TEncartaButton(form);
    button->SetBounds(left, 48, 65, 22);
    button->SetCaption(QString::fromUtf8(caption));
    button->SetFont(plat::TFont(QStringLiteral("Arial"), -11, text, plat::fsBold));
    button->SetColor(plat::clBlack);
    button->SetColorBorder(plat::clBlack);
    button->SetColorOver(plat::clBlack);
    button->SetColorDown(plat::clBlack);
    button->SetColorOverCaption(text);
    return button;
}

}  // namespace

TForm8::TForm8() {
    SetCaption(QStringLiteral("Выбор задания"));
    SetBorderStyle(plat::TBorderStyle::bsDialog);
    SetBorderIcons(false, false, false);
    SetClientSize(153, 82);
    SetColor(plat::clBlack);
    SetPosition(plat::TPosition::poScreenCenter);

    EditN1 = new plat::TEditN(this);
    EditN1->SetBounds(8, 8, 137, 21);
    EditN1->SetMaxLength(3);
    EditN1->SetFont(plat::TFont(QStringLiteral("MS Sans Serif"), -11, plat::clBlack, plat::fsBold));
    EditN1->SetColor(plat::clWhite);
    EditN1->SetColorOnFocus(plat::clWhite);
    EditN1->SetColorOnNotFocus(plat::clSilver);
    EditN1->SetFontColorOnFocus(plat::clBlue);
    EditN1->SetFontColorOnNotFocus(plat::clBlack);
    EditN1->OnKeyPress = [this](char& key) { EditN1KeyPress(key); };

    EncartaButton1 = ChooserButton(this, 80, "ОК", plat::clLime);
    EncartaButton1->OnClick = [this] { EncartaButton1Click(); };
    EncartaButton2 = ChooserButton(this, 8, "Отмена", plat::clRed);
    EncartaButton2->OnClick = [this] { EncartaButton2Click(); };

    OnShow = [this] { FormShow(); };
    OnClose = [this](plat::TCloseAction& action) { FormClose(action); };
}

// Both commands stay enabled while the chooser is up; the way it closes decides which ends up disabled.
void TForm8::FormShow() {
    EditN1->SetFocus();
    EditN1->SelectAll();
    Form1->Next->SetEnabled(true);
    Form1->Prev->SetEnabled(true);
}

void TForm8::EditN1KeyPress(char& key) {
    if (key == 13) ChooseTyped();
}

void TForm8::EncartaButton1Click() { ChooseTyped(); }

// Cancel changes nothing; the close handler puts the bounds of Prev and Next back.
void TForm8::EncartaButton2Click() { Close(); }

// However the chooser goes away (a button, Enter, the window manager), the ends of the range keep
// their commands disabled, as the navigation commands rely on.
void TForm8::FormClose(plat::TCloseAction&) {
    if (CurrentTask == 0) Form1->Prev->SetEnabled(false);
    if (CurrentTask == 114) Form1->Next->SetEnabled(false);
}

void TForm8::ChooseTyped() {
    const std::optional<int> task = TypedTaskIndex(EditN1->Text().toStdString());
    if (!task) {
        // Nothing has changed yet; the player corrects the number or cancels.
        plat::ShowMessage(QStringLiteral("Вы можете выбрать любое из 115 заданий!"));
        EditN1->SetFocus();
        return;
    }
    CurrentTask = *task;
    if (CurrentTask == 0) Form1->Prev->SetEnabled(false);
    if (CurrentTask == 114) Form1->Next->SetEnabled(false);
    Form1->Sg1->Click();
    Form1->Pan1->Click();
    Form1->N56E->Click();
    Form1->N4->SetCaption(QStringLiteral("Показать образец"));
    Close();
}

}  // namespace tolvi
