// Run by the process tests: loads one picture file the way a panel does, with the address space
// limited to what the probe already uses plus a given number of megabytes, and prints the outcome.
#include <sys/resource.h>
#include <unistd.h>

#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/Bitmap.h"

namespace {

// The address space in use now, from the first field of /proc/self/statm (in pages).
long long AddressSpaceBytes() {
    std::ifstream statm("/proc/self/statm");
    long long pages = 0;
    statm >> pages;
    return pages * ::sysconf(_SC_PAGESIZE);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PICTURE HEADROOM_MB\n", argv[0]);
        return 2;
    }
    QImage picture(1, 1, QImage::Format_RGB32);
    const rlimit limit{static_cast<rlim_t>(AddressSpaceBytes() + std::atoll(argv[2]) * 1024 * 1024), RLIM_INFINITY};
    if (::setrlimit(RLIMIT_AS, &limit) != 0) return 2;
    const bool loaded = plat::LoadPictureFile(argv[1], picture);
    std::printf("%s %dx%d\n", loaded ? "loaded" : "refused", picture.width(), picture.height());
    return 0;
}
