// SPDX-License-Identifier: MIT
#include "press_checks.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/entry.h"
#include "engine/fault.h"
#include "engine/readout_text.h"
#include "quantities/formulas.h"
#include "quantities/paste.h"
#include "quantities/quantity_table.h"
#include "texts/describe.h"
#include "texts/messages.h"
#include "texts/notes.h"
#include "texts/panel.h"

namespace {

bool isDigitChar(char c) { return c >= '0' && c <= '9'; }

bool sameFloat(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

bool isFaultMessage(const std::string& m) {
    return m == boxText(Refusal::Kind::Overflow) || m == boxText(Refusal::Kind::NotANumber);
}

// The message a fault of this kind shows.
std::string messageOf(Fault::Kind kind) {
    return kind == Fault::Kind::Overflow ? boxText(Refusal::Kind::Overflow) : boxText(Refusal::Kind::NotANumber);
}

// The fault that reading the readout raises, if any: quantity keys read it in
// single precision, the dB key in double precision, both before they change
// anything.
std::optional<Fault::Kind> readFault(Key key, const std::string& readout, char separator) {
    try {
        if (isQuantity(key))
            readSingle(readout, separator);
        else
            readDouble(readout, separator);
    } catch (const Fault& fault) {
        return fault.kind();
    }
    return std::nullopt;
}

std::string quoted(const std::string& text) {
    constexpr std::size_t shown = 60;
    if (text.size() <= shown) return "\"" + text + "\"";
    return "\"" + text.substr(0, shown) + "...\" (" + std::to_string(text.size()) + " chars)";
}

// What the panel tells of the state beside the readout is what the texts
// make of the state and of what the readout stands for, made afresh here:
// no rule of when a note is written again can leave one stale unseen. The
// memo keeps only what keyNoteOf made of the same facts, as a fresh rendering
// would make it again; it spares the fuzzer the pair searches of keys whose
// facts did not move.
//
// A press that showed boxes leaves the last one's words beside the readout;
// any other leaves the warning its outcome makes, if any.
std::string checkPanelTexts(const Observed& after, char separator, std::span<const std::string> warnings = {}) {
    static KeyNoteMemo memo;
    const Panel& panel = after.panel;
    const Panel fresh = panelOf({after.state, panel.readout, after.subject, panel.rangeChecked, separator}, memo);
    for (const QuantitySpec& u : QuantityTable) {
        const int i = indexOf(u.quantity);
        if (panel.known[i] != registerKnown(registerOf(after.state, u.quantity)))
            return "the panel says " + std::string(u.letter) + (panel.known[i] ? " is known" : " is unknown") +
                   " against its register";
        if (panel.captions[i] != fresh.captions[i] || panel.spokenNames[i] != fresh.spokenNames[i])
            return "the caption " + quoted(panel.captions[i]) + " does not match the range box";
        if (panel.keyNotes[i] != fresh.keyNotes[i] || panel.keyNotesSpoken[i] != fresh.keyNotesSpoken[i])
            return "the note of " + std::string(u.letter) + " is not what its register makes";
    }
    if (panel.pending != fresh.pending || panel.pendingSpoken != fresh.pendingSpoken)
        return "the pending text " + quoted(panel.pending) + " is not the state's";
    if (panel.readoutNote != fresh.readoutNote || panel.readoutNoteSpoken != fresh.readoutNoteSpoken ||
        panel.readoutValue != fresh.readoutValue)
        return "the readout's note " + quoted(panel.readoutNote) + " is not what its outcome makes";
    if (panel.readoutTip != fresh.readoutTip || panel.readoutDescription != fresh.readoutDescription ||
        panel.spokenState != fresh.spokenState)
        return "the readout's tooltip or description does not tell its note and the pending operation";
    Panel expected = fresh;
    if (!warnings.empty()) {
        expected.warns = true;
        expected.warning = warnings.back();
    }
    if (panel.warns != expected.warns || panel.warning != expected.warning)
        return "the warning beside the readout " + quoted(panel.warning) + " is not what the press did";
    if (!(panel == expected)) return "the panel is not what the state makes";
    return {};
}

// Two panels alike but for the warning beside the readout.
bool samePanelButWarning(Panel a, const Panel& b) {
    a.warns = b.warns;
    a.warning = b.warning;
    return a == b;
}

std::string checkWarnings(Key key, std::span<const std::string> warnings) {
    if (warnings.size() > 2) return "more than two warning boxes for one press";
    int faults = 0;
    int others = 0;
    for (std::size_t i = 0; i < warnings.size(); ++i) {
        const std::string& m = warnings[i];
        if (isFaultMessage(m)) {
            ++faults;
            // A fault ends the press: nothing can follow its box.
            if (i + 1 != warnings.size()) return "a warning box after the box of a fault";
        } else if (m == boxText(Refusal::Kind::DivisionByZero)) {
            ++others;
            if (!isOperator(key)) return "the division box from a key that does not divide";
        } else if (m == boxText(Refusal::Kind::InvalidArgument)) {
            ++others;
            if (key != Key::Decibel) return "the invalid-argument box from a key other than dB";
        } else if (isPasteRefusalBy(key, m)) {
            ++others;
        } else {
            return "an unknown warning text " + quoted(m);
        }
    }
    if (faults > 1 || others > 1) return "the same kind of warning twice in one press";
    bool cannotFail =
        isDigit(key) || key == Key::Point || key == Key::Cancel || key == Key::CancelEntry || key == Key::Range;
    if (cannotFail && !warnings.empty()) return "a warning from a key that cannot fail";
    return {};
}

}  // namespace

bool isReadoutText(std::string_view text, char separator) {
    if (text == "-") return true;
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') ++i;
    std::size_t digitsStart = i;
    while (i < text.size() && isDigitChar(text[i]))
        ++i;
    if (i == digitsStart) return false;
    if (i < text.size() && text[i] == separator) {
        ++i;
        while (i < text.size() && isDigitChar(text[i]))
            ++i;
    }
    if (i < text.size() && text[i] == 'E') {
        ++i;
        if (i == text.size() || (text[i] != '+' && text[i] != '-')) return false;
        ++i;
        std::size_t expStart = i;
        while (i < text.size() && isDigitChar(text[i]))
            ++i;
        if (i - expStart < 2) return false;
    }
    return i == text.size();
}

bool isPasteRefusalBy(Key key, std::string_view box) {
    if (key == Key::Decibel) return box.ends_with("; дБ берёт отношение");
    if (!isQuantity(key)) return false;
    return box.starts_with("Число «") && box.ends_with("» слишком мало для " + std::string(letterOf(quantityOf(key))));
}

bool sameState(const CalculatorState& a, const CalculatorState& b) {
    // == takes a NaN register for unlike itself and -0 for 0: the registers
    // are compared bit for bit, everything else as == compares it.
    if (!std::ranges::equal(a.registers, b.registers, sameFloat)) return false;
    CalculatorState restOfA = a;
    CalculatorState restOfB = b;
    restOfA.registers = restOfB.registers = {};
    return restOfA == restOfB;
}

std::string breachOf(Key key, const Observed& before, const Observed& after, std::span<const std::string> warnings,
                     char separator) {
    if (std::string w = checkWarnings(key, warnings); !w.empty()) return w;

    if (after.panel.readout.empty()) return "the readout is empty";
    if (!isReadoutText(after.panel.readout, separator))
        return "the readout " + quoted(after.panel.readout) + " is no number";

    const CalculatorState& s = after.state;
    if (s.rangeFactor != (after.panel.rangeChecked ? 1000 : 1))
        return "rangeFactor " + std::to_string(s.rangeFactor) + " does not match the range box";
    if (s.operandCount < 0) return "operandCount is negative";
    if (std::string w = checkPanelTexts(after, separator, warnings); !w.empty()) return w;
    for (float r : s.registers)
        if (!std::isfinite(r)) return "a register holds a value that is not finite";

    constexpr std::int16_t top = std::numeric_limits<std::int16_t>::max();
    const std::string* lastWarning = warnings.empty() ? nullptr : &warnings.back();
    if (lastWarning && isPasteRefusalBy(key, *lastWarning)) {
        if (!sameState(before.state, after.state) || !samePanelButWarning(before.panel, after.panel) ||
            before.subject != after.subject)
            return "a key that refused what was pasted for it changed the calculator";
        return {};
    }

    if (isQuantity(key) || key == Key::Decibel) {
        // Both read the readout first: a readout that does not read fails
        // the press before anything has changed.
        if (auto fault = readFault(key, before.panel.readout, separator)) {
            if (warnings.size() != 1 || *lastWarning != messageOf(*fault))
                return "an unreadable readout " + quoted(before.panel.readout) +
                       " did not show exactly its fault's box";
            if (!sameState(before.state, after.state) || before.panel.readout != after.panel.readout)
                return "a press that failed on reading the readout changed the state";
            return {};
        }
        if (std::find(warnings.begin(), warnings.end(), boxText(Refusal::Kind::NotANumber)) != warnings.end())
            return "\"Неверное число\" for a readout that reads";
        if (before.state.operandCount == top) {
            if (!lastWarning || *lastWarning != boxText(Refusal::Kind::Overflow) || s.operandCount != top)
                return "the count at 32767 did not fault with \"Переполнение\" and keep 32767";
        }
    }

    // A shown result is the value its register stands for, cut toward zero
    // to three decimals: at most one thousandth nearer zero, never further
    // from it than the cut's margin, give or take the seven digits the
    // readout writes.
    if (isQuantity(key) && warnings.empty() && s.entry == EntryState::Number) {
        const QuantitySpec& unit = specOf(quantityOf(key));
        const double factor = s.rangeFactor;
        const double reg = registerOf(s, unit.quantity);
        const double value = unit.scaling == Scaling::MultiplyOnStore ? reg / factor : reg * factor;
        double shown = 0;
        try {
            shown = readDouble(after.panel.readout, separator);
        } catch (const Fault&) {
            return "a quantity result " + quoted(after.panel.readout) + " does not read";
        }
        const double digits = std::fabs(value) * 1e-6;
        if (shown * value < 0) return "a quantity result shows the wrong sign";
        if (std::fabs(shown) > std::fabs(value) * (1 + 0x1p-22) + digits)
            return "a quantity result " + quoted(after.panel.readout) + " is cut away from zero";
        if (std::fabs(shown) < std::fabs(value) - 0.001 - digits)
            return "a quantity result " + quoted(after.panel.readout) + " is cut by more than a thousandth";
    }

    if (isOperator(key) && before.state.operandCount == top && before.state.entry == EntryState::Number) {
        if (warnings.size() != 1 || *lastWarning != boxText(Refusal::Kind::Overflow))
            return "an operand counted at 32767 did not fault with \"Переполнение\"";
        if (!sameState(before.state, s) || after.panel.readout != before.panel.readout)
            return "an operator that faulted on the count changed the state";
    }

    if (key == Key::Range) {
        CalculatorState expected = before.state;
        expected.rangeFactor = s.rangeFactor;
        if (!sameState(expected, s) || after.panel.readout != before.panel.readout)
            return "the range box changed more than rangeFactor";
        if (after.panel.rangeChecked == before.panel.rangeChecked) return "a click on the range box did not toggle it";
    } else if (after.panel.rangeChecked != before.panel.rangeChecked) {
        return "a key other than the range box moved it";
    }
    return {};
}

std::string pasteBreachOf(std::string_view text, const Observed& before, const Observed& after,
                          std::span<const std::string> warnings, char separator) {
    const auto pasted = pastedNumber(text, separator, before.panel.rangeChecked);
    if (const auto* refusal = std::get_if<Refusal>(&pasted)) {
        const std::string reason = refusalText(*refusal, separator);
        if (warnings.size() != 1 || warnings[0] != reason)
            return "a refused paste did not show exactly its reason " + quoted(reason);
        if (!sameState(before.state, after.state) || !samePanelButWarning(before.panel, after.panel) ||
            !(before.subject == after.subject))
            return "a refused paste changed the calculator";
        if (!after.panel.warns || after.panel.warning != reason)
            return "a refused paste's reason does not stay beside the readout";
        return {};
    }
    const PastedNumber& number = std::get<PastedNumber>(pasted);
    if (!warnings.empty()) return "a paste of a number showed a box";
    const bool signWaits = before.state.entry == EntryState::Sign;
    if (after.panel.readout != (signWaits ? negated(number.readout) : number.readout))
        return "the pasted number is not on the readout";
    if (!isReadoutText(after.panel.readout, separator))
        return "the pasted readout " + quoted(after.panel.readout) + " is no number";
    try {
        readDouble(after.panel.readout, separator);
    } catch (const Fault&) {
        return "the pasted readout " + quoted(after.panel.readout) + " does not read";
    }
    const CalculatorState& s = after.state;
    if (s.entry != EntryState::Number) return "a pasted number is not an entry";
    if (s.resultShown != number.finished) return "a pasted number in exponent form or with a unit is not a result";
    if (!(after.subject == ReadoutSubject(NumberPasted{number, signWaits, before.panel.rangeChecked})))
        return "the readout does not stand for the number pasted";
    if (!after.panel.readoutValue.empty()) return "a pasted number still copies as the value before it";
    // Only the entry may change: the readout, its note (written and spoken),
    // what "=" says of it and the words that say how typing goes on.
    CalculatorState expected = before.state;
    expected.entry = s.entry;
    expected.fractionEntry = s.fractionEntry;
    expected.resultShown = s.resultShown;
    Panel expectedPanel = before.panel;
    expectedPanel.readout = after.panel.readout;
    expectedPanel.readoutNote = after.panel.readoutNote;
    expectedPanel.readoutTip = after.panel.readoutTip;
    expectedPanel.readoutDescription = after.panel.readoutDescription;
    expectedPanel.readoutNoteSpoken = after.panel.readoutNoteSpoken;
    expectedPanel.readoutValue.clear();
    expectedPanel.spokenState = after.panel.spokenState;
    expectedPanel.warns = after.panel.warns;
    expectedPanel.warning = after.panel.warning;
    if (!sameState(expected, s) || !(expectedPanel == after.panel)) return "a paste changed more than the entry";
    if (std::string w = checkPanelTexts(after, separator, warnings); !w.empty()) return w;
    return {};
}

std::string pastedKeyBreachOf(const PastedValue& value, Key key, const Observed& before, const Observed& after,
                              std::span<const std::string> warnings, char separator) {
    const Quantity q = quantityOf(key);
    const auto taken = takenBy(value, q, before.panel.rangeChecked, separator);
    const bool unchanged = sameState(before.state, after.state) && samePanelButWarning(before.panel, after.panel) &&
                           before.subject == after.subject;
    if (const auto* refusal = std::get_if<Refusal>(&taken)) {
        const std::string reason = refusalText(*refusal, separator);
        if (warnings.size() != 1 || warnings[0] != reason)
            return "a pasted value for another key did not show exactly its refusal " + quoted(reason);
        if (!unchanged) return "a quantity key that refused a pasted value changed the calculator";
        return {};
    }
    const std::string& readout = std::get<std::string>(taken);
    // A value that does not store in this key faults before it is shown.
    bool stores = true;
    try {
        const double factor = static_cast<float>(before.state.rangeFactor);
        const float read = readSingle(readout, separator);
        toSingle(specOf(q).scaling == Scaling::MultiplyOnStore ? factor * read : read / factor);
    } catch (const Fault&) {
        stores = false;
    }
    // A nonzero value the register would hold as 0, or below the smallest
    // normal single, is refused by the key.
    if (stores) {
        const double factor = static_cast<float>(before.state.rangeFactor);
        const float read = readSingle(readout, separator);
        const double stored = specOf(q).scaling == Scaling::MultiplyOnStore ? factor * read : read / factor;
        if (readDouble(readout, separator) != 0 && std::fabs(stored) < std::numeric_limits<float>::min()) {
            if (warnings.size() != 1 || !isPasteRefusalBy(key, warnings[0]))
                return "a pasted value too small for its register did not show exactly its refusal";
            if (!unchanged) return "a key that refused a value too small changed the calculator";
            return {};
        }
    }
    if (!stores) {
        if (warnings.size() != 1 || !isFaultMessage(warnings[0]))
            return "a pasted value that does not store did not show its fault";
        if (!unchanged) return "a pasted value that does not store changed the calculator";
        return {};
    }
    // Otherwise the key goes on as if the readout had shown the value in its unit.
    Observed shown = before;
    shown.panel.readout = readout;
    if (std::string w = breachOf(key, shown, after, warnings, separator); !w.empty()) return w;
    if (!warnings.empty()) return {};
    if (after.state.entry == EntryState::Quantity) {
        if (after.panel.readout != readout) return "a key that took a pasted value does not show it";
    } else {
        const auto* computed = after.subject ? std::get_if<QuantityComputed>(&*after.subject) : nullptr;
        if (!computed || !computed->notTaken || !computed->notTaken->pasted)
            return "a key that computed over a pasted value does not say so";
    }
    return {};
}

std::string panelBreachOf(const Observed& observed, char separator) { return checkPanelTexts(observed, separator); }
