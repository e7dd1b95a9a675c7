// Moving between tasks: next, previous, next and previous unsolved, and their enabled states.
#include "platform/Menus.h"
#include "platform/StdCtrls.h"
#include "ui/GameState.h"
#include "ui/Unit1.h"

namespace tolvi {

namespace {
const QString kShowSample = QString::fromUtf8(kShowSampleCaption);
}

void TForm1::DisableRangeEndCommands() {
    if (CurrentTask == 0) Prev->SetEnabled(false);
    if (CurrentTask == kLastTask) Next->SetEnabled(false);
}

void TForm1::NextClick() {
    ++CurrentTask;
    DisableRangeEndCommands();
    Prev->SetEnabled(true);
    Sg1->Click();
    N4->SetCaption(kShowSample);
    N56E->Click();
    Pan1->Click();
}

void TForm1::PrevClick() {
    --CurrentTask;
    DisableRangeEndCommands();
    Next->SetEnabled(true);
    Sg1->Click();
    N4->SetCaption(kShowSample);
    N56E->Click();
    Pan1->Click();
}

// The item is enabled only when the last refresh found an unsolved task above. Should the file have
// changed from outside since, the search finds none and the command changes nothing.
void TForm1::N5Click() {
    int k = CurrentTask + 2;
    while (k <= kTaskCount && SolvedFlags[k] != 0) ++k;
    if (k > kTaskCount) return;
    CurrentTask = k - 1;
    DisableRangeEndCommands();
    Prev->SetEnabled(true);
    N4->SetCaption(kShowSample);
    Sg1->Click();
    N56E->Click();
    Pan1->Click();
}

void TForm1::N6Click() {
    int k = CurrentTask;
    while (k >= 1 && SolvedFlags[k] != 0) --k;
    if (k < 1) return;
    CurrentTask = k - 1;
    DisableRangeEndCommands();
    Next->SetEnabled(true);
    N4->SetCaption(kShowSample);
    Sg1->Click();
    N56E->Click();
    Pan1->Click();
}

// Enables each unsolved-task command exactly when an unsolved task lies in its direction; the
// sentinel entries at both ends of SolvedFlags end both scans.
void TForm1::N56EClick() {
    for (int i = CurrentTask + 2; i <= kSolvedSentinelAbove; ++i) {
        if (SolvedFlags[i] == 0) {
            N5->SetEnabled(true);
            break;
        }
        N5->SetEnabled(false);
    }
    for (int i = CurrentTask; i >= kSolvedSentinelBelow; --i) {
        if (SolvedFlags[i] == 0) {
            N6->SetEnabled(true);
            break;
        }
        N6->SetEnabled(false);
    }
}

}  // namespace tolvi
