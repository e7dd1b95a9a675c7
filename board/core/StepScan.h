// The geometry of the moves: the step operations' scan orders and the slide rule's candidates.
#pragma once

#include <vector>

namespace tolvi {

// The four step operations, named by their procedure buttons: B1 moves the cube above the hole
// down, B2 the cube below it up, B3 the cube to its right left, B4 the cube to its left right.
enum class TStep { B1, B2, B3, B4 };

// One guarded move: when `target` is hidden, the cube on `source` moves into it.
struct TMove {
    int target;
    int source;
};

// The 42 moves of a step operation in the order a run tests them. The scan runs the way the cubes
// move, so every source comes before its target and one run moves at most one cube by one cell.
const std::vector<TMove>& StepMoves(TStep step);

// A cell the slide rule tests for the hole, as seen from the clicked cell.
struct TCandidate {
    int hole;                  // the cell tested for being hidden
    int distance;              // 1..6 cells from the clicked cell
    TStep step;                // the step operation pressed `distance` times
    std::vector<int> between;  // the cells strictly between, from the hole's side toward the clicked cell
};

// The 12 candidates of a clicked cell in the order the slide rule tries them: the neighbours in
// ascending cell number, then the farther cells by direction right, down, left, up, each from the
// grid's edge inward.
const std::vector<TCandidate>& SlideCandidates(int clicked);

}  // namespace tolvi
