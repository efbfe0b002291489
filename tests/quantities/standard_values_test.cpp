// SPDX-License-Identifier: MIT
#include "quantities/standard_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>

#include "quantities/standard_pairs.h"

namespace {

// The whole number of the series' table a standard value is written from:
// 91 for 9.1e-12 in E24, 976 for 97.6 in E96.
int tableNumberOf(double standard, const StandardSeries& series) {
    const int decade = static_cast<int>(std::floor(std::log10(standard) + 1e-9)) - (series.digits - 1);
    return static_cast<int>(std::lround(standard / std::pow(10.0, decade)));
}

// Each neighbour is the expected value to far better than a register's
// digits, and its place in the table is the one it was written from, which
// the pair search reads the coarser series from.
void expectNeighbours(double value, const StandardSeries& series, double below, double above) {
    const Neighbours n = standardNeighbours(value, series);
    EXPECT_NEAR(n.below, below, below * 1e-12);
    EXPECT_NEAR(n.above, above, above * 1e-12);
    ASSERT_LT(n.belowIndex, series.values.size());
    ASSERT_LT(n.aboveIndex, series.values.size());
    EXPECT_EQ(series.values[n.belowIndex], tableNumberOf(below, series));
    EXPECT_EQ(series.values[n.aboveIndex], tableNumberOf(above, series));
}

TEST(StandardValues, NeighboursAtTheEdgesOfADecade) {
    const double hairBelow = 1 - 5e-7;  // within a register's digits
    const double hairAbove = 1 + 5e-7;
    const double justBelow = 1 - 2e-6;  // beyond them
    const double justAbove = 1 + 2e-6;
    const struct {
        const char* name;
        double value;
        const StandardSeries* series;
        double below, above;
    } rows[] = {
        {"just below one", 0.999, &E24, 0.91, 1},
        {"one", 1, &E24, 1, 1},
        {"just above one", 1.001, &E24, 1, 1.1},
        {"just below ten", 9.99, &E24, 9.1, 10},
        // 9.99999f is 9.99999046, less than a millionth off ten.
        {"9.99999f is ten", 9.99999F, &E24, 10, 10},
        {"9.99999 in a double, just a millionth off ten, is short of it", 9.99999, &E24, 9.1, 10},
        {"9.9999f is short of ten", 9.9999F, &E24, 9.1, 10},
        {"ten", 10, &E24, 10, 10},
        {"just above ten", 10.01, &E24, 10, 11},
        {"just below a hundred", 99.9, &E24, 91, 100},
        {"a hundred", 100, &E24, 100, 100},
        {"a hair below a hundred is a hundred", 100 * hairBelow, &E24, 100, 100},
        {"a hair above a hundred is a hundred", 100 * hairAbove, &E24, 100, 100},
        {"past a register's digits below a hundred", 100 * justBelow, &E24, 91, 100},
        {"past a register's digits above a hundred", 100 * justAbove, &E24, 100, 110},
        {"just above a hundred", 100.1, &E24, 100, 110},
        {"just below a thousand", 999, &E24, 910, 1000},
        {"a thousand", 1000, &E24, 1000, 1000},
        // Its logarithm rounds up to 3, into the decade above.
        {"the double just below a thousand", std::nextafter(1000.0, 0.0), &E24, 1000, 1000},
        {"just above a thousand", 1001, &E24, 1000, 1100},
        {"just below a thousandth", 0.000999, &E24, 0.00091, 0.001},
        {"a thousandth", 0.001, &E24, 0.001, 0.001},
        {"just above a thousandth", 0.001001, &E24, 0.001, 0.0011},
        {"4.7f is 4.7", 4.7F, &E24, 4.7, 4.7},
        {"6.8f read into a double, times a thousand, is 6800", static_cast<double>(6.8F) * 1000, &E24, 6800, 6800},
        {"the top value", 91, &E24, 91, 91},
        {"above the top value, up to the next decade's first", 95, &E24, 91, 100},
        {"above the top value of a small decade", 0.0095, &E24, 0.0091, 0.01},
        {"a picounit", 1e-12, &E24, 1e-12, 1e-12},
        {"between picounits", 1.05e-12, &E24, 1e-12, 1.1e-12},
        {"a hair off a picounit in float", 1e-12F, &E24, 1e-12, 1e-12},
        {"a gigaunit", 1e9, &E24, 1e9, 1e9},
        {"between gigaunits", 1.05e9, &E24, 1e9, 1.1e9},
        {"above the top value in gigaunits", 9.5e9, &E24, 9.1e9, 1e10},

        {"E12: just below one", 0.999, &E12, 0.82, 1},
        {"E12: just below ten", 9.99, &E12, 8.2, 10},
        {"E12: a hundred", 100, &E12, 100, 100},
        {"E12: just above a hundred", 100.1, &E12, 100, 120},
        {"E12: a thousand", 1000, &E12, 1000, 1000},
        {"E12: a thousandth", 0.001, &E12, 0.001, 0.001},
        {"E12: 4.7f is 4.7", 4.7F, &E12, 4.7, 4.7},
        {"E12: 6.8f times a thousand is 6800", static_cast<double>(6.8F) * 1000, &E12, 6800, 6800},
        {"E12: the top value", 82, &E12, 82, 82},
        {"E12: above the top value, up to the next decade's first", 91, &E12, 82, 100},
        {"E12: a picounit", 1e-12, &E12, 1e-12, 1e-12},
        {"E12: a gigaunit", 1e9, &E12, 1e9, 1e9},

        {"E96: just below one", 0.999, &E96, 0.976, 1},
        {"E96: one", 1, &E96, 1, 1},
        {"E96: just below a hundred", 99.9, &E96, 97.6, 100},
        {"E96: a hair below a hundred is a hundred", 100 * hairBelow, &E96, 100, 100},
        {"E96: a hundred", 100, &E96, 100, 100},
        {"E96: just above a hundred", 100.1, &E96, 100, 102},
        {"E96: a thousand", 1000, &E96, 1000, 1000},
        {"E96: just below a thousandth", 0.000999, &E96, 0.000976, 0.001},
        {"E96: a thousandth", 0.001, &E96, 0.001, 0.001},
        {"E96: 4.7f lies between", 4.7F, &E96, 4.64, 4.75},
        {"E96: 4.99f is 4.99", 4.99F, &E96, 4.99, 4.99},
        {"E96: 6.8f times a thousand lies between", static_cast<double>(6.8F) * 1000, &E96, 6650, 6810},
        {"E96: the top value", 97.6, &E96, 97.6, 97.6},
        {"E96: above the top value, up to the next decade's first", 98, &E96, 97.6, 100},
        {"E96: a nanounit", 1e-9, &E96, 1e-9, 1e-9},
        {"E96: just below a nanounit", 0.99e-9, &E96, 0.976e-9, 1e-9},
        {"E96: a picounit", 1e-12, &E96, 1e-12, 1e-12},
        {"E96: a gigaunit", 1e9, &E96, 1e9, 1e9},
        {"E96: above the top value in gigaunits", 9.9e9, &E96, 9.76e9, 1e10},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.series->name) + " " + row.name);
        expectNeighbours(row.value, *row.series, row.below, row.above);
    }
}

