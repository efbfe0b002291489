// SPDX-License-Identifier: MIT
#include "quantities/cycle.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/readout_text.h"
#include "quantities/describe.h"
#include "quantities/display_cut.h"
#include "quantities/formulas.h"
#include "quantities/quantity_table.h"
#include "quantities/spoken.h"

namespace {

// A guard's product is rounded to single precision before the test, so a
// product too small for single counts as zero and one too large faults.
// Two negative registers pass: the product is positive.
bool holds(const CalculatorState& st, const Guard& g) {
    const double product = static_cast<double>(registerOf(st, g.first)) * registerOf(st, g.second);
    if (std::isnan(product)) return false;
    return toSingle(product) > 0;
}

const Guard* firstHolding(const CalculatorState& st, Quantity q) {
    for (const Guard& g : guardsOf(q))
        if (holds(st, g)) return &g;
    return nullptr;
}

// "F = 5,032921 МГц": the register to its seven digits, in the unit the key
// shows.
std::string stated(const CalculatorState& st, Quantity q, bool rangeChecked, char separator) {
    return std::string(letterOf(q)) + " = " + registerWithUnit(registerOf(st, q), q, rangeChecked, separator);
}

// A synthesizer would name the quotation marks around a pasted text.
std::string withoutQuotes(std::string text) {
    for (std::string_view mark : {"«", "»"})
        for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark))
            text.erase(at, mark.size());
    return text;
}

// "F 5,032 мегагерца": the number as the readout shows it, for speech.
std::string spokenStated(const Session& s, Quantity q) {
    return std::string(letterOf(q)) + ' ' + spokenValue(s.readout(), q, s.panel.rangeChecked, s.separator);
}

std::string pairOf(const Guard& g) { return std::string(letterOf(g.first)) + " и " + std::string(letterOf(g.second)); }

// Why no formula took registers that are known: "U и R разных знаков".
// Spoken, the same words follow a comma instead of a colon.
std::string whyNoFormula(const CalculatorState& st, Quantity q, std::string_view lead = ": ") {
    std::string signs, small;
    for (const Guard& g : guardsOf(q)) {
        const float a = registerOf(st, g.first);
        const float b = registerOf(st, g.second);
        if (a == 0 || b == 0) continue;
        std::string& list = (a < 0) != (b < 0) ? signs : small;
        if (!list.empty()) list += ", ";
        list += pairOf(g);
    }
    std::string why;
    if (!signs.empty()) why = signs + " разных знаков";
    if (!small.empty()) why += (why.empty() ? "" : "; ") + ("произведение " + small + " слишком мало");
    return why.empty() ? why : std::string(lead) + why + ", формулы их не берут";
}

// What the user had just given the key: a typed number, or what the caller
// says was pasted.
std::string givenWords(const Session& s, const Given& given) {
    if (!given.pasted.empty()) return "вставленное " + given.pasted;
    const CalculatorState& st = s.state;
    if (st.entry != EntryState::Number || st.resultShown) return {};
    std::string typed = s.readout();
    if (typed.size() > 1 && typed.back() == s.separator) typed.pop_back();
    return "набранное " + typed;
}

}  // namespace

std::string shownResult(double shown, char separator) { return writeSingle(toSingle(displayCut(shown, 3)), separator); }

namespace {

// The key's first steps, the same whether a formula follows or not: the
// given value or the readout is stored, scaled to the register's unit, and
// the readout counts as the key's. A fault ends the press at its step with
// the earlier steps' effect kept. Every store goes through toSingle before
// the register is written, so a register whose own store faults keeps the
// value it had just before.
void storeGiven(Session& s, Quantity q, const Given& given) {
    CalculatorState& st = s.state;
    float& reg = registerOf(st, q);
    const bool multiplyOnStore = specOf(q).scaling == Scaling::MultiplyOnStore;
    // The factor enters as single precision; the scaling itself is double.
    const double factor = static_cast<float>(st.rangeFactor);

    if (!given.readout.empty()) {
        // A value given in place of the readout must store before it is
        // shown: one that does not fit changes nothing.
        const float read = readSingle(given.readout, s.separator);
        toSingle(multiplyOnStore ? factor * read : read / factor);
        s.setReadout(given.readout);
    }
    reg = readSingle(s.readout(), s.separator);
    reg = toSingle(multiplyOnStore ? factor * reg : reg / factor);

    st.entry = EntryState::Quantity;
    st.lastOperation = q;
    st.fractionEntry = true;
    incrementOperandCount(st);
}

// Where the value came from, as the record of results says it: "с
// индикатора", "вставлено «4u7»".
std::string source(const Given& given) {
    return given.pasted.empty() ? std::string("с индикатора") : "вставлено " + given.pasted;
}

}  // namespace

