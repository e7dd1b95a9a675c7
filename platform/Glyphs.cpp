// The small pictures the settings window's controls draw, written out pixel by pixel.
#include "platform/Glyphs.h"

#include <QColor>
#include <QPainter>

#include "platform/core/Colors.h"
#include "platform/Shading.h"

namespace plat {

namespace {

// Turns pictures written as rows of letters into images with transparent gaps. PixelArt takes the
// size from the row list, clears the image, then colours each non-blank character's pixel through
// this letter lookup. The folder and the check box are both drawn this way, the ticked box by
// painting a second, smaller picture over the empty one. Nothing is cached, so each call builds
// its image afresh.
TColor PaletteColor(char c) {
    switch (c) {
    case 'k': return clBlack;
    case 'm': return clMaroon;
    case 'G': return clGreen;
    case 'o': return clOlive;
    case 'n': return clNavy;
    case 'p': return clPurple;
    case 't': return clTeal;
    case 'g': return clGray;
    case 's': return clSilver;
    case 'r': return clRed;
    case 'l': return clLime;
    case 'y': return clYellow;
    case 'b': return clBlue;
    case 'f': return clFuchsia;
    case 'a': return clAqua;
    // White covers 'w' and also any unlisted letter, so a mistyped one shows as a white pixel.
    default: return clWhite;
    }
}

}  // namespace

QImage PixelArt(std::initializer_list<std::string_view> rows) {
    // The first row sets the width; an empty list gives 0 and a null image.
    const int width = rows.size() ? static_cast<int>(rows.begin()->size()) : 0;
    QImage image(width, static_cast<int>(rows.size()), QImage::Format_ARGB32);
    // A new QImage's pixels are uninitialised, and the loop below skips blanks, so they must be
    // cleared first.
    image.fill(Qt::transparent);
    int y = 0;
    for (std::string_view row : rows) {
        // Both bounds matter: a longer row is cut at the width, a shorter one leaves its remainder
        // transparent.
        for (int x = 0; x < width && x < static_cast<int>(row.size()); ++x)
            if (row[x] != ' ') image.setPixelColor(x, y, QtColor(PaletteColor(row[x])));
        ++y;
    }
    return image;
}

QImage OpenFolderGlyph() {
    return PixelArt({
        "                ",
        "                ",
        "  kkkk          ",
        " kooook         ",
        "kooooookkkkkkk  ",
        "koooooooooooook ",
        "koooooooooooook ",
        "kooookkkkkkkkkkk",
        "koookyyyyyyyyyyk",
        "kookyyyyyyyyyyk ",
        "kookyyyyyyyyyyk ",
        "kokyyyyyyyyyyk  ",
        "kokyyyyyyyyyyk  ",
        "kkyyyyyyyyyyk   ",
        "kkkkkkkkkkkkk   ",
        "                ",
    });
}

QImage CheckBoxPicture(bool ticked) {
    // Blanks count towards the size: column 0, columns 14..18 and the last row stay transparent.
    QImage box = PixelArt({
        " ggggggggggggw     ",
        " gkkkkkkkkkksw     ",
        " gkwwwwwwwwwsw     ",
        " gkwwwwwwwwwsw     ",
        " gkwwwwwwwwwsw     ",
        " gkwwwwwwwwwsw     ",
        " gkwwwwwwwwwsw     ",
        " gkwwwwwwwwwsw     ",
        " gkwwwwwwwwwsw     ",
        " gkwwwwwwwwwsw     ",
        " gkwwwwwwwwwsw     ",
        " gkssssssssssw     ",
        " wwwwwwwwwwwww     ",
        "                   ",
    });
    if (!ticked) return box;
    // The tick stands one pixel inside the white of the box (columns 3..11, rows 2..10).
    const QImage tick = PixelArt({
        "      k",
        "     kk",
        "k   kkk",
        "kk kkk ",
        "kkkkk  ",
        " kkk   ",
        "  k    ",
    });
    QPainter painter(&box);
    // The 7 × 7 tick lands on columns 4..10, rows 3..9; its transparent pixels let the white show
    // through.
    painter.drawImage(4, 3, tick);
    return box;
}

}  // namespace plat
