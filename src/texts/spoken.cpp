// SPDX-License-Identifier: MIT
#include "texts/spoken.h"

#include "quantities/quantity_table.h"
#include "texts/words.h"

namespace {

constexpr std::string_view Minus = "минус";

std::string_view withoutTrailingSeparator(std::string_view text, char separator) {
    if (text.size() > 1 && text.back() == separator) text.remove_suffix(1);
    return text;
}

// "-06" as "минус 6", "+07" as "7".
std::string spokenExponent(std::string_view exponent) {
    std::string out;
    if (!exponent.empty() && (exponent.front() == '-' || exponent.front() == '+')) {
        if (exponent.front() == '-') out = std::string(Minus) + ' ';
        exponent.remove_prefix(1);
    }
    while (exponent.size() > 1 && exponent.front() == '0')
        exponent.remove_prefix(1);
    return out + std::string(exponent);
}

}  // namespace

std::string spokenNumber(std::string_view readout, char separator) {
    readout = withoutTrailingSeparator(readout, separator);
    if (readout == "-") return std::string(Minus);
    std::string out;
    if (!readout.empty() && readout.front() == '-') {
        out = std::string(Minus) + ' ';
        readout.remove_prefix(1);
    }
    if (const auto e = readout.find_first_of("Ee"); e != std::string_view::npos) {
        out += std::string(readout.substr(0, e)) + " на 10 в степени " + spokenExponent(readout.substr(e + 1));
        return out;
    }
    return out + std::string(readout);
}

std::string_view agreeing(std::string_view readout, char separator, std::string_view plain, std::string_view few) {
    return agreeing(readout, separator, plain, few, plain);
}

std::string_view agreeing(std::string_view readout, char separator, std::string_view one, std::string_view few,
                          std::string_view many) {
    readout = withoutTrailingSeparator(readout, separator);
    // The mantissa counts: "1,5E-06 генри" is read "1,5 на 10 в степени минус 6".
    readout = readout.substr(0, readout.find_first_of("Ee"));
    if (readout.find(separator) != std::string_view::npos) return few;
    if (readout.empty()) return many;
    const char last = readout.back();
    const char tens = readout.size() > 1 ? readout[readout.size() - 2] : '0';
    if (tens == '1') return many;
    if (last == '1') return one;
    return last >= '2' && last <= '4' ? few : many;
}

std::string spokenValue(std::string_view readout, Quantity q, bool rangeChecked, char separator) {
    const PrefixWords* prefix = prefixWordsOf(shownPower(q, rangeChecked));
    const UnitWords& unit = wordsOf(specOf(q).unit);
    std::string out = spokenNumber(readout, separator);
    out += ' ';
    if (prefix) out += prefix->spoken;
    out += agreeing(readout, separator, unit.spoken, unit.spokenFew);
    return out;
}
