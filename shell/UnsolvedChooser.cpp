// The unsolved-task chooser's handlers: the list of unsolved tasks, the preview of each pick, and the
// close that keeps a task or goes back to the one of the showing.
#include "shell/UnsolvedChooser.h"

#include "platform/Dispatch.h"
#include "platform/EncartaButton.h"
#include "platform/core/IniFile.h"
#include "platform/ListBox.h"
#include "platform/Menus.h"
#include "platform/StdCtrls.h"
#include "shell/OptionKeys.h"
#include "ui/GameState.h"
#include "ui/Unit1.h"
#include "ui/Unit9.h"

namespace tolvi {

int SavedTask = 0;
int UnsolvedListed = 0;
std::uint8_t TaskPicked = 0;

int TForm9::SelectedTask() const { return ListBox1->Items()[ListBox1->ItemIndex()].toInt() - 1; }

void TForm9::FormShow() {
    // The stored place is not checked against the screen: one off the screen opens there. One beyond
    // any window's reach comes to the farthest place within (the form clamps it).
    SetLeft(Read(options::ChooserLeft));
    SetTop(Read(options::ChooserTop));
    ListBox1->Clear();
    TaskPicked = 0;
    Form1->Next->SetEnabled(true);
    Form1->Prev->SetEnabled(true);
    SavedTask = CurrentTask;
    UnsolvedListed = 0;
    for (int n = 1; n <= kTaskCount; ++n) {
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
        SetCaption(QString::fromUtf8(kUnsolvedChooserCaption));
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
    if (key != '\r' || ListBox1->ItemIndex() < 0) return;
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
        Write(options::ChooserLeft, Left());
        Write(options::ChooserTop, Top());
    } catch (const plat::EIniFileException& error) {
        plat::HandleException(error);
    }
    Form1->DisableRangeEndCommands();
    if (TaskPicked == 1) {
        Form1->Sg1->Click();
        Form1->Pan1->Click();
        Form1->N56E->Click();
        Form1->N4->SetCaption(QString::fromUtf8(kShowSampleCaption));
    }
}

}  // namespace tolvi
