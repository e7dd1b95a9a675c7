// The task chooser's handlers: a typed number taken with Enter or OK, and the bounds of Prev and Next
// however the chooser closes.
#include "platform/Dialogs.h"
#include "platform/EditN.h"
#include "platform/Menus.h"
#include "platform/StdCtrls.h"
#include "shell/core/TypedTask.h"
#include "ui/GameState.h"
#include "ui/Unit1.h"
#include "ui/Unit8.h"

namespace tolvi {

// Both commands stay enabled while the chooser is up; the way it closes decides which ends up disabled.
void TForm8::FormShow() {
    EditN1->SetFocus();
    EditN1->SelectAll();
    Form1->Next->SetEnabled(true);
    Form1->Prev->SetEnabled(true);
}

void TForm8::EditN1KeyPress(char& key) {
    if (key == '\r') ChooseTyped();
}

void TForm8::EncartaButton1Click() { ChooseTyped(); }

// Cancel changes nothing; the close handler puts the bounds of Prev and Next back.
void TForm8::EncartaButton2Click() { Close(); }

// However the chooser goes away (a button, Enter, the window manager), the ends of the range keep
// their commands disabled, as the navigation commands rely on.
void TForm8::FormClose(plat::TCloseAction&) { Form1->DisableRangeEndCommands(); }

void TForm8::ChooseTyped() {
    const std::optional<int> task = TypedTaskIndex(EditN1->Text().toStdString());
    if (!task) {
        // Nothing has changed yet; the player corrects the number or cancels.
        static_assert(kTaskCount == 115, "the message names the number of tasks");
        plat::ShowMessage(QStringLiteral("Вы можете выбрать любое из 115 заданий!"));
        EditN1->SetFocus();
        return;
    }
    CurrentTask = *task;
    Form1->DisableRangeEndCommands();
    Form1->Sg1->Click();
    Form1->Pan1->Click();
    Form1->N56E->Click();
    Form1->N4->SetCaption(QString::fromUtf8(kShowSampleCaption));
    Close();
}

}  // namespace tolvi
