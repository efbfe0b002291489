// SPDX-License-Identifier: MIT
#include "engine/operators.h"

#include <cmath>
#include <string>

#include "engine/fault.h"
#include "engine/reset.h"

namespace {

double checked(double result) {
    if (!std::isfinite(result)) throw Fault(Fault::Kind::Overflow);
    return result;
}

// Count 0: no operand yet. A minus here is the sign of the first number.
void beforeFirstOperand(Session& s, Operation op) {
    auto& st = s.state;
    if (op == Operation::Subtract && st.entry != EntryState::Sign) {
        s.setReadout("-" + s.readout());
        st.entry = EntryState::Sign;
    }
}

// Count 1: the readout becomes the first operand (or replaces it when an
// operator follows another operator).
void captureFirstOperand(Session& s, Operation op) {
    auto& st = s.state;
    st.accumulator = TaggedValue::text(s.readout());
    // A lone minus is no number: the whole calculation starts over.
    if (s.readout() == "-") resetState(s);
    if (op == Operation::Subtract && st.entry != EntryState::Number &&
        !isOperation(st.lastOperation, Operation::Equals)) {
        s.setReadout("-");
        st.entry = EntryState::Sign;
    }
}

// Count 2: the readout, as the key found it, is the second operand of the
// pending operation.
void combineOperands(Session& s, const TaggedValue& second) {
    auto& st = s.state;
    const char sep = s.separator;
    const double a = st.accumulator.asNumber(sep);
    const double b = second.asNumber(sep);

    if (const auto* pending = std::get_if<Operation>(&st.lastOperation)) {
        const TaggedValue first = st.accumulator;
        bool computed = *pending != Operation::Equals;
        switch (*pending) {
        case Operation::Add: st.accumulator = TaggedValue::number(checked(a + b)); break;
        case Operation::Subtract: st.accumulator = TaggedValue::number(checked(a - b)); break;
        case Operation::Multiply: st.accumulator = TaggedValue::number(checked(a * b)); break;
        case Operation::Divide:
            // The division is dropped and the chain goes on from the accumulator.
            if (second.equalsZero(sep)) {
                s.warn(Refusal{.kind = Refusal::Kind::DivisionByZero, .operands = {first, second}});
                computed = false;
            } else {
                st.accumulator = TaggedValue::number(checked(a / b));
            }
            break;
        case Operation::Equals:
            // After "=" the next number starts a new calculation.
            st.accumulator = TaggedValue::number(b);
            break;
        }
        if (computed) s.record(Calculated{first, *pending, second, st.accumulator}, false);
    }
    s.setReadout(st.accumulator.asText(sep));
    st.operandCount = 1;
}

}  // namespace

// One of the four operations holds its first operand and waits for the
// second. "=" waits for nothing: the next number starts a new calculation.
bool operationWaits(const CalculatorState& st) {
    const auto* pending = std::get_if<Operation>(&st.lastOperation);
    return st.operandCount >= 1 && pending && *pending != Operation::Equals;
}

void pressOperator(Session& s, Operation op) {
    auto& st = s.state;

    const TaggedValue pressedOn = TaggedValue::text(s.readout());
    // "CE" inside a calculation clears the second operand, not the
    // calculation: the cleared entry is a 0 for the pending operation, and a
    // minus starts a negative operand as it does right after the operator,
    // which found the first operand on the readout.
    const bool clearedOperand = st.entry == EntryState::Cleared && operationWaits(st);
    if (clearedOperand && op == Operation::Subtract) {
        st.accumulator = TaggedValue::text(st.accumulator.asText(s.separator));
        s.setReadout("-");
        st.entry = EntryState::Sign;
        return;
    }
    if (st.entry == EntryState::Number || clearedOperand) incrementOperandCount(st);

    // The quantity keys and the dB key also raise the count. With one of
    // them last there is no operation to carry out, so the readout (their
    // number, or a number typed after them) becomes the first operand
    // instead of being combined with an accumulator it never was part of.
    if (st.operandCount >= 1 && !std::holds_alternative<Operation>(st.lastOperation)) st.operandCount = 1;

    // Beyond 2 the count has only grown past a press that faulted before it
    // could bring the count back to 1 (an overflow, an operand that does not
    // read): the readout is still the second operand, and combining it again
    // either shows the same fault or goes on from a number the user typed
    // since. Waiting for "C" instead would leave every operator dead.
    switch (st.operandCount) {
    case 0: beforeFirstOperand(s, op); break;
    case 1: captureFirstOperand(s, op); break;
    default: combineOperands(s, pressedOn); break;
    }

    if (st.entry != EntryState::Sign) {
        st.entry = EntryState::Operator;
        st.lastOperation = op;
    }
    if (s.readout().empty()) resetState(s);
}

std::optional<WaitingOperation> waitingOperation(const CalculatorState& state) {
    const auto* op = std::get_if<Operation>(&state.lastOperation);
    if (state.operandCount < 1 || !op || *op == Operation::Equals) return std::nullopt;
    return WaitingOperation{state.accumulator, *op};
}
