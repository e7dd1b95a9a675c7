// The running executable's own path, as the system gives it: bytes, whatever their encoding.
#pragma once

#include <optional>
#include <string>

namespace plat {

// The target of the link the system keeps for the running executable ("/proc/self/exe"), byte for
// byte, so a folder whose name is not valid UTF-8 is found all the same. Nothing when the link
// cannot be read (no /proc) or gives no absolute path.
std::optional<std::string> ReadExePath(const std::string& link = "/proc/self/exe");

// The folder part of an absolute path, ending in the path separator.
std::string FolderOfPath(const std::string& path);

}  // namespace plat
