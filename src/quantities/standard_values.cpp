// SPDX-License-Identifier: MIT
#include "quantities/standard_values.h"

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
    // The decade of the value, in units of the series' last digit.
    const int decade = static_cast<int>(std::floor(std::log10(value))) - (series.digits - 1);
    Neighbours n{0, 0};
    bool haveAbove = false;
    // The decade below, the value's own and the one above cover every
    // rounding of the logarithm.
    for (int d = decade - 1; d <= decade + 1; ++d) {
        const double scale = std::pow(10.0, d);
        for (int v : series.values) {
            const double standard = v * scale;
            if (std::fabs(standard - value) <= value * SameValue) return {standard, standard};
            if (standard < value) n.below = standard;
            if (standard > value && !haveAbove) {
                n.above = standard;
                haveAbove = true;
            }
        }
    }
    return n;
}
