// The task chooser's window definition; its handlers are in shell/TaskChooser.cpp.
#include "ui/Unit8.h"

#include "platform/EditN.h"
#include "platform/EncartaButton.h"

namespace tolvi {

// Builds a black dialog with one edit box above two buttons and routes its events to TForm8
// methods through lambdas that capture the form. The lambdas hold a bare this, so the form must
// outlive any call to them. Constructing a TForm8 doesn't set Form8.
TForm8* Form8 = nullptr;

namespace {

// Black face and border in each state leave the caption as the visible part; passing text twice
// keeps its colour unchanged on hover.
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
    // Limits length, not value: 999 still fits, so the range needs its own check.
    EditN1->SetMaxLength(3);
    EditN1->SetFont(plat::TFont(QStringLiteral("MS Sans Serif"), -11, plat::clBlack, plat::fsBold));
    EditN1->SetColor(plat::clWhite);
    EditN1->SetColorOnFocus(plat::clWhite);
    EditN1->SetColorOnNotFocus(plat::clSilver);
    EditN1->SetFontColorOnFocus(plat::clBlue);
    EditN1->SetFontColorOnNotFocus(plat::clBlack);
    // The key goes by reference, so the handler can change it for the caller.
    EditN1->OnKeyPress = [this](char& key) { EditN1KeyPress(key); };

    // Spans 80 to 145, ending level with the edit box (8 + 137).
    EncartaButton1 = ChooserButton(this, 80, "ОК", plat::clLime);
    EncartaButton1->OnClick = [this] { EncartaButton1Click(); };
    EncartaButton2 = ChooserButton(this, 8, "Отмена", plat::clRed);
    EncartaButton2->OnClick = [this] { EncartaButton2Click(); };

    OnShow = [this] { FormShow(); };
    OnClose = [this](plat::TCloseAction& action) { FormClose(action); };
}

}  // namespace tolvi
