// Finding and changing one value inside the text of an INI file, without touching any other line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat::ini {

// The text of an INI file with an index of its section and key lines, so that a lookup reads
// only the lines it needs however large the file is.
class Document {
public:
    explicit Document(std::string text = {});

    const std::string& Text() const { return text_; }

    // How many documents have been made, each indexing its text; lets tests see what keeping a
    // parse saves.
    static std::uint64_t Made();

    // The value of key in section as a reader sees it: the first section and the first key of
    // that name (ASCII case ignored), white space around '=' and after the value dropped (the
    // carriage return of a lone or doubled line end too), one pair of matching quotes removed.
    // Nothing when the section or key is missing.
    std::optional<std::string> FindValue(std::string_view section, std::string_view key) const;

private:
    // A line found by the hash of its names; the names are compared again at lookup, so a
    // clash of hashes never gives another key's value.
    struct Entry {
        std::uint64_t hash;
        std::size_t line;     // offset of the line
        std::size_t section;  // offset of the line of the section it belongs to
    };
    std::string text_;
    std::vector<Entry> sections_;  // every section line, by hash of its name, then in file order
    std::vector<Entry> keys_;      // every key line inside a section, by hash of both names, then in file order
};

// Whether the section name, key name and value can be stored so that FindValue gives them
// back exactly: no line breaks or NUL anywhere, no ']' in a section name, no '=' in a key,
// no key that would read as a comment or a section, no white space around either name.
bool CanStore(std::string_view section, std::string_view key, std::string_view value);

// The text with the value stored: the key's line rewritten in place, or a new key line at the
// end of its section, or a new section at the end of the text. Every other line keeps its
// bytes; new lines take the text's own line end. Expects CanStore to hold.
std::string StoreValue(std::string_view text, std::string_view section, std::string_view key, std::string_view value);

}  // namespace plat::ini
