// The application object: the Qt application, the executable's folder, the help file and the error box.
#pragma once

#include <QApplication>
#include <memory>
#include <string>

namespace plat {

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

}  // namespace plat
