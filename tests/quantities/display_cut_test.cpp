// SPDX-License-Identifier: MIT
#include "quantities/display_cut.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct CutRow {
    const char* name;
    double value;
    int decimals;
    double shown;
};

TEST(DisplayCut, TowardZeroWithASinglePrecisionMargin) {
    // A relative margin of about 2^-22 is added before the cut: 0.0002f times 1000 lies just below
    // 0.2 yet shows 0.2, while 0.1999, below by far more than the margin, shows 0.199, and two
    // thirds show 0.666 rather than 0.667.
    const CutRow rows[] = {
        {"0.2 mW stored as the float below 0.2", static_cast<double>(0.0002f) * 1000.0, 3, 0.2},
        {"the float nearest 0.2 itself", 0.2f, 3, 0.2},
        {"a true 0.1999 stays below", 0.1999, 3, 0.199},
        {"two thirds are cut, not rounded", 2.0 / 3.0, 3, 0.666},
        {"negative values are cut toward zero", -1.0 / 3.0, 3, -0.333},
        {"a negative value just short of a cut point", -0.19999999, 3, -0.2},
        {"a whole number", 12.0, 3, 12.0},
        {"below a cut point by more than the margin", 5.0328, 3, 5.032},
        {"dB of half power", static_cast<float>(std::log(0.5) / std::log(10.0) * 10), 1, -3.0},
        {"dB of three", static_cast<float>(std::log(3.0) / std::log(10.0) * 20), 1, 9.5},
        {"dB of two, then of six", static_cast<float>(std::log(6.0) / std::log(10.0) * 20), 1, 15.5},
        // Where cut points lie closer than the margin, a value on one stays there.
        {"4700 ohms", 4700.0, 3, 4700.0},
        {"the float just below 4700", std::nextafter(4700.0f, 0.0f), 3, 4700.0},
        {"the float just above 4700", std::nextafter(4700.0f, 1e9f), 3, 4700.001},
        {"a large register", 1e30, 3, 1e30},
        {"a tiny register", 1e-30, 3, 0.0},
        {"the smallest subnormal", 5e-324, 0, 0.0},
        {"the largest double", std::numeric_limits<double>::max(), 3, std::numeric_limits<double>::max()},
    };
    for (const CutRow& row : rows) {
        SCOPED_TRACE(row.name);
        // EXPECT_EQ compares doubles exactly, so a result that differs from the decimal in any bit
        // fails.
        EXPECT_EQ(displayCut(row.value, row.decimals), row.shown);
    }
}

TEST(DisplayCut, ACutThatLeavesZeroIsPositive) {
    // EXPECT_EQ cannot tell -0.0 from 0.0, so signbit checks that a negative value cut to nothing,
    // like -0.0004 at three places, comes out as +0.
    for (double value : {-0.0004, -0.0, -1e-300}) {
        SCOPED_TRACE(value);
        const double shown = displayCut(value, 3);
        EXPECT_EQ(shown, 0.0);
        EXPECT_FALSE(std::signbit(shown));
    }
    EXPECT_EQ(displayCut(-0.04, 1), 0.0);
    EXPECT_FALSE(std::signbit(displayCut(-0.04, 1)));
}

// Non-finite values come back unchanged; NaN is checked with isnan because it never compares equal
// to itself.
TEST(DisplayCut, InfinitiesAndNaNPassThrough) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(displayCut(inf, 3), inf);
    EXPECT_EQ(displayCut(-inf, 1), -inf);
    EXPECT_TRUE(std::isnan(displayCut(std::nan(""), 3)));
}

// The margin's edge is decided exactly. Just below the value whose
// thousandths with the margin make 3, x = 3 / (1000 (1 + 2^-22)), the cut is
// 0.002, from there on 0.003; x * 1000 + x * 1000 * 2^-22 in double rounds to
// 3 on both sides.
TEST(DisplayCut, TheMarginsEdgeIsExact) {
    // x * 1000 (2^22 + 1) - 3 * 2^22 with one rounding: its sign is exact.
    const auto belowEdge = [](double x) { return std::fma(x, 4194305000.0, -12582912.0) < 0; };
    // Start at the edge rounded to a double, walk up while still below, then down to the last
    // double below, so x ends as the largest double below the edge.
    double x = 3.0 * 4194304.0 / 4194305000.0;
    while (belowEdge(x))
        x = std::nextafter(x, 1.0);
    while (!belowEdge(x))
        x = std::nextafter(x, 0.0);
    const double above = std::nextafter(x, 1.0);
    // The next double up must be the first one not below, or the walk missed the edge.
    ASSERT_FALSE(belowEdge(above));
    // The two neighbouring doubles straddle the edge and show 0.002 and 0.003; their negatives
    // mirror them, since the cut is toward zero.
    EXPECT_EQ(displayCut(x, 3), 0.002);
    EXPECT_EQ(displayCut(above, 3), 0.003);
    EXPECT_EQ(displayCut(-x, 3), -0.002);
    EXPECT_EQ(displayCut(-above, 3), -0.003);
}

}  // namespace
