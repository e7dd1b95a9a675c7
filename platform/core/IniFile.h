// The settings file object: typed reads and writes of one INI text file, straight to the file.
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/core/IniText.h"
#include "platform/core/SafeFile.h"

namespace plat {

// Raised by every write that could not reach the file; the text names the file's path, and says
// so when the file may be damaged: a rewrite in place failed and could not put the old text back.
class EIniFileException : public std::runtime_error {
public:
    explicit EIniFileException(const std::string& path, bool damaged = false);
};

// One typed read as its caller asked for it: the kind, the section, the key and the default.
struct TIniRead {
    enum class Kind { Integer, Bool, String };
    Kind kind;
    std::string section;
    std::string key;
    // The default as text: an integer in decimal, a boolean as "1" or "0", a string as it is.
    std::string def;
    bool operator==(const TIniRead&) const = default;
};

// Tests watch which reads a handler makes, and in what order: while a hook is set, every
// ReadInteger, ReadBool and ReadString of every settings file reports itself once, before it reads.
using TIniReadHook = std::function<void(const TIniRead&)>;
void SetIniReadHook(TIniReadHook hook);

// Reads the longest text a string read returns; longer values are cut.
constexpr std::size_t kIniMaxValueLength = 2047;

// Every call sees the file as it is at that moment, so a missing file reads as all defaults
// and changes made by anyone else are seen at once. The parsed file is kept and read again
// only when the file on disk has changed, so a read costs one look at the file's stamp; in the
// seconds after a change the stamp cannot tell every later one, and each read reads the file.
// Sections, keys and values are byte strings, stored unchanged.
class TIniFile {
public:
    explicit TIniFile(std::string path);

    const std::string& FileName() const { return path_; }

    // The default for a missing file, section or key, an empty value and text that is no integer.
    std::int32_t ReadInteger(const std::string& section, const std::string& key, std::int32_t def) const;
    // An integer read with the default 1 or 0; true when the integer is not 0.
    bool ReadBool(const std::string& section, const std::string& key, bool def) const;
    // The default only for a missing file, section or key; both cut to kIniMaxValueLength bytes.
    std::string ReadString(const std::string& section, const std::string& key, const std::string& def) const;

    // Each write replaces the whole file in one step, taking turns with other running copies, or
    // raises EIniFileException and changes nothing. In a folder that takes no new file it rewrites
    // the file where it stands: a game killed meanwhile leaves a file of the size the game writes
    // with the old text or the new one (see plat::safefile::Rewrite for a larger one), while a
    // power cut or a system crash in the middle can leave a mix of both, and so can a failed write
    // whose error says the file may be damaged.
    void WriteInteger(const std::string& section, const std::string& key, std::int32_t value);
    void WriteBool(const std::string& section, const std::string& key, bool value);
    void WriteString(const std::string& section, const std::string& key, const std::string& value);

private:
    // The parsed file as it is now; nothing when there is no readable file.
    const ini::Document* Current() const;
    // ReadInteger without reporting itself: ReadBool is one read, not two.
    std::int32_t StoredInteger(const std::string& section, const std::string& key, std::int32_t def) const;
    std::optional<std::string> StoredValue(const std::string& section, const std::string& key) const;
    // Parses and keeps the snapshot; false, keeping nothing, when there is no memory for it.
    bool Keep(safefile::Snapshot snapshot) const;

    std::string path_;
    // What the file held when it had stamp_, taken at taken_; without a stamp nothing is known.
    mutable ini::Document document_;
    mutable std::optional<safefile::Stamp> stamp_;
    mutable std::timespec taken_{};
};

// The integer grammar of stored values: leading blanks, then either "$", "x", "X", "0x" or "0X"
// with 1..8 hex digits (the 32-bit pattern, so FFFFFFFF is -1), or an optionally signed decimal
// number in the 32-bit range. Anything else fails and leaves out unchanged.
bool ParseIniInteger(std::string_view text, std::int32_t& out);

}  // namespace plat
