// Fonts as the window definitions name them: a Windows face name, a size, a style and a colour.
#pragma once

#include <QFont>
#include <QString>
#include <algorithm>
#include <limits>
#include <string>

#include "platform/core/Colors.h"

namespace plat {

enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = unsigned;

// A font of a control. It is a value: assigning one control's font to another copies it.
class TFont {
public:
    TFont() = default;
    TFont(const QString& name, int height, TColor color, TFontStyles style = 0);

    const QString& Name() const { return name_; }
    // A face name holds at most 31 characters; an empty name leaves the old one.
    void SetName(const QString& name);
    // The name as bytes, as a settings file stores it: a name that is no UTF-8 text (one from another
    // code page) keeps its bytes, while Name shows each such byte as a replacement sign.
    const std::string& NameBytes() const { return nameBytes_; }
    void SetNameBytes(const std::string& name);

    // Height < 0 is the character height in pixels; Size is the same in points (at 96 pixels per inch).
    int Height() const { return height_; }
    // Any height is taken: one below -INT_MAX as -INT_MAX, so that its size in points can be worked out.
    void SetHeight(int height) { height_ = std::max(height, -std::numeric_limits<int>::max()); }
    int Size() const;
    void SetSize(int points);

    TFontStyles Style() const { return style_; }
    void SetStyle(TFontStyles style) { style_ = style & (fsBold | fsItalic | fsUnderline | fsStrikeOut); }

    TColor Color() const { return color_; }
    void SetColor(TColor color) { color_ = color; }

    // The Qt font to draw with, its face matched to an installed one.
    QFont ToQFont() const;

    bool operator==(const TFont&) const = default;

private:
    QString name_ = QStringLiteral("MS Sans Serif");
    std::string nameBytes_ = "MS Sans Serif";
    int height_ = -11;
    TColor color_ = clBlack;
    TFontStyles style_ = 0;
};

constexpr int kMaxFaceNameLength = 31;

// The installed family that stands in for a face the user's system lacks: the Windows faces the
// game's windows name resolve to free fonts of the same kind; any other name is left to fontconfig.
QString MatchFace(const QString& face);

// Registers the stand-ins with Qt once, so every QFont naming a Windows face draws with them.
void InstallFaceSubstitutes();

}  // namespace plat
