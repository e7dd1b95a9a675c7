// Fonts of the controls and the matching of Windows face names to installed fonts.
#include "platform/Font.h"

#include <QFontDatabase>
#include <QHash>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <mutex>

namespace plat {

namespace {
// Converts a control's font to a Qt font and finds free faces for Windows ones that are not
// installed. One table serves both MatchFace, which answers for a single name, and
// InstallFaceSubstitutes, which registers the pairs with Qt.
struct FaceStandIn {
    const char* windowsFace;
    const char* freeFace;
};
// Metric-compatible or look-alike free faces, installed by the set-up script.
constexpr FaceStandIn kStandIns[] = {
    {"Comic Sans MS", "Comic Neue"},
    {"MS Sans Serif", "Liberation Sans"},
    {"Tahoma", "DejaVu Sans"},
    {"Arial", "Liberation Sans"},
};

// Whether an installed family answers to `face`. Qt lists every family and asks fontconfig for the
// name's aliases each time, which cost a cell's paint most of its time; the installed fonts do not
// change while the game runs, so each name is asked once and its answer kept.
bool FaceInstalled(const QString& face) {
    static std::mutex guard;
    static QHash<QString, bool> answers;
    const std::lock_guard lock(guard);
    auto answer = answers.constFind(face);
    if (answer == answers.cend()) answer = answers.insert(face, QFontDatabase::hasFamily(face));
    return *answer;
}

// How many bytes of `text` hold its first `count` characters as Name shows them: a well-formed UTF-8
// sequence is one character (two for one beyond the 16-bit range, as Qt counts them), any other
// byte one replacement sign.
std::size_t BytesOfCharacters(const std::string& text, int count) {
    std::size_t at = 0;
    for (int shown = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        std::size_t length = 1;
        if (lead >= 0xC2 && lead <= 0xDF) length = 2;
        if (lead >= 0xE0 && lead <= 0xEF) length = 3;
        if (lead >= 0xF0 && lead <= 0xF4) length = 4;
        for (std::size_t i = 1; i < length; ++i)
            if (at + i >= text.size() || (static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) length = 1;
        shown += length == 4 ? 2 : 1;
        if (shown > count) break;
        at += length;
    }
    return at;
}

// Rounded, and held within -INT_MAX..INT_MAX where the result would not fit, so that a negated
// result fits too.
int MulDiv(int number, int numerator, int denominator) {
    constexpr double kLimit = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(std::round(static_cast<double>(number) * numerator / denominator), -kLimit, kLimit));
}
}  // namespace

TFont::TFont(const QString& name, int height, TColor color, TFontStyles style)
    : color_(color) {
    SetHeight(height);
    SetName(name);
    SetStyle(style);
}

void TFont::SetName(const QString& name) {
    if (name.isEmpty()) return;
    name_ = name.left(kMaxFaceNameLength);
    nameBytes_ = name_.toUtf8().toStdString();
}

void TFont::SetNameBytes(const std::string& name) {
    if (name.empty()) return;
    nameBytes_ = name.substr(0, BytesOfCharacters(name, kMaxFaceNameLength));
    name_ = QString::fromUtf8(nameBytes_.data(), static_cast<qsizetype>(nameBytes_.size()));
}

// Height -11 is 8.25 points and gives 8.
int TFont::Size() const { return -MulDiv(height_, 72, 96); }

// 8 points are 10.67 pixels and give height -11, so the default height survives a round trip;
// others may not.
void TFont::SetSize(int points) { height_ = -MulDiv(points, 96, 72); }

QFont TFont::ToQFont() const {
    QFont font(MatchFace(name_));
    // Qt needs a pixel size above zero, so the sign is dropped and height 0 becomes 1.
    font.setPixelSize(std::max(1, std::abs(height_)));
    font.setBold(style_ & fsBold);
    font.setItalic(style_ & fsItalic);
    font.setUnderline(style_ & fsUnderline);
    font.setStrikeOut(style_ & fsStrikeOut);
    return font;
}

QString MatchFace(const QString& face) {
    if (FaceInstalled(face)) return face;
    for (const auto& s : kStandIns)
        if (face.compare(QLatin1String(s.windowsFace), Qt::CaseInsensitive) == 0) return QString::fromLatin1(s.freeFace);
    return face;
}

void InstallFaceSubstitutes() {
    for (const auto& s : kStandIns) {
        const QString face = QString::fromLatin1(s.windowsFace);
        if (!FaceInstalled(face)) QFont::insertSubstitution(face, QString::fromLatin1(s.freeFace));
    }
}

}  // namespace plat
