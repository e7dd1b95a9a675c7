// The status bar texts: the progress count with its Russian plural, and the task's solved mark.
#include <gtest/gtest.h>

#include <string>

#include "shell/core/ProgressText.h"

using namespace tolvi;

TEST(ProgressText, TextsOfTheNamedCounts) {
    struct Case {
        int count;
        const char* text;
    };
    // 0 and 115 have sentences of their own. The rest pairs counts whose last digits look alike
    // but take different nouns, such as 21 with 11 and 104 with 14.
    const Case cases[] = {
        {0, "Перед Вами 115 заданий. Удачи!"},   {1, "Решено 1 задание из 115"},
        {21, "Решено 21 задание из 115"},        {101, "Решено 101 задание из 115"},
        {22, "Решено 22 задания из 115"},        {104, "Решено 104 задания из 115"},
        {11, "Решено 11 заданий из 115"},        {12, "Решено 12 заданий из 115"},
        {13, "Решено 13 заданий из 115"},        {14, "Решено 14 заданий из 115"},
        {111, "Решено 111 заданий из 115"},      {112, "Решено 112 заданий из 115"},
        {113, "Решено 113 заданий из 115"},      {114, "Решено 114 заданий из 115"},
        {115, "Поздравляю! Все задания решены!"},
    };
    for (const Case& c : cases) EXPECT_EQ(ProgressText(c.count), c.text) << c.count;
}

TEST(ProgressText, FollowsTheRussianPluralRuleAtEveryCount) {
    // Stops short of 0 and 115, whose texts do not follow this pattern.
    for (int n = 1; n <= 114; ++n) {
        const char* noun = "заданий";
        // The last digit decides, except for the teens: 21 and 101 are singular, while 11 and 111
        // leave 11 modulo 100 and keep the default. In the same way 22 takes the second form, but
        // 12 to 14 and 112 to 114 do not.
        if (n % 10 == 1 && n % 100 != 11) noun = "задание";
        else if (n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14)) noun = "задания";
        EXPECT_EQ(ProgressText(n), "Решено " + std::to_string(n) + " " + noun + " из 115");
    }
}

TEST(ProgressText, TaskStatusShowsTheNumberAndTheMark) {
    EXPECT_EQ(TaskStatusText(7, true), "Задание 7 +++");
    EXPECT_EQ(TaskStatusText(7, false), "Задание 7 ---");
    EXPECT_EQ(TaskStatusText(115, false), "Задание 115 ---");
    EXPECT_EQ(TaskStatusText(1, true), "Задание 1 +++");
}
