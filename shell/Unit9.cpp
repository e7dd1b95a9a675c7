// The unsolved-task chooser: its window definition and handlers.
#include "shell/Unit9.h"

#include "platform/Dispatch.h"
#include "platform/EncartaButton.h"
#include "platform/IniFile.h"
#include "platform/ListBox.h"
#include "platform/Menus.h"
#include "platform/StdCtrls.h"
#include "shell/GameState.h"
#include "ui/Unit1.h"

namespace tolvi {

TForm9* Form9 = nullptr;
int SavedTask = 0;
int UnsolvedListed = 0;
std::uint8_t TaskPicked = 0;

namespace {

constexpr const char* kOptions = "OPTIONS";
const QString kCaption = QStringLiteral("Выбор нерешенного задания ");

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
    SetCaption(kCaption);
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

    EncartaButton1 = ChooserButton(this, 96, " Отмена", plat::clRed);
    EncartaButton1->OnClick = [this] { EncartaButton1Click(); };
    EncartaButton2 = ChooserButton(this, 128, " ОК", plat::clLime);
    EncartaButton2->OnClick = [this] { EncartaButton2Click(); };

    StatusBar1 = new plat::TStatusBar(this);
    StatusBar1->SetColor(plat::clSilver);
    StatusBar1->AddPanel(50);

    OnShow = [this] { FormShow(); };
    OnClick = [this] { FormClick(); };
    OnClose = [this](plat::TCloseAction& action) { FormClose(action); };
}

int TForm9::SelectedTask() const { return ListBox1->Items()[ListBox1->ItemIndex()].toInt() - 1; }

void TForm9::FormShow() {
    // The stored place is used as it is, also one off the screen.
    SetLeft(ConfIni->ReadInteger(kOptions, "LEFT9", 350));
    SetTop(ConfIni->ReadInteger(kOptions, "TOP9", 250));
    ListBox1->Clear();
    TaskPicked = 0;
    Form1->Next->SetEnabled(true);
    Form1->Prev->SetEnabled(true);
    SavedTask = CurrentTask;
    UnsolvedListed = 0;
    for (int n = 1; n <= 115; ++n) {
        if (SolvedFlags[n] == 0) {
            ListBox1->Items().Add(QString::number(n));
            ++UnsolvedListed;
        }
    }
    ListBox1->SetItemIndex(0);
    StatusBar1->SetPanelText(0, QStringLiteral("Нерешенных заданий: ") + QString::number(UnsolvedListed));
    if (UnsolvedListed == 0) {
        StatusBar1->SetPanelText(0, QStringLiteral("Поздравляю! Всё решено!"));
        ListBox1->SetVisible(false);
        EncartaButton1->SetVisible(false);
        EncartaButton2->SetVisible(false);
        SetCaption(QStringLiteral("Поздравляю!"));
    } else if (!ListBox1->Visible()) {
        // Tasks are back after the all-solved look (the settings file was edited meanwhile).
        ListBox1->SetVisible(true);
        EncartaButton1->SetVisible(true);
        EncartaButton2->SetVisible(true);
        SetCaption(kCaption);
        ListBox1->SetFocus();
    }
}

// The preview: the board behind the chooser and the task panel follow the selection at once; the
// rest of the task change waits for the close.
void TForm9::ListBox1Click() {
    if (ListBox1->ItemIndex() < 0) return;
    CurrentTask = SelectedTask();
    Form1->Sg1->Click();
    Form1->Pan1->Click();
    TaskPicked = 1;
}

void TForm9::ListBox1KeyPress(char& key) {
    if (key != 13 || ListBox1->ItemIndex() < 0) return;
    CurrentTask = SelectedTask();
    TaskPicked = 1;
    Close();
}

void TForm9::EncartaButton1Click() {
    CurrentTask = SavedTask;
    Close();
}

// Without a preview the first item is only selected, not taken.
void TForm9::EncartaButton2Click() {
    if (TaskPicked == 1) CurrentTask = SelectedTask();
    Close();
}

void TForm9::FormClick() {
    if (UnsolvedListed == 0) Close();
}

void TForm9::FormClose(plat::TCloseAction&) {
    // A settings file that cannot be written must not keep the chooser open nor leave the task
    // change half made: the error is shown once and the rest of the close goes on.
    try {
        ConfIni->WriteInteger(kOptions, "LEFT9", Left());
        ConfIni->WriteInteger(kOptions, "TOP9", Top());
    } catch (const plat::EIniFileException& error) {
        plat::HandleException(error);
    }
    if (CurrentTask == 0) Form1->Prev->SetEnabled(false);
    if (CurrentTask == 114) Form1->Next->SetEnabled(false);
    if (TaskPicked == 1) {
        Form1->Sg1->Click();
        Form1->Pan1->Click();
        Form1->N56E->Click();
        Form1->N4->SetCaption(QStringLiteral("Показать образец"));
    }
}

}  // namespace tolvi
