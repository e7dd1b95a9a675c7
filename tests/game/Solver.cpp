// A* over board positions, with the summed shortest-path distances of the cubes as the estimate.
#include "Solver.h"

#include <algorithm>
#include <map>
#include <queue>
#include <string>

namespace tolvi::testing {

namespace {

using Position = std::string;  // one char per board cell: the cube number, 0 the hole, 127 blocked

// The fixed part of a search: cells are numbered row by row, and neither table changes as cubes
// move.
struct Board {
    int rows, cols;
    std::vector<std::vector<int>> neighbours;  // open neighbours of each cell
    std::vector<std::vector<int>> distance;    // shortest path between open cells
};

// Only the blocked cells of the setup count here; cubes and hole are both open. With 4 columns
// cell 6 is row 1, column 2, and its neighbours are 2, 10, 5 and 7.
Board MakeBoard(const TTaskSetup& t) {
    Board b{t.Rows, t.Cols, {}, {}};
    const int n = t.Rows * t.Cols;
    b.neighbours.resize(n);
    for (int i = 0; i < n; ++i) {
        if (t.Cells[i] == kBlocked) continue;
        const int r = i / t.Cols, c = i % t.Cols;
        const int dr[] = {-1, 1, 0, 0}, dc[] = {0, 0, -1, 1};
        for (int k = 0; k < 4; ++k) {
            const int rr = r + dr[k], cc = c + dc[k];
            if (rr < 0 || rr >= t.Rows || cc < 0 || cc >= t.Cols) continue;
            if (t.Cells[rr * t.Cols + cc] != kBlocked) b.neighbours[i].push_back(rr * t.Cols + cc);
        }
    }
    // 1000 stands for no path and stays between cells that walls part.
    b.distance.assign(n, std::vector<int>(n, 1000));
    // A breadth-first search from each cell. Every step costs 1, so the first distance found is
    // the shortest.
    for (int s = 0; s < n; ++s) {
        std::queue<int> q;
        q.push(s);
        b.distance[s][s] = 0;
        while (!q.empty()) {
            const int u = q.front();
            q.pop();
            for (int v : b.neighbours[u])
                if (b.distance[s][v] > b.distance[s][u] + 1) {
                    b.distance[s][v] = b.distance[s][u] + 1;
                    q.push(v);
                }
        }
    }
    return b;
}

Position MakePosition(const TTaskSetup& t) {
    Position p;
    for (int i = 0; i < t.Rows * t.Cols; ++i) p += static_cast<char>(t.Cells[i] == kBlocked ? 127 : t.Cells[i]);
    return p;
}

// A move shifts one cube by one cell, so the sum never exceeds the moves still needed. The hole is
// left out, as counting it would break that.
int Estimate(const Board& b, const Position& p, const std::vector<int>& home) {
    int sum = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const int v = static_cast<unsigned char>(p[i]);
        if (v == 0 || v == 127) continue;
        sum += b.distance[i][home[v]];
    }
    return sum;
}

}  // namespace

// Gives the clicked cells in order, an empty list if start equals target, and nothing if no way is
// found within the budget. Both setups must share their size and blocked cells, and the start
// needs a hole.
std::optional<std::vector<int>> SolveByClicks(const TTaskSetup& start, const TTaskSetup& target) {
    const Board board = MakeBoard(start);
    const Position from = MakePosition(start), goal = MakePosition(target);
    std::vector<int> home(128, 0);
    for (std::size_t i = 0; i < goal.size(); ++i) home[static_cast<unsigned char>(goal[i])] = static_cast<int>(i);

    struct Node {
        int f, g;
        Position p;
        bool operator>(const Node& o) const { return f > o.f; }
    };
    std::priority_queue<Node, std::vector<Node>, std::greater<>> open;
    std::map<Position, std::pair<Position, int>> parent;  // position → (previous, clicked cell index)
    std::map<Position, int> best;
    // The first estimate carries no weight, which is harmless with a single entry in the queue.
    open.push({Estimate(board, from, home), 0, from});
    best[from] = 0;
    const std::size_t budget = 3'000'000;
    while (!open.empty() && best.size() < budget) {
        Node node = open.top();
        open.pop();
        // A position reached again by a shorter way is queued twice; the older entry is dropped
        // here.
        if (node.g != best[node.p]) continue;
        if (node.p == goal) {
            std::vector<int> clicks;
            // Walks back from the goal, hence the reversal. Each click is the cell the cube stood
            // on before it moved.
            for (Position p = node.p; p != from;) {
                const auto& [prev, cell] = parent[p];
                clicks.push_back(CellNumber(cell / start.Cols, cell % start.Cols));
                p = prev;
            }
            std::reverse(clicks.begin(), clicks.end());
            return clicks;
        }
        const int hole = static_cast<int>(node.p.find('\0'));
        for (int cube : board.neighbours[hole]) {
            Position next = node.p;
            // Here cube is a cell index: its content moves into the hole.
            std::swap(next[hole], next[cube]);
            const int g = node.g + 1;
            auto it = best.find(next);
            if (it != best.end() && it->second <= g) continue;
            best[next] = g;
            parent[next] = {node.p, cube};
            // The doubled estimate favours positions near the goal: g 9 with estimate 5 gives 19
            // and goes before g 3 with estimate 10, which gives 23. Fewer positions are opened,
            // but the way found may not be the shortest.
            open.push({g + 2 * Estimate(board, next, home), g, next});
        }
    }
    return std::nullopt;
}

}  // namespace tolvi::testing
