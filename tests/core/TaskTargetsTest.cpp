// Target arrangements: the reading-order rule, task 7's split board, and that every start can reach its target.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "tasks/core/LayoutNotation.h"
#include "tasks/core/TaskCatalogue.h"
#include "tasks/core/TaskTargets.h"

using namespace tolvi;

namespace {

// Compares the start and target arrangement of every task, taking both from the catalogue at index
// task - 1. The tests go from the exact notation of five tasks, through the properties that
// targets share, to whether the start can be moved into the target at all. The two helpers count
// cubes already in place and follow cubes from cell to cell to find the parity. Both take a
// positive entry as a cube number and skip everything else, so holes and blocked cells do not
// count.
int OnTargetAtStart(const TTaskSetup& start, const TTaskSetup& target) {
    int count = 0;
    for (int i = 0; i < start.Rows * start.Cols; ++i)
        if (start.Cells[i] > 0 && start.Cells[i] == target.Cells[i]) ++count;
    return count;
}

// Whether carrying every cube from its start cell to its target cell is an even permutation.
bool IsEvenPermutation(const TTaskSetup& start, const TTaskSetup& target) {
    const int size = start.Rows * start.Cols;
    // Indexed by cube number, so 50 entries cover cubes 1 to 49. Both boards must hold the same
    // cubes: one absent from the target would keep -1 and send the walk below to a cell that does
    // not exist.
    std::vector<int> targetCell(50, -1);
    for (int i = 0; i < size; ++i)
        if (target.Cells[i] > 0) targetCell[target.Cells[i]] = i;
    std::vector<bool> visited(size, false);
    int exchanges = 0;
    for (int i = 0; i < size; ++i) {
        // The hole can be left out because it ends in the cell it started from, and on a
        // chessboard pattern that takes an even number of moves. Each move is one exchange, so
        // only an even permutation of the cubes can be reached.
        if (visited[i] || start.Cells[i] <= 0) continue;
        int length = 0;
        // Each step goes to the cell where the present cube belongs. Task 1 from cell 0: cube 3
        // leads to cell 2, cube 4 to 3, cube 8 to 7, cube 7 to 6 and cube 1 back to 0, a cycle of
        // 5. Cells 1, 5 and 4 form a cycle of 3, so the exchanges are 4 + 2 = 6, which is even.
        for (int j = i; !visited[j]; j = targetCell[start.Cells[j]]) {
            visited[j] = true;
            ++length;
        }
        exchanges += length - 1;
    }
    return exchanges % 2 == 0;
}

}  // namespace

TEST(TaskTargets, StartsAndTargetsOfChosenTasks) {
    struct Case {
        int task;
        const char* start;
        const char* target;
    };
    const Case cases[] = {
        {1, "3 6 4/8 2 5/1 7 0", "1 2 3/4 5 6/7 8 0"},
        {5, "11 1 6 10 7/3 # 0 # 2/4 8 5 12 9", "1 2 3 4 5/6 # 0 # 7/8 9 10 11 12"},
        {7, "3 5 # 10 12/6 4 0 9 8/1 2 # 7 11", "1 2 # 7 8/3 4 0 9 10/5 6 # 11 12"},
        {22, "# 19 7 14 10 #/6 17 12 18 3 16/11 8 4 2 15 1/# 13 5 9 0 #",
         "# 1 2 3 4 #/5 6 7 8 9 10/11 12 13 14 15 16/# 17 18 19 0 #"},
        {115,
         "14 8 3 # 12 10 18/2 7 1 # 11 19 4/13 9 17 26 25 5 6/# # 20 0 15 # #/37 29 16 24 21 33 39/"
         "35 30 36 # 38 40 32/22 23 31 # 34 27 28",
         "1 2 3 # 4 5 6/7 8 9 # 10 11 12/13 14 15 16 17 18 19/# # 20 0 21 # #/22 23 24 25 26 27 28/"
         "29 30 31 # 32 33 34/35 36 37 # 38 39 40"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.task);
        EXPECT_EQ(FormatLayout(TaskSetups()[c.task - 1]), c.start);
        EXPECT_EQ(FormatLayout(TaskTargets()[c.task - 1]), c.target);
    }
}

