// The keys of the five appearance sections of Conf.ini, each with the default its readers pass.
#pragma once

#include <array>
#include <QString>
#include <cstdint>
#include <exception>
#include <string>

#include "platform/Font.h"
#include "platform/core/Colors.h"
#include "platform/core/IniFile.h"
#include "platform/core/Rows.h"
#include "ui/GameState.h"
#include "ui/Unit1.h"

namespace tolvi {

// An integer key (a code, a number or a colour) and the default every read of it passes.
struct TLookKey {
    const char* section;
    const char* key;
    std::int32_t def;
};

// A text key and its default.
struct TLookText {
    const char* section;
    const char* key;
    const char* def;
};

// The six keys of "CUB" or "CUBB" that fill a cube scheme, in the order they are read and stored.
struct TSchemeKeys {
    TLookKey FrameSize, EdgeColor, ShadowColor, UpperColor, LowerColor, GradientStyle;
};

namespace looks {

// "BACK", the window background.
inline constexpr TLookKey BackKind{kBackSection, "VID", 1};
inline constexpr TLookKey BackDirection{kBackSection, "TYPE", 4};
inline constexpr TLookKey BackHigherColor{kBackSection, "HCOLOR", plat::clBlue};
inline constexpr TLookKey BackLowerColor{kBackSection, "LCOLOR", plat::clBlack};
inline constexpr TLookKey BackPlacement{kBackSection, "STYLE", 4};
inline constexpr TLookKey BackPictureColor{kBackSection, "PCOLOR", plat::clTeal};
inline constexpr TLookKey BackSlot{kBackSection, "POS", 1};

// "FIELD", the board panel.
// The board panel's default upper colour is an orange, which has no name of its own.
inline constexpr TLookKey FieldStartColor{kFieldSection, "HCOLOR", plat::RgbToColor({0xFF, 0x66, 0x00})};
inline constexpr TLookKey FieldEndColor{kFieldSection, "LCOLOR", plat::clYellow};
inline constexpr TLookKey FieldKind{kFieldSection, "VID", 0};
inline constexpr TLookKey FieldGradient{kFieldSection, "GRAD", 1};
inline constexpr TLookKey FieldPictureMode{kFieldSection, "PIC", 3};
inline constexpr TLookKey FieldSlot{kFieldSection, "POS", 1};

// The picture paths of the three slots of each panel, "PATH1".."PATH3".
inline constexpr auto BackPaths = std::to_array<TLookText>(
    {{kBackSection, "PATH1", ""}, {kBackSection, "PATH2", ""}, {kBackSection, "PATH3", ""}});
inline constexpr auto FieldPaths = std::to_array<TLookText>(
    {{kFieldSection, "PATH1", ""}, {kFieldSection, "PATH2", ""}, {kFieldSection, "PATH3", ""}});

// "CUB", the text looks of the playing cubes.
inline constexpr TLookKey CubeTextStyle{kCubeSection, "TSTYLE", 2};
inline constexpr TLookKey CubeTextShade{kCubeSection, "TSSTYLE", 1};
inline constexpr TLookKey CubeShadeColor{kCubeSection, "STCOLOR", plat::clWhite};
inline constexpr TLookText CubeFontName{kCubeSection, "FONTNAME", "Comic Sans MS"};
inline constexpr TLookKey CubeFontStyle{kCubeSection, "FONTSTYLE", 2};
inline constexpr TLookKey CubeFontSize{kCubeSection, "FONTSIZE", 18};
inline constexpr TLookKey CubeFontColor{kCubeSection, "FONTCOLOR", plat::clBlue};
inline constexpr TLookKey CubeColourSwap{kCubeSection, "INVERS", 0};

// The two schemes differ only in their section and the default lower colour.
constexpr TSchemeKeys SchemeKeys(const char* section, plat::TColor lowerColor) {
    return {{section, "MARGIN", 2}, {section, "MCOLOR", plat::clWhite}, {section, "SCOLOR", plat::clBlack},
            {section, "HCOLOR", plat::clBlack}, {section, "LCOLOR", lowerColor}, {section, "GRAD", 4}};
}
inline constexpr TSchemeKeys CubeSchemeKeys = SchemeKeys(kCubeSection, plat::clYellow);
inline constexpr TSchemeKeys BlockedSchemeKeys = SchemeKeys(kBlockedCubeSection, plat::clLime);

// "MENU": key n, "1".."12", shows or hides the n-th item of this list; the keys follow the list, not
// the context menu's order ("Звук", N12, stands between N27 and N30 there). Every key defaults to true.
inline constexpr int MenuKeyCount = TForm1::kContextItemCount;
inline constexpr auto MenuItems = std::to_array<plat::TMenuItem* TForm1::*>({
    &TForm1::N20, &TForm1::N21, &TForm1::N22, &TForm1::N23, &TForm1::N24, &TForm1::N25,
    &TForm1::N26, &TForm1::N27, &TForm1::N30, &TForm1::N31, &TForm1::N32, &TForm1::N12});
static_assert(MenuItems.size() == MenuKeyCount, "one row per \"MENU\" key");
inline plat::TMenuItem* MenuItem(const TForm1& form, int n) { return form.*plat::NthRow(MenuItems, n); }
inline constexpr bool MenuItemShown = true;

}  // namespace looks

// Typed reads and writes of the keys through ConfIni.
inline std::int32_t Read(const TLookKey& k) { return ConfIni->ReadInteger(k.section, k.key, k.def); }
inline std::string Read(const TLookText& k) { return ConfIni->ReadString(k.section, k.key, k.def); }
inline bool ReadMenuKey(int n) { return ConfIni->ReadBool(kMenuSection, std::to_string(n), looks::MenuItemShown); }
// Gives `font` the stored face name. The name "Comic Sans MS" stands in when reading or setting it
// fails; a missing key gives it through the read's default.
inline void SetStoredFaceName(plat::TFont& font) {
    try {
        font.SetNameBytes(Read(looks::CubeFontName));
    } catch (const std::exception&) {
        font.SetName(QString::fromUtf8(looks::CubeFontName.def));
    }
}

inline void Write(const TLookKey& k, std::int32_t value) { ConfIni->WriteInteger(k.section, k.key, value); }
inline void Write(const TLookText& k, const std::string& value) { ConfIni->WriteString(k.section, k.key, value); }
inline void WriteMenuKey(int n, bool shown) { ConfIni->WriteBool(kMenuSection, std::to_string(n), shown); }

}  // namespace tolvi
