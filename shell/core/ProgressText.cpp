// Progress and task status texts of the status bar.
#include "shell/core/ProgressText.h"

#include <algorithm>
#include <array>

#include "tasks/core/TaskGrid.h"

namespace tolvi {

namespace {

// Counts that take "задания" and counts that take "задание"; every other count takes "заданий".
constexpr auto kFewCounts = std::to_array({2,  3,  4,  22, 23, 24, 32, 33, 34, 42,  43,  44,  52,  53,  54,
                                           62, 63, 64, 72, 73, 74, 82, 83, 84, 92,  93,  94,  102, 103, 104});
constexpr auto kOneCounts = std::to_array({1, 21, 31, 41, 51, 61, 71, 81, 91, 101});

bool Holds(const auto& counts, int n) { return std::find(counts.begin(), counts.end(), n) != counts.end(); }

// The texts below spell the number of tasks out, as the player reads it.
static_assert(kTaskCount == 115, "the progress texts name 115 tasks");

}  // namespace

std::string ProgressText(int solvedCount) {
    const std::string n = std::to_string(solvedCount);
    std::string text = "Решено " + n + (Holds(kFewCounts, solvedCount) ? " задания из 115" : " заданий из 115");
    if (Holds(kOneCounts, solvedCount)) text = "Решено " + n + " задание из 115";
    if (solvedCount == 0) text = "Перед Вами 115 заданий. Удачи!";
    if (solvedCount == kTaskCount) text = "Поздравляю! Все задания решены!";
    return text;
}

std::string TaskStatusText(int taskNumber, bool solved) {
    return "Задание " + std::to_string(taskNumber) + (solved ? " +++" : " ---");
}

}  // namespace tolvi
