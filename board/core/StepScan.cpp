// The geometry of the moves.
#include "board/core/StepScan.h"

#include <array>

#include "tasks/core/TaskGrid.h"

namespace tolvi {

namespace {

std::vector<TMove> BuildMoves(TStep step) {
    std::vector<TMove> moves;
    switch (step) {
    case TStep::B1:  // targets SB8..SB49 ascending, each fed from the cell above
        for (int t = kGridSide + 1; t <= kCellCount; ++t) moves.push_back({t, t - kGridSide});
        break;
    case TStep::B2:  // targets SB42..SB1 descending, each fed from the cell below
        for (int t = kCellCount - kGridSide; t >= 1; --t) moves.push_back({t, t + kGridSide});
        break;
    case TStep::B3:  // the columns but the last, right to left, each top to bottom, fed from the right
        for (int c = kGridSide - 2; c >= 0; --c)
            for (int r = 0; r < kGridSide; ++r) moves.push_back({CellNumber(r, c), CellNumber(r, c + 1)});
        break;
    case TStep::B4:  // the columns but the first, left to right, each top to bottom, fed from the left
        for (int c = 1; c < kGridSide; ++c)
            for (int r = 0; r < kGridSide; ++r) moves.push_back({CellNumber(r, c), CellNumber(r, c - 1)});
        break;
    }
    return moves;
}

struct Direction {
    int dr, dc;
    TStep step;  // the operation that moves cubes this way, toward the hole
};
constexpr Direction kUp{-1, 0, TStep::B2}, kLeft{0, -1, TStep::B3}, kRight{0, 1, TStep::B4}, kDown{1, 0, TStep::B1};

TCandidate MakeCandidate(int clicked, const Direction& d, int distance) {
    const int r = RowOf(clicked), c = ColumnOf(clicked);
    TCandidate cand{CellNumber(r + d.dr * distance, c + d.dc * distance), distance, d.step, {}};
    for (int k = distance - 1; k >= 1; --k) cand.between.push_back(CellNumber(r + d.dr * k, c + d.dc * k));
    return cand;
}

std::vector<TCandidate> BuildCandidates(int clicked) {
    const int r = RowOf(clicked), c = ColumnOf(clicked);
    std::vector<TCandidate> out;
    // The neighbours, in ascending cell number: up, left, right, down.
    for (const Direction& d : {kUp, kLeft, kRight, kDown})
        if (IsOnGrid(r + d.dr, c + d.dc)) out.push_back(MakeCandidate(clicked, d, 1));
    // The farther cells: right, down, left, up, from the grid's edge inward.
    for (const Direction& d : {kRight, kDown, kLeft, kUp}) {
        int far = 0;
        while (IsOnGrid(r + d.dr * (far + 1), c + d.dc * (far + 1))) ++far;
        for (int distance = far; distance >= 2; --distance) out.push_back(MakeCandidate(clicked, d, distance));
    }
    return out;
}

}  // namespace

const std::vector<TMove>& StepMoves(TStep step) {
    static const std::array<std::vector<TMove>, 4> moves{BuildMoves(TStep::B1), BuildMoves(TStep::B2),
                                                         BuildMoves(TStep::B3), BuildMoves(TStep::B4)};
    return moves[static_cast<int>(step)];
}

const std::vector<TCandidate>& SlideCandidates(int clicked) {
    static const std::array<std::vector<TCandidate>, kCellCount> all = [] {
        std::array<std::vector<TCandidate>, kCellCount> a;
        for (int n = 1; n <= kCellCount; ++n) a[n - 1] = BuildCandidates(n);
        return a;
    }();
    return all.at(clicked - 1);
}

}  // namespace tolvi
