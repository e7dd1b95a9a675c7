// Fuzzes the settings file's text functions. The input is five lines (a section, a key, a value,
// and another section and key) followed by the file's text. Properties: a value that can be stored
// reads back exactly, also as an integer, and every other key reads as it did before.
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "platform/core/IniFile.h"
#include "platform/core/IniText.h"

namespace {

std::string_view NextLine(std::string_view& rest) {
    const std::size_t nl = rest.find('\n');
    const std::string_view line = rest.substr(0, nl);
    rest.remove_prefix(nl == std::string_view::npos ? rest.size() : nl + 1);
    return line;
}

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    const std::string_view section = NextLine(rest), key = NextLine(rest), value = NextLine(rest);
    const std::string_view otherSection = NextLine(rest), otherKey = NextLine(rest);
    const std::string_view text = rest;

    const plat::ini::Document before{std::string(text)};
    const auto otherBefore = before.FindValue(otherSection, otherKey);

    std::int32_t number = 0;
    if (plat::ParseIniInteger(value, number)) {
        std::int32_t again = 0;
        FUZZ_CHECK(plat::ParseIniInteger(std::to_string(number), again) && again == number);
    }

    if (!plat::ini::CanStore(section, key, value)) return 0;
    const plat::ini::Document after{plat::ini::StoreValue(text, section, key, value)};
    const auto stored = after.FindValue(section, key);
    FUZZ_CHECK(stored && *stored == value);
    if (SameName(section, otherSection) && SameName(key, otherKey)) return 0;
    FUZZ_CHECK(after.FindValue(otherSection, otherKey) == otherBefore);
    return 0;
}
