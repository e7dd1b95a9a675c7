// Reading and writing boards in layout notation.
#include "tasks/core/LayoutNotation.h"

#include <stdexcept>
#include <vector>

namespace tolvi {

namespace {

// Converts boards between text and TTaskSetup. ParseLayout cuts the text into rows with Split,
// each row into cells with Words and each cell into an entry with ParseEntry; the first mismatch
// throws through Fail, so a caller gets a fully filled board or none. FormatLayout walks the same
// row-by-row order back into text.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        const auto at = text.find(separator);
        // An empty part is kept, so a trailing or doubled slash counts as a row: "1 2/" gives two
        // parts, and ParseLayout then rejects the row count or the empty row.
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + 1);
    }
}

// The cells of one row: runs of non-blank characters.
std::vector<std::string_view> Words(std::string_view row) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < row.size()) {
        if (row[i] == ' ') {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < row.size() && row[i] != ' ') ++i;
        words.push_back(row.substr(start, i - start));
    }
    return words;
}

[[noreturn]] void Fail(const std::string& what) { throw std::invalid_argument(what); }

std::int8_t ParseEntry(std::string_view word, int largest) {
    if (word == "#") return kBlocked;
    // Two digits are enough for the largest board and keep the value inside std::int8_t.
    if (word.empty() || word.size() > 2) Fail("bad entry \"" + std::string(word) + "\"");
    int value = 0;
    for (char ch : word) {
        if (ch < '0' || ch > '9') Fail("bad entry \"" + std::string(word) + "\"");
        value = value * 10 + (ch - '0');
    }
    // On a 3 x 3 board the largest entry is 8, so "9" is refused here, while a repeated number
    // passes.
    if (value > largest) Fail("entry " + std::string(word) + " is larger than " + std::to_string(largest));
    return static_cast<std::int8_t>(value);
}

}  // namespace

TTaskSetup ParseLayout(int rows, int cols, std::string_view text) {
    if (rows < 1 || rows > kGridSide || cols < 1 || cols > kGridSide)
        Fail("board size " + std::to_string(rows) + "x" + std::to_string(cols) + " does not fit the 7x7 grid");
    TTaskSetup board{rows, cols, {}};
    const auto lines = Split(text, '/');
    if (static_cast<int>(lines.size()) != rows)
        Fail(std::to_string(lines.size()) + " rows, " + std::to_string(rows) + " expected");
    for (int r = 0; r < rows; ++r) {
        const auto words = Words(lines[r]);
        if (static_cast<int>(words.size()) != cols)
            Fail("row " + std::to_string(r + 1) + " holds " + std::to_string(words.size()) + " cells, " +
                 std::to_string(cols) + " expected");
        // Entries are packed by the board's own width, not the grid's 7: on a 3 x 5 board, row 1,
        // column 2 goes to index 7.
        for (int c = 0; c < cols; ++c) board.Cells[r * cols + c] = ParseEntry(words[c], rows * cols - 1);
    }
    return board;
}

std::string FormatLayout(const TTaskSetup& board) {
    std::string text;
    for (int r = 0; r < board.Rows; ++r) {
        if (r > 0) text += '/';
        for (int c = 0; c < board.Cols; ++c) {
            if (c > 0) text += ' ';
            const int entry = board.CellAt(r, c);
            // The # is wrapped in a std::string so that both arms have one type.
            text += entry == kBlocked ? std::string("#") : std::to_string(entry);
        }
    }
    return text;
}

}  // namespace tolvi
