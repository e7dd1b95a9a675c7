// The game's shared state: the globals the windows and their handlers read and write.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "settings/CubeScheme.h"

namespace plat {
class TIniFile;
}

namespace tolvi {

// The index 0..114 of the task on the board; the task number the player sees is CurrentTask + 1.
extern int CurrentTask;
// True exactly while the board shows the current task's target arrangement.
extern bool SampleShown;
// The sound option ("Звук") and whether the congratulation sound file opened.
extern bool SoundOn;
extern bool SoundReady;
// The solved state of every task number at the last progress recount; entries 0 and 116 are always 1.
extern std::array<std::uint8_t, 117> SolvedFlags;
extern int SolvedCount;
// The settings file Conf.ini beside the executable, from the main window's creation to its close.
extern std::unique_ptr<plat::TIniFile> ConfIni;
// The looks every cube colour pass gives enabled and disabled cells.
extern TCubeScheme CubeScheme;
extern TCubeScheme BlockedScheme;

// Puts every global back to its value at program start (tests build the game anew per case).
void ResetGameState();

}  // namespace tolvi
