// SPDX-License-Identifier: MIT
#include "quantities/standard_pairs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Expected pairs worked out apart from the program, by trying every pair of
// the three decades around the value.
TEST(StandardPairs, FindTheClosestPairOfTheSeries) {
    constexpr auto Sum = Combination::Sum;
    constexpr auto Reciprocal = Combination::ReciprocalSum;
    const struct {
        double value;
        const StandardSeries* series;
        double larger, smaller;
        Combination combination;
        double errorPercent;
    } rows[] = {
        // 9100 alone is 1.1 % off; 7500 + 1500, 5100 + 3900, 4700 + 4300 and
        // 18 k ∥ 18 k are exact too, but 68 and 22 are both in E6.
        {9000, &E24, 6800, 2200, Sum, 0},
        {9000, &E96, 8250, 750, Sum, 0},
        // Two equal parts, in E3, reciprocally: two 100 pF capacitors in series.
        {50, &E24, 100, 100, Reciprocal, 0},
        // 110 alone is 2.9 % off; 68 + 39 would be 0.08 % off.
        {106.9118, &E24, 3900, 110, Reciprocal, 0.06614},
        {99.9, &E24, 430, 130, Reciprocal, -0.07865},
        {1234, &E96, 698, 536, Sum, 0},
        // 6.8 + 2.7 and 5.6 + 3.9 are both exact and both in E12: the larger
        // main part wins.
        {9.5, &E24, 6.8, 2.7, Sum, 0},
        // Three decades around the value, not just its own.
        {0.0123, &E24, 0.011, 0.0013, Sum, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.value) + " " + std::string(row.series->name));
        const auto pair = bestStandardPair(row.value, *row.series);
        ASSERT_TRUE(pair.has_value());
        EXPECT_NEAR(pair->larger, row.larger, row.larger * 1e-12);
        EXPECT_NEAR(pair->smaller, row.smaller, row.smaller * 1e-12);
        EXPECT_EQ(pair->combination, row.combination);
        if (row.errorPercent == 0)
            EXPECT_EQ(pair->error, 0.0);
        else
            EXPECT_NEAR(pair->error * 100, row.errorPercent, 1e-4);
    }
}

TEST(StandardPairs, NoPairWhereNoneBeatsTheSingleValue) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double value;
        const StandardSeries* series;
        const char* why;
    } rows[] = {
        {150, &E24, "standard"},
        {4.7F, &E24, "standard to a register's seven digits"},
        {4640, &E96, "standard"},
        // 3600 + 1100 makes 4700, no closer than 4700 alone; 4700 + 1 would,
        // but a part a thousandth of the other is no pair.
        {4701, &E24, "as good as the single value, not better"},
        {330.5, &E24, "as good as the single value, not better"},
        {0, &E24, "no part"},
        {-9000, &E24, "no part"},
        {nan, &E24, "no value"},
        {inf, &E96, "no value"},
    };
    for (const auto& row : rows)
        EXPECT_FALSE(bestStandardPair(row.value, *row.series).has_value()) << row.value << ": " << row.why;
}

}  // namespace
