// The completion check: a click on the task's hole cell that brings every cube to its target number.
#include "board/Completion.h"

#include <chrono>
#include <random>
#include <string>

#include "platform/GradBtn.h"
#include "platform/core/IniFile.h"
#include "tasks/core/SolvedMarkers.h"
#include "tasks/core/TaskCatalogue.h"
#include "tasks/core/TaskTargets.h"
#include "ui/GameState.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

namespace tolvi {

int CongratulationPick = 0;

int DrawPickFromTheClock() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    std::mt19937 generator(static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count()));
    return std::uniform_int_distribution<int>(0, 4)(generator);
}

std::function<int()> DrawCongratulationPick = DrawPickFromTheClock;

// Runs after the slide rule in every cell's handler. Only the task's own hole cell checks it: every
// slide ends with the hole on the clicked cell, so the check passes exactly when the click has slid
// the last cube out of the hole cell and every cube shows its target number.
void TForm1::CompletionCheck(int n) {
    if (SampleShown) return;
    if (!IsTaskIndex(CurrentTask)) return;
    const TTaskSetup& task = TaskSetups()[CurrentTask];
    if (task.HoleCell() != n) return;
    const TTaskSetup& target = TaskTargets()[CurrentTask];
    for (int cell = 1; cell <= kCellCount; ++cell) {
        const int number = target.EntryOfCell(cell);
        if (number <= 0) continue;  // off the board, the hole cell or a blocked cube
        if (SB(cell)->Caption() != QString::number(number)) return;
    }

    const int taskNumber = CurrentTask + 1;
    // A failed write raises here: the task stays unrecorded and no window opens.
    ConfIni->WriteInteger(kGameSection, std::to_string(taskNumber), SolvedMarker(taskNumber));
    CongratulationPick = DrawCongratulationPick();
    if (CongratulationPick == 0) Form2->ShowModal();
    if (CongratulationPick == 1) Form3->ShowModal();
    if (CongratulationPick == 2) Form4->ShowModal();
    if (CongratulationPick == 3) Form5->ShowModal();
    if (CongratulationPick == 4) Form6->ShowModal();
}

}  // namespace tolvi
