// SPDX-License-Identifier: MIT
#pragma once

#include <cmath>
#include <cstddef>
#include <span>
#include <string_view>

// The preferred-number series parts are sold in (IEC 60063): what a computed
// 106.911 pF means at the shop is 100 or 110 pF.
struct StandardSeries {
    std::string_view name;        // "E24"
    std::span<const int> values;  // one decade, as whole numbers of `digits` digits
    int digits;
    // How many times taking every other value still gives a series parts
    // are sold in: E24 holds E12, which holds E6, which holds E3; E96 holds
    // E48. A value at an index divisible by 2^n is in the n-th of them.
    int halvings;
};

extern const StandardSeries E12, E24, E96;

// A register holds seven digits: values this close, relative to their size,
// are the same value (4.7f is 4.69999981, and is 4.7).
inline constexpr double SameValue = 1e-6;

// Whether a value is the reference, to a register's seven digits. The
// neighbours and the pair search's errors ask this one question, so that no
// pair is sought for a value the neighbours call standard.
inline bool sameInRegister(double value, double reference) { return std::fabs(value / reference - 1) <= SameValue; }

// The nearest values of the series at or below and at or above a positive,
// finite value; both are the value itself where it is one of them, to the
// seven digits a register holds, on whichever side of it the float fell
// (99.99995 and 100.00005 are both 100). Below the first value of a decade
// the one below is the last of the decade before (0.95 lies between 0.91 and
// 1 in E24), and above the last one the one above is the next decade's first
// (95 lies between 91 and 100). Each is written v · 10^d, v a whole number
// of the series' table.
struct Neighbours {
    double below, above;
    // Their places in series.values, which tell the coarser series that
    // still hold them.
    std::size_t belowIndex, aboveIndex;
};
Neighbours standardNeighbours(double value, const StandardSeries& series);
