// SPDX-License-Identifier: MIT
#include "texts/notes.h"

#include <exception>
#include <optional>
#include <utility>
#include <vector>

#include "engine/entry.h"
#include "engine/readout_text.h"
#include "quantities/quantity_table.h"
#include "texts/describe.h"
#include "texts/messages.h"
#include "texts/panel.h"
#include "texts/spoken.h"
#include "texts/words.h"

namespace {

// The operand as "Копировать" copies it: a typed number without its
// trailing separator.
std::string operandText(const TaggedValue& operand, char separator) {
    std::string text = operand.asText(separator);
    if (operand.kind() == TaggedValue::Kind::Text && text.size() > 1 && text.back() == separator) text.pop_back();
    return text;
}

std::string operatorCaption(Operation op) { return std::string(keyWordsOf(operatorKey(op)).caption); }

// The first operand and the operator of the pending operation, if any.
std::optional<std::pair<std::string, Operation>> pendingOperation(const CalculatorState& state, char separator) {
    try {
        const auto* op = std::get_if<Operation>(&state.lastOperation);
        if (state.operandCount < 1 || !op || *op == Operation::Equals) return std::nullopt;
        std::string operand = operandText(state.accumulator, separator);
        if (operand.empty()) return std::nullopt;
        return std::pair{std::move(operand), *op};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string letter(Quantity q) { return std::string(letterOf(q)); }

// "F = 5,032921 МГц": a register to its seven digits, in the unit its key
// showed.
std::string stated(const StoredValue& r, bool rangeChecked, char separator) {
    return letter(r.quantity) + " = " + registerWithUnit(r.value, r.quantity, rangeChecked, separator);
}

// "F 5,032 мегагерца": the number as the readout shows it, for speech.
std::string spokenStated(Quantity q, std::string_view readout, bool rangeChecked, char separator) {
    return letter(q) + ' ' + spokenValue(readout, q, rangeChecked, separator);
}

std::string pairOf(Quantity first, Quantity second) { return letter(first) + " и " + letter(second); }

// Where the value came from, as the note and the tape say it: "с
// индикатора", "вставлено «4u7»".
std::string source(const Origin& origin) {
    return origin.pasted.empty() ? std::string("с индикатора") : "вставлено " + quoted(origin.pasted);
}

// Why no formula took registers that are known: "U и R разных знаков".
// Spoken, the same words follow a comma instead of a colon.
std::string whyNoFormula(const std::vector<Blocked>& blocked, std::string_view lead) {
    std::string signs, small;
    for (const Blocked& b : blocked) {
        std::string& list = b.oppositeSigns ? signs : small;
        if (!list.empty()) list += ", ";
        list += pairOf(b.first, b.second);
    }
    std::string why;
    if (!signs.empty()) why = signs + " разных знаков";
    if (!small.empty()) why += (why.empty() ? "" : "; ") + ("произведение " + small + " слишком мало");
    return why.empty() ? why : std::string(lead) + why + ", формулы их не берут";
}

// What the user had given a key that computed instead: "набранное 12",
// "вставленное «4u7»".
std::string givenWords(const NotTaken& given) {
    return given.pasted ? "вставленное " + quoted(given.given) : "набранное " + given.given;
}

std::string levelValue(const LevelComputed& level, char separator) {
    return writeDigits(level.decibels, 7, separator) + " дБ";
}

std::string pasteNote(const NumberPasted& pasted) {
    const PastedNumber& number = pasted.number;
    if (!number.described()) return {};
    std::string given;
    if (number.multiplier) {
        given = (number.readout.starts_with('-') ? "-" : "") + quoted(number.quoted);
    } else {
        given = number.written + ' ' + std::string(prefixSymbol(number.prefixPower)) +
                std::string(wordsOf(specOf(*number.writtenUnit).unit).symbol);
    }
    std::string readout = number.readout;
    if (pasted.signTurned) {
        given = negated(given);
        readout = negated(readout);
    }
    const std::string shown =
        number.shownAs ? readout + ' ' + std::string(unitSymbolOf(*number.shownAs, pasted.rangeChecked)) : readout;
    std::string note = given == shown ? shown : given + " = " + shown;
    // A part code names no quantity: the key it is pressed for decides.
    if (number.multiplier) note += ", или в единицах нажатой клавиши величины";
    return note;
}

struct NoteOf {
    char separator;

    std::string operator()(const QuantityComputed& c) const {
        std::string note =
            stated(c.result, c.rangeChecked, separator) + ", из " + pairOf(c.first.quantity, c.second.quantity);
        if (c.frequency) note += "; " + stated({Quantity::F, *c.frequency}, c.rangeChecked, separator);
        if (c.notTaken)
            note += "; " + givenWords(*c.notTaken) +
                    " не принято — группа уже решена (сброс всего — C, Delete; задать только " +
                    letter(c.result.quantity) + " — «Задать из индикатора» в меню клавиши)";
        return note;
    }
    std::string operator()(const QuantityTaken& t) const {
        return stated(t.taken, t.rangeChecked, separator) + ", " + source(t.origin) + whyNoFormula(t.blocked, ": ");
    }
    std::string operator()(const QuantitySet& s) const {
        return stated(s.set, s.rangeChecked, separator) + ", задано (" + source(s.origin) + ")";
    }
    std::string operator()(const LevelComputed& l) const {
        return levelValue(l, separator) + (l.powerRatio ? ", по мощности (после P)" : ", по напряжению");
    }
    std::string operator()(const NumberPasted& p) const { return pasteNote(p); }
    std::string operator()(const MainRowDigitsOff&) const { return std::string(MainRowDigitsNote); }
    std::string operator()(const Calculated&) const { return {}; }
    std::string operator()(const QuantityForgotten&) const { return {}; }
};

struct SpokenNoteOf {
    std::string_view readout;
    char separator;

    std::string operator()(const QuantityComputed& c) const {
        const Quantity q = c.result.quantity;
        std::string spoken =
            spokenStated(q, readout, c.rangeChecked, separator) + ", из " + pairOf(c.first.quantity, c.second.quantity);
        if (c.notTaken)
            spoken += ". " + std::string(c.notTaken->pasted ? "вставленное " : "набранное ") + c.notTaken->given +
                      " не принято, группа уже решена. Сброс всего, C или Delete. Задать только " + letter(q) +
                      ", пункт Задать из индикатора в меню клавиши";
        return spoken;
    }
    std::string operator()(const QuantityTaken& t) const {
        return spokenStated(t.taken.quantity, readout, t.rangeChecked, separator) +
               (t.origin.pasted.empty() ? ", с индикатора" : ", вставлено") + whyNoFormula(t.blocked, ", ");
    }
    std::string operator()(const QuantitySet& s) const {
        return spokenStated(s.set.quantity, readout, s.rangeChecked, separator) + ", задано";
    }
    std::string operator()(const LevelComputed& l) const {
        return spokenNumber(readout, separator) + ' ' +
               std::string(agreeing(readout, separator, "децибел", "децибела")) +
               (l.powerRatio ? ", по мощности, после P" : ", по напряжению");
    }
    std::string operator()(const NumberPasted& p) const {
        if (!p.number.described()) return {};
        return "вставлено " + (p.number.shownAs ? spokenValue(readout, *p.number.shownAs, p.rangeChecked, separator)
                                                : spokenNumber(readout, separator));
    }
    std::string operator()(const MainRowDigitsOff&) const { return {}; }
    std::string operator()(const Calculated&) const { return {}; }
    std::string operator()(const QuantityForgotten&) const { return {}; }
};

struct TapeLineOf {
    char separator;

    std::string operator()(const Calculated& c) const {
        return operandText(c.first, separator) + ' ' + operatorCaption(c.op) + ' ' + operandText(c.second, separator) +
               " = " + operandText(c.result, separator);
    }
    std::string operator()(const QuantityComputed& c) const {
        std::string line = stated(c.result, c.rangeChecked, separator) + " (" +
                           stated(c.first, c.rangeChecked, separator) + ", " +
                           stated(c.second, c.rangeChecked, separator) + ")";
        if (c.frequency) line += "; " + stated({Quantity::F, *c.frequency}, c.rangeChecked, separator);
        return line;
    }
    std::string operator()(const QuantityTaken& t) const {
        return stated(t.taken, t.rangeChecked, separator) + " (" + source(t.origin) + ")";
    }
    std::string operator()(const QuantitySet& s) const {
        return letter(s.set.quantity) +
               " := " + registerWithUnit(s.set.value, s.set.quantity, s.rangeChecked, separator) + " (задано)";
    }
    std::string operator()(const QuantityForgotten& f) const { return letter(f.quantity) + " забыто"; }
    std::string operator()(const LevelComputed& l) const {
        // The level as the readout rounds it, its one decimal always
        // written: "6,0" on the tape where the readout shows [6].
        return "дБ: " + writeFixed(l.shown, 1, separator) + (l.powerRatio ? " (по мощности " : " (по напряжению ") +
               l.ratio + ")";
    }
    std::string operator()(const NumberPasted&) const { return {}; }
    std::string operator()(const MainRowDigitsOff&) const { return {}; }
};

// A note is no press: a value it cannot write leaves it empty.
template <typename Visitor, typename Variant>
std::string said(Visitor visitor, const Variant& what) {
    try {
        return std::visit(visitor, what);
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace

std::string describePending(const CalculatorState& state, char separator) {
    const auto pending = pendingOperation(state, separator);
    return pending ? pending->first + ' ' + operatorCaption(pending->second) : std::string();
}

std::string spokenPending(const CalculatorState& state, char separator) {
    const auto pending = pendingOperation(state, separator);
    return pending ? spokenNumber(pending->first, separator) + ' ' +
                         std::string(keyWordsOf(operatorKey(pending->second)).spoken)
                   : std::string();
}

std::string readoutNote(const ReadoutSubject& subject, std::string_view, char separator) {
    return subject ? said(NoteOf{separator}, *subject) : std::string();
}

std::string readoutNoteSpoken(const ReadoutSubject& subject, std::string_view readout, char separator) {
    return subject ? said(SpokenNoteOf{readout, separator}, *subject) : std::string();
}

std::string readoutValue(const ReadoutSubject& subject, char separator) {
    if (!subject) return {};
    try {
        if (const auto* c = std::get_if<QuantityComputed>(&*subject))
            return registerWithUnit(c->result.value, c->result.quantity, c->rangeChecked, separator);
        if (const auto* t = std::get_if<QuantityTaken>(&*subject))
            return registerWithUnit(t->taken.value, t->taken.quantity, t->rangeChecked, separator);
        if (const auto* s = std::get_if<QuantitySet>(&*subject))
            return registerWithUnit(s->set.value, s->set.quantity, s->rangeChecked, separator);
        if (const auto* l = std::get_if<LevelComputed>(&*subject)) return levelValue(*l, separator);
    } catch (const std::exception&) {}
    return {};
}

std::string tapeLine(const Outcome& outcome, char separator) { return said(TapeLineOf{separator}, outcome); }

std::string spokenAside(const Outcome& outcome) {
    if (const auto* f = std::get_if<QuantityForgotten>(&outcome)) return letter(f->quantity) + " забыто";
    if (std::holds_alternative<MainRowDigitsOff>(outcome)) return std::string(MainRowDigitsSpoken);
    return {};
}

std::string spokenAfterPress(std::string_view readout, std::string_view noteSpoken, std::string_view pendingSpoken,
                             bool operationWaits, char separator) {
    if (operationWaits && !pendingSpoken.empty()) return "ожидает " + std::string(pendingSpoken);
    if (!noteSpoken.empty()) return std::string(noteSpoken);
    return spokenNumber(readout, separator);
}

std::string spokenState(std::string_view readout, std::string_view noteSpoken, std::string_view pendingSpoken,
                        char separator) {
    std::string state = noteSpoken.empty() ? spokenNumber(readout, separator) : std::string(noteSpoken);
    if (!pendingSpoken.empty()) state += ", ожидает " + std::string(pendingSpoken);
    return state;
}

namespace {

// The parts the readout's texts tell, in order, each only when it has
// something to tell.
std::vector<std::string> readoutParts(std::string_view note, std::string_view pending, std::string_view readout) {
    std::vector<std::string> parts;
    if (!note.empty()) parts.emplace_back(note);
    if (!pending.empty()) parts.push_back("Ожидает второго числа: " + std::string(pending));
    if (readout.size() > ReadoutShownWhole) parts.push_back("Число целиком: " + std::string(readout));
    return parts;
}

}  // namespace

std::string readoutTip(std::string_view note, std::string_view pending, std::string_view readout) {
    std::string tip;
    for (const std::string& part : readoutParts(note, pending, readout)) {
        if (!tip.empty()) tip += '\n';
        tip += part;
    }
    return tip;
}

std::string readoutDescription(std::string_view note, std::string_view pending, std::string_view readout) {
    std::string description = "Индикатор";
    for (const std::string& part : readoutParts(note, pending, readout))
        description += ". " + part;
    return description;
}
