// The keys of section "OPTIONS" of Conf.ini, each with the default its reader passes: the main
// window's, which its creation reads and its close writes, and the unsolved-task chooser's place.
#pragma once

#include "settings/LookKeys.h"
#include "ui/GameState.h"
#include "ui/Unit1.h"

namespace tolvi {

namespace options {

// The options are stored as the looks are: an integer key and its default.
inline constexpr TLookKey LastTask{kOptionsSection, "LAST", 0};
// 1 for a maximized window; any other value restores the placement that follows.
inline constexpr TLookKey WindowState{kOptionsSection, "STATE", 0};
inline constexpr TLookKey Top{kOptionsSection, "TOP", 93};
inline constexpr TLookKey Left{kOptionsSection, "LEFT", 215};
// Without a stored size the window takes its design size.
inline constexpr TLookKey Height{kOptionsSection, "HEIGHT", kMinOuterHeight};
inline constexpr TLookKey Width{kOptionsSection, "WIDTH", kMinOuterWidth};
// The status bar shows for 1 only.
inline constexpr TLookKey StatusBar{kOptionsSection, "STATUS BAR", 1};
// A flag: any integer but 0 is on.
inline constexpr TLookKey Sound{kOptionsSection, "SOUND", 1};
// The unsolved-task chooser's place, read at every showing and written at every close.
inline constexpr TLookKey ChooserLeft{kOptionsSection, "LEFT9", 350};
inline constexpr TLookKey ChooserTop{kOptionsSection, "TOP9", 250};

}  // namespace options

inline bool ReadFlag(const TLookKey& k) { return ConfIni->ReadBool(k.section, k.key, k.def != 0); }
inline void WriteFlag(const TLookKey& k, bool value) { ConfIni->WriteBool(k.section, k.key, value); }

}  // namespace tolvi
