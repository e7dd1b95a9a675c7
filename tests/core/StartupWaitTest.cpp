// The start-up pause: between 1.001 and 2 seconds whatever the counter reads, also across a wrap.
#include <gtest/gtest.h>

#include "shell/core/StartupWait.h"

using tolvi::StartupWait;

namespace {
// A counter that moves only when the wait sleeps.
struct FakeClock {
    std::uint32_t now;
    std::uint32_t slept = 0;
    int reads = 0;
    std::uint32_t Waited(std::uint32_t start) {
        now = start;
        StartupWait([this] { ++reads; return now; }, [this](std::uint32_t ms) { now += ms; slept += ms; });
        return slept;
    }
};
}  // namespace

TEST(StartupWait, EndsAtTheSecondWholeSecondAfterTheFirstReading) {
    struct Case {
        std::uint32_t start;
        std::uint32_t waited;
    };
    const Case cases[] = {
        {0, 2000},           {999, 1001},       {1000, 2000},        {123456, 1544},
        {0xFFFFFFFFu, 1705},  // 4294967295 % 1000 = 295: the counter wraps during the wait
        {0xFFFFFC18u, 1704},  // 4294966296 % 1000 = 296
    };
    for (const Case& c : cases) {
        FakeClock clock{};
        EXPECT_EQ(clock.Waited(c.start), c.waited) << "start " << c.start;
        EXPECT_GE(clock.slept, 1001u);
        EXPECT_LE(clock.slept, 2000u);
    }
}

TEST(StartupWait, ASleepThatOvershootsEndsTheWait) {
    std::uint32_t now = 500;
    int sleeps = 0;
    StartupWait([&] { return now; }, [&](std::uint32_t) { now += 5000; ++sleeps; });
    EXPECT_EQ(sleeps, 1);
}
