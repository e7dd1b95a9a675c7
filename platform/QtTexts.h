// Russian texts for the parts of Qt's own dialogs that the game shows (buttons, labels, file lists).
#pragma once

namespace plat {

// Loads Qt's Russian translation once; the dialogs call it before they first open. Without the
// translation files installed, Qt's dialogs keep their English texts.
void InstallRussianQtTexts();

}  // namespace plat
