// The step operations' scan orders, the slide rule's candidates and the cells' roles.
#include <gtest/gtest.h>

#include <set>

#include "board/core/StepScan.h"
#include "tasks/core/CellRoles.h"

using namespace tolvi;

// On the 7 × 7 grid each direction has 7 * 6 = 42 pairs. The offset is source minus target: for B1
// a cube moves from 1 down to 8, which gives -7.
TEST(StepMoves, EachOperationHoldsTheFortyTwoNeighbourPairsOfItsDirectionOnce) {
    const struct {
        TStep step;
        int offset;  // source − target
    } cases[] = {{TStep::B1, -7}, {TStep::B2, 7}, {TStep::B3, 1}, {TStep::B4, -1}};
    for (const auto& c : cases) {
        const auto& moves = StepMoves(c.step);
        ASSERT_EQ(moves.size(), 42u);
        std::set<int> targets;
        for (const TMove& m : moves) {
            EXPECT_EQ(m.source - m.target, c.offset);
            // The offset alone is not enough: cells 7 and 8 differ by 1 but lie at opposite ends
            // of neighbouring rows. Their row and column distances add up to 7, not 1.
            EXPECT_EQ(std::abs(RowOf(m.source) - RowOf(m.target)) + std::abs(ColumnOf(m.source) - ColumnOf(m.target)), 1);
            targets.insert(m.target);
        }
        EXPECT_EQ(targets.size(), 42u);
    }
}

TEST(StepMoves, ScanOrdersRunTheWayTheCubesMove) {
    // The target of the k-th pair in the scan, counted from 0.
    const auto first = [](TStep s, int k) { return StepMoves(s)[k].target; };
    EXPECT_EQ(first(TStep::B1, 0), 8);
    EXPECT_EQ(first(TStep::B1, 41), 49);
    EXPECT_EQ(first(TStep::B2, 0), 42);
    EXPECT_EQ(first(TStep::B2, 41), 1);
    // B3 and B4 scan column by column, each from the top: B3 starts with the seven targets of
    // column 6 and goes on to column 5, B4 starts with column 2 and goes on to column 3.
    const int b3[] = {6, 13, 20, 27, 34, 41, 48, 5, 12};
    const int b4[] = {2, 9, 16, 23, 30, 37, 44, 3, 10};
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(first(TStep::B3, k), b3[k]);
        EXPECT_EQ(first(TStep::B4, k), b4[k]);
    }
    EXPECT_EQ(first(TStep::B3, 41), 43);
    EXPECT_EQ(first(TStep::B4, 41), 49);
}

TEST(SlideCandidates, CellSeventeenTriesItsTwelveCandidatesInTheRuleOrder) {
    // The four neighbours come first, then the farther cells. Between lists the cells from the
    // hole towards 17 without either end, so its length is distance - 1: hole 21 has 20, 19, 18
    // and distance 4. The order of the rows is part of the rule under test.
    const struct {
        int hole, distance;
        TStep step;
        std::vector<int> between;
    } expected[] = {
        {10, 1, TStep::B2, {}},           {16, 1, TStep::B3, {}},         {18, 1, TStep::B4, {}},
        {24, 1, TStep::B1, {}},           {21, 4, TStep::B4, {20, 19, 18}}, {20, 3, TStep::B4, {19, 18}},
        {19, 2, TStep::B4, {18}},         {45, 4, TStep::B1, {38, 31, 24}}, {38, 3, TStep::B1, {31, 24}},
        {31, 2, TStep::B1, {24}},         {15, 2, TStep::B3, {16}},       {3, 2, TStep::B2, {10}},
    };
    const auto& got = SlideCandidates(17);
    ASSERT_EQ(got.size(), 12u);
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].hole, expected[i].hole) << i;
        EXPECT_EQ(got[i].distance, expected[i].distance) << i;
        EXPECT_EQ(got[i].step, expected[i].step) << i;
        EXPECT_EQ(got[i].between, expected[i].between) << i;
    }
}

TEST(SlideCandidates, ACornerHasTwoNeighboursAndTenFartherCells) {
    std::vector<int> holes;
    for (const auto& c : SlideCandidates(1)) holes.push_back(c.hole);
    // After the neighbours 2 and 8 the row is tried from its far end, 7 to 3, and then the column
    // from 43 up to 15.
    EXPECT_EQ(holes, (std::vector<int>{2, 8, 7, 6, 5, 4, 3, 43, 36, 29, 22, 15}));
    // Any cell has six others in its row and six in its column, wherever it lies.
    for (int n = 1; n <= 49; ++n) EXPECT_EQ(SlideCandidates(n).size(), 12u) << n;
}

TEST(CellRoles, WallsLieRightOfAndBelowTheBoardAndTheRestIsOutside) {
    // Task 1's 3 × 3 board.
    EXPECT_EQ(RoleOf(3, 3, 17), TCellRole::Board);
    for (int n : {4, 11, 18}) EXPECT_EQ(RoleOf(3, 3, n), TCellRole::ColumnWall);
    for (int n : {22, 23, 24}) EXPECT_EQ(RoleOf(3, 3, n), TCellRole::RowWall);
    EXPECT_EQ(RoleOf(3, 3, 25), TCellRole::WallCorner);
    EXPECT_EQ(RoleOf(3, 3, 5), TCellRole::Outside);
    // A 3 × 7 board has no column wall; a 6 × 7 board no outside cell; 7 × 7 only board cells.
    for (int n = 22; n <= 28; ++n) EXPECT_EQ(RoleOf(3, 7, n), TCellRole::RowWall);
    int outside67 = 0, board77 = 0;
    for (int n = 1; n <= 49; ++n) {
        // A comparison adds 1 when true, so these two lines count cells.
        outside67 += RoleOf(6, 7, n) == TCellRole::Outside;
        board77 += RoleOf(7, 7, n) == TCellRole::Board;
    }
    EXPECT_EQ(outside67, 0);
    EXPECT_EQ(board77, 49);
    // Both values fit 40 per cell plus 17: 3 * 40 + 17 = 137 and 7 * 40 + 17 = 297.
    EXPECT_EQ(BoardPanelExtent(3), 137);
    EXPECT_EQ(BoardPanelExtent(7), 297);
}
