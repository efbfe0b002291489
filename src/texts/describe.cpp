// SPDX-License-Identifier: MIT
#include "texts/describe.h"

#include <array>
#include <cmath>
#include <exception>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/fault.h"
#include "engine/readout_text.h"
#include "quantities/cycle.h"
#include "quantities/formulas.h"
#include "quantities/quantity_table.h"
#include "quantities/standard_pairs.h"
#include "quantities/standard_values.h"
#include "texts/phrases.h"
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
std::string withUnit(double shown, Quantity q, bool rangeChecked, char separator, Language language) {
    std::string text = writeDigits(shown, 7, separator);
    text += ' ';
    text += unitSymbolOf(q, rangeChecked, language);
    return text;
}

std::string shownValue(float reg, Quantity q, bool rangeChecked, char separator, Language language) {
    const Phrases& p = phrasesOf(language);
    if (std::isnan(reg)) return std::string(p.notANumber);
    if (std::isinf(reg)) return reg > 0 ? "∞" : "-∞";
    if (reg == 0) return std::string(p.unknown);
    return withUnit(inShownUnits(reg, q, rangeChecked), q, rangeChecked, separator, language);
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

// "−6,5 %": how far a value is off the stored one, error being made /
// stored - 1, to one decimal. The sign goes only with a figure that is not
// 0: "0,0 %" for the same value and for one off by less than 0,05 %, which
// would otherwise be written "+0,0 %" or "−0,0 %".
struct PercentOff {
    std::string figure;  // "6,5"
    int sign;            // −1, 0 or +1, as written
};
PercentOff percentOff(double error, char separator) {
    const double percent = error * 100;
    std::string figure = writeFixed(std::fabs(percent), 1, separator);
    const bool zero = figure.find_first_not_of(std::string("0") + separator) == std::string::npos;
    return {std::move(figure), zero ? 0 : percent < 0 ? -1 : 1};
}

// The wavelength of F in free space, and its quarter, the length of a
// quarter-wave antenna or stub.
struct WaveRow {
    std::string_view symbol;           // "λ/4"
    std::string_view Phrases::*words;  // "четверть волны"
    double divisor;
};
constexpr std::array<WaveRow, 2> WaveRows = {{{"λ", &Phrases::wavelength, 1}, {"λ/4", &Phrases::quarterWave, 4}}};
constexpr double SpeedOfLight = 299'792'458;  // m/s
constexpr int WaveDigits = 4;

// How the details after the first two lines are put: for the eye in the
// tooltip, or in words for a screen reader, in the user's language. Each
// detail is walked once, and the voice writes what it finds.
struct Voice {
    bool forEar;
    Language language;
    char separator;
    const Phrases& p = phrasesOf(language);

    std::string_view lineBreak() const { return forEar ? ". " : "\n"; }
    std::string_view afterLabel() const { return forEar ? " " : ": "; }
    std::string_view pairLabel() const { return forEar ? p.pairLabelSpoken : p.pairLabel; }

    // A value in the units the key shows, to seven digits: "100 пФ", and
    // for the ear in the prefix that suits it, "100 пикофарад", "4 целых 7
    // десятых килоома" for 4700 Ом.
    std::string reading(double shown, Quantity q, bool rangeChecked) const {
        if (forEar) return spokenQuantity(shownInSiUnits(shown, q, rangeChecked), q, 7, separator, language);
        return writeDigits(shown, 7, separator) + ' ' + std::string(unitSymbolOf(q, rangeChecked, language));
    }
    // A figure as a key's readout shows it: "7,341 МГц".
    std::string shownReading(const std::string& readout, Quantity q, bool rangeChecked) const {
        if (forEar) return reading(readDouble(readout, separator), q, rangeChecked);
        return readout + ' ' + std::string(unitSymbolOf(q, rangeChecked, language));
    }
    // A value and how far it is off the stored one: "100 пФ (−6,5 %)",
    // "100 пикофарад, на 6,5 процента меньше". Written to one decimal, the
    // figure always takes the form a fraction takes. The ear hears the
    // figure the eye reads: one written as 0 is said as no deviation.
    std::string off(const std::string& what, double error) const {
        const PercentOff written = percentOff(error, separator);
        if (!forEar)
            return what + " (" + (written.sign < 0 ? "−" : written.sign > 0 ? "+" : "") + written.figure + " %)";
        if (written.sign == 0) return what + ", " + std::string(p.exact);
        // The decimal the eye reads as a column says nothing to the ear:
        // "на 20 процентов", not "на 20 целых 0 десятых процента".
        std::string_view figure = written.figure;
        if (figure.size() > 2 && figure.ends_with('0') && figure[figure.size() - 2] == separator)
            figure.remove_suffix(2);
        return what + ", " + std::string(p.percentBefore) + spokenNumber(figure, separator, language) +
               std::string(agreeing(figure, separator, p.percentOne, p.percentFew, p.percentMany, language)) +
               std::string(written.sign < 0 ? p.below : p.above);
    }
    // What a pair stands for, before its parts: "9000 Ом ≈ "; said once already.
    std::string approximates(const std::string& value) const { return forEar ? std::string() : value + " ≈ "; }
    // Two parts and their wiring: "6800 Ом + 2200 Ом", "100 пФ и 100 пФ
    // параллельно". Only for capacitors would "+" read as the wrong wiring.
    std::string wired(const std::string& larger, const std::string& smaller, Quantity q, Wiring w) const {
        if (forEar || q == C)
            return larger + std::string(p.pairAnd) + smaller + ' ' +
                   std::string(w == Wiring::Series ? p.series : p.parallel);
        return larger + (w == Wiring::Series ? " + " : " ∥ ") + smaller;
    }
    // "λ/4 = 14,89 м", "четверть волны 14,89 метра".
    std::string length(const WaveRow& row, const std::string& digits) const {
        if (!forEar) return std::string(row.symbol) + " = " + digits + ' ' + std::string(p.metreSymbol);
        return std::string(p.*row.words) + ' ' + spokenNumber(digits, separator, language) + ' ' +
               std::string(agreeing(digits, separator, p.metreOne, p.metreFew, p.metreMany, language));
    }
    // What F becomes with another part: "с 100 пФ: 7,341 МГц",
    // "7,341 мегагерца, если C 100 пикофарад".
    std::string resonant(Quantity part, const std::string& partValue, const std::string& frequency) const {
        if (!forEar) return std::string(p.withPart) + partValue + ": " + frequency;
        return frequency + std::string(p.ifPart) + std::string(letterOf(part)) + std::string(p.partIs) + partValue;
    }
};

std::string valueIn(const Voice& voice, double shown, Quantity q, bool rangeChecked) {
    return voice.reading(shown, q, rangeChecked);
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
std::string frequencyWith(CalculatorState state, Quantity part, double standard, bool rangeChecked, char separator) {
    registerOf(state, part) = toSingle(inRegisterUnits(standard, part, rangeChecked));
    Operands operands(state);
    const float frequency = toSingle(resonanceGuard().formula(operands));
    return shownResult(inShownUnits(frequency, F, rangeChecked), separator);
}

// What a key's details tell, found once and then written by each voice: the
// searches of the standard values are the costly part of a note.
struct Details {
    double value = 0;              // in the units the key shows
    std::optional<double> metres;  // F's wavelength
    struct Standard {
        const StandardSeries* series;
        Neighbours neighbours;
    };
    std::vector<Standard> standards;
    struct Pair {
        const StandardSeries* series;
        StandardPair pair;
    };
    std::vector<Pair> pairs;
    // What F shows with the E24 neighbours around a part of a tuned circuit.
    struct Resonance {
        Neighbours neighbours;
        std::string below, above;  // as the F key's readout shows them
    };
    std::optional<Resonance> resonance;
};

Details gather(const CalculatorState& state, Quantity q, bool rangeChecked, char separator) {
    Details d;
    const float reg = registerOf(state, q);
    if (q == F && reg > 0 && std::isfinite(reg)) d.metres = SpeedOfLight / inSiUnits(reg, F);
    d.value = inShownUnits(reg, q, rangeChecked);
    if (!(d.value > 0) || !std::isfinite(d.value)) return d;
    for (const StandardSeries* series : seriesFor(q))
        d.standards.push_back({series, standardNeighbours(d.value, *series)});
    for (const StandardSeries* series : pairSeriesFor(q))
        if (const std::optional<StandardPair> pair = bestStandardPair(d.value, *series))
            d.pairs.push_back({series, *pair});

    const std::optional<Quantity> other = tunedWith(q);
    if (!other) return d;
    for (Quantity known : {*other, F}) {
        const float r = registerOf(state, known);
        if (!(r > 0) || !std::isfinite(r)) return d;
    }
    // The F key takes L and C only where their product holds in single precision.
    if (!(static_cast<float>(static_cast<double>(registerOf(state, L)) * registerOf(state, C)) > 0)) return d;
    const Neighbours n = standardNeighbours(d.value, E24);
    if (n.below == n.above) return d;
    try {
        d.resonance = Details::Resonance{n, frequencyWith(state, q, n.below, rangeChecked, separator),
                                         frequencyWith(state, q, n.above, rangeChecked, separator)};
    } catch (const Fault&) {
        // A frequency beyond the single range: the F key would warn, not show it.
    }
    return d;
}

// Everything after the pairs a key is computed from, in one voice:
//   "λ = 59,57 м, λ/4 = 14,89 м"
//   "E24: 100 пФ (−6,5 %), 110 пФ (+2,9 %)", a line for each series
//   "пара E24: 9000 Ом ≈ 6800 Ом + 2200 Ом (0,0 %)", where a pair beats the
//   nearest single value
//   "F с 100 пФ: 7,341 МГц, с 110 пФ: 6,999 МГц"
std::string written(const Voice& voice, const Details& d, Quantity q, bool rangeChecked) {
    std::string out;
    if (d.metres) {
        out += voice.lineBreak();
        for (std::size_t i = 0; i < WaveRows.size(); ++i) {
            if (i > 0) out += ", ";
            out += voice.length(WaveRows[i], writeDigits(*d.metres / WaveRows[i].divisor, WaveDigits, voice.separator));
        }
    }
    for (const auto& [series, n] : d.standards) {
        out += voice.lineBreak();
        out += series->name;
        out += voice.afterLabel();
        if (n.below == n.above) {
            out += valueIn(voice, n.below, q, rangeChecked);
            continue;
        }
        out += voice.off(valueIn(voice, n.below, q, rangeChecked), n.below / d.value - 1);
        out += ", ";
        out += voice.off(valueIn(voice, n.above, q, rangeChecked), n.above / d.value - 1);
    }
    for (const auto& [series, pair] : d.pairs) {
        out += voice.lineBreak();
        out += voice.pairLabel();
        out += series->name;
        out += voice.afterLabel();
        out += voice.approximates(valueIn(voice, d.value, q, rangeChecked));
        const std::string parts =
            voice.wired(valueIn(voice, pair.larger, q, rangeChecked), valueIn(voice, pair.smaller, q, rangeChecked), q,
                        wiringOf(q, pair.combination));
        out += voice.off(parts, pair.error);
    }
    if (d.resonance) {
        const Details::Resonance& r = *d.resonance;
        out += voice.lineBreak();
        out += letterOf(F);
        out += ' ';
        out += voice.resonant(q, valueIn(voice, r.neighbours.below, q, rangeChecked),
                              voice.shownReading(r.below, F, rangeChecked));
        out += ", ";
        out += voice.resonant(q, valueIn(voice, r.neighbours.above, q, rangeChecked),
                              voice.shownReading(r.above, F, rangeChecked));
    }
    return out;
}

// "F и C, Z и F или Z и C": the key's guards in the order they are tried.
std::string pairsOf(Quantity q, const Phrases& p) {
    const GuardTable& guards = guardsOf(q);
    std::string text;
    for (std::size_t i = 0; i < guards.size(); ++i) {
        if (i > 0) text += i + 1 == guards.size() ? p.listOr : ", ";
        text += letterOf(guards[i].first);
        text += p.pairAnd;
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

std::string registerWithUnit(float stored, Quantity q, bool rangeChecked, char separator, Language language) {
    return withUnit(inShownUnits(stored, q, rangeChecked), q, rangeChecked, separator, language);
}

std::string describeQuantity(float stored, Quantity q, bool rangeChecked, char separator, Language language) {
    return describeQuantity(holding(stored, q), q, rangeChecked, separator, language);
}

namespace {

std::string shownNote(const CalculatorState& state, Quantity q, bool rangeChecked, char separator, Language language,
                      const Details& d) {
    const Phrases& p = phrasesOf(language);
    std::string text(wordsOf(q, language).name);
    text += ' ';
    text += letterOf(q);
    text += ": ";
    text += shownValue(registerOf(state, q), q, rangeChecked, separator, language);
    text += p.computedFrom;
    text += pairsOf(q, p);
    text += written(Voice{false, language, separator}, d, q, rangeChecked);
    return text;
}

std::string spokenNote(const CalculatorState& state, Quantity q, bool rangeChecked, char separator, Language language,
                       const Details& d) {
    const Phrases& p = phrasesOf(language);
    const Voice voice{true, language, separator};
    const float stored = registerOf(state, q);
    std::string text;
    if (!registerKnown(stored))
        text = p.unknown;
    else
        text = valueIn(voice, inShownUnits(stored, q, rangeChecked), q, rangeChecked);
    text += p.computedFromSpoken;
    text += pairsOf(q, p);
    text += written(voice, d, q, rangeChecked);
    return text;
}

}  // namespace

std::string describeQuantity(const CalculatorState& state, Quantity q, bool rangeChecked, char separator,
                             Language language) {
    try {
        return shownNote(state, q, rangeChecked, separator, language, gather(state, q, rangeChecked, separator));
    } catch (const std::exception&) {
        return {};
    }
}

std::string describeQuantitySpoken(float stored, Quantity q, bool rangeChecked, char separator, Language language) {
    return describeQuantitySpoken(holding(stored, q), q, rangeChecked, separator, language);
}

std::string describeQuantitySpoken(const CalculatorState& state, Quantity q, bool rangeChecked, char separator,
                                   Language language) {
    try {
        return spokenNote(state, q, rangeChecked, separator, language, gather(state, q, rangeChecked, separator));
    } catch (const std::exception&) {
        return {};
    }
}

std::pair<std::string, std::string> describeQuantityBoth(const CalculatorState& state, Quantity q, bool rangeChecked,
                                                         char separator, Language language) {
    try {
        const Details d = gather(state, q, rangeChecked, separator);
        return {shownNote(state, q, rangeChecked, separator, language, d),
                spokenNote(state, q, rangeChecked, separator, language, d)};
    } catch (const std::exception&) {
        return {};
    }
}
