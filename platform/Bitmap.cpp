// Loading a picture file (.bmp) for a panel.
#include "platform/Bitmap.h"

#include <cstring>

#include "platform/core/BmpFile.h"

namespace plat {

bool LoadPictureFile(const std::string& path, QImage& picture) {
    if (path.empty()) return false;
    RgbImage image;
    if (!LoadBmpFile(path, image)) return false;
    if (image.Empty()) {
        picture = QImage();
        return true;
    }
    QImage loaded(image.Width, image.Height, QImage::Format_RGB888);
    // Without memory for the picture QImage is null: the panel keeps the picture it has.
    if (loaded.isNull()) return false;
    for (int y = 0; y < image.Height; ++y)
        std::memcpy(loaded.scanLine(y), image.Pixels.data() + static_cast<std::size_t>(y) * image.Width * 3,
                    static_cast<std::size_t>(image.Width) * 3);
    picture = loaded;
    return true;
}

}  // namespace plat
