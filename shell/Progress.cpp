// The progress recount from the stored solved markers, and the task panel of the status bar.
#include <string>

#include "platform/core/IniFile.h"
#include "platform/StdCtrls.h"
#include "shell/core/ProgressText.h"
#include "tasks/core/SolvedMarkers.h"
#include "ui/GameState.h"
#include "ui/Unit1.h"

namespace tolvi {

void TForm1::SgProv1Click() {
    SolvedCount = 0;
    SolvedFlags.fill(0);
    // The sentinels end the unsolved-navigation scans at both ends.
    SolvedFlags[kSolvedSentinelAbove] = 1;
    SolvedFlags[kSolvedSentinelBelow] = 1;
    for (int n = 1; n <= kTaskCount; ++n) {
        if (ConfIni->ReadInteger(kGameSection, std::to_string(n), 0) == SolvedMarker(n)) {
            ++SolvedCount;
            SolvedFlags[n] = 1;
        }
    }
    StB1->SetPanelText(1, QString::fromStdString(ProgressText(SolvedCount)));
}

void TForm1::Pan1Click() {
    const int t = CurrentTask + 1;
    StB1->SetPanelText(0, QString::fromStdString(TaskStatusText(t, SolvedFlags.at(t) == 1)));
}

}  // namespace tolvi
