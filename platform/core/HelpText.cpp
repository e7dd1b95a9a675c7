// Conversion of the help file's text form to HTML.
#include "platform/core/HelpText.h"

#include <string_view>
#include <vector>

namespace plat {

namespace {

// Replaces in a single pass, so the ampersand of an inserted entity is never escaped again; bytes
// of multi-byte UTF-8 characters match no case and pass unchanged.
std::string Escape(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

// Dropping '\r' here is what handles CR LF files, since Lines splits at '\n' alone.
std::string_view Trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// The views point into the caller's text, which must outlive them.
std::vector<std::string_view> Lines(std::string_view text) {
    // Files saved by Windows editors may begin with a byte order mark.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto end = text.find('\n');
        lines.push_back(text.substr(0, end));
        // Without this stop, npos + 1 would wrap to 0, nothing would be removed and the loop would
        // never end.
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// Collects the blocks; the open paragraph or list item is finished before anything else starts.
class Builder {
public:
    void Heading(std::string_view s) {
        EndBlock();
        if (!s.empty()) html_ += "<h2>" + Escape(s) + "</h2>";
    }
    void Item(std::string_view s) {
        // Ends only the previous item, not the list, so consecutive items share one list.
        EndText();
        if (!inList_) html_ += "<ul>";
        inList_ = true;
        // The closing tag waits for EndText, so that Text can still append continuation lines.
        text_ = "<li>" + Escape(s);
        open_ = Open::Item;
    }
    void Text(std::string_view s) {
        if (open_ == Open::None) {
            EndBlock();
            text_ = "<p>" + Escape(s);
            open_ = Open::Paragraph;
        } else {
            text_ += ' ' + Escape(s);
        }
    }
    void EndBlock() {
        // The item must be closed before the list that holds it.
        EndText();
        if (inList_) html_ += "</ul>";
        inList_ = false;
    }
    std::string Finish() {
        EndBlock();
        // No line breaks between blocks: the viewer would show them as stray spaces.
        return "<html><head><meta charset=\"utf-8\"></head><body>" + html_ + "</body></html>";
    }

private:
    enum class Open { None, Paragraph, Item };
    void EndText() {
        if (open_ == Open::Paragraph) html_ += text_ + "</p>";
        if (open_ == Open::Item) html_ += text_ + "</li>";
        open_ = Open::None;
    }
    std::string html_;
    // HTML of the open block without its closing tag; stale once open_ is None.
    std::string text_;
    Open open_ = Open::None;
    bool inList_ = false;
};

}  // namespace

std::string HelpToHtml(const std::string& text) {
    Builder b;
    for (std::string_view raw : Lines(text)) {
        const std::string_view line = Trim(raw);
        if (line.empty()) b.EndBlock();
        else if (line.starts_with("# ")) b.Heading(Trim(line.substr(2)));
        else if (line.starts_with("- ")) b.Item(Trim(line.substr(2)));
        else b.Text(line);
    }
    return b.Finish();
}

}  // namespace plat
