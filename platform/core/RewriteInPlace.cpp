// Rewriting a file where it stands: blank lines hold the old or the new text whole between steps.
#include "platform/core/RewriteInPlace.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>

namespace plat::safefile {

namespace {

// Blank lines of exactly count bytes, in the text's own line end: a reader of the text skips them,
// and one after a last line without a line end only ends that line. An odd count in a CR LF text
// leaves a byte over, which a space at the end takes: a bare LF would mix the file's line ends,
// while a reader trims the space, on a line of its own or, with a single byte, after the last line.
std::string BlankLines(std::string_view text, std::size_t count) {
    const std::size_t nl = text.find('\n');
    if (nl == std::string_view::npos || nl == 0 || text[nl - 1] != '\r') return std::string(count, '\n');
    std::string lines;
    lines.reserve(count);
    for (std::size_t i = 0; i < count / 2; ++i) lines += "\r\n";
    if (count % 2 != 0) lines += ' ';
    return lines;
}

}  // namespace

bool WriteAllAt(int fd, std::string_view data, off_t at) {
    while (!data.empty()) {
        const ssize_t n = ::pwrite(fd, data.data(), data.size(), at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data.remove_prefix(static_cast<std::size_t>(n));
        at += n;
    }
    return true;
}

InPlace RewriteInPlace(int fd, std::string_view old, std::string_view bytes,
                       const std::function<bool(int step)>& afterStep) {
    const std::size_t from =
        static_cast<std::size_t>(std::mismatch(old.begin(), old.end(), bytes.begin(), bytes.end()).first - old.begin());
    const std::size_t length = std::max(old.size(), bytes.size());
    // Every text is made before the first step, so running out of memory stops none halfway.
    const std::string grow = BlankLines(old, length - old.size());
    const std::string forward = std::string(bytes.substr(from)) + BlankLines(bytes, length - bytes.size());
    const std::string back = std::string(old.substr(from)) + grow;
    int steps = 0;
    const auto step = [&](bool done) {
        ++steps;
        return done && (!afterStep || afterStep(steps));
    };
    const auto cut = [&](std::size_t size) {
        return step(::ftruncate(fd, static_cast<off_t>(size)) == 0) && step(::fsync(fd) == 0);
    };
    const auto writeAt = [&](std::string_view text, std::size_t at) {
        return step(WriteAllAt(fd, text, static_cast<off_t>(at))) && step(::fsync(fd) == 0);
    };

    // Growing changes no byte of the old text: a failure only cuts the blank lines off again.
    if (!grow.empty() && !writeAt(grow, old.size())) {
        cut(old.size());
        return InPlace::Failed;
    }
    if (!writeAt(forward, from) || (bytes.size() < old.size() && !cut(bytes.size()))) {
        // Once the old text is back the file reads as it did, even if the blank lines stay.
        if (!writeAt(back, from)) return InPlace::Damaged;
        cut(old.size());
        return InPlace::Failed;
    }
    return InPlace::Written;
}

}  // namespace plat::safefile
