// The help file's own simple text form and its conversion to HTML for the help viewer.
#pragma once

#include <string>

namespace plat {

// The form, line by line (UTF-8): "# " starts a heading, "- " starts a list item, a blank line
// ends a paragraph or a list, and any other line is text; consecutive text lines make one paragraph,
// and a text line right after a list item continues that item. All text is HTML-escaped, so a help
// file can never inject markup into the viewer.
std::string HelpToHtml(const std::string& text);

}  // namespace plat
