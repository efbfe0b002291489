// SPDX-License-Identifier: MIT
#include "operators.h"

#include <array>
#include <cmath>
#include <string>

#include "fault.h"
#include "messages.h"
#include "reset.h"

namespace {

// The captions double as operation codes: LastOperation holds the caption of
// the pending operator.
constexpr const char* Add = "+";
constexpr const char* Subtract = "-";
constexpr const char* Multiply = "X";
constexpr const char* Divide = "/";
constexpr const char* Equals = "=";

bool is(const TaggedValue& field, const char* word, char separator) { return field.equalsText(word, separator); }

bool holdsOperator(const TaggedValue& field, char separator) {
    for (const char* op : {Add, Subtract, Multiply, Divide, Equals})
        if (is(field, op, separator)) return true;
    return false;
}

double checked(double result) {
    if (!std::isfinite(result)) throw Fault(Fault::Kind::Overflow);
    return result;
}

// Count 0: no operand yet. A minus here is the sign of the first number.
void beforeFirstOperand(Session& s, const std::string& key) {
    auto& st = s.state;
    if (key == Subtract && !is(st.EntryState, words::Neg, s.separator)) {
        s.setReadout("-" + s.readout());
        st.EntryState = TaggedValue::text(words::Neg);
    }
}

// Count 1: the readout becomes the first operand (or replaces it when an
// operator follows another operator).
void captureFirstOperand(Session& s, const std::string& key) {
    auto& st = s.state;
    st.Accumulator = TaggedValue::text(s.readout());
    // A lone minus is no number: the whole calculation starts over.
    if (is(st.Accumulator, "-", s.separator)) ResetState(s);
    if (key == Subtract && !is(st.EntryState, words::Nums, s.separator) && !is(st.LastOperation, Equals, s.separator)) {
        s.setReadout("-");
        st.EntryState = TaggedValue::text(words::Neg);
    }
}

// Count 2: the readout is the second operand of the pending operation.
void combineOperands(Session& s) {
    auto& st = s.state;
    const char sep = s.separator;
    st.SecondOperand = st.ReadoutSnapshot;
    const double a = st.Accumulator.asNumber(sep);
    const double b = st.SecondOperand.asNumber(sep);

    const TaggedValue& op = st.LastOperation;
    if (is(op, Add, sep)) {
        st.Accumulator = TaggedValue::number(checked(a + b));
    } else if (is(op, Subtract, sep)) {
        st.Accumulator = TaggedValue::number(checked(a - b));
    } else if (is(op, Multiply, sep)) {
        st.Accumulator = TaggedValue::number(checked(a * b));
    } else if (is(op, Divide, sep)) {
        // The division is dropped and the chain goes on from the accumulator.
        if (st.SecondOperand.equalsZero(sep))
            s.warn(messages::DivisionByZero);
        else
            st.Accumulator = TaggedValue::number(checked(a / b));
    } else if (is(op, Equals, sep)) {
        // After "=" the next number starts a new calculation.
        st.Accumulator = TaggedValue::number(b);
    }
    s.setReadout(st.Accumulator.asText(sep));
    st.OperandCount = 1;
}

}  // namespace

void Operator_Click(Session& s, int index) {
    auto& st = s.state;
    const char sep = s.separator;
    const std::string key(specOf(operatorKey(index)).caption);

    st.ReadoutSnapshot = TaggedValue::text(s.readout());
    if (is(st.EntryState, words::Nums, sep)) incrementOperandCount(st);

    // The quantity keys and the dB key also raise the count. With one of
    // their words pending there is no operation to carry out, so the readout
    // (their number, or a number typed after them) becomes the first operand
    // instead of being combined with an accumulator it never was part of.
    if (st.OperandCount >= 1 && !holdsOperator(st.LastOperation, sep)) st.OperandCount = 1;

    // Beyond 2 the count has only grown past a press that faulted before it
    // could bring the count back to 1 (an overflow, an operand that does not
    // read): the readout is still the second operand, and combining it again
    // either shows the same fault or goes on from a number the user typed
    // since. Waiting for "C" instead would leave every operator dead.
    switch (st.OperandCount) {
    case 0: beforeFirstOperand(s, key); break;
    case 1: captureFirstOperand(s, key); break;
    default: combineOperands(s); break;
    }

    if (!is(st.EntryState, words::Neg, sep)) {
        st.EntryState = TaggedValue::text(words::Operator);
        st.LastOperation = TaggedValue::text(key);
    }
    if (s.readout().empty()) ResetState(s);
}
