// The main window: backgrounds, the board panel with its 49 cells, status bar, procedure buttons, menus.
#pragma once

#include <array>

#include "platform/Form.h"
#include "platform/core/Rows.h"
#include "tasks/core/TaskGrid.h"

class QImage;

namespace plat {
class TBarPopupMenu;
class TButton;
class TGradBtn;
class TGradPan;
class TJPanelTexture;
class TMainMenu;
class TMaxGradPanel;
class TMediaPlayer;
class TMenuItem;
class TStatusBar;
class TSysPopupMenu;
}  // namespace plat

namespace tolvi {

// The sample-display item N4's caption while the play position is shown (every task change puts it
// back) and while the sample is.
inline constexpr char kShowSampleCaption[] = "Показать образец";
inline constexpr char kBackToGameCaption[] = "Возврат в игру";

// The board panel's built-in picture, which the settings window's board-panel preview carries too.
QImage BoardDesignPicture();

// The main window's smallest outer size, which is also its design size.
inline constexpr int kMinOuterWidth = 446;
inline constexpr int kMinOuterHeight = 436;

// The main window. Its definition (ui/Unit1.cpp) builds every control with its design values; the
// handlers live with the subsystem they belong to (shell/, tasks/, board/, sample/, settings/).
// State lives in the controls themselves: there is no board model besides the 49 cells.
class TForm1 : public plat::TForm {
    Q_OBJECT
public:
    TForm1();
    ~TForm1() override;

    // Backgrounds: the picture one fills the client area and holds the gradient one.
    plat::TJPanelTexture* JPanelTexture1 = nullptr;
    plat::TMaxGradPanel* MaxGradPanel1 = nullptr;
    // The board panel and its cells SB1..SB49 in a fixed 7 × 7 grid; SB(n) is cell SBn.
    plat::TGradPan* Panel1 = nullptr;
    plat::TGradBtn* SB(int n) const { return plat::NthRow(cells_, n); }
    plat::TStatusBar* StB1 = nullptr;
    // Procedure buttons: hidden buttons whose Click runs the handler bound to them.
    plat::TButton* SgProv1 = nullptr;
    plat::TButton* Pan1 = nullptr;
    plat::TButton* N56E = nullptr;
    plat::TButton* Sg1 = nullptr;
    plat::TButton* Rfr = nullptr;
    plat::TButton* RfrColor = nullptr;
    plat::TButton* B1 = nullptr;
    plat::TButton* B2 = nullptr;
    plat::TButton* B3 = nullptr;
    plat::TButton* B4 = nullptr;
    // The hidden template cell that carries the cube text looks to the 49 cells.
    plat::TGradBtn* Grb = nullptr;
    plat::TMediaPlayer* MedP1 = nullptr;

    // Main menu.
    plat::TMainMenu* MainMenu1 = nullptr;
    plat::TMenuItem *N1 = nullptr, *Next = nullptr, *Prev = nullptr, *N4 = nullptr, *N13 = nullptr, *N5 = nullptr,
                    *N6 = nullptr, *N7 = nullptr, *N8 = nullptr, *N19 = nullptr, *N9 = nullptr, *N10 = nullptr;
    plat::TMenuItem *N2 = nullptr, *N3 = nullptr, *N11 = nullptr, *N18 = nullptr;
    plat::TMenuItem *N14 = nullptr, *N15 = nullptr, *N16 = nullptr, *N17 = nullptr;
    // Context menu of both backgrounds.
    plat::TBarPopupMenu* PMenu1 = nullptr;
    plat::TMenuItem *N20 = nullptr, *N21 = nullptr, *N22 = nullptr, *N23 = nullptr, *N24 = nullptr, *N25 = nullptr,
                    *N26 = nullptr, *N27 = nullptr, *N12 = nullptr, *N30 = nullptr, *N31 = nullptr, *N32 = nullptr;
    // Its items, in the menu's order: N20..N27, N12, N30..N32.
    static constexpr int kContextItemCount = 12;
    // System-menu items.
    plat::TSysPopupMenu* SysPopupMenu1 = nullptr;
    plat::TMenuItem *N28 = nullptr, *N29 = nullptr;

    // Start-up and shut-down (shell/StartUp.cpp).
    void FormCreate();
    void FormClose(plat::TCloseAction& action);
    // Frame commands (shell/Frame.cpp).
    void FormResize();
    void N3Click();
    void N8Click();
    void N19Click();
    void N17Click();
    void N10Click();
    void N11Click();
    void N18Click();
    void N15Click();
    // Progress and task status (shell/Progress.cpp).
    void SgProv1Click();
    void Pan1Click();
    // Navigation (shell/Navigation.cpp).
    void NextClick();
    void PrevClick();
    void N5Click();
    void N6Click();
    void N56EClick();
    // Disables Prev at the first task and Next at the last; the commands that change the task enable
    // the other one themselves, and the choosers enable both while they are up.
    void DisableRangeEndCommands();
    // Task set-up, the board centring and the cube colour pass (tasks/SetUp.cpp).
    void Sg1Click();
    void RfrColorClick();
    void CentreBoard();
    void CubeColourPass();
    // Moves and completion (board/Moves.cpp, board/Completion.cpp).
    void B1Click();
    void B2Click();
    void B3Click();
    void B4Click();
    // SB1Click..SB49Click: the slide rule of cell n, then, in the cells where some task's hole
    // starts, the completion check of the current task.
    void SBClick(int n);
    // The completion check that ends the click handlers of the 24 cells where some task's hole starts.
    void CompletionCheck(int n);
    // Sample display (sample/SampleDisplay.cpp).
    void N4Click();
    // Appearance apply (settings/AppearanceApply.cpp).
    void RfrClick();

private:
    std::array<plat::TGradBtn*, kCellCount> cells_{};
};

extern TForm1* Form1;

}  // namespace tolvi
