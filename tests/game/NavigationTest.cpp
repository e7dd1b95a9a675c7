// Progress, the task panel and moving between tasks with the four commands.
#include "GameFixture.h"

#include <numeric>
#include <ostream>

#include "platform/Menus.h"
#include "platform/StdCtrls.h"
#include "tasks/core/SolvedMarkers.h"

namespace tolvi::testing {
namespace {

// Every case writes a settings file, starts the game over it and then moves with the menu items.
// The helpers take task numbers from 1 to 115, while CurrentTask and LAST count from 0.
class NavigationTest : public GameFixture {
protected:
    // Task 10 is written as LAST=9. The file has to be in place before Start, which reads it.
    void StartAt(int task, const std::vector<int>& solved) {
        WriteConf("[OPTIONS]\nLAST=" + std::to_string(task - 1) + "\n" + SolvedSection(solved));
        Start(false);
    }
    std::string TaskPanel() const { return Form1->StB1->PanelText(0).toStdString(); }
    std::string Progress() const { return Form1->StB1->PanelText(1).toStdString(); }
};

// Both ends are included: Range(11, 14) is 11, 12, 13, 14. When `to` is one less than `from` the
// result is empty; a smaller `to` would ask for a negative length and is not allowed.
std::vector<int> Range(int from, int to) {
    std::vector<int> v(to - from + 1);
    std::iota(v.begin(), v.end(), from);
    return v;
}

TEST_F(NavigationTest, TheRecountCountsOnlyEachTasksOwnMarker) {
    // Task 2's key holds task 3's marker and task 4's key a leading-zero twin: neither counts.
    WriteConf(SolvedSection({1, 5}) + "2=" + std::to_string(SolvedMarker(3)) + "\n04=" + std::to_string(SolvedMarker(4)) +
              "\n3=abc\n");
    Start(false);
    // Only tasks 1 and 5 hold their own markers. The text "abc" under task 3 is no marker and is
    // passed over as well.
    EXPECT_EQ(SolvedCount, 2);
    EXPECT_EQ(Progress(), "Решено 2 задания из 115");
    EXPECT_EQ(TaskPanel(), "Задание 1 +++");
    EXPECT_EQ(SolvedFlags[0], 1);
    // The flags are indexed by task number, and slots 0 and 116 lie just outside 1..115. Both read
    // as solved, so neither can be taken for an unsolved task at the ends.
    EXPECT_EQ(SolvedFlags[116], 1);
    EXPECT_EQ(SolvedFlags[2], 0);
    EXPECT_EQ(SolvedFlags[4], 0);
}

TEST_F(NavigationTest, AllTasksSolvedCongratulatesAndLeavesNoUnsolvedCommand) {
    StartAt(50, Range(1, 115));
    EXPECT_EQ(Progress(), "Поздравляю! Все задания решены!");
    EXPECT_FALSE(Form1->N5->Enabled());
    EXPECT_FALSE(Form1->N6->Enabled());
}

TEST_F(NavigationTest, NextAndPreviousStopAtTheEndsOfTheRange) {
    // Starts one task before the end, at index 113, so that a single click reaches the last task
    // and must switch the command off.
    StartAt(114, {});
    Form1->Next->Click();
    EXPECT_EQ(CurrentTask, 114);
    EXPECT_FALSE(Form1->Next->Enabled());
    EXPECT_TRUE(Form1->Prev->Enabled());
    EXPECT_EQ(TaskPanel(), "Задание 115 ---");
    // At task 115 the menu item, its shortcut's item and the context item all do nothing.
    Form1->Next->Click();
    Form1->N20->Click();
    EXPECT_EQ(CurrentTask, 114);
    // From index 114 it takes exactly 114 steps to reach 0, the first task.
    for (int i = 0; i < 114; ++i) Form1->Prev->Click();
    EXPECT_EQ(CurrentTask, 0);
    EXPECT_FALSE(Form1->Prev->Enabled());
    EXPECT_TRUE(Form1->Next->Enabled());
    Form1->N21->Click();
    EXPECT_EQ(CurrentTask, 0);
}

TEST_F(NavigationTest, UnsolvedCommandsSkipSolvedRunsAndGoToTheNearestUnsolvedTask) {
    // From task 10 with 11..14 solved: next unsolved is 15; previous unsolved from 15 is 10, not 1.
    StartAt(10, Range(11, 14));
    EXPECT_TRUE(Form1->N5->Enabled());
    Form1->N5->Click();
    // CurrentTask counts from 0; adding 1 gives the task number the player sees.
    EXPECT_EQ(CurrentTask + 1, 15);
    EXPECT_EQ(TaskPanel(), "Задание 15 ---");
    Form1->N6->Click();
    EXPECT_EQ(CurrentTask + 1, 10);
}

// A starting position and the expected state of both unsolved commands: `next` for N5 and `prev`
// for N6. The task and the solved list use numbers from 1.
struct UnsolvedCase {
    const char* what;
    int task;
    std::vector<int> solved;
    bool next, prev;
};
// GoogleTest finds this by its name and argument type and prints the case's name where it would
// otherwise dump the bytes of the struct.
void PrintTo(const UnsolvedCase& c, std::ostream* os) { *os << c.what; }

class UnsolvedCommandsTest : public NavigationTest, public ::testing::WithParamInterface<UnsolvedCase> {};

// The current task does not count as somewhere to go: with only task 50 unsolved and the player on
// it, both commands are off.
TEST_P(UnsolvedCommandsTest, AreEnabledExactlyWhereTheyLeadSomewhere) {
    StartAt(GetParam().task, GetParam().solved);
    EXPECT_EQ(Form1->N5->Enabled(), GetParam().next);
    EXPECT_EQ(Form1->N6->Enabled(), GetParam().prev);
}

// AllBut(50) is 1..49 followed by 51..115, 114 tasks. At either end of the range one of the two
// parts is simply empty.
std::vector<int> AllBut(int task) {
    std::vector<int> v = Range(1, task - 1);
    const std::vector<int> above = Range(task + 1, 115);
    v.insert(v.end(), above.begin(), above.end());
    return v;
}

INSTANTIATE_TEST_SUITE_P(Positions, UnsolvedCommandsTest,
                         ::testing::Values(UnsolvedCase{"FirstTask", 1, {}, true, false},
                                           UnsolvedCase{"LastTask", 115, {}, false, true},
                                           UnsolvedCase{"UnsolvedOnlyBelow", 50, Range(51, 115), false, true},
                                           UnsolvedCase{"UnsolvedOnlyAbove", 50, Range(1, 49), true, false},
                                           UnsolvedCase{"OnlyTheCurrentTaskUnsolved", 50, AllBut(50), false, false}),
                         [](const ::testing::TestParamInfo<UnsolvedCase>& info) {
                             // The name becomes part of the test's name, so it may hold only
                             // letters, digits and underscores and must differ from the other
                             // cases' names.
                             return std::string(info.param.what);
                         });

TEST_F(NavigationTest, NextUnsolvedLandingOnTheLastTaskDisablesNext) {
    // With 101..114 solved, the nearest unsolved task above 100 is 115, index 114. The next
    // command must go off even though another command made the move.
    StartAt(100, Range(101, 114));
    Form1->N5->Click();
    EXPECT_EQ(CurrentTask, 114);
    EXPECT_FALSE(Form1->Next->Enabled());
}

TEST_F(NavigationTest, PreviousUnsolvedLandingOnTheFirstTaskDisablesPrev) {
    // The same at the other end: with 2..9 solved, the nearest unsolved task below 10 is task 1,
    // index 0.
    StartAt(10, Range(2, 9));
    Form1->N6->Click();
    EXPECT_EQ(CurrentTask, 0);
    EXPECT_FALSE(Form1->Prev->Enabled());
}

TEST_F(NavigationTest, AnUnsolvedCommandWithNothingInItsDirectionChangesNothing) {
    // Possible only when the file changes from outside: the recount then sees every task solved.
    StartAt(50, {});
    // Written after the start, when nothing was solved and both commands were enabled for task 50.
    // The file is replaced whole, so LAST goes too, but the running game keeps its place.
    WriteConf(SolvedSection(Range(1, 115)));
    Form1->SgProv1->Click();
    Form1->N5->Click();
    Form1->N6->Click();
    EXPECT_EQ(CurrentTask, 49);
}

TEST_F(NavigationTest, EveryTaskChangeEndsTheSampleAndResetsItsCaption) {
    StartAt(5, {});
    // The sample has to be on first, or the move to the next task would have nothing to end.
    Form1->N4->Click();
    EXPECT_TRUE(SampleShown);
    EXPECT_EQ(Form1->N4->Caption(), "Возврат в игру");
    Form1->Next->Click();
    EXPECT_FALSE(SampleShown);
    EXPECT_EQ(Form1->N4->Caption(), "Показать образец");
    // The board of task 6, three rows of five, read from the cells: the move has drawn the new
    // task in place of the sample.
    EXPECT_EQ(Board(), "12 8 6 11 2/10 5 # 13 7/1 3 9 4 0");
}

}  // namespace
}  // namespace tolvi::testing
