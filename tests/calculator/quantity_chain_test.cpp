// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quantities/quantity_table.h"
#include "rig.h"
#include "script_rows.h"

namespace {

// The quantity keys and the dB key raise operandCount and leave their own
// word pending; their numbers must still chain with the operators.
const ScriptRow cases[] = {
    {"dB twice then an operator takes the dB result",
     '.',
     "5 dB dB + 1 =",
     {"5.", "13.9", "22.8", "22.8", "1.", "23.8"}},
    {"three quantity keys without result then a sum",
     '.',
     "5 Lx Lx Lx + 3 X",
     {"5.", "5.", "5.", "5.", "5.", "3.", "8"}},
    {"lone minus reset, then dB twice",
     '.',
     "5 + - + 2 dB dB + 3 =",
     {"5.", "5.", "-", "0.", "2.", "6", "15.5", "15.5", "3.", "18.5"}},
    {"number typed after a stored voltage", '.', "12 Ux 2 + 3 =", {"12.", "12.", "2.", "2.", "3.", "5"}},
    {"two stored quantities and a dB result",
     '.',
     "10 Lx 5 Rx 2 dB + 1 =",
     {"10.", "10.", "5.", "5.", "2.", "6", "6", "1.", "7"}},
    {"quantity result is an operand",
     '.',
     "10 Lx 100 Cx Fx + 1 =",
     {"10.", "10.", "100.", "100.", "5.032", "5.032", "1.", "6.032"}},
    {"digit after a whole quantity result starts anew",
     '.',
     "2 Rx 3 Ix Ux 7 + 1 =",
     {"2.", "2.", "3.", "3.", "6", "7.", "7.", "1.", "8"}},
    {"typing another frequency after a result",
     '.',
     "10 Lx 100 Cx Fx 7 . 1",
     {"10.", "10.", "100.", "100.", "5.032", "7.", "7.", "7.1"}},
    {"comma: typing after a result, then a sum",
     ',',
     "3 Rx 1 Ix Ux 7 + 1 =",
     {"3,", "3,", "1,", "1,", "3", "7,", "7,", "1,", "8"}},
    {"the range box between a result and a digit",
     '.',
     "10 Lx 100 Cx Fx K 7 K 2",
     {"10.", "10.", "100.", "100.", "5.032", "5.032", "7.", "7.", "72."}},
    {"minus after a quantity result subtracts",
     '.',
     "2 Rx 3 Ix Ux - 1 =",
     {"2.", "2.", "3.", "3.", "6", "6", "1.", "5"}},
    {"minus after a stored quantity is a sign", '.', "12 Ux - 3 =", {"12.", "12.", "-", "-3.", "-3."}},
    {"digit after a result in exponent form starts anew",
     '.',
     "0.00001 Lx 0.00001 Cx Fx 5 + 1 =",
     {"0.00001", "0.00001", "0.00001", "0.00001", "1.59155E+07", "5.", "5.", "1.", "6"}},
    {"point after a result in exponent form starts anew",
     '.',
     "0.00001 Lx 0.00001 Cx Fx . 5",
     {"0.00001", "0.00001", "0.00001", "0.00001", "1.59155E+07", "0.", "0.5"}},
    {"comma: dB result as an operand", ',', "5 dB + 0.1 =", {"5,", "13,9", "13,9", "0,1", "14"}},
};

// Runs each case above from a fresh calculator, checking one readout per script token in the row's
// separator.
TEST(QuantityChain, SequencesFromTheResetState) { expectReadouts<Rig>(cases); }

// A stored voltage counts as one operand, yet a number typed after it still starts a chain of its
// own. "2 +" leaves operandCount at 1 with the text "2." in the accumulator, and "3 =" leaves a
// Double 5.
TEST(QuantityChain, StoredVoltageAndTheOperandsAfterIt) {
    Rig rig;
    // st is bound once and read after each run, so these checks rely on it following the
    // calculator's current state.
    const auto& st = rig.state();
    rig.run("12 Ux");
    EXPECT_EQ(registerOf(st, Quantity::U), 12.0f);
    EXPECT_EQ(st.operandCount, 1);
    rig.run("2 +");
    EXPECT_EQ(st.operandCount, 1);
    // Before "=" the operand is kept as the text typed, point included; only the result becomes a
    // Double.
    EXPECT_EQ(st.accumulator.asText('.'), "2.");
    EXPECT_EQ(st.lastOperation, LastOperation(Operation::Add));
    rig.run("3 =");
    EXPECT_EQ(st.accumulator.kind(), TaggedValue::Kind::Double);
    EXPECT_EQ(st.accumulator.asNumber('.'), 5.0);
}

// After dB twice, "+" stores the shown result "22.8" as text rather than recomputing it as a
// number. The readout, the operand count and the pending Add are checked together.
TEST(QuantityChain, DecibelTwiceFromStartUpCapturesTheResult) {
    Rig rig;
    rig.run("5 dB dB +");
    const auto& st = rig.state();
    EXPECT_EQ(rig.readout(), "22.8");
    EXPECT_EQ(st.operandCount, 1);
    EXPECT_EQ(st.entry, EntryState::Operator);
    EXPECT_EQ(st.lastOperation, LastOperation(Operation::Add));
    EXPECT_EQ(st.accumulator.kind(), TaggedValue::Kind::Text);
    EXPECT_EQ(st.accumulator.asText('.'), "22.8");
}

}  // namespace
