// SPDX-License-Identifier: MIT
#include "quantities/paste.h"

#include <string>

#include "engine/fault.h"
#include "engine/pasted_text.h"
#include "engine/readout_text.h"
#include "quantities/quantity_table.h"

namespace {

bool hasNonzeroDigit(std::string_view digits) { return digits.find_first_not_of('0') != std::string_view::npos; }

// The digits times a power of ten, read once and rounded once. Throws
// Fault::Overflow beyond the double range; too small reads as zero.
double scaledValue(const PastedText& t, long long power) {
    std::string text = t.intDigits.empty() ? "0" : t.intDigits;
    text += '.';
    text += t.fracDigits;
    text += 'E';
    text += std::to_string(power);
    return readDouble(text, '.');
}

// The number as the text wrote it, in the user's separator: "0,047",
// "1,5E-6", "4,7" of "4k7".
std::string writtenNumber(const PastedText& t, char separator) {
    std::string text = t.negative ? "-" : "";
    text += t.intDigits.empty() ? "0" : t.intDigits;
    if (!t.fracDigits.empty()) text += separator + t.fracDigits;
    if (t.exponentWritten) text += 'E' + std::to_string(t.exponent);
    return text;
}

}  // namespace

std::variant<PastedNumber, std::string> pastedNumber(std::string_view clipboard, char separator, bool rangeChecked) {
    const auto read = readPastedText(clipboard, separator);
    if (const auto* refusal = std::get_if<PasteRefusal>(&read)) return refusalMessage(*refusal, clipboard, separator);
    const PastedText& t = std::get<PastedText>(read);
    const bool nonzero = hasNonzeroDigit(t.intDigits) || hasNonzeroDigit(t.fracDigits);
    const auto outOfRange = [&] { return refusalMessage(PasteRefusal::OutOfRange, clipboard, separator); };

    if (!t.unit && !t.exponentWritten) {
        // Typing "." first gives "0.", so a missing integer part is a zero.
        std::string readout = t.negative ? "-" : "";
        readout += t.intDigits.empty() ? "0" : t.intDigits;
        readout += separator + t.fracDigits;
        // The calculator reads the readout back as a double: a number it
        // would refuse, or take for zero, is none to paste.
        try {
            if (readDouble(readout, separator) == 0 && nonzero) return outOfRange();
        } catch (const Fault&) {
            return outOfRange();
        }
        return PastedNumber{readout, false, t.hasFraction, {}, {}};
    }

    long long power = t.exponent;
    const QuantitySpec* key = t.unit ? &specOf(*t.unit) : nullptr;
    if (key) power += t.prefixPower - shownPower(key->quantity, rangeChecked);
    double value = 0;
    try {
        value = scaledValue(t, power);
    } catch (const Fault&) {
        return outOfRange();
    }
    if (value == 0 && nonzero) return outOfRange();
    PastedNumber number{writeDouble(t.negative ? -value : value, separator), true, true, {}, {}};
    if (key) {
        number.given = writtenNumber(t, separator);
        number.given += ' ';
        number.given += russianPrefix(t.prefixPower);
        number.given += russianSymbol(*t.unit);
        number.shownUnit = unitSymbolOf(key->quantity, rangeChecked);
    }
    return number;
}
