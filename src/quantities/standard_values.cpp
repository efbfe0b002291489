// SPDX-License-Identifier: MIT
#include "quantities/standard_values.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr std::array<int, 12> E12Values = {10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
constexpr std::array<int, 24> E24Values = {10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                           33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};
// clang-format off
constexpr std::array<int, 96> E96Values = {
    100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143,
    147, 150, 154, 158, 162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210,
    215, 221, 226, 232, 237, 243, 249, 255, 261, 267, 274, 280, 287, 294, 301, 309,
    316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412, 422, 432, 442, 453,
    464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
    681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976,
};
// clang-format on

template <std::size_t N>
constexpr bool ascendingInOneDecade(const std::array<int, N>& values, int first) {
    if (values.front() != first) return false;
    for (std::size_t i = 1; i < N; ++i)
        if (values[i] <= values[i - 1]) return false;
    return values.back() < 10 * first;
}
static_assert(ascendingInOneDecade(E12Values, 10) && ascendingInOneDecade(E24Values, 10) &&
              ascendingInOneDecade(E96Values, 100));

}  // namespace

const StandardSeries E12{"E12", E12Values, 2, 2};
const StandardSeries E24{"E24", E24Values, 2, 3};
const StandardSeries E96{"E96", E96Values, 3, 1};

Neighbours standardNeighbours(double value, const StandardSeries& series) {
    const std::span<const int> values = series.values;
    // The decade d, in units of the series' last digit, whose first value
    // v₀ · 10^d is at or below the value and whose next decade's first is
    // above it. The logarithm may round across a decade's edge; the steps
    // judge it by the very products the values are written as, so the value
    // lands on the same side of an edge in every comparison below.
    int decade = static_cast<int>(std::floor(std::log10(value))) - (series.digits - 1);
    while (value < values.front() * std::pow(10.0, decade))
        --decade;
    while (value >= values.front() * std::pow(10.0, decade + 1))
        ++decade;
    const double scale = std::pow(10.0, decade);

    // Bisection rather than a walk: the pair search asks this a few hundred
    // times a press. The first value of the decade is at or below the value,
    // so the first one above it is never the first of the table.
    const auto at = std::upper_bound(values.begin(), values.end(), value,
                                     [scale](double v, int standard) { return v < standard * scale; });
    const auto index = static_cast<std::size_t>(at - values.begin());
    Neighbours n{values[index - 1] * scale, 0, index - 1, 0};
    if (index == values.size()) {
        n.above = values.front() * std::pow(10.0, decade + 1);
        n.aboveIndex = 0;
    } else {
        n.above = values[index] * scale;
        n.aboveIndex = index;
    }
    // Standard values differ by a per cent at least: at most one of the two
    // can be the value.
    if (sameInRegister(n.below, value)) return {n.below, n.below, n.belowIndex, n.belowIndex};
    if (sameInRegister(n.above, value)) return {n.above, n.above, n.aboveIndex, n.aboveIndex};
    return n;
}