void pressQuantity(Session& s, Quantity q, const Given& given) {
    CalculatorState& st = s.state;
    float& reg = registerOf(st, q);
    const bool multiplyOnStore = specOf(q).scaling == Scaling::MultiplyOnStore;
    const double factor = static_cast<float>(st.rangeFactor);
    const bool checked = s.panel.rangeChecked;
    const std::string words = givenWords(s, given);

    storeGiven(s, q, given);

    // A guard is taken when the key's pressed state equals its test. The
    // toolkit reports a key pressed throughout its own click, from the mouse
    // or from the keyboard map alike, so the test alone decides and the view
    // has no pressed state to ask for.
    const Guard* guard = firstHolding(st, q);
    if (!guard) {
        s.panel.readoutNote = stated(st, q, checked, s.separator) + ", " + source(given) + whyNoFormula(st, q);
        s.panel.readoutNoteSpoken =
            spokenStated(s, q) + (given.pasted.empty() ? ", с индикатора" : ", вставлено") + whyNoFormula(st, q, ", ");
        s.panel.readoutValue = registerWithUnit(reg, q, checked, s.separator);
        s.results.push_back(stated(st, q, checked, s.separator) + " (" + source(given) + ")");
        return;
    }
    const float frequencyBefore = registerOf(st, Quantity::F);
    Operands operands(st);
    reg = toSingle(guard->formula(operands));

    // A number beyond single range cannot be shown truthfully, so it faults
    // here and the register keeps the computed result.
    s.setReadout(shownResult(multiplyOnStore ? reg / factor : factor * reg, s.separator));
    std::string note = stated(st, q, checked, s.separator) + ", из " + pairOf(*guard);
    std::string spoken = spokenStated(s, q) + ", из " + pairOf(*guard);
    std::string result = stated(st, q, checked, s.separator) + " (" + stated(st, guard->first, checked, s.separator) +
                         ", " + stated(st, guard->second, checked, s.separator) + ")";
    // The third formulas settle the frequency first: it changed unseen.
    if (q != Quantity::F &&
        std::bit_cast<std::uint32_t>(frequencyBefore) != std::bit_cast<std::uint32_t>(registerOf(st, Quantity::F))) {
        note += "; " + stated(st, Quantity::F, checked, s.separator);
        result += "; " + stated(st, Quantity::F, checked, s.separator);
    }
    if (!words.empty()) {
        const std::string letter(letterOf(q));
        note += "; " + words + " не принято — группа уже решена (сброс всего — C, Delete; задать только " + letter +
                " — «Задать из индикатора» в меню клавиши)";
        spoken += ". " + withoutQuotes(words) +
                  " не принято, группа уже решена. Сброс всего, C или Delete. Задать только " + letter +
                  ", пункт Задать из индикатора в меню клавиши";
    }
    s.panel.readoutNote = std::move(note);
    s.panel.readoutNoteSpoken = std::move(spoken);
    s.panel.readoutValue = registerWithUnit(reg, q, checked, s.separator);
    s.results.push_back(std::move(result));

    st.entry = EntryState::Number;
    st.operandCount = 0;
    st.resultShown = true;
}

void setQuantity(Session& s, Quantity q, const Given& given) {
    storeGiven(s, q, given);
    const bool checked = s.panel.rangeChecked;
    const std::string value = registerWithUnit(registerOf(s.state, q), q, checked, s.separator);
    s.panel.readoutNote = stated(s.state, q, checked, s.separator) + ", задано (" + source(given) + ")";
    s.panel.readoutNoteSpoken = spokenStated(s, q) + ", задано";
    s.panel.readoutValue = value;
    s.results.push_back(std::string(letterOf(q)) + " := " + value + " (задано)");
}

void forgetQuantity(Session& s, Quantity q) {
    registerOf(s.state, q) = 0;
    s.results.push_back(std::string(letterOf(q)) + " забыто");
}