// Every value of every series, from picounits to tens of gigaunits, is its
// own neighbour however the float fell, and just past a register's digits
// lies between it and the value next to it, across a decade's edge too. The
// pair search asks the same question, and seeks no pair for any of them.
TEST(StandardValues, EveryValueOfEachSeriesInEveryDecade) {
    for (const StandardSeries* series : {&E12, &E24, &E96}) {
        const std::size_t size = series->values.size();
        for (int decade = -12; decade <= 10; ++decade) {
            const double scale = std::pow(10.0, decade - (series->digits - 1));
            for (std::size_t i = 0; i < size; ++i) {
                const double standard = series->values[i] * scale;
                const double previous = i > 0 ? series->values[i - 1] * scale : series->values.back() * scale / 10;
                const double next = i + 1 < size ? series->values[i + 1] * scale : series->values.front() * scale * 10;
                SCOPED_TRACE(std::string(series->name) + " " + std::to_string(series->values[i]) + "e" +
                             std::to_string(decade - (series->digits - 1)));
                // The doubles either side: below a power of ten, the
                // logarithm rounds up to it.
                for (double same : {standard, std::nextafter(standard, 0.0), std::nextafter(standard, 2 * standard),
                                    standard * (1 - 5e-7), standard * (1 + 5e-7),
                                    static_cast<double>(static_cast<float>(standard))}) {
                    expectNeighbours(same, *series, standard, standard);
                    EXPECT_FALSE(bestStandardPair(same, *series).has_value()) << same;
                }
                expectNeighbours(standard * (1 - 2e-6), *series, previous, standard);
                expectNeighbours(standard * (1 + 2e-6), *series, standard, next);
            }
        }
    }
}

}  // namespace
