// The game's shared state.
#include "ui/GameState.h"

#include "platform/core/IniFile.h"

namespace tolvi {

// Defines the game's shared globals with their start values, which ResetGameState assigns again. A
// global added here therefore needs its line in that function too.
int CurrentTask = 0;
bool SampleShown = false;
bool SoundOn = false;
bool SoundReady = false;
std::array<std::uint8_t, kSolvedSentinelAbove + 1> SolvedFlags{};
int SolvedCount = 0;
std::unique_ptr<plat::TIniFile> ConfIni;
TCubeScheme CubeScheme;
TCubeScheme BlockedScheme;

void ResetGameState() {
    CurrentTask = 0;
    SampleShown = false;
    SoundOn = false;
    SoundReady = false;
    SolvedFlags.fill(0);
    SolvedCount = 0;
    // Destroys the settings object, if there is one.
    ConfIni.reset();
    CubeScheme = {};
    BlockedScheme = {};
}

}  // namespace tolvi
