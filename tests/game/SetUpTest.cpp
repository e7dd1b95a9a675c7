// The task set-up: every task's start position on the 49 cells, the walls, the panel, the colour pass.
#include "GameFixture.h"

#include "platform/GradPan.h"
#include "settings/AppearanceCodes.h"
#include "tasks/core/CellRoles.h"
#include "tasks/core/LayoutNotation.h"
#include "tasks/core/TaskCatalogue.h"

namespace tolvi::testing {
namespace {

// Each test starts the game through the fixture, puts a task on the board with SetUpTask and
// compares the 49 cells or the panel with fixed values or with the scheme globals. The form and
// the globals are shared by the set-ups inside one test, so a later set-up runs over what the
// earlier one left.
class SetUpTest : public GameFixture {
protected:
    // Takes the task number counted from 1, while CurrentTask is an index from 0: task 7 sets 6.
    // The index must be in place before the click, which lays the board out.
    void SetUpTask(int task) {
        CurrentTask = task - 1;
        Form1->Sg1->Click();
    }
    // True only if all six values agree; the scheme's upper and lower colours are matched with the
    // gradient's begin and end colours.
    bool HasLooks(int cell, const TCubeScheme& s) const {
        const plat::TGradBtn* c = Cell(cell);
        return c->BtnFrameSize() == s.FrameSize && c->BtnHiliteClr() == s.EdgeColor && c->BtnShadowClr() == s.ShadowColor &&
               c->BeginColor() == s.UpperColor && c->EndColor() == s.LowerColor && c->GradientStyle() == s.GradientStyle;
    }
};

TEST_F(SetUpTest, EveryTaskLaysOutExactlyItsStartPosition) {
    Start(false);
    // One start serves all 115 set-ups, so a cell left wrong by the previous task shows up as a
    // mismatch in the next.
    for (int task = 1; task <= 115; ++task) {
        SetUpTask(task);
        EXPECT_EQ(Board(), FormatLayout(TaskSetups()[task - 1])) << "task " << task;
    }
}

TEST_F(SetUpTest, RepresentativeTasksMatchTheirPrintedStartPositions) {
    Start(false);
    // These layouts are written out by hand, so they also check the table that the test above
    // takes its expected values from. A slash ends a row, # is a blocked cube and 0 is the hole.
    const struct {
        int task;
        const char* layout;
    } cases[] = {
        {1, "3 6 4/8 2 5/1 7 0"},
        {7, "3 5 # 10 12/6 4 0 9 8/1 2 # 7 11"},
        {65, "# # 18 14 # #/# # 17 4 # #/12 7 8 5 13 10/19 2 11 15 9 1/# # 6 3 # #/# # 16 0 # #"},
        {115, "14 8 3 # 12 10 18/2 7 1 # 11 19 4/13 9 17 26 25 5 6/# # 20 0 15 # #/37 29 16 24 21 33 39/"
              "35 30 36 # 38 40 32/22 23 31 # 34 27 28"},
    };
    for (const auto& c : cases) {
        SetUpTask(c.task);
        EXPECT_EQ(Board(), c.layout) << c.task;
    }
    // The hole is hidden, enabled and carries "0"; blocked cubes are disabled with no caption.
    SetUpTask(7);
    // Cells are numbered from 1 in rows of seven, so the hole in the second row, third column is 7
    // + 3 = 10.
    EXPECT_FALSE(Cell(10)->Visible());
    EXPECT_TRUE(Cell(10)->Enabled());
    EXPECT_EQ(Cell(10)->Caption(), "0");
    EXPECT_EQ(Cell(3)->Caption(), "");
    EXPECT_FALSE(Cell(3)->Enabled());
}

TEST_F(SetUpTest, ThePanelFitsTheBoardAndIsCentredByTheOuterWindowSize) {
    Start(false);
    ASSERT_EQ(Form1->Width(), 446);
    ASSERT_EQ(Form1->Height(), 436);
    SetUpTask(1);
    // Left is half the spare width, (446 - 137) / 2 = 154, and top matches a third of the spare
    // height, (436 - 137) / 3 = 99, both rounded down.
    EXPECT_EQ(Form1->Panel1->geometry(), QRect(154, 99, 137, 137));
    EXPECT_TRUE(Form1->Panel1->Visible());
    SetUpTask(91);
    EXPECT_EQ(Form1->Panel1->geometry(), QRect(74, 46, 297, 297));
}

TEST_F(SetUpTest, WallCellsLieJustBeyondThePanelAndAreDisabled) {
    Start(false);
    // The wall coordinate is one past the panel's side: 137 + 1 for three cells, 257 + 1 for six.
    // A side of seven cells has no wall, as the grid ends there.
    const struct {
        int task;
        std::vector<int> leftWalls, topWalls;
        int wallCoordinate;
    } cases[] = {
        {1, {4, 11, 18, 25}, {22, 23, 24}, 138},                           // 3 × 3, with the corner SB25
        {11, {}, {22, 23, 24, 25, 26, 27, 28}, 138},                        // 3 × 7
        {58, {7, 14, 21, 28, 35, 42, 49}, {43, 44, 45, 46, 47, 48}, 258},  // 6 × 6, with the corner SB49
        {73, {}, {43, 44, 45, 46, 47, 48, 49}, 258},                        // 6 × 7
    };
    for (const auto& c : cases) {
        SetUpTask(c.task);
        for (int n : c.leftWalls) {
            EXPECT_EQ(Cell(n)->Left(), c.wallCoordinate) << c.task << " SB" << n;
            EXPECT_FALSE(Cell(n)->Enabled()) << c.task << " SB" << n;
            EXPECT_TRUE(Cell(n)->Visible());
        }
        for (int n : c.topWalls) {
            EXPECT_EQ(Cell(n)->Top(), c.wallCoordinate) << c.task << " SB" << n;
            EXPECT_FALSE(Cell(n)->Enabled()) << c.task << " SB" << n;
        }
    }
}

TEST_F(SetUpTest, OutsideCellsGoHomeVisibleAndKeepWhatTheyHad) {
    Start(false);
    SetUpTask(91);
    SetUpTask(1);
    // SB7 held a cube of the 7 × 7 task: it stays enabled with its caption, beyond the panel.
    EXPECT_EQ(Cell(7)->Left(), HomeLeft(7));
    EXPECT_TRUE(Cell(7)->Visible());
    EXPECT_TRUE(Cell(7)->Enabled());
    EXPECT_EQ(Cell(7)->Caption(), "6");
    EXPECT_GE(Cell(7)->Left(), Form1->Panel1->Width() + 31);
    int hidden = 0;
    // Only the hole of task 1 may be hidden; a hole still hidden from task 91 in another cell
    // would make this 2.
    for (int n = 1; n <= 49; ++n) hidden += !Cell(n)->Visible();
    EXPECT_EQ(hidden, 1);
}

TEST_F(SetUpTest, TheColourPassGivesCubesAndTheHoleTheCubeLooksAndTheRestTheBlockedLooks) {
    Start(false);
    SetUpTask(5);
    for (int n = 1; n <= 49; ++n) {
        // The enabled state picks the scheme, not visibility, which is why the hidden hole counts
        // as a cube.
        const TCubeScheme& expected = Cell(n)->Enabled() ? CubeScheme : BlockedScheme;
        EXPECT_TRUE(HasLooks(n, expected)) << "SB" << n;
    }
    EXPECT_TRUE(HasLooks(10, CubeScheme));    // the hidden hole
    EXPECT_TRUE(HasLooks(9, BlockedScheme));  // a blocked cube
    EXPECT_TRUE(HasLooks(6, BlockedScheme));  // a column-wall cell
    // The defaults of "CUB" and "CUBB".
    EXPECT_EQ(CubeScheme, (TCubeScheme{2, 16777215, 0, 0, 65535, plat::gsVertCenter}));
    EXPECT_EQ(BlockedScheme, (TCubeScheme{2, 16777215, 0, 0, 65280, plat::gsVertCenter}));
}

TEST_F(SetUpTest, AnIndexOutsideTheTableLaysOutNothingButStillRecolours) {
    Start(false);
    SetUpTask(5);
    Form1->N4->Click();
    const std::string sample = Board();
    // The valid indexes are 0 to 114, so these are the nearest ones outside on either side.
    for (int bad : {115, -1}) {
        CubeScheme.LowerColor = 255;
        CurrentTask = bad;
        Form1->Sg1->Click();
        // The index goes back to task 5 before the board is read, so the comparison is made under
        // the same index as the sample.
        CurrentTask = 4;
        EXPECT_EQ(Board(), sample);
        EXPECT_TRUE(SampleShown);
        EXPECT_EQ(Cell(1)->EndColor(), 255);
    }
}

}  // namespace
}  // namespace tolvi::testing
