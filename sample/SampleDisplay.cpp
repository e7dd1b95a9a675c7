// The sample display: shows the current task's target arrangement and later puts the play position back.
#include "sample/SampleDisplay.h"

#include "platform/GradBtn.h"
#include "platform/Menus.h"
#include "shell/GameState.h"
#include "tasks/TaskCatalogue.h"
#include "tasks/TaskTargets.h"
#include "ui/Unit1.h"

namespace tolvi {

std::array<bool, 51> SavedHidden{};
std::array<std::int32_t, 51> SavedNumbers{};

namespace {

// Calls visit(cell, position) for the task's board cells in position order.
template <class F>
void ForBoardCells(const TTaskSetup& task, F&& visit) {
    for (int r = 0; r < task.Rows; ++r)
        for (int c = 0; c < task.Cols; ++c) visit(CellNumber(r, c), r * task.Cols + c + 1);
}

// Reads the play position into the saved board; false, with nothing saved, should an open cell not
// hold a decimal number (which the game never lets happen).
bool SavePlayPosition(const TForm1& form, const TTaskSetup& task) {
    std::array<bool, 51> hidden{};
    std::array<std::int32_t, 51> numbers{};
    bool readable = true;
    ForBoardCells(task, [&](int cell, int position) {
        const plat::TGradBtn* c = form.SB(cell);
        if (!c->Visible()) hidden[position] = true;
        if (task.IsBlockedCell(cell)) return;
        bool ok = false;
        numbers[position] = c->Caption().toInt(&ok, 10);
        readable = readable && ok;
    });
    if (!readable) return false;
    SavedHidden = hidden;
    SavedNumbers = numbers;
    return true;
}

}  // namespace

void TForm1::N4Click() {
    const bool show = !SampleShown;
    if (static_cast<unsigned>(CurrentTask) > 114) {
        SampleShown = show;
        return;
    }
    const TTaskSetup& task = TaskSetups()[CurrentTask];
    // Everything the show saves is read before anything changes, so the toggle never stops half-way.
    if (show && !SavePlayPosition(*this, task)) return;
    SampleShown = show;

    if (show) {  // ShowSample
        N4->SetCaption(QStringLiteral("Возврат в игру"));
        const TTaskSetup& target = TaskTargets()[CurrentTask];
        ForBoardCells(task, [&](int cell, int) { SB(cell)->SetVisible(true); });
        ForBoardCells(task, [&](int cell, int) {
            const int number = target.EntryOfCell(cell);
            SB(cell)->SetCaption(number > 0 ? QString::number(number) : QString());
        });
    } else {  // RestoreBoard
        N4->SetCaption(QStringLiteral("Показать образец"));
        ForBoardCells(task, [&](int cell, int position) {
            if (SavedHidden[position]) SB(cell)->SetVisible(false);
        });
        ForBoardCells(task, [&](int cell, int position) {
            SB(cell)->SetCaption(task.IsBlockedCell(cell) ? QString() : QString::number(SavedNumbers[position]));
        });
    }
}

}  // namespace tolvi
