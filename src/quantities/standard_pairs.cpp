// SPDX-License-Identifier: MIT
#include "quantities/standard_pairs.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

// A value of the series, with its place in it, which tells how coarse a
// series still holds it.
struct Part {
    double value;
    int coarseness;
};

// How many of the series' halvings keep the value at this index: 3 for 22
// in E24 (it is in E3), 0 for 91.
int coarsenessAt(std::size_t index, const StandardSeries& series) {
    int n = 0;
    while (n < series.halvings && index % (std::size_t{2} << n) == 0)
        ++n;
    return n;
}

// The series' values around a positive value, with how coarse a series
// still holds each.
struct Bracket {
    Part below, above;
};
Bracket bracket(double x, const StandardSeries& series) {
    const Neighbours n = standardNeighbours(x, series);
    return {{n.below, coarsenessAt(n.belowIndex, series)}, {n.above, coarsenessAt(n.aboveIndex, series)}};
}

double errorOf(double made, double value) { return sameInRegister(made, value) ? 0.0 : made / value - 1; }

struct Candidate {
    StandardPair pair;
    int coarseness;
};

// Closer first; then the coarser series, the sum, the larger main part.
bool better(const Candidate& a, const Candidate& b) {
    const double ea = std::fabs(a.pair.error);
    const double eb = std::fabs(b.pair.error);
    if (ea != eb) return ea < eb;
    if (a.coarseness != b.coarseness) return a.coarseness > b.coarseness;
    if (a.pair.combination != b.pair.combination) return a.pair.combination == Combination::Sum;
    return a.pair.larger > b.pair.larger;
}

}  // namespace

std::optional<StandardPair> bestStandardPair(double value, const StandardSeries& series) {
    if (!(value > 0) || !std::isfinite(value)) return std::nullopt;
    const Neighbours single = standardNeighbours(value, series);
    // A value of the series needs no pair.
    if (single.below == single.above) return std::nullopt;
    const double singleError =
        std::min(std::fabs(errorOf(single.below, value)), std::fabs(errorOf(single.above, value)));

    // Both parts come from the decade below the value's, its own and the one
    // above: a part a thousandth of the other (4700 Ω + 1 Ω for 4701 Ω)
    // would win on paper and mean nothing on the bench.
    const std::span<const int> values = series.values;
    // Where the logarithm rounds across a decade's edge, the value is that
    // decade's first value to a register's digits and was answered above.
    const int decade = static_cast<int>(std::floor(std::log10(value))) - (series.digits - 1);
    const Part lowest = bracket(values.front() * std::pow(10.0, decade - 1), series).below;
    const Part highest = bracket(values.back() * std::pow(10.0, decade + 1), series).below;
    // The best part of the window for a partner the formula asks for: the
    // one on either side of it, or the window's end it lies beyond.
    const auto partnersFor = [&](double wanted) {
        if (wanted <= lowest.value) return Bracket{lowest, lowest};
        if (wanted >= highest.value) return Bracket{highest, highest};
        return bracket(wanted, series);
    };

    std::optional<Candidate> best;
    const auto consider = [&](const Part& a, const Part& b, Combination combination) {
        const double made =
            combination == Combination::Sum ? a.value + b.value : a.value * b.value / (a.value + b.value);
        const Candidate c{{std::max(a.value, b.value), std::min(a.value, b.value), combination, errorOf(made, value)},
                          std::min(a.coarseness, b.coarseness)};
        if (!best || better(c, *best)) best = c;
    };

    // The larger part of a sum that beats the single value lies in
    // [value·(1 − e)/2, value], and the smaller part of a reciprocal sum in
    // (value, 2·value·(1 + e)], where e, the single value's error, is a few
    // per cent: [value/4, 4·value] holds both, and lies in the window. Each
    // step nudges past the part by more than what is still the same value,
    // which the neighbours would answer with the part itself.
    for (Part part = bracket(value / 4, series).above; part.value <= value * 4;
         part = bracket(part.value * (1 + 4 * SameValue), series).above) {
        if (part.value < value) {
            // The sum grows with the partner, so the best one is on one side
            // or the other of the exact partner.
            const Bracket partner = partnersFor(value - part.value);
            consider(part, partner.below, Combination::Sum);
            consider(part, partner.above, Combination::Sum);
        } else if (part.value > value) {
            // So does the reciprocal sum.
            const Bracket partner = partnersFor(part.value * value / (part.value - value));
            consider(part, partner.below, Combination::ReciprocalSum);
            consider(part, partner.above, Combination::ReciprocalSum);
        }
    }
    if (!best || std::fabs(best->pair.error) >= singleError) return std::nullopt;
    return best->pair;
}
