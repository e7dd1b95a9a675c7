// The application object.
#include "platform/Application.h"

#include <QThreadPool>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/Accessibility.h"
#include "platform/Dialogs.h"
#include "platform/Dispatch.h"
#include "platform/core/ExePath.h"
#include "platform/Font.h"
#include "platform/Form.h"

namespace plat {

namespace {
// The last line of defence: an error that slips past a handler's own dispatch still ends in the
// error box, never in Qt's event loop.
class GuardedApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override {
        bool handled = false;
        Dispatch([&] { handled = QApplication::notify(receiver, event); });
        return handled;
    }
};
// Qt's painter and its picture conversions split a large job over the global thread pool and wait
// for every part. A pool thread that cannot be started, when memory is short (a big picture, a
// limit on the address space), leaves its part unrun and the wait never ends. So the pool keeps one
// thread, started now while memory is there and kept for the program's life: no paint ever needs
// a new thread, and the parts run one after the other.
void KeepOnePaintingThread() {
    QThreadPool* pool = QThreadPool::globalInstance();
    pool->setMaxThreadCount(1);
    pool->setExpiryTimeout(-1);
    pool->start([] {});
}

}  // namespace

TApplicationHost::TApplicationHost(int& argc, char** argv) : app_(std::make_unique<GuardedApplication>(argc, argv)) {
    QApplication::setQuitOnLastWindowClosed(false);
    KeepOnePaintingThread();
    InstallFaceSubstitutes();
    InstallAccessibility();
    // Everything the game keeps lies beside its executable. Without that folder it would read and
    // write somewhere else (the root or the current folder), so it says so and stops instead.
    if (TApplication::Instance().ExeName().empty()) {
        const char* text = "Не удалось найти папку программы: /proc/self/exe не читается. Программа завершает работу";
        std::fprintf(stderr, "TOLVI: %s.\n", text);
        ShowErrorBox(QString::fromUtf8(text));
        std::exit(EXIT_FAILURE);
    }
}

TApplicationHost::~TApplicationHost() { TApplication::Instance().FreeAll(); }

TApplication& TApplication::Instance() {
    static TApplication application;
    return application;
}

void TApplication::Adopt(TForm* form) {
    forms_.push_back(form);
    if (!mainForm_) mainForm_ = form;
}

void TApplication::Own(TForm* form) { forms_.push_back(form); }

void TApplication::Free(TForm* form) {
    forms_.erase(std::remove(forms_.begin(), forms_.end(), form), forms_.end());
    if (mainForm_ == form) mainForm_ = nullptr;
    delete form;
}

void TApplication::FreeAll() {
    // Newest first, like the owner frees its windows.
    while (!forms_.empty()) {
        TForm* form = forms_.back();
        forms_.pop_back();
        delete form;
    }
    mainForm_ = nullptr;
    terminated_ = false;
}

void TApplication::Run() {
    if (!mainForm_) return;
    mainForm_->Show();
    if (terminated_) return;
    running_ = true;
    QApplication::exec();
    running_ = false;
}

// Qt's exit also makes every event loop started later return at once until the next exec, so it
// is called only while Run's loop is there to end: with no loop running (the tests build the game
// without one), later modal windows must still wait for their close.
void TApplication::Terminate() {
    terminated_ = true;
    if (running_) QCoreApplication::exit(0);
}

// Qt decodes the path to text and gives an empty one for a folder whose name is not valid UTF-8,
// so the path is taken from the system as bytes.
std::string TApplication::ExeName() const {
    if (exeName_.empty()) exeName_ = ReadExePath().value_or("");
    return exeName_;
}

std::string TApplication::ExeFolder() const {
    if (!exeFolder_.empty()) return exeFolder_;
    return FolderOfPath(ExeName());
}

bool TApplication::HelpCommand(unsigned command, long) {
    if (command != HELP_CONTENTS || !HelpViewer) return false;
    HelpViewer(HelpFile);
    return true;
}

void TApplication::HandleException(const std::exception& error) { ShowErrorBox(QString::fromUtf8(error.what())); }

void HandleException(const std::exception& error) { TApplication::Instance().HandleException(error); }

void HandleUnknownException() { ShowErrorBox(QStringLiteral("Unknown error")); }

}  // namespace plat
