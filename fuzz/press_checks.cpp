// SPDX-License-Identifier: MIT
#include "press_checks.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "calculator/tape.h"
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
#include "texts/phrases.h"

namespace {

bool isDigitChar(char c) { return c >= '0' && c <= '9'; }

bool sameFloat(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

bool isFaultMessage(const std::string& m, Language language) {
    return m == boxText(Refusal::Kind::Overflow, language) || m == boxText(Refusal::Kind::NotANumber, language);
}

// The message a fault of this kind shows.
std::string messageOf(Fault::Kind kind, Language language) {
    return boxText(kind == Fault::Kind::Overflow ? Refusal::Kind::Overflow : Refusal::Kind::NotANumber, language);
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

// A result the readout stands for that is not 0 in single precision never
// shows as 0 or -0: a quantity key's computed register in the unit the key
// showed it in, or a level in dB.
std::string checkNonzeroShown(const Observed& after, char separator) {
    if (!after.subject) return {};
    float value = 0;
    if (const auto* computed = std::get_if<QuantityComputed>(&*after.subject)) {
        const double factor = computed->rangeChecked ? 1000 : 1;
        const double reg = computed->result.value;
        value = static_cast<float>(
            specOf(computed->result.quantity).scaling == Scaling::MultiplyOnStore ? reg / factor : reg * factor);
    } else if (const auto* level = std::get_if<LevelComputed>(&*after.subject)) {
        value = level->decibels;
    } else {
        return {};
    }
    if (value == 0) return {};
    try {
        if (readDouble(after.panel.readout, separator) != 0) return {};
    } catch (const Fault&) {
        return {};  // the readout's grammar is checked on its own
    }
    return "the readout " + quoted(after.panel.readout) + " shows 0 for a result that is not 0";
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
    if (std::string w = checkNonzeroShown(after, separator); !w.empty()) return w;
    const Panel& panel = after.panel;
    const Panel fresh =
        panelOf({after.state, panel.readout, after.subject, panel.rangeChecked, separator, after.language}, memo);
    for (const QuantitySpec& u : QuantityTable) {
        const int i = indexOf(u.quantity);
        if (panel.known[i] != registerKnown(registerOf(after.state, u.quantity)))
            return "the panel says " + std::string(u.letter) + (panel.known[i] ? " is known" : " is unknown") +
                   " against its register";
        if (panel.captions[i] != fresh.captions[i] || panel.spokenNames[i] != fresh.spokenNames[i])
            return "the caption " + quoted(panel.captions[i]) + " is not what the range box and the language make";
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

std::string checkWarnings(Key key, std::span<const std::string> warnings, Language language) {
    if (warnings.size() > 2) return "more than two warning boxes for one press";
    int faults = 0;
    int others = 0;
    for (std::size_t i = 0; i < warnings.size(); ++i) {
        const std::string& m = warnings[i];
        if (isFaultMessage(m, language)) {
            ++faults;
            // A fault ends the press: nothing can follow its box.
            if (i + 1 != warnings.size()) return "a warning box after the box of a fault";
        } else if (m == boxText(Refusal::Kind::DivisionByZero, language)) {
            ++others;
            if (!isOperator(key)) return "the division box from a key that does not divide";
        } else if (m == boxText(Refusal::Kind::InvalidArgument, language)) {
            ++others;
            if (key != Key::Decibel) return "the invalid-argument box from a key other than dB";
        } else if (isPasteRefusalBy(key, m, language)) {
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

bool isPasteRefusalBy(Key key, std::string_view box, Language language) {
    const Phrases& p = phrasesOf(language);
    if (key == Key::Decibel) return box.ends_with(p.levelTakesRatio);
    if (!isQuantity(key)) return false;
    return box.starts_with(p.outOfRangeBefore) &&
           box.ends_with(std::string(p.tooSmallAfter) + std::string(letterOf(quantityOf(key))));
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
    const Language language = after.language;
    if (std::string w = checkWarnings(key, warnings, language); !w.empty()) return w;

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
    if (lastWarning && isPasteRefusalBy(key, *lastWarning, language)) {
        if (!sameState(before.state, after.state) || !samePanelButWarning(before.panel, after.panel) ||
            before.subject != after.subject)
            return "a key that refused what was pasted for it changed the calculator";
        return {};
    }

    if (isQuantity(key) || key == Key::Decibel) {
        // Both read the readout first: a readout that does not read fails
        // the press before anything has changed.
        if (auto fault = readFault(key, before.panel.readout, separator)) {
            if (warnings.size() != 1 || *lastWarning != messageOf(*fault, language))
                return "an unreadable readout " + quoted(before.panel.readout) +
                       " did not show exactly its fault's box";
            if (!sameState(before.state, after.state) || before.panel.readout != after.panel.readout)
                return "a press that failed on reading the readout changed the state";
            return {};
        }
        if (std::find(warnings.begin(), warnings.end(), boxText(Refusal::Kind::NotANumber, language)) != warnings.end())
            return "\"Неверное число\" for a readout that reads";
        if (before.state.operandCount == top) {
            if (!lastWarning || *lastWarning != boxText(Refusal::Kind::Overflow, language) || s.operandCount != top)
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
        // Below the smallest normal single the readout's single is spaced
        // by the smallest subnormal, which no relative margin covers.
        if (std::fabs(shown) > std::fabs(value) * (1 + 0x1p-22) + digits + std::numeric_limits<float>::denorm_min())
            return "a quantity result " + quoted(after.panel.readout) + " is cut away from zero";
        if (std::fabs(shown) < std::fabs(value) - 0.001 - digits)
            return "a quantity result " + quoted(after.panel.readout) + " is cut by more than a thousandth";
    }

    if (isOperator(key) && before.state.operandCount == top && before.state.entry == EntryState::Number) {
        if (warnings.size() != 1 || *lastWarning != boxText(Refusal::Kind::Overflow, language))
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
        const std::string reason = refusalText(*refusal, separator, after.language);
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
        const std::string reason = refusalText(*refusal, separator, after.language);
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
            if (warnings.size() != 1 || !isPasteRefusalBy(key, warnings[0], after.language))
                return "a pasted value too small for its register did not show exactly its refusal";
            if (!unchanged) return "a key that refused a value too small changed the calculator";
            return {};
        }
    }
    if (!stores) {
        if (warnings.size() != 1 || !isFaultMessage(warnings[0], after.language))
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

namespace {

// The warning beside the readout is the step's own, which checkPanelTexts
// holds to its boxes.
bool sameCalculator(const Observed& a, const Observed& b) {
    return sameState(a.state, b.state) && samePanelButWarning(a.panel, b.panel) && a.subject == b.subject &&
           a.language == b.language;
}

bool sameTape(const Observed& a, const Observed& b) { return a.tapeSize == b.tapeSize && a.tapeNewest == b.tapeNewest; }

// What every step leaves: a readout in the readout's grammar, the range box
// where it was, and a panel that is what the state makes.
std::string checkLeftPanel(const Observed& before, const Observed& after, char separator,
                           std::span<const std::string> warnings = {}) {
    if (!isReadoutText(after.panel.readout, separator))
        return "the readout " + quoted(after.panel.readout) + " is no number";
    if (after.panel.rangeChecked != before.panel.rangeChecked) return "the range box moved";
    return checkPanelTexts(after, separator, warnings);
}

// The line an operator puts on the tape, seen from outside: an operation of
// the four was waiting, the readout was its second operand (typed, or a
// cleared entry standing for 0), and the accumulator now holds the result.
// A box means the operation was not carried out.
std::optional<Outcome> operatorOutcome(const Observed& before, const Observed& after,
                                       std::span<const std::string> warnings, Operation op) {
    const CalculatorState& b = before.state;
    const auto* pending = std::get_if<Operation>(&b.lastOperation);
    if (!warnings.empty() || !pending || *pending == Operation::Equals) return std::nullopt;
    const bool clearedOperand = b.entry == EntryState::Cleared && b.operandCount >= 1;
    if (clearedOperand && op == Operation::Subtract) return std::nullopt;
    const int count = b.operandCount + (b.entry == EntryState::Number || clearedOperand ? 1 : 0);
    if (count < 2) return std::nullopt;
    return Calculated{b.accumulator, *pending, TaggedValue::text(before.panel.readout), after.state.accumulator};
}

// What a step records, as seen from outside, or a breach where the readout
// does not stand for the result it must have recorded.
struct Recorded {
    std::vector<Outcome> outcomes;
    std::string breach;
};

Recorded recordedBy(const UserStep& step, const Observed& before, const Observed& after,
                    std::span<const std::string> warnings, char separator) {
    using Kind = UserStep::Kind;
    // A result the readout now stands for, of the kind the step makes.
    auto subjectOf = [&](auto isResult, const char* what) -> Recorded {
        if (after.subject && std::visit(isResult, *after.subject)) return {{*after.subject}, {}};
        return {{}, std::string("the readout does not stand for ") + what};
    };
    switch (step.kind) {
    case Kind::Forget: return {{QuantityForgotten{step.quantity}}, {}};
    case Kind::SetFromReadout:
        if (!warnings.empty()) return {};
        return subjectOf(
            [&](const auto& o) {
                using T = std::decay_t<decltype(o)>;
                if constexpr (std::is_same_v<T, QuantitySet>) return o.set.quantity == step.quantity;
                return false;
            },
            "the value set");
    case Kind::Press: break;
    default: return {};
    }
    const Key key = step.key;
    if (isOperator(key)) {
        if (auto calculated = operatorOutcome(before, after, warnings, operationOf(key))) return {{*calculated}, {}};
        return {};
    }
    if (isQuantity(key)) {
        // Every fault of a quantity key comes before it records its result.
        if (!warnings.empty()) return {};
        const Quantity q = quantityOf(key);
        return subjectOf(
            [q](const auto& o) {
                using T = std::decay_t<decltype(o)>;
                if constexpr (std::is_same_v<T, QuantityTaken>) return o.taken.quantity == q;
                if constexpr (std::is_same_v<T, QuantityComputed>) return o.result.quantity == q;
                return false;
            },
            "the quantity key's result");
    }
    if (key == Key::Decibel) {
        // A level is recorded whenever the readout reads as a number other
        // than 0; an overflow of the count comes after it. A waiting paste
        // with a unit is refused before the readout is read.
        if (!warnings.empty() && isPasteRefusalBy(key, warnings.back(), after.language)) return {};
        double ratio = 0;
        try {
            ratio = readDouble(before.panel.readout, separator);
        } catch (const Fault&) {
            return {};
        }
        if (ratio == 0) return {};
        return subjectOf([](const auto& o) { return std::is_same_v<std::decay_t<decltype(o)>, LevelComputed>; },
                         "the level");
    }
    return {};
}

}  // namespace

std::string setBreachOf(Quantity q, const std::optional<WaitingPaste>& pasted, const Observed& before,
                        const Observed& after, std::span<const std::string> warnings, char separator) {
    const Language language = after.language;
    const bool checked = before.panel.rangeChecked;
    std::string readout = before.panel.readout;
    const bool given = pasted && pasted->value;
    if (given) {
        const auto taken = takenBy(*pasted->value, q, checked, separator);
        if (const auto* refusal = std::get_if<Refusal>(&taken)) {
            const std::string reason = refusalText(*refusal, separator, language);
            if (warnings.size() != 1 || warnings[0] != reason)
                return "setting a key from a paste of another key's did not show exactly its refusal " + quoted(reason);
            if (!sameCalculator(before, after)) return "setting a key that refused the paste changed the calculator";
            return checkLeftPanel(before, after, separator, warnings);
        }
        readout = std::get<std::string>(taken);
    }
    auto faulted = [&](Fault::Kind kind, const CalculatorState& expected) -> std::string {
        if (warnings.size() != 1 || warnings[0] != messageOf(kind, language))
            return "setting a key from " + quoted(readout) + " did not show exactly its fault's box";
        if (!sameState(expected, after.state)) return "setting a key that faulted changed more than its steps";
        return {};
    };
    float read = 0;
    try {
        read = readSingle(readout, separator);
    } catch (const Fault& fault) {
        if (std::string w = faulted(fault.kind(), before.state); !w.empty()) return w;
        if (!sameCalculator(before, after)) return "setting a key from an unreadable readout changed it";
        return checkLeftPanel(before, after, separator, warnings);
    }
    // A nonzero paste that the register would hold as 0, or below the
    // smallest normal single, is refused before anything is stored: the
    // paste waits on.
    const double factor = static_cast<float>(before.state.rangeFactor);
    const bool multiplyOnStore = specOf(q).scaling == Scaling::MultiplyOnStore;
    if (pasted && !pasted->excerpt.empty()) {
        const double scaled = multiplyOnStore ? factor * read : read / factor;
        if (readDouble(readout, separator) != 0 && std::fabs(scaled) < std::numeric_limits<float>::min()) {
            const std::string reason =
                refusalText(Refusal{Refusal::Kind::PasteTooSmall, pasted->excerpt, q}, separator, language);
            if (warnings.size() != 1 || warnings[0] != reason)
                return "setting a key from a paste too small for it did not show exactly " + quoted(reason);
            if (!sameCalculator(before, after)) return "setting a key that refused a paste too small changed it";
            return checkLeftPanel(before, after, separator, warnings);
        }
    }
    // The register's unit from the unit the key shows: the range box makes
    // the shown unit a thousand times larger for L, C, Z and R and smaller
    // for F, U, I and P.
    CalculatorState expected = before.state;
    float stored = 0;
    try {
        stored = toSingle(multiplyOnStore ? factor * read : read / factor);
    } catch (const Fault& fault) {
        // The readout's number is stored before it is scaled: a number given
        // in place of the readout is tried first and changes nothing.
        if (!given) registerOf(expected, q) = read;
        if (std::string w = faulted(fault.kind(), expected); !w.empty()) return w;
        if (after.panel.readout != before.panel.readout) return "setting a key that faulted changed the readout";
        return checkLeftPanel(before, after, separator, warnings);
    }
    registerOf(expected, q) = stored;
    expected.entry = EntryState::Quantity;
    expected.lastOperation = q;
    expected.fractionEntry = true;
    if (after.panel.readout != readout) return "the readout is not the value set: " + quoted(after.panel.readout);
    constexpr std::int16_t top = std::numeric_limits<std::int16_t>::max();
    if (before.state.operandCount == top) {
        // The count overflows once the value is stored.
        if (std::string w = faulted(Fault::Kind::Overflow, expected); !w.empty()) return w;
        return checkLeftPanel(before, after, separator, warnings);
    }
    ++expected.operandCount;
    if (!warnings.empty()) return "setting a key from a readout that stores showed a box";
    if (!sameState(expected, after.state))
        return "setting " + std::string(letterOf(q)) + " did not store exactly the readout " + quoted(readout) +
               " in its register's unit, or changed more";
    // An operation that waited for its second number is done away with,
    // and the note says so.
    std::optional<WaitingOperation> dropped;
    const auto* op = std::get_if<Operation>(&before.state.lastOperation);
    if (before.state.operandCount >= 1 && op && *op != Operation::Equals)
        dropped = WaitingOperation{before.state.accumulator, *op};
    const ReadoutSubject set =
        QuantitySet{{q, stored}, {pasted ? pasted->excerpt : std::string()}, checked, std::move(dropped)};
    if (!(after.subject == set)) return "the readout does not stand for the value set";
    return checkLeftPanel(before, after, separator);
}

std::string forgetBreachOf(Quantity q, const Observed& before, const Observed& after,
                           std::span<const std::string> warnings, char separator) {
    if (!warnings.empty()) return "forgetting a value showed a box";
    CalculatorState expected = before.state;
    registerOf(expected, q) = 0;
    if (!sameState(expected, after.state))
        return "forgetting " + std::string(letterOf(q)) + " did not make exactly its register unknown";
    if (after.panel.readout != before.panel.readout || !(after.subject == before.subject))
        return "forgetting a value changed the readout or what it stands for";
    if (after.language != before.language) return "forgetting a value changed the language";
    return checkLeftPanel(before, after, separator);
}

std::string tapeClearedBreachOf(const Observed& before, const Observed& after, std::span<const std::string> warnings) {
    if (!warnings.empty()) return "clearing the journal showed a box";
    if (after.tapeSize != 0) return "the journal is not empty after it was cleared";
    if (!sameCalculator(before, after)) return "clearing the journal changed the calculator";
    return {};
}

std::string languageBreachOf(Language asked, const Observed& before, const Observed& after,
                             std::span<const std::string> warnings, char separator) {
    if (!warnings.empty()) return "switching the language showed a box";
    if (after.language != asked) return "the calculator is not in the language asked for";
    if (!sameState(before.state, after.state) || !(before.subject == after.subject) ||
        after.panel.readout != before.panel.readout || after.panel.known != before.panel.known)
        return "switching the language changed a number or the state";
    if (!sameTape(before, after)) return "switching the language changed the journal";
    // The language already in use changes nothing, not even the last box's
    // words beside the readout, which the step did not show.
    if (asked == before.language)
        return after.panel == before.panel ? std::string()
                                           : "switching to the language already in use changed the panel";
    return checkLeftPanel(before, after, separator);
}

std::string saidBreachOf(const UserStep& step, const Observed& before, const Observed& after,
                         std::span<const std::string> warnings, const Said& said, char separator) {
    using Kind = UserStep::Kind;
    const Recorded recorded = recordedBy(step, before, after, warnings, separator);
    if (!recorded.breach.empty()) return recorded.breach;
    const Language language = after.language;

    std::vector<std::string> lines;
    std::string aside;
    for (const Outcome& o : recorded.outcomes) {
        for (std::string line : {tapeLine(o, separator, language), tapeAside(o, separator, language)})
            if (!line.empty()) lines.push_back(std::move(line));
        if (std::string a = spokenAside(o, language); !a.empty()) aside = std::move(a);
    }
    // Then a line for each box: its words, but where the refusal knows what
    // it was given, which the journal names.
    for (const std::string& box : warnings) {
        std::optional<Refusal> refusal;
        if (box == boxText(Refusal::Kind::DivisionByZero, language))
            refusal = Refusal{.kind = Refusal::Kind::DivisionByZero,
                              .operands = {before.state.accumulator, TaggedValue::text(before.panel.readout)}};
        else if (box == boxText(Refusal::Kind::InvalidArgument, language))
            refusal =
                Refusal{.kind = Refusal::Kind::InvalidArgument, .operands = {TaggedValue::text(before.panel.readout)}};
        else if (step.kind == Kind::Paste) {
            auto read = pastedNumber(step.text, separator, before.panel.rangeChecked);
            if (auto* r = std::get_if<Refusal>(&read)) refusal = std::move(*r);
        }
        lines.push_back(refusal ? tapeLine(*refusal, separator, language) : box);
    }
    if (!std::ranges::equal(lines, said.taped)) {
        if (said.taped.size() != lines.size())
            return "the step put " + std::to_string(said.taped.size()) + " lines on the journal, not " +
                   std::to_string(lines.size());
        return "the journal's line " + quoted(said.taped.back()) + " is not what its outcome makes";
    }
    if (step.kind != Kind::ClearTape) {
        const std::size_t expectedSize = std::min(before.tapeSize + lines.size(), Tape::Capacity);
        if (after.tapeSize != expectedSize ||
            (lines.empty() ? after.tapeNewest != before.tapeNewest : after.tapeNewest != lines.back()))
            return "the journal does not end with the lines the step put on it";
    }

    // The range box, the language and the journal say nothing; every other
    // step says what it did, once its boxes are closed.
    const bool silent = (step.kind == Kind::Press && step.key == Key::Range) || step.kind == Kind::SwitchLanguage ||
                        step.kind == Kind::ClearTape;
    std::optional<std::string> spoken;
    if (!aside.empty()) {
        spoken = aside;
    } else if (!silent) {
        const bool operatorPress = step.kind == Kind::Press && isOperator(step.key);
        const Panel& p = after.panel;
        spoken = spokenAfterPress(p.readout, p.readoutNoteSpoken, p.pendingSpoken,
                                  operatorPress && p.pendingSpoken != before.panel.pendingSpoken, separator, language);
    }
    if (!spoken) {
        if (!said.announced.empty()) return "a silent step told a screen reader " + quoted(said.announced.back());
        return {};
    }
    if (said.announced.size() != 1 || said.announced[0] != *spoken)
        return "a screen reader was not told exactly " + quoted(*spoken);
    return {};
}
