// The catalogue of 115 tasks: every rule its table must keep, so a typing error cannot slip through.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <queue>
#include <set>
#include <vector>

#include "tasks/core/TaskCatalogue.h"

using namespace tolvi;

namespace {

// Tasks are numbered from 1 and stored from 0. There is no range check, so callers must stay
// within 1 to 115.
const TTaskSetup& Task(int number) { return TaskSetups()[number - 1]; }

// The cells lie row by row, and the first Rows * Cols entries belong to the board: 9 on a 3 × 3
// one. What follows them is not counted.
int BlockedCount(const TTaskSetup& t) {
    return static_cast<int>(std::count(t.Cells.begin(), t.Cells.begin() + t.Rows * t.Cols, kBlocked));
}

}  // namespace

TEST(TaskCatalogue, EveryLineOfTheTableReads) { EXPECT_NO_THROW(TaskSetups()); }

TEST(TaskCatalogue, BoardSizeFollowsTheTaskNumber) {
    struct Range {
        int first, last, rows, cols;
    };
    const Range ranges[] = {{1, 1, 3, 3},    {2, 2, 3, 4},    {3, 3, 4, 4},     {4, 7, 3, 5},    {8, 10, 3, 6},
                            {11, 14, 3, 7},  {15, 18, 4, 5},  {19, 23, 4, 6},   {24, 27, 4, 7},  {28, 33, 5, 5},
                            {34, 42, 5, 6},  {43, 57, 5, 7},  {58, 72, 6, 6},   {73, 90, 6, 7},  {91, 115, 7, 7}};
    // Each range must begin where the one before it ended, so a gap or an overlap in the table
    // above stops the test. After the last range this has to be 116, which proves that all 115
    // tasks were visited.
    int expectedFirst = 1;
    for (const Range& r : ranges) {
        ASSERT_EQ(r.first, expectedFirst);
        for (int n = r.first; n <= r.last; ++n) {
            SCOPED_TRACE(n);
            EXPECT_EQ(Task(n).Rows, r.rows);
            EXPECT_EQ(Task(n).Cols, r.cols);
            EXPECT_TRUE(3 <= Task(n).Rows && Task(n).Rows <= Task(n).Cols && Task(n).Cols <= 7);
        }
        expectedFirst = r.last + 1;
    }
    EXPECT_EQ(expectedFirst, 116);
}

TEST(TaskCatalogue, EveryTaskHasOneHoleAndEachCubeNumberOnce) {
    for (int n = 1; n <= 115; ++n) {
        SCOPED_TRACE(n);
        const TTaskSetup& t = Task(n);
        // All cells but the hole and the blocked ones carry cubes: 3 * 3 - 1 - 0 = 8 on an open 3
        // × 3 board.
        const int k = t.Rows * t.Cols - 1 - BlockedCount(t);
        EXPECT_EQ(t.CubeCount(), k);
        int holes = 0;
        // One counter per cube number; index 0 stays unused.
        std::vector<int> seen(k + 1, 0);
        for (int i = 0; i < t.Rows * t.Cols; ++i) {
            const int e = t.Cells[i];
            if (e == kHole) ++holes;
            else if (e >= 1 && e <= k) ++seen[e];
            else if (e != kBlocked) ADD_FAILURE() << "entry " << e << " at index " << i;
        }
        EXPECT_EQ(holes, 1);
        // A number that occurs twice leaves another one missing, so both cubes are reported by
        // name.
        for (int cube = 1; cube <= k; ++cube) EXPECT_EQ(seen[cube], 1) << "cube " << cube;
    }
}

TEST(TaskCatalogue, BlockedCubesLieSymmetrically) {
    const std::set<int> leaningTasks{18, 23, 68, 88, 102};
    for (int n = 1; n <= 115; ++n) {
        SCOPED_TRACE(n);
        const TTaskSetup& t = Task(n);
        bool vertical = true, horizontal = true;
        for (int r = 0; r < t.Rows; ++r)
            for (int c = 0; c < t.Cols; ++c) {
                const bool blocked = t.CellAt(r, c) == kBlocked;
                // Compares each cell with its mirror image from left to right: with five columns,
                // 0 pairs with 4, 1 with 3, and the middle one with itself. The next line does the
                // same from top to bottom.
                vertical = vertical && blocked == (t.CellAt(r, t.Cols - 1 - c) == kBlocked);
                horizontal = horizontal && blocked == (t.CellAt(t.Rows - 1 - r, c) == kBlocked);
            }
        EXPECT_TRUE(vertical);
        // The five exceptions are exact: each of them really breaks the horizontal symmetry.
        EXPECT_EQ(horizontal, !leaningTasks.count(n));
    }
}

