// Helpers of the whole-game fixture.
#include "GameFixture.h"

#include "tasks/core/SolvedMarkers.h"
#include "tasks/core/TaskCatalogue.h"

namespace tolvi::testing {

// Reads the text from the cells themselves, so a test compares what is drawn. Rows are joined by a
// slash and cells by a space, as in "1 2/3 0".
std::string GameFixture::Board() const {
    const TTaskSetup& task = TaskSetups()[CurrentTask];
    std::string out;
    for (int r = 0; r < task.Rows; ++r) {
        if (r) out += "/";
        for (int c = 0; c < task.Cols; ++c) {
            if (c) out += " ";
            const plat::TGradBtn* cell = Cell(CellNumber(r, c));
            // Checked before visibility, so a disabled cell gives # whether it is hidden or not.
            if (!cell->Enabled())
                out += "#";
            else if (!cell->Visible())
                out += "0";
            else
                out += cell->Caption().toStdString();
        }
    }
    return out;
}

// Each task is stored under its own number with its own marker. An empty list gives the bare
// header, and the text ends in a newline so that a caller can append more keys to the section.
std::string GameFixture::SolvedSection(const std::vector<int>& tasks) {
    std::string text = "[GAME]\n";
    for (int t : tasks) text += std::to_string(t) + "=" + std::to_string(SolvedMarker(t)) + "\n";
    return text;
}

}  // namespace tolvi::testing
