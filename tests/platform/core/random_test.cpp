// The integer range: the upper bound left out whichever way round the bounds
// come, equal bounds giving the first, and the ends of the integers.
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "platform/random.h"

using platform::RandomSource;

namespace {

struct RangeRow {
    int lo, hi;
    int least, most; // every draw lies in [least, most] and reaches both
};

const RangeRow kRanges[] = {
    {-10, 10, -10, 9}, {0, -10, -9, 0}, {5, 4, 5, 5}, {3, -1, 0, 3}, {0, 1, 0, 0}, {1, 0, 1, 1},
};

TEST(RandomRange, StaysInsideItsBoundsAndReachesBothEnds) {
    RandomSource random(7);
    for (const RangeRow& row : kRanges) {
        SCOPED_TRACE("range(" + std::to_string(row.lo) + ", " + std::to_string(row.hi) + ")");
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            int v = random.range(row.lo, row.hi);
            ASSERT_GE(v, row.least);
            ASSERT_LE(v, row.most);
            seen.insert(v);
        }
        EXPECT_EQ(*seen.begin(), row.least);
        EXPECT_EQ(*seen.rbegin(), row.most);
        EXPECT_EQ(static_cast<int>(seen.size()), row.most - row.least + 1);
    }
}

TEST(RandomRange, EqualBoundsGiveThemAndTheEndsOfTheIntegersDoNotOverflow) {
    RandomSource random(3);
    EXPECT_EQ(random.range(4, 4), 4);
    EXPECT_EQ(random.range(INT_MIN, INT_MIN), INT_MIN);
    for (int i = 0; i < 200; ++i) {
        int up = random.range(INT_MIN, INT_MAX);
        EXPECT_LT(up, INT_MAX);
        int down = random.range(INT_MAX, INT_MIN);
        EXPECT_GT(down, INT_MIN);
    }
}

} // namespace
