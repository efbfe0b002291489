// SPDX-License-Identifier: MIT
#include "texts/describe.h"

#include <array>
#include <cmath>
#include <exception>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>

#include "engine/fault.h"
#include "engine/readout_text.h"
#include "quantities/cycle.h"
#include "quantities/formulas.h"
#include "quantities/quantity_table.h"
#include "quantities/standard_pairs.h"
#include "quantities/standard_values.h"
#include "texts/spoken.h"
#include "texts/words.h"

namespace {

using enum Quantity;

// The register in the units the key shows. Scaled in double, so that a
// frequency near the top of the single range is still written when its
// kilohertz leave it.
double inShownUnits(float reg, Quantity q, bool rangeChecked) {
    double shown = reg;
    if (rangeChecked) shown = specOf(q).scaling == Scaling::MultiplyOnStore ? shown / 1000.0 : shown * 1000.0;
    return shown;
}

double inRegisterUnits(double shown, Quantity q, bool rangeChecked) {
    if (!rangeChecked) return shown;
    return specOf(q).scaling == Scaling::MultiplyOnStore ? shown * 1000.0 : shown / 1000.0;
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
    case L:
    case C: return reactive;
    case R: return resistive;
    default: return {};
    }
}

// The series a pair is looked for in: the finest a part of the kind comes in.
std::span<const StandardSeries* const> pairSeriesFor(Quantity q) {
    static const StandardSeries* const reactive[] = {&E24};
    static const StandardSeries* const resistive[] = {&E24, &E96};
    switch (q) {
    case L:
    case C: return reactive;
    case R: return resistive;
    default: return {};
    }
}

// The other part of a tuned circuit, and the frequency the two set.
std::optional<Quantity> tunedWith(Quantity q) {
    switch (q) {
    case L: return C;
    case C: return L;
    default: return std::nullopt;
    }
}

// How two parts are wired to make a sum of their values: resistors and coils
// in series, capacitors in parallel.
enum class Wiring { Series, Parallel };
Wiring wiringOf(Quantity q, Combination combination) {
    const bool sum = combination == Combination::Sum;
    return (q == C) == sum ? Wiring::Parallel : Wiring::Series;
}
std::string_view wiringWord(Wiring w) { return w == Wiring::Series ? "последовательно" : "параллельно"; }

// "−6,5 %": how far a value is off the stored one, error being made /
// stored - 1; "0 %" where they are the same.
std::string percentOff(double error, char separator) {
    if (error == 0) return "0 %";
    const double percent = error * 100;
    return (percent < 0 ? "−" : "+") + writeFixed(std::fabs(percent), 1, separator) + " %";
}

// The same for speech: "на 6,5 процента меньше". Written to one decimal, it
// always takes the form a fraction takes.
std::string spokenPercentOff(double error, char separator) {
    if (error == 0) return "без отклонения";
    std::string written = percentOff(error, separator);
    const bool below = written.rfind("−", 0) == 0;
    written.erase(0, written.find_first_of("0123456789"));
    written.erase(written.find(' '));
    return "на " + written + " процента " + (below ? "меньше" : "больше");
}

// The wavelength of F in free space, and its quarter, the length of a
// quarter-wave antenna or stub.
struct WaveRow {
    std::string_view symbol;  // "λ/4"
    std::string_view words;   // "четверть волны"
    double divisor;
};
constexpr std::array<WaveRow, 2> WaveRows = {{{"λ", "Длина волны", 1}, {"λ/4", "четверть волны", 4}}};
constexpr double SpeedOfLight = 299'792'458;  // m/s
constexpr int WaveDigits = 4;

// How the details after the first two lines are put: for the eye in the
// tooltip, or in words for a screen reader. Each detail is walked once, and
// the voice writes what it finds.
struct Voice {
    std::string_view lineBreak;   // before each detail
    std::string_view afterLabel;  // after "E24"
    std::string_view pairLabel;
    // Digits as shown, with the unit the key shows: "100 пФ", "100 пикофарад".
    std::string (*reading)(const std::string& digits, Quantity q, bool rangeChecked, char separator);
    // A value and how far it is off the stored one: "100 пФ (−6,5 %)".
    std::string (*off)(const std::string& what, double error, char separator);
    // What a pair stands for, before its parts: "9000 Ом ≈ "; said once already.
    std::string (*approximates)(const std::string& value);
    // Two parts and their wiring: "6800 Ом + 2200 Ом", "100 пФ и 100 пФ последовательно".
    std::string (*wired)(const std::string& larger, const std::string& smaller, Quantity q, Wiring w);
    // "λ/4 = 14,89 м", "четверть волны 14,89 метра".
    std::string (*length)(const WaveRow& row, const std::string& digits, char separator);
    // What F becomes with another part: "с 100 пФ: 7,341 МГц",
    // "7,341 мегагерца, если C 100 пикофарад".
    std::string (*resonant)(Quantity part, const std::string& partValue, const std::string& frequency);
};

