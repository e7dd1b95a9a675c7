// The task a typed number leads to.
#include "shell/core/TypedTask.h"

#include <cstdint>

#include "tasks/core/TaskGrid.h"

namespace tolvi {

std::optional<int> TypedTaskIndex(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    // A magnitude past 2^31 is out of range whatever its sign; stop before it can overflow.
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > 2147483648LL) return std::nullopt;
    }
    if (!negative && value > 2147483647LL) return std::nullopt;
    if (negative) value = -value;
    if (value < 1) return 0;
    if (value > kTaskCount) return kLastTask;
    return static_cast<int>(value) - 1;
}

}  // namespace tolvi
