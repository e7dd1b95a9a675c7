// The task set-up: the current task's start position laid out on the cells, the board panel centred
// in the window, and the cube colour pass.
#include "platform/GradBtn.h"
#include "platform/GradPan.h"
#include "tasks/core/CellRoles.h"
#include "tasks/core/TaskCatalogue.h"
#include "ui/GameState.h"
#include "ui/Unit1.h"

namespace tolvi {

void TForm1::Sg1Click() {
    if (IsTaskIndex(CurrentTask)) {
        const TTaskSetup& task = TaskSetups()[CurrentTask];
        const int width = BoardPanelExtent(task.Cols);
        const int height = BoardPanelExtent(task.Rows);
        Panel1->SetVisible(false);
        for (int n = 1; n <= kCellCount; ++n) {
            plat::TGradBtn* cell = SB(n);
            switch (RoleOf(task.Rows, task.Cols, n)) {
            case TCellRole::Board: {
                const int entry = task.EntryOfCell(n);
                cell->SetLeft(HomeLeft(n));
                cell->SetTop(HomeTop(n));
                cell->SetVisible(entry != kHole);
                cell->SetEnabled(entry != kBlocked);
                cell->SetCaption(entry == kBlocked ? QString() : QString::number(entry));
                break;
            }
            // The walls sit one pixel beyond the panel's edge, where they can be neither seen nor
            // clicked; being disabled, they stop every slide from an outside cell onto the board.
            case TCellRole::ColumnWall:
            case TCellRole::WallCorner:
                cell->SetLeft(width + 1);
                cell->SetVisible(true);
                cell->SetEnabled(false);
                break;
            case TCellRole::RowWall:
                cell->SetTop(height + 1);
                cell->SetVisible(true);
                cell->SetEnabled(false);
                break;
            case TCellRole::Outside:
                cell->SetLeft(HomeLeft(n));
                cell->SetTop(HomeTop(n));
                cell->SetVisible(true);
                break;
            }
        }
        Panel1->SetWidth(width);
        Panel1->SetHeight(height);
        CentreBoard();
        Panel1->SetVisible(true);
        SampleShown = false;
    }
    CubeColourPass();
}

// Centred across and a third of the way down, by the window's outer size; the resize rule runs it too.
void TForm1::CentreBoard() {
    Panel1->SetLeft((Width() - Panel1->Width()) / 2);
    Panel1->SetTop((Height() - Panel1->Height()) / 3);
}

void TForm1::RfrColorClick() { CubeColourPass(); }

// Every enabled cell (the cubes and the hole) takes the playing-cube looks, every disabled one the
// blocked-cube looks. The looks stay with the cells while cubes slide.
void TForm1::CubeColourPass() {
    for (int n = 1; n <= kCellCount; ++n) {
        plat::TGradBtn* cell = SB(n);
        const TCubeScheme& scheme = cell->Enabled() ? CubeScheme : BlockedScheme;
        cell->SetBtnFrameSize(scheme.FrameSize);
        cell->SetBtnHiliteClr(scheme.EdgeColor);
        cell->SetBtnShadowClr(scheme.ShadowColor);
        cell->SetBeginColor(scheme.UpperColor);
        cell->SetEndColor(scheme.LowerColor);
        cell->SetGradientStyle(scheme.GradientStyle);
    }
}

}  // namespace tolvi
