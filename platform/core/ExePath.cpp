// Reading the executable's path from the system's link, without decoding it.
#include "platform/core/ExePath.h"

#include <unistd.h>

#include <vector>

namespace plat {

std::optional<std::string> ReadExePath(const std::string& link) {
    // readlink says nothing of the length it would need: grow until the answer fits.
    for (std::size_t size = 256; size <= 1u << 20; size *= 2) {
        std::vector<char> buffer(size);
        const ssize_t n = ::readlink(link.c_str(), buffer.data(), buffer.size());
        if (n < 0) return std::nullopt;
        if (static_cast<std::size_t>(n) < buffer.size()) {
            std::string path(buffer.data(), static_cast<std::size_t>(n));
            if (path.empty() || path.front() != '/') return std::nullopt;
            return path;
        }
    }
    return std::nullopt;
}

std::string FolderOfPath(const std::string& path) { return path.substr(0, path.rfind('/') + 1); }

}  // namespace plat