// Spreads from the hole over neighbouring unblocked cells and counts what it reaches. A count
// below the number of open cells means that some cubes are walled off.
TEST(TaskCatalogue, OpenCellsFormOneRegion) {
    for (int n = 1; n <= 115; ++n) {
        SCOPED_TRACE(n);
        const TTaskSetup& t = Task(n);
        const int open = t.Rows * t.Cols - BlockedCount(t);
        std::vector<bool> reached(t.Rows * t.Cols, false);
        std::queue<int> todo;
        const int hole = t.HoleCell();
        // HoleCell counts in rows of 7 whatever the board's width, while Cells is packed to that
        // width. For hole 10 on a 3 × 5 board this gives (9 / 7) * 5 + 9 % 7 = 7.
        const int start = ((hole - 1) / 7) * t.Cols + (hole - 1) % 7;
        reached[start] = true;
        todo.push(start);
        int count = 0;
        while (!todo.empty()) {
            const int i = todo.front();
            todo.pop();
            ++count;
            const int r = i / t.Cols, c = i % t.Cols;
            const int steps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
            for (const auto& s : steps) {
                const int nr = r + s[0], nc = c + s[1];
                if (nr < 0 || nr >= t.Rows || nc < 0 || nc >= t.Cols) continue;
                const int j = nr * t.Cols + nc;
                if (reached[j] || t.Cells[j] == kBlocked) continue;
                // Marked when queued rather than when taken out; otherwise a cell with two reached
                // neighbours could be queued and counted twice.
                reached[j] = true;
                todo.push(j);
            }
        }
        EXPECT_EQ(count, open);
    }
}

TEST(TaskCatalogue, FirstTaskOfEachSizeIsOpenWithTheHoleBottomRight) {
    const std::set<int> firsts{1, 2, 3, 4, 8, 11, 15, 19, 24, 28, 34, 43, 58, 73, 91};
    for (int n = 1; n <= 115; ++n) {
        SCOPED_TRACE(n);
        const TTaskSetup& t = Task(n);
        // The test for n == 1 comes first, so that Task(0) is never asked for.
        const bool newSize = n == 1 || t.Rows != Task(n - 1).Rows || t.Cols != Task(n - 1).Cols;
        EXPECT_EQ(newSize, firsts.count(n) == 1);
        if (firsts.count(n)) {
            EXPECT_EQ(BlockedCount(t), 0);
            EXPECT_EQ(t.HoleCell(), CellNumber(t.Rows - 1, t.Cols - 1));
        } else {
            // The other tasks must have at least one blocked cube, so the open boards are exactly
            // the fifteen in the set.
            EXPECT_GE(BlockedCount(t), 1);
        }
    }
}

TEST(TaskCatalogue, BlockedCubeCountsMatchTheirTally) {
    // Blocked cubes per board on the left, number of such tasks on the right. The right-hand
    // numbers add up to 115 and the products to the total of 625 checked below.
    const std::map<int, int> tasksByBlocked{{0, 15}, {1, 2},  {2, 15}, {3, 3},  {4, 27}, {5, 4},   {6, 7},
                                            {7, 2},  {8, 17}, {9, 6},  {10, 2}, {12, 11}, {13, 2}, {16, 2}};
    std::map<int, int> tally;
    int total = 0;
    std::vector<int> mostBlocked;
    for (int n = 1; n <= 115; ++n) {
        const int b = BlockedCount(Task(n));
        ++tally[b];
        total += b;
        if (b == 16) mostBlocked.push_back(n);
    }
    // Comparing whole maps also catches a blocked count that has no entry in the table.
    EXPECT_EQ(tally, tasksByBlocked);
    EXPECT_EQ(total, 625);
    EXPECT_EQ(mostBlocked, (std::vector<int>{65, 108}));
}

// The ends of the range are an open 3 × 3 board, 9 - 1 = 8, and an open 7 × 7 board, 49 - 1 = 48.
// Task 91 alone reaches the upper one.
TEST(TaskCatalogue, CubeCountRunsFromEightToFortyEight) {
    std::vector<int> fullest;
    for (int n = 1; n <= 115; ++n) {
        const int k = Task(n).CubeCount();
        EXPECT_GE(k, 8) << "task " << n;
        EXPECT_LE(k, 48) << "task " << n;
        if (k == 48) fullest.push_back(n);
    }
    EXPECT_EQ(Task(1).CubeCount(), 8);
    EXPECT_EQ(fullest, std::vector<int>{91});
}

