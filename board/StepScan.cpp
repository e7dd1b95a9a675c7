// The geometry of the moves.
#include "board/StepScan.h"

#include <array>

#include "tasks/CellRoles.h"

namespace tolvi {

namespace {

std::vector<TMove> BuildMoves(TStep step) {
    std::vector<TMove> moves;
    switch (step) {
    case TStep::B1:  // targets SB8..SB49 ascending, each fed from the cell above
        for (int t = 8; t <= 49; ++t) moves.push_back({t, t - 7});
        break;
    case TStep::B2:  // targets SB42..SB1 descending, each fed from the cell below
        for (int t = 42; t >= 1; --t) moves.push_back({t, t + 7});
        break;
    case TStep::B3:  // columns 5 down to 0, each top to bottom, fed from the right
        for (int c = 5; c >= 0; --c)
            for (int r = 0; r < 7; ++r) moves.push_back({CellNumber(r, c), CellNumber(r, c) + 1});
        break;
    case TStep::B4:  // columns 1 up to 6, each top to bottom, fed from the left
        for (int c = 1; c <= 6; ++c)
            for (int r = 0; r < 7; ++r) moves.push_back({CellNumber(r, c), CellNumber(r, c) - 1});
        break;
    }
    return moves;
}

struct Direction {
    int dr, dc;
    TStep step;  // the operation that moves cubes this way, toward the hole
};
constexpr Direction kUp{-1, 0, TStep::B2}, kLeft{0, -1, TStep::B3}, kRight{0, 1, TStep::B4}, kDown{1, 0, TStep::B1};

bool OnGrid(int r, int c) { return r >= 0 && r < 7 && c >= 0 && c < 7; }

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
        if (OnGrid(r + d.dr, c + d.dc)) out.push_back(MakeCandidate(clicked, d, 1));
    // The farther cells: right, down, left, up, from the grid's edge inward.
    for (const Direction& d : {kRight, kDown, kLeft, kUp}) {
        int far = 0;
        while (OnGrid(r + d.dr * (far + 1), c + d.dc * (far + 1))) ++far;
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
    static const std::array<std::vector<TCandidate>, 49> all = [] {
        std::array<std::vector<TCandidate>, 49> a;
        for (int n = 1; n <= 49; ++n) a[n - 1] = BuildCandidates(n);
        return a;
    }();
    return all.at(clicked - 1);
}

}  // namespace tolvi
