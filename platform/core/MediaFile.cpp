// Non-blocking, size-capped reads of picture and sound files.
#include "platform/core/MediaFile.h"

#include <cerrno>
#include <new>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/UniqueFd.h"

namespace plat {

bool ReadMediaFile(const std::string& path, std::size_t readLimit, std::vector<std::uint8_t>& out,
                   std::size_t& fileSize) {
    if (path.empty()) return false;
    // O_NONBLOCK: opening a FIFO with no writer, or a device, must return at once.
    const UniqueFd file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    const int fd = file.get();
    if (fd < 0) return false;

    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return false;
    if (st.st_size < 0 || static_cast<std::uint64_t>(st.st_size) > kMaxMediaFileBytes) return false;

    const std::size_t size = static_cast<std::size_t>(st.st_size);
    const std::size_t wanted = size < readLimit ? size : readLimit;
    std::vector<std::uint8_t> data;
    try {
        data.resize(wanted);
    } catch (const std::bad_alloc&) {
        return false;  // no memory for the file reads like a file that is not there
    }
    std::size_t done = 0;
    while (done < wanted) {
        const ssize_t n = ::read(fd, data.data() + done, wanted - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // The file shrank under us: what we have is not the file fstat described.
        if (n == 0) return false;
        done += static_cast<std::size_t>(n);
    }
    out.swap(data);
    fileSize = size;
    return true;
}

}  // namespace plat
