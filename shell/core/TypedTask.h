// The task a number typed into the task chooser leads to.
#pragma once

#include <optional>
#include <string_view>

namespace tolvi {

// The task index 0..kLastTask for a typed number: the number is brought into 1..kTaskCount (anything
// below goes to the first task, anything above to the last). Nothing when the text is no whole
// number: empty, a sign without digits, any other character, or a number beyond the 32-bit range.
std::optional<int> TypedTaskIndex(std::string_view text);

}  // namespace tolvi
