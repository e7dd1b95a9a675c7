// Run by the big-picture test: the whole game over the Conf.ini of a folder given on the command line,
// started, its settings window opened as F9 does, closed with OK and the game closed, all under a
// limit on the address space (0: none). Prints each step it got through, then its peak resident memory.
#include <sys/mman.h>
#include <sys/resource.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/MainBlock.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/EncartaButton.h"
#include "platform/GradPan.h"
#include "platform/JPanelTexture.h"
#include "platform/Menus.h"
#include "platform/RadioButton.h"
#include "shell/StartUp.h"
#include "ui/Unit1.h"
#include "ui/Unit7.h"

namespace {

// Each step's paints are done before it is reported.
void Done(const char* step) {
    QApplication::processEvents();
    std::printf("%s\n", step);
    std::fflush(stdout);
}

// Takes every megabyte of the address space that can still be had but `keptMb`, for the rest of the
// run: what a big picture does to a game under a limit, made certain.
void LeaveOnly(long long keptMb) {
    constexpr std::size_t kChunk = 1 << 20;
    std::vector<void*> taken;
    for (void* p; (p = ::mmap(nullptr, kChunk, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)) != MAP_FAILED;)
        taken.push_back(p);
    for (long long i = 0; i < keptMb && !taken.empty(); ++i) {
        ::munmap(taken.back(), kChunk);
        taken.pop_back();
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: %s FOLDER ADDRESS_SPACE_BYTES [FREE_MB_AFTER_START]\n", argv[0]);
        return 2;
    }
    if (const long long bytes = std::atoll(argv[2]); bytes > 0) {
        const rlimit limit{static_cast<rlim_t>(bytes), static_cast<rlim_t>(bytes)};
        if (::setrlimit(RLIMIT_AS, &limit) != 0) return 2;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    plat::TApplicationHost host(argc, argv);
    plat::TApplication::Instance().SetExeFolder(std::string(argv[1]) + "/");
    // A box would wait for a person: its text is printed instead.
    plat::SetDialogHooks({[](const QString& t) { std::printf("message: %s\n", qPrintable(t)); },
                          [](const QString&, const QString& t) { std::printf("error: %s\n", qPrintable(t)); },
                          [](const QString&) { return false; }});
    tolvi::StartupPause = [] {};
    tolvi::CreateWindows(false);
    if (argc == 4) LeaveOnly(std::atoll(argv[3]));
    tolvi::Form1->Show();
    Done("started");
    tolvi::Form1->N3->Click();
    Done("settings shown");
    // Which panels got the picture, and which slots the opening found loadable.
    const auto size = [](const QImage& picture) { return std::to_string(picture.width()) + "x" + std::to_string(picture.height()); };
    std::string loadable;
    for (int n = 1; n <= tolvi::TForm7::kPictureSlotCount; ++n) loadable += tolvi::Form7->Slot(n).Choice->Enabled() ? '1' : '0';
    std::printf("pictures %s %s %s %s, slots %s\n", size(tolvi::Form1->JPanelTexture1->Picture()).c_str(),
                size(tolvi::Form1->Panel1->Picture()).c_str(), size(tolvi::Form7->JTPanel1->Picture()).c_str(),
                size(tolvi::Form7->GradPan1->Picture()).c_str(), loadable.c_str());
    tolvi::Form7->EncartaButton3->Click();
    Done("ok");
    tolvi::Form1->Close();
    Done("closed");
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    std::printf("peak %ld MB\n", usage.ru_maxrss / 1024);
    return 0;
}