TEST(TaskTargets, KeepTheBoardHoleAndBlockedCubesOfTheStart) {
    for (int i = 0; i < 115; ++i) {
        SCOPED_TRACE(i + 1);
        const TTaskSetup& start = TaskSetups()[i];
        const TTaskSetup& target = TaskTargets()[i];
        ASSERT_EQ(target.Rows, start.Rows);
        ASSERT_EQ(target.Cols, start.Cols);
        // The parity check relies on this: with the hole elsewhere, an even permutation would no
        // longer be the right condition.
        EXPECT_EQ(target.HoleCell(), start.HoleCell());
        std::set<int> numbers;
        for (int j = 0; j < start.Rows * start.Cols; ++j) {
            EXPECT_EQ(target.Cells[j] == kBlocked, start.Cells[j] == kBlocked);
            EXPECT_EQ(target.Cells[j] == kHole, start.Cells[j] == kHole);
            if (target.Cells[j] > 0) numbers.insert(target.Cells[j]);
        }
        // The set drops duplicates, so a full count means that no cube appears twice. With the
        // largest number equal to that count as well, the cubes are exactly 1 to n.
        EXPECT_EQ(static_cast<int>(numbers.size()), start.CubeCount());
        EXPECT_EQ(*numbers.rbegin(), start.CubeCount());
    }
}

TEST(TaskTargets, NumbersRiseWithTheCellNumberSaveInTask7) {
    for (int i = 0; i < 115; ++i) {
        const TTaskSetup& target = TaskTargets()[i];
        bool rising = true;
        int expected = 1;
        for (int j = 0; j < target.Rows * target.Cols; ++j)
            if (target.Cells[j] > 0) rising = rising && target.Cells[j] == expected++;
        // Index 6 is task 7 and has to break the rule: its first row reads 1 2 # 7 8, where 3
        // would be expected after the wall.
        EXPECT_EQ(rising, i != 6) << "task " << i + 1;
    }
}

TEST(TaskTargets, Task7KeepsEachSideItsOwnCubes) {
    const TTaskSetup& start = TaskSetups()[6];
    const TTaskSetup& target = TaskTargets()[6];
    // The hole in SB10 is the only way between the two left and the two right columns.
    ASSERT_EQ(start.HoleCell(), 10);
    // Cell numbers count along the seven-wide grid, not the task's five columns, so 3, 10 and 17
    // lie under each other in column 2.
    ASSERT_TRUE(start.IsBlockedCell(3) && start.IsBlockedCell(17));
    auto side = [](const TTaskSetup& t, int firstCol) {
        std::set<int> cubes;
        for (int r = 0; r < 3; ++r)
            for (int c = firstCol; c < firstCol + 2; ++c) cubes.insert(t.CellAt(r, c));
        return cubes;
    };
    EXPECT_EQ(side(start, 0), (std::set<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(side(target, 0), side(start, 0));
    EXPECT_EQ(side(start, 3), (std::set<int>{7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(side(target, 3), side(start, 3));
    // Cubes 4 and 9, beside the hole, start on their target cells.
    EXPECT_EQ(start.EntryOfCell(9), 4);
    EXPECT_EQ(target.EntryOfCell(9), 4);
    EXPECT_EQ(start.EntryOfCell(11), 9);
    EXPECT_EQ(target.EntryOfCell(11), 9);
}

TEST(TaskTargets, NoTaskStartsSolvedAndFewCubesStartInPlace) {
    int noneInPlace = 0, most = 0;
    std::vector<int> mostTasks;
    for (int i = 0; i < 115; ++i) {
        const int inPlace = OnTargetAtStart(TaskSetups()[i], TaskTargets()[i]);
        EXPECT_LT(inPlace, TaskSetups()[i].CubeCount()) << "task " << i + 1;
        if (inPlace == 0) ++noneInPlace;
        if (inPlace > most) {
            // A new maximum empties the list and the next test adds the task again, so ties would
            // all be listed.
            most = inPlace;
            mostTasks.clear();
        }
        if (inPlace == most) mostTasks.push_back(i + 1);
    }
    EXPECT_EQ(noneInPlace, 36);
    EXPECT_EQ(most, 9);
    EXPECT_EQ(mostTasks, std::vector<int>{68});
}

TEST(TaskTargets, EveryStartIsAnEvenPermutationOfItsTarget) {
    for (int i = 0; i < 115; ++i)
        EXPECT_TRUE(IsEvenPermutation(TaskSetups()[i], TaskTargets()[i])) << "task " << i + 1;
    // Two cubes exchanged in a start position make it unreachable, and the check sees it.
    TTaskSetup swapped = TaskSetups()[0];
    // Cubes 3 and 6 come from different cycles, so exchanging them joins the cycles of 5 and 3
    // into one of 8. That makes 7 exchanges, an odd number.
    std::swap(swapped.Cells[0], swapped.Cells[1]);
    EXPECT_FALSE(IsEvenPermutation(swapped, TaskTargets()[0]));
}
