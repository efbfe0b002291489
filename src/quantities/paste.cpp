// SPDX-License-Identifier: MIT
#include "quantities/paste.h"

#include <cmath>
#include <string>

#include "engine/entry.h"
#include "engine/fault.h"
#include "engine/readout_text.h"
#include "quantities/quantity_table.h"

namespace {

bool hasNonzeroDigit(std::string_view digits) { return digits.find_first_not_of('0') != std::string_view::npos; }
bool nonzero(const PastedText& t) { return hasNonzeroDigit(t.intDigits) || hasNonzeroDigit(t.fracDigits); }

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

// The unit a value is shown in at paste time: its own, or for a multiplier
// that of the parts marked with its letter; none for a prefix no part code
// has (milli).
std::optional<SiUnit> shownUnitOf(const PastedText& t) {
    if (t.unit) return t.unit;
    if (!t.multiplier) return std::nullopt;
    return partCodeShownAs(t.prefixPower);
}

Refusal refusalOf(PasteRefusal refusal, std::string_view clipboard) {
    switch (refusal) {
    case PasteRefusal::Ambiguous: return {Refusal::Kind::PasteAmbiguous, excerpt(clipboard)};
    case PasteRefusal::TooLong: return {Refusal::Kind::PasteTooLong, excerpt(clipboard)};
    case PasteRefusal::OutOfRange: return {Refusal::Kind::PasteOutOfRange, excerpt(clipboard)};
    case PasteRefusal::NotUnderstood: break;
    }
    return {Refusal::Kind::PasteNotUnderstood, excerpt(clipboard)};
}

}  // namespace

std::variant<PastedNumber, Refusal> pastedNumber(std::string_view clipboard, char separator, bool rangeChecked) {
    const auto read = readPastedText(clipboard, separator);
    if (const auto* refusal = std::get_if<PasteRefusal>(&read)) return refusalOf(*refusal, clipboard);
    const PastedText& t = std::get<PastedText>(read);
    const auto outOfRange = [&] { return refusalOf(PasteRefusal::OutOfRange, clipboard); };

    if (!t.unit && !t.multiplier && !t.exponentWritten) {
        // Typing "." first gives "0.", so a missing integer part is a zero.
        std::string readout = t.negative ? "-" : "";
        readout += t.intDigits.empty() ? "0" : t.intDigits;
        readout += separator + t.fracDigits;
        // The calculator reads the readout back as a double: a number it
        // would refuse, or take for zero, is none to paste.
        try {
            if (readDouble(readout, separator) == 0 && nonzero(t)) return outOfRange();
        } catch (const Fault&) {
            return outOfRange();
        }
        return PastedNumber{readout, false, t.hasFraction, {}, 0, {}, false, {}, {}};
    }

    long long power = t.exponent + t.prefixPower;
    const std::optional<SiUnit> unit = shownUnitOf(t);
    const QuantitySpec* key = unit ? &quantityShowing(*unit) : nullptr;
    if (key) power -= shownPower(key->quantity, rangeChecked);
    double value = 0;
    try {
        value = scaledValue(t, power);
    } catch (const Fault&) {
        return outOfRange();
    }
    if (value == 0 && nonzero(t)) return outOfRange();
    PastedNumber number{writeDouble(t.negative ? -value : value, separator), true, true, {}, 0, {}, false, {}, {}};
    number.multiplier = t.multiplier;
    if (key) number.shownAs = key->quantity;
    if (t.multiplier) {
        number.excerpt = excerpt(clipboard);
    } else if (key) {
        number.written = writtenNumber(t, separator);
        number.prefixPower = t.prefixPower;
        number.writtenUnit = quantityShowing(*t.unit).quantity;
    }
    return number;
}

std::optional<PastedValue> pastedValue(std::string_view clipboard, char separator, bool signTurned) {
    const auto read = readPastedText(clipboard, separator);
    const auto* t = std::get_if<PastedText>(&read);
    if (!t || !(t->unit || t->multiplier)) return std::nullopt;
    return PastedValue{*t, std::string(clipboard), t->negative != signTurned};
}

std::variant<std::string, Refusal> takenBy(const PastedValue& value, Quantity q, bool rangeChecked, char separator) {
    const PastedText& t = value.text;
    const QuantitySpec& key = specOf(q);
    if (t.unit && *t.unit != key.unit)
        return Refusal{Refusal::Kind::PasteOtherQuantity, excerpt(value.clipboard), quantityShowing(*t.unit).quantity};
    const long long prefix = t.pointCode ? key.partCodePower : t.prefixPower;
    const long long power = t.exponent + prefix - shownPower(q, rangeChecked);
    const Refusal outOfRange = refusalOf(PasteRefusal::OutOfRange, value.clipboard);
    double shown = 0;
    try {
        shown = scaledValue(t, power);
    } catch (const Fault&) {
        return outOfRange;
    }
    if (shown == 0 && nonzero(t)) return outOfRange;
    return writeDouble(value.negative ? -shown : shown, separator);
}