const Voice Shown{
    "\n",
    ": ",
    "пара ",
    [](const std::string& digits, Quantity q, bool rangeChecked, char) {
        return digits + ' ' + std::string(unitSymbolOf(q, rangeChecked));
    },
    [](const std::string& what, double error, char separator) {
        return what + " (" + percentOff(error, separator) + ")";
    },
    [](const std::string& value) { return value + " ≈ "; },
    // Only for capacitors would "+" read as the wrong wiring.
    [](const std::string& larger, const std::string& smaller, Quantity q, Wiring w) {
        if (q == C) return larger + " и " + smaller + ' ' + std::string(wiringWord(w));
        return larger + (w == Wiring::Series ? " + " : " ∥ ") + smaller;
    },
    [](const WaveRow& row, const std::string& digits, char) { return std::string(row.symbol) + " = " + digits + " м"; },
    [](Quantity, const std::string& partValue, const std::string& frequency) {
        return "с " + partValue + ": " + frequency;
    },
};

const Voice Spoken{
    ". ",
    " ",
    "Пара ",
    [](const std::string& digits, Quantity q, bool rangeChecked, char separator) {
        return spokenValue(digits, q, rangeChecked, separator);
    },
    [](const std::string& what, double error, char separator) {
        return what + ", " + spokenPercentOff(error, separator);
    },
    [](const std::string&) { return std::string(); },
    [](const std::string& larger, const std::string& smaller, Quantity, Wiring w) {
        return larger + " и " + smaller + ' ' + std::string(wiringWord(w));
    },
    [](const WaveRow& row, const std::string& digits, char separator) {
        return std::string(row.words) + ' ' + spokenNumber(digits, separator) + ' ' +
               std::string(agreeing(digits, separator, "метр", "метра", "метров"));
    },
    [](Quantity part, const std::string& partValue, const std::string& frequency) {
        return frequency + ", если " + std::string(letterOf(part)) + ' ' + partValue;
    },
};

std::string valueIn(const Voice& voice, double shown, Quantity q, bool rangeChecked, char separator) {
    return voice.reading(writeDigits(shown, 7, separator), q, rangeChecked, separator);
}

// Where a part sits among the standard values: "E24: 100 пФ (−6,5 %), 110
// пФ (+2,9 %)", a line for each series.
void addStandards(std::string& out, const Voice& voice, double value, Quantity q, bool rangeChecked, char separator) {
    for (const StandardSeries* series : seriesFor(q)) {
        const Neighbours n = standardNeighbours(value, *series);
        out += voice.lineBreak;
        out += series->name;
        out += voice.afterLabel;
        if (n.below == n.above) {
            out += valueIn(voice, n.below, q, rangeChecked, separator);
            continue;
        }
        out += voice.off(valueIn(voice, n.below, q, rangeChecked, separator), n.below / value - 1, separator);
        out += ", ";
        out += voice.off(valueIn(voice, n.above, q, rangeChecked, separator), n.above / value - 1, separator);
    }
}

// "пара E24: 9000 Ом ≈ 6800 Ом + 2200 Ом (0 %)", where a pair beats the
// nearest single value.
void addPairs(std::string& out, const Voice& voice, double value, Quantity q, bool rangeChecked, char separator) {
    for (const StandardSeries* series : pairSeriesFor(q)) {
        const std::optional<StandardPair> pair = bestStandardPair(value, *series);
        if (!pair) continue;
        out += voice.lineBreak;
        out += voice.pairLabel;
        out += series->name;
        out += voice.afterLabel;
        out += voice.approximates(valueIn(voice, value, q, rangeChecked, separator));
        const std::string parts =
            voice.wired(valueIn(voice, pair->larger, q, rangeChecked, separator),
                        valueIn(voice, pair->smaller, q, rangeChecked, separator), q, wiringOf(q, pair->combination));
        out += voice.off(parts, pair->error, separator);
    }
}

// "λ = 59,57 м, λ/4 = 14,89 м" from the register, whatever the range.
void addWavelength(std::string& out, const Voice& voice, float frequency, char separator) {
    if (!(frequency > 0) || !std::isfinite(frequency)) return;
    const double metres = SpeedOfLight / (frequency * std::pow(10.0, specOf(F).registerPower));
    out += voice.lineBreak;
    for (std::size_t i = 0; i < WaveRows.size(); ++i) {
        if (i > 0) out += ", ";
        out += voice.length(WaveRows[i], writeDigits(metres / WaveRows[i].divisor, WaveDigits, separator), separator);
    }
}

// The F key's formula from the two parts of a tuned circuit.
const Guard& resonanceGuard() {
    static const Guard& guard = []() -> const Guard& {
        for (const Guard& g : guardsOf(F))
            if ((g.first == L && g.second == C) || (g.first == C && g.second == L)) return g;
        throw std::logic_error("F has no formula from L and C");
    }();
    return guard;
}

