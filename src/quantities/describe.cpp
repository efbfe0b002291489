// SPDX-License-Identifier: MIT
#include "quantities/describe.h"

#include <array>
#include <charconv>
#include <cmath>
#include <exception>
#include <span>
#include <string_view>

#include "engine/readout_text.h"
#include "quantities/formulas.h"
#include "quantities/quantity_table.h"
#include "quantities/spoken.h"
#include "quantities/standard_values.h"

namespace {

// The register in the units the key shows. Scaled in double, so that a
// frequency near the top of the single range is still written when its
// kilohertz leave it.
double inShownUnits(float reg, Quantity q, bool rangeChecked) {
    double shown = reg;
    if (rangeChecked) shown = specOf(q).scaling == Scaling::MultiplyOnStore ? shown / 1000.0 : shown * 1000.0;
    return shown;
}

// A value in the units the key shows, to the register's own seven digits.
std::string withUnit(double shown, Quantity q, bool rangeChecked, char separator) {
    std::string text = writeDigits(shown, 7, separator);
    text += ' ';
    text += unitSymbolOf(q, rangeChecked);
    return text;
}

std::string shownValue(float reg, Quantity q, bool rangeChecked, char separator) {
    if (std::isnan(reg)) return "не число";
    if (std::isinf(reg)) return reg > 0 ? "∞" : "-∞";
    if (reg == 0) return "не задано";
    return withUnit(inShownUnits(reg, q, rangeChecked), q, rangeChecked, separator);
}

// The series a part of this kind is bought in: coils and capacitors come in
// E12 and E24, resistors in E96 as well.
std::span<const StandardSeries* const> seriesFor(Quantity q) {
    static const StandardSeries* const reactive[] = {&E12, &E24};
    static const StandardSeries* const resistive[] = {&E12, &E24, &E96};
    switch (q) {
    case Quantity::L:
    case Quantity::C: return reactive;
    case Quantity::R: return resistive;
    default: return {};
    }
}

// "−6,5 %": the deviation of a standard value from the stored one.
std::string deviation(double standard, double value, char separator) {
    const double percent = (standard / value - 1) * 100;
    char buffer[32];
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(percent), std::chars_format::fixed, 1);
    std::string digits(buffer, end);
    for (char& c : digits)
        if (c == '.') c = separator;
    return (percent < 0 ? "−" : "+") + digits + " %";
}

// "E24: 100 пФ (−6,5 %), 110 пФ (+2,9 %)", a line for each series.
std::string standardLines(float reg, Quantity q, bool rangeChecked, char separator) {
    const double value = inShownUnits(reg, q, rangeChecked);
    if (!(value > 0) || !std::isfinite(value)) return {};
    std::string text;
    for (const StandardSeries* series : seriesFor(q)) {
        const Neighbours n = standardNeighbours(value, *series);
        text += '\n';
        text += series->name;
        text += ": ";
        if (n.below == n.above) {
            text += withUnit(n.below, q, rangeChecked, separator);
            continue;
        }
        text += withUnit(n.below, q, rangeChecked, separator) + " (" + deviation(n.below, value, separator) + "), ";
        text += withUnit(n.above, q, rangeChecked, separator) + " (" + deviation(n.above, value, separator) + ")";
    }
    return text;
}

// The deviation for speech: "на 6,5 процента меньше". Written to one
// decimal, it always takes the form a fraction takes.
std::string spokenDeviation(double standard, double value, char separator) {
    std::string written = deviation(standard, value, separator);
    const bool below = written.rfind("−", 0) == 0;
    written.erase(0, written.find_first_of("0123456789"));
    written.erase(written.find(' '));
    return "на " + written + " процента " + (below ? "меньше" : "больше");
}

std::string spokenWithUnit(double shown, Quantity q, bool rangeChecked, char separator) {
    return spokenValue(writeDigits(shown, 7, separator), q, rangeChecked, separator);
}

std::string spokenStandards(float reg, Quantity q, bool rangeChecked, char separator) {
    const double value = inShownUnits(reg, q, rangeChecked);
    if (!(value > 0) || !std::isfinite(value)) return {};
    std::string text;
    for (const StandardSeries* series : seriesFor(q)) {
        const Neighbours n = standardNeighbours(value, *series);
        text += ". ";
        text += series->name;
        text += ' ';
        if (n.below == n.above) {
            text += spokenWithUnit(n.below, q, rangeChecked, separator);
            continue;
        }
        text += spokenWithUnit(n.below, q, rangeChecked, separator) + ", " +
                spokenDeviation(n.below, value, separator) + ", ";
        text += spokenWithUnit(n.above, q, rangeChecked, separator) + ", " + spokenDeviation(n.above, value, separator);
    }
    return text;
}

// "F и C, Z и F или Z и C": the key's guards in the order they are tried.
std::string pairsOf(Quantity q) {
    const GuardTable& guards = guardsOf(q);
    std::string text;
    for (std::size_t i = 0; i < guards.size(); ++i) {
        if (i > 0) text += i + 1 == guards.size() ? " или " : ", ";
        text += letterOf(guards[i].first);
        text += " и ";
        text += letterOf(guards[i].second);
    }
    return text;
}

}  // namespace

std::string registerWithUnit(float stored, Quantity q, bool rangeChecked, char separator) {
    return withUnit(inShownUnits(stored, q, rangeChecked), q, rangeChecked, separator);
}

std::string describeQuantity(const CalculatorState& state, Quantity q, bool rangeChecked, char separator) {
    return describeQuantity(registerOf(state, q), q, rangeChecked, separator);
}

std::string describeQuantity(float stored, Quantity q, bool rangeChecked, char separator) {
    // The name and the pairs never change: they are put together once, as
    // the calculator describes its registers after every press.
    struct Frame {
        std::string head, tail;
    };
    static const std::array<Frame, QuantityCount> frames = [] {
        std::array<Frame, QuantityCount> out;
        for (const QuantitySpec& row : QuantityTable) {
            Frame& frame = out[indexOf(row.quantity)];
            frame.head = std::string(row.name) + ' ' + std::string(row.letter) + ": ";
            frame.tail = "\nвычисляется из " + pairsOf(row.quantity);
        }
        return out;
    }();
    try {
        const Frame& frame = frames[indexOf(q)];
        std::string text = frame.head;
        text += shownValue(stored, q, rangeChecked, separator);
        text += frame.tail;
        text += standardLines(stored, q, rangeChecked, separator);
        return text;
    } catch (const std::exception&) {
        return {};
    }
}

std::string describeQuantitySpoken(float stored, Quantity q, bool rangeChecked, char separator) {
    try {
        std::string text;
        if (std::isnan(stored) || std::isinf(stored) || stored == 0)
            text = "не задано";
        else
            text = spokenWithUnit(inShownUnits(stored, q, rangeChecked), q, rangeChecked, separator);
        text += ". Вычисляется из " + pairsOf(q);
        text += spokenStandards(stored, q, rangeChecked, separator);
        return text;
    } catch (const std::exception&) {
        return {};
    }
}
