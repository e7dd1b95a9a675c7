// Fuzzes the help file's conversion to HTML. Property: the help text can never add markup of its
// own; every '<' in the result opens one of the tags the conversion itself writes.
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "platform/core/HelpText.h"

namespace {

constexpr std::string_view kOwnTags[] = {"<html>", "</html>", "<head>", "</head>", "<meta charset=\"utf-8\">",
                                         "<body>", "</body>", "<h2>",   "</h2>",   "<p>",
                                         "</p>",   "<ul>",   "</ul>",   "<li>",    "</li>"};

bool OwnTagAt(std::string_view html, std::size_t at) {
    for (std::string_view tag : kOwnTags)
        if (html.substr(at, tag.size()) == tag) return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string html = plat::HelpToHtml(std::string(reinterpret_cast<const char*>(data), size));
    for (std::size_t at = html.find('<'); at != std::string::npos; at = html.find('<', at + 1))
        FUZZ_CHECK(OwnTagAt(html, at));
    return 0;
}
