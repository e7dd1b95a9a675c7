// The small pictures the settings window's controls draw: the file buttons' folder and the check box states.
#pragma once

#include <QImage>
#include <initializer_list>
#include <string_view>

namespace plat {

// A picture written as rows of characters, one per pixel, in the sixteen colours of the classic
// palette: k black, m maroon, G green, o olive, n navy, p purple, t teal, g grey, s silver, r red,
// l lime, y yellow, b blue, f fuchsia, a aqua, w white; a blank is a transparent pixel. Every row
// must be as long as the first.
QImage PixelArt(std::initializer_list<std::string_view> rows);

// The file buttons' glyph: an open yellow folder, 16 × 16.
QImage OpenFolderGlyph();

// The check box's two pictures, 19 × 14: a sunken white box, empty or with a black tick.
QImage CheckBoxPicture(bool ticked);

}  // namespace plat
