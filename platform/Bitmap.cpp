// Loading a picture file (.bmp) for a panel, one decoded copy of a file for every panel that shows it.
#include "platform/Bitmap.h"

#include <algorithm>
#include <new>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/BmpFile.h"
#include "platform/core/SafeFile.h"

namespace plat {

namespace {

// A file is known by its stamp, not by how its path is spelt: another spelling, a link or a hard
// link to it finds the copy already decoded, and a file written again, replaced or renamed onto the
// path has another stamp.
struct DecodedFile {
    safefile::Stamp stamp;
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
    // Only a regular file has a stamp; anything else is refused by the loader below, never cached.
    const std::optional<safefile::Stamp> before = safefile::StampOf(path);
    if (before) {
        const auto known = std::find_if(Decoded().begin(), Decoded().end(),
                                        [&](const DecodedFile& d) { return d.stamp == *before; });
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
    if (before && safefile::StampOf(path) == before) {
        try {
            Decoded().push_back({*before, loaded});
        } catch (const std::bad_alloc&) {
        }
    }
    picture = std::move(loaded);
    return true;
}

}  // namespace plat
