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

// "ёмкость": what a unit measures, as a message names it.
std::string measured(SiUnit unit) {
    std::string name(quantityShowing(unit).name);
    // The names start with a capital: "Ёмкость" is two bytes of UTF-8, the
    // rest one; both lower by a fixed step within their block.
    if (name.starts_with("Ё"))
        name.replace(0, 2, "ё");
    else if (name.size() >= 2 && static_cast<unsigned char>(name[0]) == 0xD0 &&
             static_cast<unsigned char>(name[1]) >= 0x90 && static_cast<unsigned char>(name[1]) < 0xA0)
        name[1] = static_cast<char>(static_cast<unsigned char>(name[1]) + 0x20);
    else if (name.size() >= 2 && static_cast<unsigned char>(name[0]) == 0xD0 &&
             static_cast<unsigned char>(name[1]) >= 0xA0 && static_cast<unsigned char>(name[1]) < 0xB0) {
        name[0] = static_cast<char>(0xD1);
        name[1] = static_cast<char>(static_cast<unsigned char>(name[1]) - 0x20);
    }
    return name;
}

}  // namespace

std::variant<PastedNumber, std::string> pastedNumber(std::string_view clipboard, char separator, bool rangeChecked) {
    const auto read = readPastedText(clipboard, separator);
    if (const auto* refusal = std::get_if<PasteRefusal>(&read)) return refusalMessage(*refusal, clipboard, separator);
    const PastedText& t = std::get<PastedText>(read);
    const auto outOfRange = [&] { return refusalMessage(PasteRefusal::OutOfRange, clipboard, separator); };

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
        return PastedNumber{readout, false, t.hasFraction, {}, {}, false, {}};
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
    PastedNumber number{writeDouble(t.negative ? -value : value, separator), true, true, {}, {}, t.multiplier, {}};
    if (t.multiplier) {
        number.given = (t.negative ? "-" : "") + quoted(clipboard);
        if (key) number.shownUnit = unitSymbolOf(key->quantity, rangeChecked);
        if (key) number.shownAs = key->quantity;
    } else if (key) {
        number.given = writtenNumber(t, separator);
        number.given += ' ';
        number.given += prefixSymbol(t.prefixPower);
        number.given += unitSpecOf(*t.unit).symbol;
        number.shownUnit = unitSymbolOf(key->quantity, rangeChecked);
        number.shownAs = key->quantity;
    }
    return number;
}

std::string pasteNote(const PastedNumber& number, bool signTurned) {
    if (number.given.empty()) return {};
    const std::string given = signTurned ? negated(number.given) : number.given;
    const std::string readout = signTurned ? negated(number.readout) : number.readout;
    const std::string shown = number.shownUnit.empty() ? readout : readout + ' ' + number.shownUnit;
    std::string note = given == shown ? shown : given + " = " + shown;
    // A part code names no quantity: the key it is pressed for decides.
    if (number.multiplier) note += ", или в единицах нажатой клавиши величины";
    return note;
}

std::optional<PastedValue> pastedValue(std::string_view clipboard, char separator, bool signTurned) {
    const auto read = readPastedText(clipboard, separator);
    const auto* t = std::get_if<PastedText>(&read);
    if (!t || !(t->unit || t->multiplier)) return std::nullopt;
    return PastedValue{*t, std::string(clipboard), t->negative != signTurned};
}

TakenPaste takenBy(const PastedValue& value, Quantity q, bool rangeChecked, char separator) {
    const PastedText& t = value.text;
    const QuantitySpec& key = specOf(q);
    if (t.unit && *t.unit != key.unit) {
        // Z and R both take ohms; every other unit has one key.
        std::string keys;
        int count = 0;
        for (const QuantitySpec& row : QuantityTable)
            if (row.unit == *t.unit) {
                keys += count++ ? " и " : "";
                keys += row.letter;
            }
        return {{},
                quoted(value.clipboard) + " — " + measured(*t.unit) +
                    (count > 1 ? "; это значение берут клавиши " : "; это значение берёт клавиша ") + keys};
    }
    const long long prefix = t.pointCode ? key.partCodePower : t.prefixPower;
    const long long power = t.exponent + prefix - shownPower(q, rangeChecked);
    const std::string outOfRange = refusalMessage(PasteRefusal::OutOfRange, value.clipboard, separator);
    double shown = 0;
    try {
        shown = scaledValue(t, power);
    } catch (const Fault&) {
        return {{}, outOfRange};
    }
    if (shown == 0 && nonzero(t)) return {{}, outOfRange};
    return {writeDouble(value.negative ? -shown : shown, separator), {}};
}
