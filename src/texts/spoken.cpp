// SPDX-License-Identifier: MIT
#include "texts/spoken.h"

#include <cctype>
#include <cmath>

#include "engine/readout_text.h"
#include "quantities/quantity_table.h"
#include "texts/phrases.h"
#include "texts/words.h"

namespace {

// Drops one trailing separator, as typing leaves it after the point key: "12," becomes "12". A
// lone "," is kept because it is not longer than one character.
std::string_view withoutTrailingSeparator(std::string_view text, char separator) {
    if (text.size() > 1 && text.back() == separator) text.remove_suffix(1);
    return text;
}

// "-06" as "минус 6", "+07" as "7".
std::string spokenExponent(std::string_view exponent, const Phrases& p) {
    std::string out;
    if (!exponent.empty() && (exponent.front() == '-' || exponent.front() == '+')) {
        if (exponent.front() == '-') out = std::string(p.minus) + ' ';
        exponent.remove_prefix(1);
    }
    // Leading zeros go, but the last digit stays: "-06" gives the minus word and 6, and "+00"
    // gives "0". A "+" sign is dropped without a word.
    while (exponent.size() > 1 && exponent.front() == '0')
        exponent.remove_prefix(1);
    return out + std::string(exponent);
}

// "5" and "032" as "5 целых 32 тысячных"; where the fraction's digits have
// no name, "5 point 0 3 2".
std::string spokenDecimal(std::string_view whole, std::string_view fraction, char separator, const Phrases& p,
                          Language language) {
    // A fraction with no whole part, as in ",5", is said with a whole of 0.
    if (whole.empty()) whole = "0";
    std::string out(whole);
    if (fraction.empty()) return out;
    const std::size_t count = fraction.size();
    // count picks the fraction's name by its number of digits, so three digits use the third row.
    // With more digits than the table holds, or an empty row, it falls through to reading the
    // digits one by one.
    if (count <= p.fractionsOne.size() && !p.fractionsOne[count - 1].empty()) {
        std::string_view numerator = fraction;
        while (numerator.size() > 1 && numerator.front() == '0')
            numerator.remove_prefix(1);
        out += ' ';
        // The whole's word agrees with the whole number. wholeMany fills both the few and the many
        // slots, so 2 and 5 take the same form.
        out += agreeing(whole, separator, p.wholeOne, p.wholeMany, p.wholeMany, language);
        out += ' ';
        out += numerator;
        out += ' ';
        // The fraction's name agrees with the numerator, not the whole: 31 takes fractionsOne and
        // 32 takes fractionsMany, which fills both the few and the many slots.
        out += agreeing(numerator, separator, p.fractionsOne[count - 1], p.fractionsMany[count - 1],
                        p.fractionsMany[count - 1], language);
        return out;
    }
    // Spaces go between the digits, so a synthesizer reads each one alone: "032" is said "0 3 2".
    out += p.pointSpoken;
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) out += ' ';
        out += fraction[i];
    }
    return out;
}

std::string spokenMantissa(std::string_view digits, char separator, const Phrases& p, Language language) {
    const auto mark = digits.find(separator);
    if (mark == std::string_view::npos) return std::string(digits);
    return spokenDecimal(digits.substr(0, mark), digits.substr(mark + 1), separator, p, language);
}

}  // namespace

std::string spokenNumber(std::string_view readout, char separator, Language language) {
    const Phrases& p = phrasesOf(language);
    readout = withoutTrailingSeparator(readout, separator);
    // A lone minus, as typing a negative number starts, is said as the minus word alone. So is
    // "-,", once its separator has been dropped above.
    if (readout == "-") return std::string(p.minus);
    std::string out;
    if (!readout.empty() && readout.front() == '-') {
        out = std::string(p.minus) + ' ';
        readout.remove_prefix(1);
    }
    // E or e splits the mantissa from the exponent, and timesTenToThe is joined with no space
    // added here. "1,5E-06" gives the mantissa "1,5" and the exponent "-06".
    if (const auto e = readout.find_first_of("Ee"); e != std::string_view::npos) {
        out += spokenMantissa(readout.substr(0, e), separator, p, language) + std::string(p.timesTenToThe) +
               spokenExponent(readout.substr(e + 1), p);
        return out;
    }
    return out + spokenMantissa(readout, separator, p, language);
}

