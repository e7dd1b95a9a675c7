// Loading a picture file (.bmp) for a panel.
#pragma once

#include <QImage>
#include <string>

namespace plat {

// Reads the whole bitmap file and only then replaces `picture`; false, with `picture` untouched, when
// the path names no regular bitmap file of a sane size or there is no memory for the picture. A file
// of zero bytes is an empty picture.
// - Every panel that loads the same file, unchanged since, shares one decoded copy of it, however
//   its path is spelt (a link, a hard link, "dir/./a.bmp"): a big picture in all six slots takes
//   its memory once.
// - The copy lives as long as a panel holds it, and a file written again is decoded again.
bool LoadPictureFile(const std::string& path, QImage& picture);

}  // namespace plat
