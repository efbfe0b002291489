// SPDX-License-Identifier: MIT
#include "texts/spoken.h"

#include "quantities/quantity_table.h"
#include "texts/phrases.h"
#include "texts/words.h"

namespace {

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
    while (exponent.size() > 1 && exponent.front() == '0')
        exponent.remove_prefix(1);
    return out + std::string(exponent);
}

}  // namespace

std::string spokenNumber(std::string_view readout, char separator, Language language) {
    const Phrases& p = phrasesOf(language);
    readout = withoutTrailingSeparator(readout, separator);
    if (readout == "-") return std::string(p.minus);
    std::string out;
    if (!readout.empty() && readout.front() == '-') {
        out = std::string(p.minus) + ' ';
        readout.remove_prefix(1);
    }
    if (const auto e = readout.find_first_of("Ee"); e != std::string_view::npos) {
        out +=
            std::string(readout.substr(0, e)) + std::string(p.timesTenToThe) + spokenExponent(readout.substr(e + 1), p);
        return out;
    }
    return out + std::string(readout);
}

std::string_view agreeing(std::string_view readout, char separator, std::string_view one, std::string_view few,
                          std::string_view many, Language language) {
    readout = withoutTrailingSeparator(readout, separator);
    if (language == Language::English) {
        // One, and nothing else, is singular: "1 volt", "0.5 volts", "-1 volt".
        if (!readout.empty() && readout.front() == '-') readout.remove_prefix(1);
        return readout == "1" ? one : many;
    }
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

std::string spokenValue(std::string_view readout, Quantity q, bool rangeChecked, char separator, Language language) {
    const PrefixWords* prefix = prefixWordsOf(shownPower(q, rangeChecked), language);
    const UnitWords& unit = wordsOf(specOf(q).unit, language);
    std::string out = spokenNumber(readout, separator, language);
    out += ' ';
    if (prefix) out += prefix->spoken;
    out += agreeing(readout, separator, unit.one, unit.few, unit.many, language);
    return out;
}
