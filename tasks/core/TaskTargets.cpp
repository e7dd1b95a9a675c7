// Target arrangements: the cubes numbered in reading order around the hole and the blocked cubes.
#include "tasks/core/TaskTargets.h"

#include "tasks/core/LayoutNotation.h"
#include "tasks/core/TaskCatalogue.h"

namespace tolvi {

namespace {

TTaskSetup ReadingOrderTarget(const TTaskSetup& start) {
    TTaskSetup target = start;
    std::int8_t next = 1;
    for (int i = 0; i < start.Rows * start.Cols; ++i)
        if (start.Cells[i] > 0) target.Cells[i] = next++;
    return target;
}

TTaskTable BuildTargets() {
    TTaskTable targets{};
    for (int i = 0; i < kTaskCount; ++i) targets[i] = ReadingOrderTarget(TaskSetups()[i]);
    // Task 7: its hole is the only cell between the left and the right two columns, so no cube can
    // cross over. The start keeps 1..6 on the left and 7..12 on the right, and so must the target.
    targets[7 - 1] = ParseLayout(3, 5, "1 2 # 7 8/3 4 0 9 10/5 6 # 11 12");
    return targets;
}

}  // namespace

const TTaskTable& TaskTargets() {
    static const TTaskTable targets = BuildTargets();
    return targets;
}

}  // namespace tolvi
