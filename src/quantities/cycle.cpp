// SPDX-License-Identifier: MIT
#include "quantities/cycle.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/operators.h"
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

std::string shownResult(double shown, char separator) { return writeSingle(toSingle(shownCut(shown, 3)), separator); }

namespace {

// The key's first steps, the same whether a formula follows or not: the
// given value or the readout is stored, scaled to the register's unit, and
// the readout counts as the key's. A fault ends the press at its step with
// the earlier steps' effect kept. Every store goes through toSingle before
// the register is written, so a register whose own store faults keeps the
// value it had just before.
//
// A paste the register cannot hold is refused before any of that, and false
// returned: stored as 0 it would read as unknown, and below the smallest
// normal single it keeps fewer digits than the readout shows.
bool storeGiven(Session& s, Quantity q, const Given& given) {
    CalculatorState& st = s.state;
    float& reg = registerOf(st, q);
    const bool multiplyOnStore = specOf(q).scaling == Scaling::MultiplyOnStore;
    // The factor enters as single precision; the scaling itself is double.
    const double factor = static_cast<float>(st.rangeFactor);

    if (!given.pasted.empty()) {
        const std::string& text = given.readout.empty() ? s.readout() : given.readout;
        const float read = readSingle(text, s.separator);
        const double stored = multiplyOnStore ? factor * read : read / factor;
        if (readDouble(text, s.separator) != 0 && std::fabs(stored) < std::numeric_limits<float>::min()) {
            s.warn(Refusal{Refusal::Kind::PasteTooSmall, given.pasted, q});
            return false;
        }
    }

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
    return true;
}

// Whether the readout the key takes was shown by the quantity or dB key
// before it, with nothing given since.
bool readoutOfAnotherKey(const CalculatorState& st, const Given& given) {
    if (!given.readout.empty() || !given.pasted.empty()) return false;
    const bool keyShowedIt =
        std::holds_alternative<Quantity>(st.lastOperation) || std::holds_alternative<DecibelTaken>(st.lastOperation);
    return keyShowedIt && (st.entry == EntryState::Quantity || (st.entry == EntryState::Number && st.resultShown));
}

}  // namespace

bool pressQuantity(Session& s, Quantity q, const Given& given) {
    CalculatorState& st = s.state;
    float& reg = registerOf(st, q);
    const bool multiplyOnStore = specOf(q).scaling == Scaling::MultiplyOnStore;
    const double factor = static_cast<float>(st.rangeFactor);
    const std::optional<NotTaken> notTaken = numberGiven(s, given);
    const std::optional<WaitingOperation> dropped = waitingOperation(st);
    const bool ofAnotherKey = readoutOfAnotherKey(st, given);

    if (!storeGiven(s, q, given)) return false;

    // A guard is taken when the key's pressed state equals its test. The
    // toolkit reports a key pressed throughout its own click, from the mouse
    // or from the keyboard map alike, so the test alone decides and the view
    // has no pressed state to ask for.
    const Guard* guard = firstHolding(st, q);
    if (!guard) {
        std::vector<Blocked> blocked = blockedPairs(st, q);
        // Known pairs that no formula takes are the reason where there are any.
        const bool noPair = ofAnotherKey && blocked.empty();
        s.record(QuantityTaken{valueOf(st, q), {given.pasted}, std::move(blocked), s.rangeChecked, noPair, dropped},
                 true);
        return true;
    }
    const float frequencyBefore = registerOf(st, Quantity::F);
    Operands operands(st);
    reg = toSingle(guard->formula(operands));

    // A number beyond single range cannot be shown truthfully, so it faults
    // here and the register keeps the computed result.
    s.setReadout(shownResult(multiplyOnStore ? reg / factor : factor * reg, s.separator));
    QuantityComputed computed{
        valueOf(st, q), valueOf(st, guard->first), valueOf(st, guard->second), {}, notTaken, s.rangeChecked, dropped};
    // The third formulas settle the frequency first: it changed unseen.
    if (q != Quantity::F &&
        std::bit_cast<std::uint32_t>(frequencyBefore) != std::bit_cast<std::uint32_t>(registerOf(st, Quantity::F)))
        computed.frequency = registerOf(st, Quantity::F);
    s.record(std::move(computed), true);

    st.entry = EntryState::Number;
    st.operandCount = 0;
    st.resultShown = true;
    return true;
}

bool setQuantity(Session& s, Quantity q, const Given& given) {
    const std::optional<WaitingOperation> dropped = waitingOperation(s.state);
    if (!storeGiven(s, q, given)) return false;
    s.record(QuantitySet{valueOf(s.state, q), {given.pasted}, s.rangeChecked, dropped}, true);
    return true;
}

void forgetQuantity(Session& s, Quantity q) {
    registerOf(s.state, q) = 0;
    s.record(QuantityForgotten{q}, false);
}
