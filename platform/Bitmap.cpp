// Loading a picture file (.bmp) for a panel, one decoded copy of a file for every panel that shows it.
#include "platform/Bitmap.h"

#include <sys/stat.h>

#include <algorithm>
#include <new>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/BmpFile.h"

namespace plat {

namespace {

// What tells one state of a file from another: a file written again, replaced or renamed onto the
// path differs in at least one of these.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    bool operator==(const FileIdentity& o) const {
        return device == o.device && inode == o.inode && size == o.size && modified.tv_sec == o.modified.tv_sec &&
               modified.tv_nsec == o.modified.tv_nsec && changed.tv_sec == o.changed.tv_sec &&
               changed.tv_nsec == o.changed.tv_nsec;
    }
};

std::optional<FileIdentity> IdentityOf(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return FileIdentity{st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
}

struct DecodedFile {
    std::string path;
    FileIdentity identity;
    QImage picture;
};

// The panels hold their pictures as shared copies of these; an entry that no panel holds any more
// is the only copy and goes at the next load.
std::vector<DecodedFile>& Decoded() {
    static std::vector<DecodedFile> decoded;
    return decoded;
}

void ForgetPicturesNoOneShows() {
    std::erase_if(Decoded(), [](const DecodedFile& d) { return d.picture.isDetached(); });
}

// The decoder's rows become the picture as they are, without a second copy of the pixels.
QImage Adopt(RgbImage& image) {
    auto* pixels = new (std::nothrow) std::vector<std::uint8_t>(std::move(image.Pixels));
    if (!pixels) return {};
    QImage picture(
        pixels->data(), image.Width, image.Height, static_cast<qsizetype>(image.Width) * 3, QImage::Format_RGB888,
        [](void* owned) { delete static_cast<std::vector<std::uint8_t>*>(owned); }, pixels);
    if (picture.isNull()) delete pixels;
    return picture;
}

}  // namespace

bool LoadPictureFile(const std::string& path, QImage& picture) {
    if (path.empty()) return false;
    ForgetPicturesNoOneShows();
    const std::optional<FileIdentity> before = IdentityOf(path);
    if (before) {
        const auto known = std::find_if(Decoded().begin(), Decoded().end(), [&](const DecodedFile& d) {
            return d.path == path && d.identity == *before;
        });
        if (known != Decoded().end()) {
            picture = known->picture;
            return true;
        }
    }
    RgbImage image;
    if (!LoadBmpFile(path, image)) return false;
    if (image.Empty()) {
        picture = QImage();
        return true;
    }
    // Without memory for the picture it is refused like a file that is not there: the panel keeps
    // the picture it has.
    QImage loaded = Adopt(image);
    if (loaded.isNull()) return false;
    // A file that changed while it was read is not kept: its next load reads it again.
    if (before && IdentityOf(path) == before) {
        try {
            Decoded().push_back({path, *before, loaded});
        } catch (const std::bad_alloc&) {
        }
    }
    picture = std::move(loaded);
    return true;
}

}  // namespace plat
