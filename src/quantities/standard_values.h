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
};

extern const StandardSeries E12, E24, E96;

// The nearest values of the series at or below and at or above a positive
// value; both are the value itself where it is one of them, to the seven
// digits a register holds.
struct Neighbours {
    double below, above;
};
Neighbours standardNeighbours(double value, const StandardSeries& series);
