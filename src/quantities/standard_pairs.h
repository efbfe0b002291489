// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

#include "quantities/standard_values.h"

// Two standard parts wired together, where they come closer to a value than
// any single part of the series: 9000 Ω is no E24 resistor, but 6800 Ω and
// 2200 Ω in series make it exactly, where 9100 Ω alone is 1.1 % off.

// How the two values combine. Resistors and coils wired in series add, and
// in parallel add reciprocally; capacitors the other way round, so which
// wiring is which is the caller's to say.
enum class Combination { Sum, ReciprocalSum };

struct StandardPair {
    double larger, smaller;
    Combination combination;
    // made / value - 1, as 0 where the two are the same value to the seven
    // digits of a register.
    double error;
};

// The pair of the series that comes closest to a positive value, when it
// comes strictly closer than the nearest single value; nothing for a value
// that is itself in the series, or that no pair improves on. Both parts lie
// in the series' three decades around the value: the value's own, the one
// below and the one above, as standardNeighbours looks at them.
//
// The search is exact over those decades: every value that can be the
// larger part of a sum or the smaller part of a reciprocal sum near the
// value is tried, with the best partner for it, which is one of the two
// values around what the partner would have to be. Equal errors go to the pair in the coarser
// series (easier to find in a drawer), then to the sum, then to the larger
// main part.
std::optional<StandardPair> bestStandardPair(double value, const StandardSeries& series);
