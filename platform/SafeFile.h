// Whole-file reading and crash-safe replacing of small text files.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace plat::safefile {

// The file's bytes; nothing when it is missing, not a regular file or cannot be read.
std::optional<std::string> ReadWhole(const std::string& path);

// Gives edit the file's current bytes (empty for a missing file) and puts its result in the
// file's place in one rename, keeping the file's permission bits. Returns false, with the
// file untouched and no temporary file left, when the path is not a writable regular file
// in a writable folder or any step of reading, writing or renaming fails.
bool Rewrite(const std::string& path, const std::function<std::string(std::string_view)>& edit);

}  // namespace plat::safefile