std::string_view agreeing(std::string_view readout, char separator, std::string_view one, std::string_view few,
                          std::string_view many, Language language) {
    readout = withoutTrailingSeparator(readout, separator);
    if (language == Language::English) {
        // One, and nothing else, is singular: "1 volt", "0.5 volts", "-1 volt".
        if (!readout.empty() && readout.front() == '-') readout.remove_prefix(1);
        // Only a readout of exactly "1", after the sign, is singular, so "1,0" and "01" take many.
        return readout == "1" ? one : many;
    }
    // The mantissa counts: "1,5E-06 генри" is read "1,5 на 10 в степени минус 6".
    readout = readout.substr(0, readout.find_first_of("Ee"));
    // Any fraction takes few, whatever its digits.
    if (readout.find(separator) != std::string_view::npos) return few;
    if (readout.empty()) return many;
    const char last = readout.back();
    // Only the last two digits decide, and a single digit counts as having tens '0'. "21" gives
    // one, "12" gives many, "23" gives few.
    const char tens = readout.size() > 1 ? readout[readout.size() - 2] : '0';
    if (tens == '1') return many;
    if (last == '1') return one;
    return last >= '2' && last <= '4' ? few : many;
}

std::string spokenQuantity(double value, Quantity q, int significantDigits, char separator, Language language) {
    const auto& prefixes = PrefixWordTable[indexOf(language)];
    const UnitWords& unit = wordsOf(specOf(q).unit, language);
    // The largest prefix under which the rounded figure is 1 or more: 999,96
    // microamperes to four digits are 1 milliampere.
    const PrefixWords* prefix = prefixWordsOf(0, language);
    std::string figure = writeDigits(value, significantDigits, separator);
    if (value != 0) {
        // Rows run from the largest power down, and the first whose rounded figure has magnitude 1
        // or more wins. If none does, the smallest row is kept. For 0,02553191 А the figure at
        // power 0 is 0,02553, under 1, and at -3 it is 25,53, so milli is taken. Zero skips the
        // loop and keeps power 0.
        for (auto row = prefixes.rbegin(); row != prefixes.rend(); ++row) {
            prefix = &*row;
            figure = writeDigits(value / std::pow(10.0, row->power), significantDigits, separator);
            // The rounded figure is read back, not the scaled value, so a value that rounds up to
            // 1 stops here.
            if (std::fabs(readDouble(figure, separator)) >= 1) break;
        }
    }
    // The prefix word is joined to the unit word with no space, and the unit's form agrees with
    // the figure as written.
    return spokenNumber(figure, separator, language) + ' ' + std::string(prefix->spoken) +
           std::string(agreeing(figure, separator, unit.one, unit.few, unit.many, language));
}

std::string spokenLine(std::string_view line, char separator, Language language) {
    const auto digit = [&](std::size_t i) { return i < line.size() && line[i] >= '0' && line[i] <= '9'; };
    const auto digitsFrom = [&](std::size_t i) {
        while (digit(i))
            ++i;
        return i;
    };
    std::string out;
    std::size_t i = 0;
    while (i < line.size()) {
        // A number starts at a digit that no letter or digit comes before.
        const bool starts =
            digit(i) &&
            (i == 0 || !(std::isalnum(static_cast<unsigned char>(line[i - 1])) || line[i - 1] == separator));
        if (!starts) {
            // Everything else is copied as it is, including a minus sign before a number.
            out += line[i++];
            continue;
        }
        std::size_t end = digitsFrom(i);
        bool said = false;
        // The separator belongs to the number only when a digit follows it, so a comma that ends a
        // clause stays text.
        if (end < line.size() && line[end] == separator && digit(end + 1)) {
            end = digitsFrom(end + 1);
            said = true;
        }
        // An exponent needs a character after the E, an optional sign, then a digit. Otherwise the
        // E is left as text and the number ends before it.
        if (end + 1 < line.size() && (line[end] == 'E' || line[end] == 'e')) {
            std::size_t exponent = end + 1;
            if (line[exponent] == '+' || line[exponent] == '-') ++exponent;
            if (digit(exponent)) {
                end = digitsFrom(exponent);
                said = true;
            }
        }
        const std::string_view number = line.substr(i, end - i);
        // Whole numbers with no mark and no exponent are copied unchanged. Only the marked ones
        // are spelled out for speech.
        out += said ? spokenNumber(number, separator, language) : std::string(number);
        i = end;
    }
    return out;
}
