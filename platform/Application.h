// The application object: window creation, the message loop, the executable's folder, help, errors.
#pragma once

#include <QApplication>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace plat {

class TForm;

// Owns the QApplication for the whole run: the game's main() and every Qt test binary make one.
class TApplicationHost {
public:
    TApplicationHost(int& argc, char** argv);
    ~TApplicationHost();
    TApplicationHost(const TApplicationHost&) = delete;
    TApplicationHost& operator=(const TApplicationHost&) = delete;

private:
    std::unique_ptr<QApplication> app_;
};

constexpr unsigned HELP_CONTENTS = 3;

class TApplication {
public:
    static TApplication& Instance();

    void Initialize() {}

    // Creates a window, stores it in its variable before its creation handler runs, and makes the
    // first window created this way the main window.
    template <class T>
    void CreateForm(T*& variable) {
        T* form = new T();
        variable = form;
        Adopt(form);
        form->RunCreate();
    }
    // Takes ownership of a window made directly (the splash window), without making it the main window.
    void Own(TForm* form);
    // Destroys a window now (the splash window once start-up is over).
    void Free(TForm* form);
    // Destroys every window; tests that build the game's windows anew call it between cases.
    void FreeAll();

    TForm* MainForm() const { return mainForm_; }
    // Shows the main window and runs the message loop until the main window has closed.
    void Run();
    void Terminate();
    bool Terminated() const { return terminated_; }

    std::string Title = "TOLVI";

    // The executable's full path and its folder, ending in the path separator, as bytes. The host
    // stops the program when the path cannot be found, so neither is ever empty while it runs.
    // Tests may point the folder elsewhere, so the settings file of a test lives in a folder of its own.
    std::string ExeName() const;
    std::string ExeFolder() const;
    void SetExeFolder(std::string folder) { exeFolder_ = std::move(folder); }

    std::string HelpFile;
    // Asks the help viewer for the contents of HelpFile. The viewer reports a missing file itself.
    bool HelpCommand(unsigned command, long data);
    std::function<void(const std::string&)> HelpViewer;

    // Shows an error that escaped an event handler in the error box.
    void HandleException(const std::exception& error);

private:
    TApplication() = default;
    void Adopt(TForm* form);

    std::vector<TForm*> forms_;
    TForm* mainForm_ = nullptr;
    bool terminated_ = false;
    mutable std::string exeName_;
    bool running_ = false;  // Run's message loop is running
    std::string exeFolder_;
};

}  // namespace plat
