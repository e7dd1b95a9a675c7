// Every hook and global the tests of the game change, gathered, and the one reset that puts them all
// back as the program starts. Every fixture calls ResetTestHooks in its SetUp and in its TearDown, so
// no case leans on what another left behind, whatever order the cases run in.
#pragma once

#include "board/Completion.h"             // DrawCongratulationPick, CongratulationPick
#include "platform/Application.h"        // the windows, the executable's folder, HelpFile, HelpViewer
#include "platform/ColorDialog.h"        // SetColorDialogHook
#include "platform/Dialogs.h"            // SetDialogHooks
#include "platform/FontDialog.h"         // SetFontDialogHook
#include "platform/core/IniFile.h"            // SetIniReadHook
#include "platform/MediaPlayer.h"        // TMediaPlayer::Backend
#include "platform/OpenPictureDialog.h"  // SetOpenPictureDialogHook
#include "shell/StartUp.h"               // StartupPause

namespace tolvi::testing {

// Frees every window and clears the window variables; puts the game state, the choosers' and the
// sample display's memory, the pause at start-up, the congratulation draw, the message boxes, the
// colour, font and picture dialogs, the help, the settings file's read hook and the executable's
// folder back to their values at program start. Sound goes silent: no test plays through the sound
// card.
void ResetTestHooks();

}  // namespace tolvi::testing
