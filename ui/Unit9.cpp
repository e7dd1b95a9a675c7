// The unsolved-task chooser's window definition; its handlers are in shell/UnsolvedChooser.cpp.
#include "ui/Unit9.h"

#include "platform/EncartaButton.h"
#include "platform/ListBox.h"
#include "platform/StdCtrls.h"

namespace tolvi {

// Builds a dialog with a list on the left, two buttons on the right and a one-panel status bar,
// then forwards control and window events to TForm9 methods. List clicks and key presses have
// separate handlers, and the constructor adds no items.
TForm9* Form9 = nullptr;

namespace {

// The accent colours just the border at rest but fills the face on hover and press, so the hover
// caption turns from white to black to stay readable.
plat::TEncartaButton* ChooserButton(TForm9* form, int top, const char* caption, plat::TColor accent) {
    auto* button = new plat::TEncartaButton(form);
    button->SetBounds(104, top, 86, 22);
    button->SetCaption(QString::fromUtf8(caption));
    button->SetFont(plat::TFont(QStringLiteral("Arial"), -11, plat::clWhite));
    button->SetColor(plat::clBackground);
    button->SetColorBorder(accent);
    button->SetColorOver(accent);
    button->SetColorDown(accent);
    button->SetColorOverCaption(plat::clBlack);
    return button;
}

}  // namespace

TForm9::TForm9() {
    // The narrow constant holds UTF-8 Cyrillic, hence the conversion.
    SetCaption(QString::fromUtf8(kUnsolvedChooserCaption));
    SetBorderStyle(plat::TBorderStyle::bsDialog);
    SetBorderIcons(false, false, false);
    SetClientSize(197, 180);
    SetColor(plat::clBackground);

    ListBox1 = new plat::TListBox(this);
    ListBox1->SetBounds(8, 8, 81, 145);
    ListBox1->SetBorder(false);
    ListBox1->SetColor(plat::clBlack);
    ListBox1->SetFont(plat::TFont(QStringLiteral("MS Sans Serif"), -11, plat::clWhite, plat::fsBold));
    ListBox1->SetItemHeight(13);
    ListBox1->OnClick = [this] { ListBox1Click(); };
    ListBox1->OnKeyPress = [this](char& key) { ListBox1KeyPress(key); };

    // Cancel is EncartaButton1 here, whereas in TForm8 that name is OK; don't copy handlers across
    // by name.
    EncartaButton1 = ChooserButton(this, 96, " Отмена", plat::clRed);
    EncartaButton1->OnClick = [this] { EncartaButton1Click(); };
    EncartaButton2 = ChooserButton(this, 128, " ОК", plat::clLime);
    EncartaButton2->OnClick = [this] { EncartaButton2Click(); };

    StatusBar1 = new plat::TStatusBar(this);
    StatusBar1->SetColor(plat::clSilver);
    StatusBar1->AddPanel(50);

    OnShow = [this] { FormShow(); };
    // Handles clicks on the form itself, apart from the list's own OnClick.
    OnClick = [this] { FormClick(); };
    OnClose = [this](plat::TCloseAction& action) { FormClose(action); };
}

}  // namespace tolvi
