// Finding and changing one value inside the text of an INI file, without touching any other line.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plat::ini {

// The value of key in section as a reader sees it: the first section and the first key of
// that name (ASCII case ignored), blanks around '=' and after the value dropped, one pair of
// matching quotes removed. Nothing when the section or key is missing.
std::optional<std::string> FindValue(std::string_view text, std::string_view section, std::string_view key);

// Whether the section name, key name and value can be stored so that FindValue gives them
// back exactly: no line breaks or NUL anywhere, no ']' in a section name, no '=' in a key,
// no key that would read as a comment or a section, no blanks around either name.
bool CanStore(std::string_view section, std::string_view key, std::string_view value);

// The text with the value stored: the key's line rewritten in place, or a new key line at the
// end of its section, or a new section at the end of the text. Every other line keeps its
// bytes; new lines take the text's own line end. Expects CanStore to hold.
std::string StoreValue(std::string_view text, std::string_view section, std::string_view key, std::string_view value);

}  // namespace plat::ini
