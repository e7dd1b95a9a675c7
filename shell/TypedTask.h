// The task a number typed into the task chooser leads to.
#pragma once

#include <optional>
#include <string_view>

namespace tolvi {

// The task index 0..114 for a typed number: the number is brought into 1..115 (anything below goes
// to task 1, anything above to task 115). Nothing when the text is no whole number: empty, a sign
// without digits, any other character, or a number beyond the 32-bit range.
std::optional<int> TypedTaskIndex(std::string_view text);

}  // namespace tolvi
