// Reading a picture or sound file from disk without ever blocking on it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace plat {

// No picture or sound file the game uses comes near this; anything larger is refused unread.
constexpr std::size_t kMaxMediaFileBytes = 64u * 1024 * 1024;

// Reads at most readLimit bytes from the start of a regular file into out and gives the
// file's full size in fileSize. Refuses (false, out untouched) a path that is missing,
// unreadable, not a regular file (a FIFO or device is never waited on) or larger than
// kMaxMediaFileBytes.
bool ReadMediaFile(const std::string& path, std::size_t readLimit, std::vector<std::uint8_t>& out,
                   std::size_t& fileSize);

}  // namespace plat
