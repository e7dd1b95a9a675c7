// The sample display: shows the current task's target arrangement and later puts the play position back.
#include "sample/SampleDisplay.h"

#include "platform/GradBtn.h"
#include "platform/Menus.h"
#include "tasks/core/TaskCatalogue.h"
#include "tasks/core/TaskTargets.h"
#include "ui/GameState.h"
#include "ui/Unit1.h"

namespace tolvi {

std::array<bool, kCellCount + 1> SavedHidden{};
std::array<std::int32_t, kCellCount + 1> SavedNumbers{};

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
    std::array<bool, kCellCount + 1> hidden{};
    std::array<std::int32_t, kCellCount + 1> numbers{};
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

// Every board cell shows, the hole's included, with its target number; the blocked cubes and the
// hole's cell show none.
void ShowSample(TForm1& form, const TTaskSetup& task, const TTaskSetup& target) {
    form.N4->SetCaption(QString::fromUtf8(kBackToGameCaption));
    ForBoardCells(task, [&](int cell, int) { form.SB(cell)->SetVisible(true); });
    ForBoardCells(task, [&](int cell, int) {
        const int number = target.EntryOfCell(cell);
        form.SB(cell)->SetCaption(number > 0 ? QString::number(number) : QString());
    });
}

// The saved hole is hidden again and every cube gets its saved number back.
void RestorePlayPosition(TForm1& form, const TTaskSetup& task) {
    form.N4->SetCaption(QString::fromUtf8(kShowSampleCaption));
    ForBoardCells(task, [&](int cell, int position) {
        if (SavedHidden[position]) form.SB(cell)->SetVisible(false);
    });
    ForBoardCells(task, [&](int cell, int position) {
        form.SB(cell)->SetCaption(task.IsBlockedCell(cell) ? QString() : QString::number(SavedNumbers[position]));
    });
}

}  // namespace

void TForm1::N4Click() {
    const bool show = !SampleShown;
    if (!IsTaskIndex(CurrentTask)) {
        SampleShown = show;
        return;
    }
    const TTaskSetup& task = TaskSetups()[CurrentTask];
    // Everything the show saves is read before anything changes, so the toggle never stops half-way.
    if (show && !SavePlayPosition(*this, task)) return;
    SampleShown = show;
    if (show)
        ShowSample(*this, task, TaskTargets()[CurrentTask]);
    else
        RestorePlayPosition(*this, task);
}

}  // namespace tolvi
