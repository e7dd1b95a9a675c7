// The solved markers: one six-digit value per task, shared only by tasks 26 and 31.
#include <gtest/gtest.h>

#include <set>

#include "tasks/core/SolvedMarkers.h"

using namespace tolvi;

TEST(SolvedMarkers, SixDigitsEachAndOnlyTasks26And31Share) {
    std::set<int> values;
    for (int n = 1; n <= 115; ++n) {
        EXPECT_GE(SolvedMarker(n), 100000) << "task " << n;
        EXPECT_LE(SolvedMarker(n), 999999) << "task " << n;
        values.insert(SolvedMarker(n));
    }
    EXPECT_EQ(values.size(), 114u);
    EXPECT_EQ(SolvedMarker(26), SolvedMarker(31));
}

TEST(SolvedMarkers, NumbersOffTheCatalogueMatchNoStoredDefault) {
    // A missing key reads as 0, so no number may give 0 and count an empty file as progress.
    for (int n : {0, -1, 116, 1000}) {
        EXPECT_NE(SolvedMarker(n), 0) << n;
        for (int task = 1; task <= 115; ++task) EXPECT_NE(SolvedMarker(n), SolvedMarker(task)) << n;
    }
}
