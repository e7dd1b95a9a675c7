// The settings file object: typed reads with defaults, writes that reach the file at once.
#include "platform/core/IniFile.h"

#include <new>
#include <optional>
#include <utility>

#include "platform/core/SafeFile.h"

namespace plat {

namespace {

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

unsigned HexValue(char c) {
    if (c <= '9') return static_cast<unsigned>(c - '0');
    return static_cast<unsigned>((c | 0x20) - 'a' + 10);
}

TIniReadHook& ReadHook() {
    static TIniReadHook hook;
    return hook;
}

void Report(TIniRead::Kind kind, const std::string& section, const std::string& key, std::string def) {
    if (ReadHook()) ReadHook()(TIniRead{kind, section, key, std::move(def)});
}

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length of the UTF-8 sequence a lead byte opens; 0 for a byte that opens none.
std::size_t SequenceLength(unsigned char c) {
    if (c >= 0xC2 && c <= 0xDF) return 2;
    if (c >= 0xE0 && c <= 0xEF) return 3;
    if (c >= 0xF0 && c <= 0xF4) return 4;
    return 0;
}

// Cuts to the read limit; a well-formed UTF-8 character across the cut goes whole, while
// bytes of any other code page are cut exactly at the limit.
std::string CutToLimit(std::string text) {
    if (text.size() <= kIniMaxValueLength) return text;
    std::size_t cut = kIniMaxValueLength;
    std::size_t lead = cut - 1;
    while (lead > 0 && cut - lead < 4 && IsContinuation(static_cast<unsigned char>(text[lead]))) --lead;
    const std::size_t length = SequenceLength(static_cast<unsigned char>(text[lead]));
    if (length > 0 && lead + length > cut && lead + length <= text.size()) {
        bool wellFormed = true;
        for (std::size_t i = lead + 1; i < lead + length; ++i)
            wellFormed = wellFormed && IsContinuation(static_cast<unsigned char>(text[i]));
        if (wellFormed) cut = lead;
    }
    text.resize(cut);
    return text;
}

}  // namespace

void SetIniReadHook(TIniReadHook hook) { ReadHook() = std::move(hook); }

EIniFileException::EIniFileException(const std::string& path, bool damaged)
    : std::runtime_error("Unable to write to " + path + (damaged ? ". The file may be damaged" : "")) {}

bool ParseIniInteger(std::string_view text, std::int32_t& out) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);

    std::size_t prefix = 0;
    if (!text.empty() && (text[0] == '$' || text[0] == 'x' || text[0] == 'X'))
        prefix = 1;
    else if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        prefix = 2;
    if (prefix > 0) {
        std::string_view digits = text.substr(prefix);
        if (digits.empty() || digits.size() > 8) return false;
        std::uint32_t pattern = 0;
        for (char c : digits) {
            if (!IsHexDigit(c)) return false;
            pattern = (pattern << 4) | HexValue(c);
        }
        out = static_cast<std::int32_t>(pattern);
        return true;
    }

    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return false;
    const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
        if (value > limit) return false;
    }
    out = static_cast<std::int32_t>(negative ? -value : value);
    return true;
}

TIniFile::TIniFile(std::string path) : path_(std::move(path)) {}

bool TIniFile::Keep(safefile::Snapshot snapshot) const {
    // A file too large to index reads like a missing one rather than ending the game.
    try {
        document_ = ini::Document(std::move(snapshot.bytes));
        stamp_ = snapshot.stamp;
        taken_ = snapshot.taken;
        return true;
    } catch (const std::bad_alloc&) {
        document_ = ini::Document();
        stamp_.reset();
        return false;
    }
}

const ini::Document* TIniFile::Current() const {
    const std::optional<safefile::Stamp> now = safefile::StampOf(path_);
    const bool sameStamp = now && stamp_ && *now == *stamp_;
    if (sameStamp && safefile::Settled(*stamp_, taken_)) return &document_;
    std::optional<safefile::Snapshot> read;
    if (now) read = safefile::ReadWhole(path_);
    // Within a clock tick of the file's last change its bytes are read again, as the stamp cannot
    // tell; the many reads a handler makes then keep the parse as long as the bytes are the same.
    if (sameStamp && read && read->stamp && read->bytes == document_.Text()) {
        stamp_ = read->stamp;
        taken_ = read->taken;
        return &document_;
    }
    stamp_.reset();
    document_ = ini::Document();
    if (!read || !Keep(std::move(*read))) return nullptr;
    return &document_;
}

std::optional<std::string> TIniFile::StoredValue(const std::string& section, const std::string& key) const {
    const ini::Document* document = Current();
    if (!document) return std::nullopt;
    std::optional<std::string> value = document->FindValue(section, key);
    if (!value) return std::nullopt;
    return CutToLimit(std::move(*value));
}

std::int32_t TIniFile::StoredInteger(const std::string& section, const std::string& key, std::int32_t def) const {
    std::optional<std::string> value = StoredValue(section, key);
    std::int32_t result = def;
    if (value && ParseIniInteger(*value, result)) return result;
    return def;
}

std::int32_t TIniFile::ReadInteger(const std::string& section, const std::string& key, std::int32_t def) const {
    Report(TIniRead::Kind::Integer, section, key, std::to_string(def));
    return StoredInteger(section, key, def);
}

bool TIniFile::ReadBool(const std::string& section, const std::string& key, bool def) const {
    Report(TIniRead::Kind::Bool, section, key, def ? "1" : "0");
    return StoredInteger(section, key, def ? 1 : 0) != 0;
}

std::string TIniFile::ReadString(const std::string& section, const std::string& key, const std::string& def) const {
    Report(TIniRead::Kind::String, section, key, def);
    std::optional<std::string> value = StoredValue(section, key);
    return value ? std::move(*value) : CutToLimit(def);
}

void TIniFile::WriteInteger(const std::string& section, const std::string& key, std::int32_t value) {
    WriteString(section, key, std::to_string(value));
}

void TIniFile::WriteBool(const std::string& section, const std::string& key, bool value) {
    WriteString(section, key, value ? "1" : "0");
}

void TIniFile::WriteString(const std::string& section, const std::string& key, const std::string& value) {
    // A line break or NUL would smuggle extra lines into the file, so such a write stores nothing.
    if (!ini::CanStore(section, key, value)) throw EIniFileException(path_);
    std::optional<safefile::Known> known;
    if (stamp_) known = safefile::Known{document_.Text(), *stamp_, taken_};
    safefile::Rewritten written;
    try {
        written = safefile::Rewrite(
            path_, [&](std::string_view current) { return ini::StoreValue(current, section, key, value); }, known);
    } catch (const std::bad_alloc&) {
        written = {};  // the file is untouched: Rewrite changes it only once both texts are made
    }
    if (!written.snapshot) throw EIniFileException(path_, written.damaged);
    // Stored either way; when the new text cannot be kept, the next read goes back to the file.
    Keep(std::move(*written.snapshot));
}

}  // namespace plat
