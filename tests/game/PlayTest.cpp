// Playing: the step operations, the slide rule, the completion check and the sample display.
#include "GameFixture.h"

#include <QTimer>

#include "Solver.h"
#include "platform/Dispatch.h"
#include "platform/core/IniFile.h"
#include "platform/MaxGradPanel.h"
#include "platform/Menus.h"
#include "platform/StdCtrls.h"
#include "sample/SampleDisplay.h"
#include "tasks/core/SolvedMarkers.h"
#include "tasks/core/LayoutNotation.h"
#include "tasks/core/TaskCatalogue.h"
#include "tasks/core/TaskTargets.h"

namespace tolvi::testing {
namespace {

class PlayTest : public GameFixture {
protected:
    void StartAt(int task, const std::string& extra = "") {
        WriteConf("[OPTIONS]\nLAST=" + std::to_string(task - 1) + "\n" + extra);
        Start(false);
        // Which window a completion opens, and closing it from inside its modal loop.
        DrawCongratulationPick = [this] { return pick; };
    }
    // Clicks cells as a player would; a congratulation window that opens is closed by a click on its
    // picture, which moves on to the next task.
    void Click(int cell) { Cell(cell)->Click(); }
    void CloseNextModalByPictureClick() {
        WhenModal([this] {
            if (auto* w = dynamic_cast<TCongratulationForm*>(QApplication::activeModalWidget())) {
                opened.push_back(w);
                w->Image1Click();
            }
        });
    }
    std::string Stored(int task) const {
        return plat::TIniFile(ConfPath()).ReadString("GAME", std::to_string(task), "");
    }

    int pick = 0;
    std::vector<plat::TForm*> opened;
};

TEST_F(PlayTest, StepOperationsMoveTheNeighbourCubeIntoTheHoleAndLeaveAStaleCaption) {
    StartAt(1);  // 3 6 4/8 2 5/1 7 0, the hole on SB17
    Form1->B4->Click();
    EXPECT_EQ(Board(), "3 6 4/8 2 5/1 0 7");
    EXPECT_EQ(Cell(16)->Caption(), "7");  // the new hole keeps the number that left it
    Form1->B1->Click();
    EXPECT_EQ(Board(), "3 6 4/8 0 5/1 2 7");
    EXPECT_EQ(Cell(9)->Caption(), "2");
    // Down then up puts every cube back; the hole now carries the last number that left it.
    Form1->B2->Click();
    EXPECT_EQ(Board(), "3 6 4/8 2 5/1 0 7");
    EXPECT_EQ(Cell(16)->Caption(), "2");
}

TEST_F(PlayTest, AStepWithNoCellOnItsSideOfTheHoleChangesNothing) {
    StartAt(1);
    Form1->B1->Click();
    Form1->B1->Click();
    EXPECT_EQ(Board(), "3 6 0/8 2 4/1 7 5");
    Form1->B1->Click();  // the hole is in row 0: nothing above it
    EXPECT_EQ(Board(), "3 6 0/8 2 4/1 7 5");
}

TEST_F(PlayTest, AStepWithNoCellOnItsSideOfTheHoleInTheGridsLastRowAndColumnChangesNothing) {
    StartAt(91);  // the hole on SB49, in row 6 and column 6
    const std::string start = Board();
    Form1->B2->Click();
    Form1->B3->Click();
    EXPECT_EQ(Board(), start);
}

TEST_F(PlayTest, ClickingACubeInLineSlidesTheWholeRunInEveryDirection) {
    StartAt(91);  // 7 × 7, the hole on SB49
    Click(43);    // six cubes slide right along the bottom row
    EXPECT_EQ(Board().substr(Board().rfind('/') + 1), "0 4 13 27 3 15 35");
    Click(1);     // six cubes slide down the left column
    EXPECT_FALSE(Cell(1)->Visible());
    EXPECT_EQ(Cell(43)->Caption(), "9");
    Click(7);  // right to left along the top row
    EXPECT_FALSE(Cell(7)->Visible());
    EXPECT_EQ(Cell(1)->Caption(), "30");
    Click(49);  // up the right column
    EXPECT_FALSE(Cell(49)->Visible());
    EXPECT_EQ(Cell(7)->Caption(), "23");
}

TEST_F(PlayTest, ABlockedCubeBetweenStopsTheWholeSlide) {
    StartAt(5);  // 11 1 6 10 7/3 # 0 # 2/4 8 5 12 9: blocked SB9, SB11 beside the hole SB10
    const std::string start = Board();
    Click(8);
    Click(12);
    EXPECT_EQ(Board(), start);
    Click(3);  // straight above the hole
    EXPECT_EQ(Board(), "11 1 0 10 7/3 # 6 # 2/4 8 5 12 9");
    Click(1);  // two cubes slide right
    EXPECT_EQ(Board(), "0 11 1 10 7/3 # 6 # 2/4 8 5 12 9");
    // Clicks on a cube off the hole's lines, on the hole and on a blocked cube move nothing.
    Click(19);
    Cell(9)->Click();
    EXPECT_EQ(Board(), "0 11 1 10 7/3 # 6 # 2/4 8 5 12 9");
}

TEST_F(PlayTest, AnOutsideCellThatKeptItsEnabledStateMovesNothing) {
    StartAt(91);  // a 7 × 7 task leaves every cell enabled
    CurrentTask = 0;
    Form1->Sg1->Click();
    const std::string start = Board();
    ASSERT_TRUE(Cell(7)->Enabled());
    ASSERT_TRUE(Cell(49)->Enabled());
    Click(7);
    Click(49);
    Click(5);
    EXPECT_EQ(Board(), start);
}

TEST_F(PlayTest, TaskOneCompletesOnTheClickThatLeavesTheHoleInItsCell) {
    StartAt(1);
    const auto clicks = SolveByClicks(TaskSetups()[0], TaskTargets()[0]);
    ASSERT_TRUE(clicks);
    ASSERT_EQ(clicks->back(), 17);
    for (std::size_t i = 0; i + 1 < clicks->size(); ++i) Click((*clicks)[i]);
    EXPECT_TRUE(Stored(1).empty());
    pick = 3;
    CloseNextModalByPictureClick();
    Click(17);
    EXPECT_EQ(Stored(1), std::to_string(SolvedMarker(1)));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], Form5);
    // The window's picture click moved on to task 2.
    EXPECT_EQ(CurrentTask, 1);
    EXPECT_EQ(Form1->StB1->PanelText(1), "Решено 1 задание из 115");
}