// What the F key would show, had the part the standard value in place of
// its register: the formula, the register's single precision and the
// readout's cut, as the key takes them.
std::string frequencyWith(const Voice& voice, CalculatorState state, Quantity part, double standard, bool rangeChecked,
                          char separator) {
    registerOf(state, part) = toSingle(inRegisterUnits(standard, part, rangeChecked));
    Operands operands(state);
    const float frequency = toSingle(resonanceGuard().formula(operands));
    return voice.reading(shownResult(inShownUnits(frequency, F, rangeChecked), separator), F, rangeChecked, separator);
}

// "F с 100 пФ: 7,341 МГц, с 110 пФ: 6,999 МГц": what the tuned circuit
// becomes with the standard values around the part.
void addResonance(std::string& out, const Voice& voice, const CalculatorState& state, Quantity q, double value,
                  bool rangeChecked, char separator) {
    const std::optional<Quantity> other = tunedWith(q);
    if (!other) return;
    for (Quantity known : {*other, F}) {
        const float reg = registerOf(state, known);
        if (!(reg > 0) || !std::isfinite(reg)) return;
    }
    // The F key takes L and C only where their product holds in single precision.
    if (!(static_cast<float>(static_cast<double>(registerOf(state, L)) * registerOf(state, C)) > 0)) return;
    const Neighbours n = standardNeighbours(value, E24);
    if (n.below == n.above) return;
    std::string line(voice.lineBreak);
    line += letterOf(F);
    line += ' ';
    try {
        line += voice.resonant(q, valueIn(voice, n.below, q, rangeChecked, separator),
                               frequencyWith(voice, state, q, n.below, rangeChecked, separator));
        line += ", ";
        line += voice.resonant(q, valueIn(voice, n.above, q, rangeChecked, separator),
                               frequencyWith(voice, state, q, n.above, rangeChecked, separator));
    } catch (const Fault&) {
        // A frequency beyond the single range: the F key would warn, not show it.
        return;
    }
    out += line;
}

// Everything after the pairs a key is computed from.
std::string details(const Voice& voice, const CalculatorState& state, Quantity q, bool rangeChecked, char separator) {
    std::string out;
    const float reg = registerOf(state, q);
    if (q == F) addWavelength(out, voice, reg, separator);
    const double value = inShownUnits(reg, q, rangeChecked);
    if (!(value > 0) || !std::isfinite(value)) return out;
    addStandards(out, voice, value, q, rangeChecked, separator);
    addPairs(out, voice, value, q, rangeChecked, separator);
    addResonance(out, voice, state, q, value, rangeChecked, separator);
    return out;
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

CalculatorState holding(float stored, Quantity q) {
    CalculatorState state;
    registerOf(state, q) = stored;
    return state;
}

}  // namespace

std::string registerWithUnit(float stored, Quantity q, bool rangeChecked, char separator) {
    return withUnit(inShownUnits(stored, q, rangeChecked), q, rangeChecked, separator);
}

std::string describeQuantity(float stored, Quantity q, bool rangeChecked, char separator) {
    return describeQuantity(holding(stored, q), q, rangeChecked, separator);
}

std::string describeQuantity(const CalculatorState& state, Quantity q, bool rangeChecked, char separator) {
    // The name and the pairs never change: they are put together once, as
    // the calculator describes its registers after every press.
    struct Frame {
        std::string head, tail;
    };
    static const std::array<Frame, QuantityCount> frames = [] {
        std::array<Frame, QuantityCount> out;
        for (const QuantitySpec& row : QuantityTable) {
            Frame& frame = out[indexOf(row.quantity)];
            frame.head = std::string(wordsOf(row.quantity).name) + ' ' + std::string(row.letter) + ": ";
            frame.tail = "\nвычисляется из " + pairsOf(row.quantity);
        }
        return out;
    }();
    try {
        const Frame& frame = frames[indexOf(q)];
        std::string text = frame.head;
        text += shownValue(registerOf(state, q), q, rangeChecked, separator);
        text += frame.tail;
        text += details(Shown, state, q, rangeChecked, separator);
        return text;
    } catch (const std::exception&) {
        return {};
    }
}

std::string describeQuantitySpoken(float stored, Quantity q, bool rangeChecked, char separator) {
    return describeQuantitySpoken(holding(stored, q), q, rangeChecked, separator);
}

std::string describeQuantitySpoken(const CalculatorState& state, Quantity q, bool rangeChecked, char separator) {
    try {
        const float stored = registerOf(state, q);
        std::string text;
        if (std::isnan(stored) || std::isinf(stored) || stored == 0)
            text = "не задано";
        else
            text = valueIn(Spoken, inShownUnits(stored, q, rangeChecked), q, rangeChecked, separator);
        text += ". Вычисляется из " + pairsOf(q);
        text += details(Spoken, state, q, rangeChecked, separator);
        return text;
    } catch (const std::exception&) {
        return {};
    }
}
