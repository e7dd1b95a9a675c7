// Line-by-line reading and editing of INI text, forgiving towards files edited by hand.
#include "platform/core/IniText.h"

#include <algorithm>
#include <atomic>
#include <tuple>

namespace plat::ini {

namespace {

// What the profile functions trim around names and values. A carriage return that is not part of
// a CR LF line end (a doubled "\r\r\n" or a last line ending in a lone '\r') is such white space.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    return true;
}

// FNV-1a over the names with ASCII case folded, so names that SameName matches hash alike.
constexpr std::uint64_t kHashBasis = 14695981039346656037ull;
constexpr std::uint64_t kHashPrime = 1099511628211ull;

std::uint64_t HashName(std::uint64_t hash, std::string_view name) {
    for (char c : name) hash = (hash ^ static_cast<unsigned char>(AsciiLower(c))) * kHashPrime;
    // A value no byte has ends the name, so "ab" + "c" and "a" + "bc" differ.
    return (hash ^ 0x100) * kHashPrime;
}

bool IsQuote(char c) { return c == '"' || c == '\''; }

// Values that trimming or unquoting would change are stored inside one extra pair of quotes.
bool NeedsQuotes(std::string_view v) {
    if (v.empty()) return false;
    if (IsSpace(v.front()) || IsSpace(v.back())) return true;
    return v.size() >= 2 && IsQuote(v.front()) && v.front() == v.back();
}

std::string Encode(std::string_view v) {
    if (!NeedsQuotes(v)) return std::string(v);
    std::string out;
    out.reserve(v.size() + 2);
    out += '"';
    out += v;
    out += '"';
    return out;
}

std::string Decode(std::string_view raw) {
    std::string_view v = Trim(raw);
    if (v.size() >= 2 && IsQuote(v.front()) && v.front() == v.back()) v = v.substr(1, v.size() - 2);
    return std::string(v);
}

enum class Kind { Blank, Comment, Section, Key, Other };

struct Line {
    std::size_t begin = 0;       // first byte of the line
    std::size_t contentEnd = 0;  // end of the line's text, before "\r\n" or "\n"
    std::size_t end = 0;         // one past the line end, or contentEnd on a last line without one
    Kind kind = Kind::Other;
    std::string_view name;       // section or key name
    std::size_t equals = 0;      // offset of '=' in the text, for a key line
};

// The line that starts at begin, which lies inside the text.
Line LineAt(std::string_view text, std::size_t begin) {
    Line line;
    line.begin = begin;
    const std::size_t nl = text.find('\n', begin);
    if (nl == std::string_view::npos) {
        line.contentEnd = line.end = text.size();
    } else {
        line.contentEnd = (nl > begin && text[nl - 1] == '\r') ? nl - 1 : nl;
        line.end = nl + 1;
    }
    const std::string_view content = text.substr(begin, line.contentEnd - begin);
    std::size_t lead = 0;
    while (lead < content.size() && IsSpace(content[lead])) ++lead;
    const std::string_view s = content.substr(lead);
    if (s.empty()) {
        line.kind = Kind::Blank;
    } else if (s.front() == ';') {
        line.kind = Kind::Comment;
    } else if (s.front() == '[') {
        line.kind = Kind::Section;
        const std::size_t close = s.find(']');
        line.name = Trim(s.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
    } else if (const std::size_t eq = s.find('='); eq != std::string_view::npos) {
        line.kind = Kind::Key;
        line.name = Trim(s.substr(0, eq));
        line.equals = begin + lead + eq;
    }
    return line;
}

// New lines follow the file's first line end, so a CRLF file stays CRLF throughout.
std::string_view LineEnd(std::string_view text) {
    std::size_t nl = text.find('\n');
    if (nl != std::string_view::npos && nl > 0 && text[nl - 1] == '\r') return "\r\n";
    return "\n";
}

// Editors that save UTF-8 may put a byte-order mark before the first line; it belongs to no line
// and stays where it is.
std::size_t FirstLine(std::string_view text) { return text.starts_with("\xEF\xBB\xBF") ? 3 : 0; }

bool HasAny(std::string_view s, std::string_view chars) { return s.find_first_of(chars) != std::string_view::npos; }

std::atomic<std::uint64_t> made{0};

}  // namespace

std::uint64_t Document::Made() { return made; }

Document::Document(std::string text) : text_(std::move(text)) {
    ++made;
    std::size_t section = 0;
    std::uint64_t sectionHash = 0;
    bool inSection = false;  // keys above the first section belong to none and are never read
    for (std::size_t at = FirstLine(text_); at < text_.size();) {
        const Line line = LineAt(text_, at);
        if (line.kind == Kind::Section) {
            section = line.begin;
            sectionHash = HashName(kHashBasis, line.name);
            inSection = true;
            sections_.push_back({sectionHash, line.begin, line.begin});
        } else if (line.kind == Kind::Key && inSection) {
            keys_.push_back({HashName(sectionHash, line.name), line.begin, section});
        }
        at = line.end;
    }
    const auto byHashThenLine = [](const Entry& a, const Entry& b) {
        return std::tie(a.hash, a.line) < std::tie(b.hash, b.line);
    };
    std::sort(sections_.begin(), sections_.end(), byHashThenLine);
    std::sort(keys_.begin(), keys_.end(), byHashThenLine);
}

std::optional<std::string> Document::FindValue(std::string_view section, std::string_view key) const {
    const auto hashIs = [](std::uint64_t hash) {
        return [hash](const Entry& e) { return e.hash < hash; };
    };
    // Only the first section of the name is read; a later one of the same name never is.
    const std::uint64_t sectionHash = HashName(kHashBasis, section);
    auto s = std::partition_point(sections_.begin(), sections_.end(), hashIs(sectionHash));
    while (s != sections_.end() && s->hash == sectionHash && !SameName(LineAt(text_, s->line).name, section)) ++s;
    if (s == sections_.end() || s->hash != sectionHash) return std::nullopt;
    const std::size_t header = s->line;

    const std::uint64_t keyHash = HashName(sectionHash, key);
    for (auto k = std::partition_point(keys_.begin(), keys_.end(), hashIs(keyHash));
         k != keys_.end() && k->hash == keyHash && k->section <= header; ++k) {
        if (k->section != header) continue;
        const Line line = LineAt(text_, k->line);
        if (SameName(line.name, key))
            return Decode(std::string_view(text_).substr(line.equals + 1, line.contentEnd - line.equals - 1));
    }
    return std::nullopt;
}

bool CanStore(std::string_view section, std::string_view key, std::string_view value) {
    using namespace std::string_view_literals;
    constexpr std::string_view breaks = "\r\n\0"sv;
    if (HasAny(section, breaks) || HasAny(key, breaks) || HasAny(value, breaks)) return false;
    if (HasAny(section, "]") || Trim(section).size() != section.size()) return false;
    if (HasAny(key, "=") || Trim(key).size() != key.size()) return false;
    return key.empty() || (key.front() != ';' && key.front() != '[');
}

std::string StoreValue(std::string_view text, std::string_view section, std::string_view key, std::string_view value) {
    const std::string_view eol = LineEnd(text);
    const std::string encoded = Encode(value);
    std::string out;
    out.reserve(text.size() + section.size() + key.size() + encoded.size() + 8);

    const std::size_t first = FirstLine(text);
    std::size_t at = first;
    Line header;
    for (; at < text.size(); at = header.end) {
        header = LineAt(text, at);
        if (header.kind == Kind::Section && SameName(header.name, section)) break;
    }
    if (at >= text.size()) {
        out = text;
        if (out.size() > first && out.back() != '\n') out += eol;
        out.append("[").append(section).append("]").append(eol);
        out.append(key).append("=").append(encoded).append(eol);
        return out;
    }

    // The key goes after the section's last key line, ahead of blank lines and comments that
    // lead into the next section.
    Line last = header;
    for (at = header.end; at < text.size();) {
        const Line line = LineAt(text, at);
        if (line.kind == Kind::Section) break;
        if (line.kind == Kind::Key && SameName(line.name, key)) {
            out.append(text.substr(0, line.equals + 1)).append(encoded).append(text.substr(line.contentEnd));
            return out;
        }
        if (line.kind == Kind::Key || line.kind == Kind::Other) last = line;
        at = line.end;
    }
    out.append(text.substr(0, last.end));
    if (last.end == last.contentEnd) out += eol;  // the last line of the file had no line end
    out.append(key).append("=").append(encoded).append(eol);
    out.append(text.substr(last.end));
    return out;
}

}  // namespace plat::ini