TEST(TaskCatalogue, HoleCellsMatchTheirTable) {
    const std::map<int, std::vector<int>> tasksByHole{
        {10, {5, 7, 18}},
        {11, {10, 13, 14}},
        {17, {1, 16, 31, 33}},
        {18, {2, 51, 52, 53, 57}},
        {19, {4, 6}},
        {20, {8, 9}},
        {21, {11, 12}},
        {24, {17}},
        {25, {3, 26, 27, 83, 89, 93, 94, 98, 101, 102, 107, 108, 110, 111, 113, 115}},
        {26, {15, 22}},
        {27, {19, 20, 21, 23}},
        {28, {24, 25}},
        {31, {30, 32}},
        {32, {38, 44, 47, 48, 50, 56, 78, 90}},
        {33, {28, 29, 36}},
        {34, {34, 35, 37, 39, 40, 41, 42, 45}},
        {35, {43, 46, 49, 54, 55}},
        {39, {60, 65, 72, 81, 84, 85, 87, 88, 105}},
        {40, {59}},
        {41, {58, 61, 62, 63, 64, 66, 67, 68, 69, 70, 71, 74, 75}},
        {42, {73, 76, 77, 79, 80, 82, 86}},
        {46, {103, 104, 106, 112}},
        {48, {92, 99}},
        {49, {91, 95, 96, 97, 100, 109, 114}},
    };
    std::map<int, std::vector<int>> found;
    // Tasks are visited in ascending order, so each list comes out sorted like those in the table,
    // and a task listed under the wrong hole breaks two lists at once.
    for (int n = 1; n <= 115; ++n) found[Task(n).HoleCell()].push_back(n);
    EXPECT_EQ(found, tasksByHole);
}

TEST(TaskCatalogue, FirstAndLastTasks) {
    const TTaskSetup& first = TaskSetups().front();
    EXPECT_EQ(first.Rows, 3);
    EXPECT_EQ(first.Cols, 3);
    EXPECT_EQ(first.HoleCell(), 17);
    // Cell numbers step by 7 from row to row, so the second row of this board starts at 8 and the
    // third at 15. The entries below are in the same order, with the hole, 0, last.
    const int sb[] = {1, 2, 3, 8, 9, 10, 15, 16, 17};
    const int start[] = {3, 6, 4, 8, 2, 5, 1, 7, 0};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(first.EntryOfCell(sb[i]), start[i]) << "SB" << sb[i];

    const TTaskSetup& last = TaskSetups().back();
    EXPECT_EQ(last.Rows, 7);
    EXPECT_EQ(last.Cols, 7);
    EXPECT_EQ(BlockedCount(last), 8);
    EXPECT_EQ(last.CubeCount(), 40);
    EXPECT_EQ(last.HoleCell(), 25);
}

TEST(TaskSetup, CellHelpersKeepToTheBoard) {
    // Task 5: 3x5, the hole in SB10 between the blocked cubes SB9 and SB11.
    const TTaskSetup& t = Task(5);
    // Row and column count from 0 and the cell number from 1: 1 * 7 + 2 + 1 = 10.
    EXPECT_EQ(CellNumber(1, 2), 10);
    EXPECT_EQ(t.CellAt(1, 2), kHole);
    // Cells 12 and 19 end the second and third rows of a board five wide. They catch a lookup that
    // forgets to convert from the grid's width of 7 to the board's.
    EXPECT_EQ(t.EntryOfCell(12), 2);
    EXPECT_EQ(t.EntryOfCell(19), 9);
    EXPECT_TRUE(t.IsBlockedCell(9));
    EXPECT_TRUE(t.IsBlockedCell(11));
    EXPECT_FALSE(t.IsBlockedCell(10));
    for (int sb : {1, 5, 15, 19}) EXPECT_TRUE(t.IsBoardCell(sb)) << "SB" << sb;
    // Column 5, row 3 and numbers off the grid are no board cells, and never read as blocked.
    for (int sb : {6, 7, 13, 20, 22, 49, 0, -1, 50}) {
        SCOPED_TRACE(sb);
        EXPECT_FALSE(t.IsBoardCell(sb));
        // Cell 6 is the sixth column of the first row; taken as a plain index it would wrongly
        // return the first entry of the second row.
        EXPECT_EQ(t.EntryOfCell(sb), kOffBoard);
        EXPECT_FALSE(t.IsBlockedCell(sb));
    }
}
