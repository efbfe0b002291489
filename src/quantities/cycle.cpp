// SPDX-License-Identifier: MIT
#include "quantities/cycle.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/readout_text.h"
#include "quantities/display_cut.h"
#include "quantities/formulas.h"
#include "quantities/quantity_table.h"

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

// Known pairs of the key's guards that no formula took, and why.
std::vector<Blocked> blockedPairs(const CalculatorState& st, Quantity q) {
    std::vector<Blocked> blocked;
    for (const Guard& g : guardsOf(q)) {
        const float a = registerOf(st, g.first);
        const float b = registerOf(st, g.second);
        if (a == 0 || b == 0) continue;
        blocked.push_back({g.first, g.second, (a < 0) != (b < 0)});
    }
    return blocked;
}

// What the user had just given the key: a typed number, or what the caller
// says was pasted.
std::optional<NotTaken> numberGiven(const Session& s, const Given& given) {
    if (!given.pasted.empty()) return NotTaken{given.pasted, true};
    const CalculatorState& st = s.state;
    if (st.entry != EntryState::Number || st.resultShown) return std::nullopt;
    std::string typed = s.readout();
    if (typed.size() > 1 && typed.back() == s.separator) typed.pop_back();
    return NotTaken{std::move(typed), false};
}

StoredValue valueOf(const CalculatorState& st, Quantity q) { return {q, registerOf(st, q)}; }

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

}  // namespace

void pressQuantity(Session& s, Quantity q, const Given& given) {
    CalculatorState& st = s.state;
    float& reg = registerOf(st, q);
    const bool multiplyOnStore = specOf(q).scaling == Scaling::MultiplyOnStore;
    const double factor = static_cast<float>(st.rangeFactor);
    const std::optional<NotTaken> notTaken = numberGiven(s, given);

    storeGiven(s, q, given);

    // A guard is taken when the key's pressed state equals its test. The
    // toolkit reports a key pressed throughout its own click, from the mouse
    // or from the keyboard map alike, so the test alone decides and the view
    // has no pressed state to ask for.
    const Guard* guard = firstHolding(st, q);
    if (!guard) {
        s.record(QuantityTaken{valueOf(st, q), {given.pasted}, blockedPairs(st, q), s.rangeChecked}, true);
        return;
    }
    const float frequencyBefore = registerOf(st, Quantity::F);
    Operands operands(st);
    reg = toSingle(guard->formula(operands));

    // A number beyond single range cannot be shown truthfully, so it faults
    // here and the register keeps the computed result.
    s.setReadout(shownResult(multiplyOnStore ? reg / factor : factor * reg, s.separator));
    QuantityComputed computed{valueOf(st, q), valueOf(st, guard->first), valueOf(st, guard->second), {}, notTaken,
                              s.rangeChecked};
    // The third formulas settle the frequency first: it changed unseen.
    if (q != Quantity::F &&
        std::bit_cast<std::uint32_t>(frequencyBefore) != std::bit_cast<std::uint32_t>(registerOf(st, Quantity::F)))
        computed.frequency = registerOf(st, Quantity::F);
    s.record(std::move(computed), true);

    st.entry = EntryState::Number;
    st.operandCount = 0;
    st.resultShown = true;
}

void setQuantity(Session& s, Quantity q, const Given& given) {
    storeGiven(s, q, given);
    s.record(QuantitySet{valueOf(s.state, q), {given.pasted}, s.rangeChecked}, true);
}

void forgetQuantity(Session& s, Quantity q) {
    registerOf(s.state, q) = 0;
    s.record(QuantityForgotten{q}, false);
}
