// The two status bar texts: how many tasks are solved, and whether the current task is.
#pragma once

#include <string>

namespace tolvi {

// The progress panel's text for solvedCount solved tasks (UTF-8), e.g. "Решено 21 задание из 115".
std::string ProgressText(int solvedCount);

// The task panel's text, "Задание 7 +++" when solved and "Задание 7 ---" when not (UTF-8).
std::string TaskStatusText(int taskNumber, bool solved);

}  // namespace tolvi
