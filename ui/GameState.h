// The game's shared state: the globals the windows and their handlers read and write, and the names
// of the settings file's sections. It stands below every subsystem and includes none of them.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/core/Colors.h"
#include "platform/GradBtn.h"
#include "tasks/core/TaskGrid.h"

namespace plat {
class TIniFile;
}

namespace tolvi {

// The index 0..kLastTask of the task on the board; the task number the player sees is CurrentTask + 1.
extern int CurrentTask;
// True exactly while the board shows the current task's target arrangement.
extern bool SampleShown;
// The sound option ("Звук") and whether the congratulation sound file opened.
extern bool SoundOn;
extern bool SoundReady;

// The solved state of every task number 1..kTaskCount at the last progress recount. The entries just
// below and above the range always hold 1, so the unsolved-navigation scans end on them.
inline constexpr int kSolvedSentinelBelow = 0;
inline constexpr int kSolvedSentinelAbove = kTaskCount + 1;
extern std::array<std::uint8_t, kSolvedSentinelAbove + 1> SolvedFlags;
extern int SolvedCount;

// The settings file Conf.ini beside the executable, from the main window's creation to its close.
extern std::unique_ptr<plat::TIniFile> ConfIni;
// Its sections: the main window's options, the solved markers, and the appearance settings of the
// background, the board panel, the playing cubes, the blocked cubes and the context menu.
inline constexpr char kOptionsSection[] = "OPTIONS";
inline constexpr char kGameSection[] = "GAME";
inline constexpr char kBackSection[] = "BACK";
inline constexpr char kFieldSection[] = "FIELD";
inline constexpr char kCubeSection[] = "CUB";
inline constexpr char kBlockedCubeSection[] = "CUBB";
inline constexpr char kMenuSection[] = "MENU";

// The six frame and gradient looks the cube colour pass gives a cell.
struct TCubeScheme {
    std::int32_t FrameSize = 0;
    plat::TColor EdgeColor = 0;
    plat::TColor ShadowColor = 0;
    plat::TColor UpperColor = 0;
    plat::TColor LowerColor = 0;
    plat::TGradientStyle GradientStyle = plat::gsHorizontal;
    bool operator==(const TCubeScheme&) const = default;
};

// The looks every cube colour pass gives enabled and disabled cells.
extern TCubeScheme CubeScheme;
extern TCubeScheme BlockedScheme;

// Puts every global here back to its value at program start (tests build the game anew per case).
void ResetGameState();

}  // namespace tolvi
