// The task a typed number leads to: the clamp to 1..115 and what counts as no number.
#include <gtest/gtest.h>

#include "shell/core/TypedTask.h"

namespace tolvi {
namespace {

TEST(TypedTask, NumbersAreBroughtIntoTheRangeOfTasks) {
    const struct {
        const char* text;
        int task;  // the task number, 1..115
    } cases[] = {
        {"1", 1},    {"0", 1},     {"-5", 1},           {"-2147483648", 1}, {"7", 7},
        {"007", 7},  {"+42", 42},  {"115", 115},        {"116", 115},       {"999", 115},
        {"2147483647", 115},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(TypedTaskIndex(c.text).has_value()) << c.text;
        EXPECT_EQ(*TypedTaskIndex(c.text) + 1, c.task) << c.text;
    }
}

TEST(TypedTask, TextThatIsNoWholeNumberLeadsNowhere) {
    for (const char* text : {"", "-", "+", "--5", "5-", "1a", " 5", "5 ", "0x10", "2147483648", "-2147483649",
                             "99999999999999999999"})
        EXPECT_FALSE(TypedTaskIndex(text).has_value()) << text;
}

}  // namespace
}  // namespace tolvi
