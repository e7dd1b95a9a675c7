// Fonts of the controls and the matching of Windows face names to installed fonts.
#include "platform/Font.h"

#include <QFontDatabase>
#include <QHash>
#include <cmath>
#include <mutex>

namespace plat {

namespace {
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

int MulDiv(int number, int numerator, int denominator) {
    return static_cast<int>(std::lround(static_cast<double>(number) * numerator / denominator));
}
}  // namespace

TFont::TFont(const QString& name, int height, TColor color, TFontStyles style)
    : height_(height), color_(color) {
    SetName(name);
    SetStyle(style);
}

void TFont::SetName(const QString& name) {
    if (name.isEmpty()) return;
    name_ = name.left(kMaxFaceNameLength);
}

int TFont::Size() const { return -MulDiv(height_, 72, 96); }

void TFont::SetSize(int points) { height_ = -MulDiv(points, 96, 72); }

QFont TFont::ToQFont() const {
    QFont font(MatchFace(name_));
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