class SolvedThroughTheCellsTest : public PlayTest, public ::testing::WithParamInterface<int> {};

TEST_P(SolvedThroughTheCellsTest, RecordsTheTaskAndOpensOneWindow) {
    const int task = GetParam();
    StartAt(task);
    const auto clicks = SolveByClicks(TaskSetups()[task - 1], TaskTargets()[task - 1]);
    ASSERT_TRUE(clicks);
    pick = task % 5;
    CloseNextModalByPictureClick();
    for (int cell : *clicks) Click(cell);
    EXPECT_EQ(Stored(task), std::to_string(SolvedMarker(task)));
    EXPECT_EQ(opened.size(), 1u);
}

// Larger boards, and task 7 with its two blocked halves.
INSTANTIATE_TEST_SUITE_P(Tasks, SolvedThroughTheCellsTest, ::testing::Values(2, 3, 7),
                         [](const ::testing::TestParamInfo<int>& info) { return "Task" + std::to_string(info.param); });

TEST_F(PlayTest, TaskSevenIsComparedWithItsOwnTargetNotTheReadingOrder) {
    StartAt(7);
    const auto put = [this](const char* layout) {
        const TTaskSetup board = ParseLayout(3, 5, layout);
        for (int n = 1; n <= 19; ++n)
            if (board.EntryOfCell(n) > 0) Cell(n)->SetCaption(QString::number(board.EntryOfCell(n)));
    };
    // The hole stays on SB10; its handler's check runs even when its click moves nothing.
    put("1 2 # 3 4/5 6 0 7 8/9 10 # 11 12");
    Click(10);
    EXPECT_TRUE(Stored(7).empty());
    put("1 2 # 7 8/3 4 0 9 10/5 6 # 11 12");
    CloseNextModalByPictureClick();
    Click(10);
    EXPECT_EQ(Stored(7), std::to_string(SolvedMarker(7)));
}

TEST_F(PlayTest, ASolvedTaskSolvedAgainWritesTheSameMarkerAndOpensAWindowAgain) {
    StartAt(115, SolvedSection({115}));
    // Task 115 is brought to its target by writing the captions, then the hole leaves and comes back.
    const TTaskSetup& target = TaskTargets()[114];
    for (int n = 1; n <= 49; ++n)
        if (target.EntryOfCell(n) > 0) Cell(n)->SetCaption(QString::number(target.EntryOfCell(n)));
    Click(24);
    EXPECT_TRUE(opened.empty());
    CloseNextModalByPictureClick();
    Click(25);
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(Stored(115), std::to_string(SolvedMarker(115)));
    EXPECT_EQ(SolvedCount, 1);
    // At task 115 the picture click only closes the window: the solved board stays.
    EXPECT_EQ(CurrentTask, 114);
    EXPECT_FALSE(Cell(25)->Visible());
    EXPECT_FALSE(Form1->Next->Enabled());
}

