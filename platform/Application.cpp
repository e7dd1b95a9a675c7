// The application object.
#include "platform/Application.h"

namespace plat {

TApplicationHost::TApplicationHost(int& argc, char** argv) : app_(std::make_unique<QApplication>(argc, argv)) {}

TApplicationHost::~TApplicationHost() = default;

}  // namespace plat
