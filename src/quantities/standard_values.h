// SPDX-License-Identifier: MIT
#pragma once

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

// The nearest values of the series at or below and at or above a positive
// value; both are the value itself where it is one of them, to the seven
// digits a register holds.
struct Neighbours {
    double below, above;
};
Neighbours standardNeighbours(double value, const StandardSeries& series);