TEST_F(PlayTest, ACompletionWithAnUnwritableFileShowsTheErrorAndOpensNoWindow) {
    StartAt(1);
    const auto clicks = SolveByClicks(TaskSetups()[0], TaskTargets()[0]);
    ASSERT_TRUE(clicks);
    for (std::size_t i = 0; i + 1 < clicks->size(); ++i) Click((*clicks)[i]);
    MakeConfUnwritable();
    CloseNextModalByPictureClick();
    // The last click as the event loop delivers it: the error ends the handler and reaches the box.
    plat::Dispatch([&] { Click(17); });
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0].toStdString(), "Unable to write to " + ConfPath() + ".");
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(SolvedCount, 0);
    EXPECT_EQ(Form1->StB1->PanelText(0), "Задание 1 ---");
    EXPECT_EQ(Board(), "1 2 3/4 5 6/7 8 0");
}

TEST_F(PlayTest, TheSampleShowsTheTargetAndPutsThePlayPositionBackExactly) {
    StartAt(1);
    Click(16);  // the hole on SB16 with the stale caption "7"
    Form1->N4->Click();
    EXPECT_TRUE(SampleShown);
    EXPECT_EQ(Form1->N4->Caption(), "Возврат в игру");
    EXPECT_EQ(Board(), "1 2 3/4 5 6/7 8 ");
    EXPECT_TRUE(Cell(17)->Visible());
    // Nothing slides and nothing completes while the sample is shown.
    Click(17);
    Click(10);
    EXPECT_EQ(Board(), "1 2 3/4 5 6/7 8 ");
    Form1->N4->Click();
    EXPECT_FALSE(SampleShown);
    EXPECT_EQ(Form1->N4->Caption(), "Показать образец");
    EXPECT_EQ(Board(), "3 6 4/8 2 5/1 0 7");
    EXPECT_EQ(Cell(16)->Caption(), "7");
    EXPECT_EQ(Cell(17)->Caption(), "7");
}

TEST_F(PlayTest, TheSampleOfTaskSevenAndOfABoardWithBlockedCubes) {
    StartAt(7);
    Form1->N4->Click();
    EXPECT_EQ(Board(), "1 2 # 7 8/3 4  9 10/5 6 # 11 12");
    Form1->N4->Click();
    EXPECT_EQ(Board(), "3 5 # 10 12/6 4 0 9 8/1 2 # 7 11");
    CurrentTask = 64;  // task 65: 16 blocked cubes
    Form1->Sg1->Click();
    Form1->N4->Click();
    EXPECT_EQ(Board(), "# # 1 2 # #/# # 3 4 # #/5 6 7 8 9 10/11 12 13 14 15 16/# # 17 18 # #/# # 19  # #");
    Form1->N4->Click();
    EXPECT_EQ(Board(), "# # 18 14 # #/# # 17 4 # #/12 7 8 5 13 10/19 2 11 15 9 1/# # 6 3 # #/# # 16 0 # #");
}

TEST_F(PlayTest, TheBackgroundClickAndTheContextItemToggleTheSampleLikeF2) {
    StartAt(1);
    Form1->MaxGradPanel1->Click();
    EXPECT_TRUE(SampleShown);
    Form1->N22->Click();
    EXPECT_FALSE(SampleShown);
    // Still working when the settings hide the context item.
    Form1->N22->SetVisible(false);
    Form1->MaxGradPanel1->Click();
    EXPECT_TRUE(SampleShown);
}

TEST_F(PlayTest, ATaskChangeWhileTheSampleIsShownDropsTheSavedPosition) {
    StartAt(1);
    Click(16);
    Form1->N4->Click();
    Form1->Next->Click();
    EXPECT_FALSE(SampleShown);
    EXPECT_EQ(Board(), "11 5 4 6/2 7 8 1/9 3 10 0");
    Form1->N4->Click();
    EXPECT_EQ(Board(), "1 2 3 4/5 6 7 8/9 10 11 ");
    EXPECT_EQ(Cell(18)->Caption(), "");
    Form1->N4->Click();
    EXPECT_EQ(Board(), "11 5 4 6/2 7 8 1/9 3 10 0");
}

}  // namespace
}  // namespace tolvi::testing
