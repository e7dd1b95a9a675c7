// Run by the process tests from a folder of their choosing: prints the folder the game keeps its
// files in and stores a value in the Conf.ini there, as the game's first write would.
#include <cstdio>
#include <cstdlib>

#include "platform/Application.h"
#include "platform/core/IniFile.h"

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    plat::TApplicationHost host(argc, argv);
    const std::string folder = plat::TApplication::Instance().ExeFolder();
    plat::TIniFile(folder + "Conf.ini").WriteInteger("OPTIONS", "LAST", 5);
    std::fwrite(folder.data(), 1, folder.size(), stdout);
    return 0;
}
