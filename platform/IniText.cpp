// Line-by-line reading and editing of INI text, forgiving towards files edited by hand.
#include "platform/IniText.h"

#include <vector>

namespace plat::ini {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    return true;
}

bool IsQuote(char c) { return c == '"' || c == '\''; }

// Values that trimming or unquoting would change are stored inside one extra pair of quotes.
bool NeedsQuotes(std::string_view v) {
    if (v.empty()) return false;
    if (IsBlank(v.front()) || IsBlank(v.back())) return true;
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

Line Classify(std::string_view text, std::size_t begin, std::size_t contentEnd, std::size_t end) {
    Line line;
    line.begin = begin;
    line.contentEnd = contentEnd;
    line.end = end;
    std::string_view content = text.substr(begin, contentEnd - begin);
    std::size_t lead = 0;
    while (lead < content.size() && IsBlank(content[lead])) ++lead;
    std::string_view s = content.substr(lead);
    if (s.empty()) {
        line.kind = Kind::Blank;
    } else if (s.front() == ';') {
        line.kind = Kind::Comment;
    } else if (s.front() == '[') {
        line.kind = Kind::Section;
        std::size_t close = s.find(']');
        line.name = Trim(s.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
    } else if (std::size_t eq = s.find('='); eq != std::string_view::npos) {
        line.kind = Kind::Key;
        line.name = Trim(s.substr(0, eq));
        line.equals = begin + lead + eq;
    }
    return line;
}

std::vector<Line> SplitLines(std::string_view text) {
    std::vector<Line> lines;
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t nl = text.find('\n', begin);
        if (nl == std::string_view::npos) {
            lines.push_back(Classify(text, begin, text.size(), text.size()));
            break;
        }
        std::size_t contentEnd = (nl > begin && text[nl - 1] == '\r') ? nl - 1 : nl;
        lines.push_back(Classify(text, begin, contentEnd, nl + 1));
        begin = nl + 1;
    }
    return lines;
}

// New lines follow the file's first line end, so a CRLF file stays CRLF throughout.
std::string_view LineEnd(std::string_view text) {
    std::size_t nl = text.find('\n');
    if (nl != std::string_view::npos && nl > 0 && text[nl - 1] == '\r') return "\r\n";
    return "\n";
}

bool HasAny(std::string_view s, std::string_view chars) { return s.find_first_of(chars) != std::string_view::npos; }

}  // namespace

std::optional<std::string> FindValue(std::string_view text, std::string_view section, std::string_view key) {
    bool inSection = false;
    for (const Line& line : SplitLines(text)) {
        if (line.kind == Kind::Section) {
            if (inSection) return std::nullopt;  // a later section of the same name is never read
            inSection = SameName(line.name, section);
        } else if (inSection && line.kind == Kind::Key && SameName(line.name, key)) {
            return Decode(text.substr(line.equals + 1, line.contentEnd - line.equals - 1));
        }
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
    const std::vector<Line> lines = SplitLines(text);
    const std::string_view eol = LineEnd(text);
    const std::string encoded = Encode(value);

    std::size_t header = 0;
    while (header < lines.size() && !(lines[header].kind == Kind::Section && SameName(lines[header].name, section)))
        ++header;

    std::string out;
    out.reserve(text.size() + section.size() + key.size() + encoded.size() + 8);
    if (header == lines.size()) {
        out = text;
        if (!out.empty() && out.back() != '\n') out += eol;
        out.append("[").append(section).append("]").append(eol);
        out.append(key).append("=").append(encoded).append(eol);
        return out;
    }

    // The key goes after the section's last key line, ahead of blank lines and comments that
    // lead into the next section.
    std::size_t last = header;
    for (std::size_t i = header + 1; i < lines.size() && lines[i].kind != Kind::Section; ++i) {
        const Line& line = lines[i];
        if (line.kind == Kind::Key && SameName(line.name, key)) {
            out.append(text.substr(0, line.equals + 1)).append(encoded).append(text.substr(line.contentEnd));
            return out;
        }
        if (line.kind == Kind::Key || line.kind == Kind::Other) last = i;
    }
    const Line& after = lines[last];
    out.append(text.substr(0, after.end));
    if (after.end == after.contentEnd) out += eol;  // the last line of the file had no line end
    out.append(key).append("=").append(encoded).append(eol);
    out.append(text.substr(after.end));
    return out;
}

}  // namespace plat::ini
