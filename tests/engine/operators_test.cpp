// SPDX-License-Identifier: MIT
#include "engine/operators.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/fault.h"
#include "engine_rig.h"
#include "with_separator.h"

namespace {

// One key script run from the reset state. The script's tokens are separated by single spaces, and
// readouts lists the readout after each token. divisionBoxes is how many DivisionByZero refusals
// the run must raise, and no refusal of any other kind is allowed.
struct ChainCase {
    const char* name;
    char separator;
    const char* script;
    std::vector<std::string> readouts;  // after each token
    int divisionBoxes;
};

// A readout that ends in the separator ("2.", "7.") is text as typed or left untouched, while a
// computed result has none ("5"). So "7 / 0 =" ending on "7." shows that the division produced
// nothing. Operators combine strictly left to right: "2 + 3 X 4" shows 5 at X and then 20, never
// 14.
const ChainCase chainCases[] = {
    {"sum", '.', "2 + 3 =", {"2.", "2.", "3.", "5"}, 0},
    {"chain shows each result", '.', "2 + 3 + 4 =", {"2.", "2.", "3.", "5", "4.", "9"}, 0},
    {"no precedence", '.', "2 + 3 X 4 =", {"2.", "2.", "3.", "5", "4.", "20"}, 0},
    {"longer chain", '.', "2 X 3 X 4 - 5 / 2 =", {"2.", "2.", "3.", "6", "4.", "24", "5.", "19", "2.", "9.5"}, 0},
    {"difference", '.', "5 - 3 =", {"5.", "5.", "3.", "2"}, 0},
    {"fifteen significant digits", '.', "1 / 3 =", {"1.", "1.", "3.", "0.333333333333333"}, 0},
    {"double rounding hidden by fifteen digits", '.', "0.1 + 0.2 =", {"0.1", "0.1", "0.2", "0.3"}, 0},
    {"negative fraction", '.', "1 - 1.5 =", {"1.", "1.", "1.5", "-0.5"}, 0},
    {"large result in exponent form",
     '.',
     "99999999 X 99999999 =",
     {"99999999.", "99999999.", "99999999.", "9.9999998E+15"},
     0},
    {"typed leading zeros read as the number", '.', "005 + 1 =", {"005.", "005.", "1.", "6"}, 0},
    // The minus key as a sign.
    {"minus before the first number", '.', "- 5 X 2 =", {"-0.", "-5.", "-5.", "2.", "-10"}, 0},
    {"minus in place of the second number", '.', "5 + - 3 =", {"5.", "5.", "-", "-3.", "2"}, 0},
    {"minus after a typed number subtracts", '.', "2 + 3 - 1 =", {"2.", "2.", "3.", "5", "1.", "4"}, 0},
    {"minus right after = subtracts from the result", '.', "2 + 3 = - 1 =", {"2.", "2.", "3.", "5", "5", "1.", "4"}, 0},
    {"minus twice at start-up", '.', "- -", {"-0.", "-0."}, 0},
    {"lone minus then minus starts over with a sign", '.', "5 + - - 3 =", {"5.", "5.", "-", "-", "-3.", "-3."}, 0},
    {"lone minus then another operator starts over", '.', "5 + - X 3 =", {"5.", "5.", "-", "0.", "3.", "3."}, 0},
    // Operator keys in a row.
    {"operator replaced by the next", '.', "2 + X 3 =", {"2.", "2.", "2.", "3.", "6"}, 0},
    {"= right after an operator drops it", '.', "2 + = 3 =", {"2.", "2.", "2.", "3.", "3"}, 0},
    {"= twice repeats nothing", '.', "2 + 3 = =", {"2.", "2.", "3.", "5", "5"}, 0},
    {"operator as the first key", '.', "+ 5 =", {"0.", "5.", "5."}, 0},
    {"number after = starts anew", '.', "2 + 3 = 7 + 1 =", {"2.", "2.", "3.", "5", "7.", "7", "1.", "8"}, 0},
    {"result goes on with the next operator", '.', "2 + 3 = X 4 =", {"2.", "2.", "3.", "5", "5", "4.", "20"}, 0},
    // CE inside a pending operation.
    {"CE then a new second number", '.', "2 + 3 CE 4 =", {"2.", "2.", "3.", "0.", "4.", "6"}, 0},
    // Division by zero: the division is dropped, the chain goes on.
    {"divide by zero then =", '.', "7 / 0 =", {"7.", "7.", "0.", "7."}, 1},
    {"divide by zero goes on", '.', "7 / 0 + 2 =", {"7.", "7.", "0.", "7.", "2.", "9"}, 1},
    {"divide a result by zero", '.', "2 + 5 / 0 =", {"2.", "2.", "5.", "7", "0.", "7"}, 1},
    {"minus zero is zero", '.', "5 / - . =", {"5.", "5.", "-", "-0.", "5."}, 1},
    {"zero with fraction digits", '.', "5 / 0.000 =", {"5.", "5.", "0.000", "5."}, 1},
    // The user's separator throughout.
    {"comma sum", ',', "12.5 + 0.5 =", {"12,5", "12,5", "0,5", "13"}, 0},
    {"comma quotient", ',', "1 / 4 =", {"1,", "1,", "4,", "0,25"}, 0},
    {"comma divide by zero", ',', "7 / 0 =", {"7,", "7,", "0,", "7,"}, 1},
    {"comma sign", ',', "- . 5 X 2 =", {"-0,", "-0,", "-0,5", "-0,5", "2,", "-1"}, 0},
};

// Each case gets a fresh rig built with its own separator, so no state carries over from the case
// before it.
TEST(Operators, ChainsFromTheResetState) {
    for (const auto& c : chainCases) {
        SCOPED_TRACE(c.name);
        EngineRig rig(c.separator);
        EXPECT_EQ(rig.run(c.script), c.readouts);
        // The warnings are compared as a whole vector, so an extra refusal, a missing one or one
        // of another kind all fail.
        EXPECT_EQ(rig.warnings, std::vector<Refusal::Kind>(c.divisionBoxes, Refusal::Kind::DivisionByZero));
    }
}

// "CE" while an operation waits for its second operand clears that operand
// to 0 and waits again: an operator or "=" completes the operation with the
// 0, the minus starts a negative operand. With "=" or nothing pending, the
// cleared "0." is a number like any other.
class ClearedOperand : public ::testing::TestWithParam<char> {};

// Each row checks only the readouts that follow the last CE. When typedZero is set, a second rig
// that types 0 in place of the cleared operand must end with the same readout and the same whole
// state. Rows with nullptr have no typed equivalent, for example where CE acts with nothing
// pending or on a fresh entry.
TEST_P(ClearedOperand, TheOperationWaitsAgain) {
    const struct {
        const char* script;
        std::vector<std::string> readouts;  // after the keys that follow CE
        int divisionBoxes;
        // The same state is reached with 0 typed as the second operand.
        const char* typedZero;
    } rows[] = {
        {"12 + 5 CE =", {"12"}, 0, "12 + 0 ="},
        {"12 + 5 CE + 1 =", {"12", "1.", "13"}, 0, "12 + 0 + 1 ="},
        {"12 X 3 CE =", {"0"}, 0, "12 X 0 ="},
        {"5 X CE - 3 =", {"-", "-3.", "-15"}, 0, nullptr},
        {"7 / 2 CE =", {"7."}, 1, "7 / 0 ="},
        {"12 + 5 CE X", {"12"}, 0, "12 + 0 X"},
        {"5 X - 3 CE =", {"0"}, 0, "5 X 0 ="},
        {"2 + CE 3 =", {"3.", "5"}, 0, nullptr},
        {"2 + 3 = CE + 1 =", {"0.", "1.", "1"}, 0, nullptr},
        {"CE - 5 =", {"-0.", "-5.", "-5."}, 0, nullptr},
        {"12 + 5 CE CE =", {"12"}, 0, "12 + 0 ="},
        {"1.5 + 2 CE . 5 =", {"0.", "0.5", "2"}, 0, nullptr},
    };
    // The rows are written with '.', and each expected readout is passed through sep so that the
    // same rows also hold for ','.
    const char separator = GetParam();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.script);
        EngineRig rig(separator);
        const std::vector<std::string> all = rig.run(row.script);
        const std::string script = row.script;
        // rfind finds the last CE, so "12 + 5 CE CE =" counts only the keys after the second CE.
        // The +2 steps past the two letters.
        const std::size_t afterCe = script.rfind("CE") + 2;
        // Each later token is preceded by exactly one space. In "12 + 5 CE + 1 =" the tail " + 1
        // =" has 3 spaces, which gives the 3 readouts {"12", "1.", "13"}.
        const auto keysAfter = static_cast<std::size_t>(std::count(script.begin() + afterCe, script.end(), ' '));
        std::vector<std::string> expected;
        for (const std::string& r : row.readouts)
            expected.push_back(sep(r, separator));
        // Compares only the last keysAfter readouts, the ones produced after CE.
        EXPECT_EQ(std::vector<std::string>(all.end() - keysAfter, all.end()), expected);
        EXPECT_EQ(rig.warnings, std::vector<Refusal::Kind>(row.divisionBoxes, Refusal::Kind::DivisionByZero));
        if (!row.typedZero) continue;
        EngineRig typed(separator);
        typed.run(row.typedZero);
        // The same readout and equal state mean CE left the operation exactly where typing 0 as
        // its second operand would have.
        EXPECT_EQ(rig.readout(), typed.readout());
        EXPECT_EQ(rig.state(), typed.state());
    }
}

// The minus after CE starts the negative operand from the first operand that
// was on the readout right after the operator, as a minus there would.
TEST_P(ClearedOperand, MinusKeepsTheFirstOperand) {
    // The accumulator here holds whatever 1 / 3 left at X. Comparing it with a rig that pressed
    // minus directly avoids writing that value into the test.
    EngineRig rig(GetParam());
    rig.run("1 / 3 X 2 CE -");
    EngineRig direct(GetParam());
    direct.run("1 / 3 X -");
    EXPECT_EQ(rig.state().accumulator, direct.state().accumulator);
    EXPECT_EQ(rig.state().entry, EntryState::Sign);
    EXPECT_EQ(rig.state().lastOperation, LastOperation(Operation::Multiply));
    // Both rigs finish with "3 =", and the readouts returned for those two keys must match.
    EXPECT_EQ(rig.run("3 ="), direct.run("3 ="));
}

// The generator turns the parameter into the suffixes Point and Comma, since a test name cannot
// contain the separator characters.
INSTANTIATE_TEST_SUITE_P(Separators, ClearedOperand, ::testing::Values('.', ','),
                         [](const auto& info) { return info.param == '.' ? "Point" : "Comma"; });

// The state after each key; an empty accumulator expectation means "as before".
struct Step {
    // One token passed to rig.run, followed by the expected readout, operandCount, entry state and
    // last operation after it.
    const char* key;
    const char* readout;
    int count;
    EntryState entryState;
    LastOperation lastOperation;
    // nullopt means the accumulator must still hold the last value named by an earlier step, or
    // the reset value.
    std::optional<TaggedValue> accumulator;
};

// st is a reference into the rig, so each check reads the live state after the key.
void expectSteps(const std::vector<Step>& steps) {
    EngineRig rig;
    const auto& st = rig.state();
    // The expected accumulator starts as whatever the reset left, and a step replaces it only when
    // it names a value.
    TaggedValue accumulator = st.accumulator;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.key);
        rig.run(step.key);
        if (step.accumulator) accumulator = *step.accumulator;
        EXPECT_EQ(rig.readout(), step.readout);
        EXPECT_EQ(st.operandCount, step.count);
        EXPECT_EQ(st.entry, step.entryState);
        EXPECT_EQ(st.lastOperation, step.lastOperation);
        EXPECT_EQ(st.accumulator, accumulator);
    }
}

// The operator stores the typed operand as the text "2.", while "=" stores the result as the
// number 5. The count goes to 1 at "+" and stays there through "=".
TEST(Operators, StateOfASum) {
    expectSteps({
        {"2", "2.", 0, EntryState::Number, LastOperation{}, std::nullopt},
        {"+", "2.", 1, EntryState::Operator, Operation::Add, TaggedValue::text("2.")},
        {"3", "3.", 1, EntryState::Number, Operation::Add, std::nullopt},
        {"=", "5", 1, EntryState::Operator, Operation::Equals, TaggedValue::number(5)},
    });
}

// A minus at start-up is a sign: it shows "-0." and the count stays 0. A minus after X shows a
// bare "-" while the count stays 1 and Multiply stays pending.
TEST(Operators, StateOfAProductOfSignedNumbers) {
    expectSteps({
        {"-", "-0.", 0, EntryState::Sign, LastOperation{}, std::nullopt},
        {"5", "-5.", 0, EntryState::Number, LastOperation{}, std::nullopt},
        {"X", "-5.", 1, EntryState::Operator, Operation::Multiply, TaggedValue::text("-5.")},
        {"-", "-", 1, EntryState::Sign, Operation::Multiply, std::nullopt},
        {"2", "-2.", 1, EntryState::Number, Operation::Multiply, std::nullopt},
        {"=", "10", 1, EntryState::Operator, Operation::Equals, TaggedValue::number(10)},
    });
}

// The refused division leaves the accumulator as the text "7.", the same as the readout. Equals is
// still recorded as the last operation, and the count is 1.
TEST(Operators, DivisionByZeroKeepsTheAccumulator) {
    EngineRig rig;
    rig.run("7 / 0 =");
    const auto& st = rig.state();
    EXPECT_EQ(rig.warnings, std::vector<Refusal::Kind>{Refusal::Kind::DivisionByZero});
    EXPECT_EQ(rig.readout(), "7.");
    EXPECT_EQ(st.accumulator, TaggedValue::text("7."));
    // A dropped division computed nothing.
    EXPECT_TRUE(rig.session.outcomes.empty());
    EXPECT_EQ(st.operandCount, 1);
    EXPECT_EQ(st.entry, EntryState::Operator);
    EXPECT_EQ(st.lastOperation, LastOperation(Operation::Equals));
}

// Both operands are the readout's text as an operator key found it, a typed
// sign included: the result before them is read again from the readout.
TEST(Operators, WhatWasCalculatedHoldsTheOperandsAsRead) {
    // X completes 2 + 3. The record holds both operands as the readout texts "2." and "3.", and
    // the result as the number 5.
    EngineRig rig;
    rig.run("2 + 3 X");
    EXPECT_EQ(rig.session.outcomes,
              (std::vector<Outcome>{Calculated{TaggedValue::text("2."), Operation::Add, TaggedValue::text("3."),
                                               TaggedValue::number(5)}}));
    // Cleared so that the next expectation sees only the multiplication that "=" completes.
    rig.session.outcomes.clear();
    rig.run("- 4 =");
    // The first operand is read back from the readout as "5" with no separator, and the second
    // keeps its typed sign, "-4.".
    EXPECT_EQ(rig.session.outcomes,
              (std::vector<Outcome>{Calculated{TaggedValue::text("5"), Operation::Multiply, TaggedValue::text("-4."),
                                               TaggedValue::number(-20)}}));
}

// A last key that is no operator (a quantity key, the dB key, none after the
// reset) leaves nothing to combine: the readout becomes the first
// operand, whatever count those keys left.
struct LastKeyCase {
    // These fields are written straight into the state before key is pressed alone. rest holds the
    // tokens that follow.
    const char* name;
    LastOperation lastOperation;
    int count;
    EntryState entryState;
    const char* readout;
    const char* key;
    const char* rest;
    std::vector<std::string> readouts;  // after the key, then after each token of the rest
};

// The last operations here are quantities, DecibelTaken or empty, with counts from 1 to 3. In
// every case the first readout after the key is the forged readout.
const LastKeyCase lastKeyCases[] = {
    {"number typed after a quantity key", Quantity::U, 1, EntryState::Number, "2.", "+", "3 =", {"2.", "3.", "5"}},
    {"two dB presses", DecibelTaken{}, 2, EntryState::Quantity, "22.8", "+", "1 =", {"22.8", "1.", "23.8"}},
    {"three quantity keys", Quantity::L, 3, EntryState::Quantity, "5.", "+", "3 X", {"5.", "3.", "8"}},
    {"number typed after three keys", DecibelTaken{}, 3, EntryState::Number, "6", "+", "1 =", {"6", "1.", "7"}},
    {"after the reset", LastOperation{}, 2, EntryState::Number, "4.", "X", "2 =", {"4.", "2.", "8"}},
    {"= after quantity keys", Quantity::R, 2, EntryState::Quantity, "9.", "=", "3 =", {"9.", "3.", "3"}},
    {"minus after quantity keys is a sign",
     Quantity::I,
     2,
     EntryState::Quantity,
     "12.",
     "-",
     "3 =",
     {"-", "-3.", "-3."}},
};

TEST(Operators, LastKeyNoOperatorTakesTheReadoutAsFirstOperand) {
    for (const auto& c : lastKeyCases) {
        SCOPED_TRACE(c.name);
        EngineRig rig;
        auto& st = rig.state();
        // The state is set directly rather than reached through key presses, so each combination
        // of last operation, count and entry state can be chosen freely.
        st.lastOperation = c.lastOperation;
        st.operandCount = static_cast<std::int16_t>(c.count);
        st.entry = c.entryState;
        st.fractionEntry = true;
        rig.setReadout(c.readout);

        std::vector<std::string> readouts = rig.run(c.key);
        // Whatever count was forged, the key sets it to 1 and takes the readout text as the
        // accumulator, even when the key is minus and only starts a sign.
        EXPECT_EQ(st.operandCount, 1);
        EXPECT_EQ(st.accumulator, TaggedValue::text(c.readout));
        for (const auto& r : rig.run(c.rest))
            readouts.push_back(r);

        EXPECT_EQ(readouts, c.readouts);
        // Nothing here may be refused. In particular, the forged count above 1 must not lead to
        // any division.
        EXPECT_TRUE(rig.warnings.empty());
    }
}

// Above 2 the count can only stand after a press that faulted before it set
// the count back to 1: the operator still combines, so the chain goes on.
TEST(Operators, CountAboveTwoWithAnOperatorPendingCombines) {
    // The forged count of 3 with Add pending: X still combines 2. + 4. into 6. Then "=" straight
    // after X drops it and shows "6", and "-" after the typed 5 becomes Subtract with the number 5
    // as the accumulator.
    EngineRig rig;
    auto& st = rig.state();
    st.accumulator = TaggedValue::text("2.");
    st.operandCount = 3;
    st.lastOperation = Operation::Add;
    st.entry = EntryState::Number;
    rig.setReadout("4.");

    EXPECT_EQ(rig.run("X = 5 -"), (std::vector<std::string>{"6", "6", "5.", "5"}));
    EXPECT_EQ(st.operandCount, 1);
    EXPECT_EQ(st.entry, EntryState::Operator);
    EXPECT_EQ(st.lastOperation, LastOperation(Operation::Subtract));
    EXPECT_EQ(st.accumulator, TaggedValue::number(5));
}

// The accumulator is still empty, as at start-up. The pending division by "0." is refused, and
// because no first operand exists the whole state falls back to Idle, count 0, no last operation,
// and "0." on the readout.
TEST(Operators, EmptyResultResets) {
    EngineRig rig;
    auto& st = rig.state();
    st.operandCount = 1;
    st.lastOperation = Operation::Divide;
    st.entry = EntryState::Number;
    rig.setReadout("0.");  // Accumulator still empty, as at start-up

    rig.run("+");
    EXPECT_EQ(rig.warnings, std::vector<Refusal::Kind>{Refusal::Kind::DivisionByZero});
    EXPECT_EQ(rig.readout(), "0.");
    EXPECT_EQ(st.operandCount, 0);
    EXPECT_EQ(st.entry, EntryState::Idle);
    EXPECT_EQ(st.lastOperation, LastOperation{});
}

// C gives the accumulator a value of 0, unlike the empty start-up accumulator. The refused
// division then shows that value as the computed-style "0", without a separator.
TEST(Operators, AccumulatorClearedByCancelShowsZero) {
    EngineRig rig;
    auto& st = rig.state();
    rig.run("C");
    st.operandCount = 1;
    st.lastOperation = Operation::Divide;
    st.entry = EntryState::Number;
    rig.setReadout("0.");
    EXPECT_EQ(rig.run("="), std::vector<std::string>{"0"});
    EXPECT_EQ(rig.warnings, std::vector<Refusal::Kind>{Refusal::Kind::DivisionByZero});
}

// Faults end the press inside the handler; the boundary that reports them is
// tested with the calculator.
struct OverflowCase {
    // accumulator and the readout text second are chosen so that the operation's result exceeds
    // the double range.
    const char* name;
    Operation operation;
    TaggedValue accumulator;
    std::string second;
};

// huge is 1 followed by 300 zeros, 1e300, and tiny is 1e-301. huge * huge is 1e600 and huge / tiny
// is 1e601. The sum and the difference push ±1.7e308 by a further 1e308 past the largest double.
const std::string huge = "1" + std::string(300, '0') + ".";
const std::string tiny = "0." + std::string(300, '0') + "1";

const OverflowCase overflowCases[] = {
    {"product", Operation::Multiply, TaggedValue::text(huge), huge},
    {"sum", Operation::Add, TaggedValue::number(1.7e308), "1" + std::string(308, '0') + "."},
    {"difference", Operation::Subtract, TaggedValue::number(-1.7e308), "1" + std::string(308, '0') + "."},
    {"quotient", Operation::Divide, TaggedValue::text(huge), tiny},
};

// pressOperator is called directly on a Session, with no rig around it, so the fault escapes as an
// exception that the test can catch.
TEST(Operators, ResultBeyondDoubleRangeIsAnOverflowFault) {
    for (const auto& c : overflowCases) {
        SCOPED_TRACE(c.name);
        Session s('.');
        s.state.accumulator = c.accumulator;
        s.state.operandCount = 1;
        s.state.lastOperation = c.operation;
        s.state.entry = EntryState::Number;
        s.setReadout(c.second);
        // The count rose before the fault; nothing else moves.
        CalculatorState expected = s.state;
        // Only the count is expected to move, from 1 to 2. Accumulator, entry state and last
        // operation must stay as they were.
        expected.operandCount = 2;

        try {
            pressOperator(s, Operation::Equals);
            ADD_FAILURE() << "no fault";
        } catch (const Fault& f) {
            EXPECT_EQ(f.kind(), Fault::Kind::Overflow);
        }
        EXPECT_EQ(s.state, expected);
        EXPECT_TRUE(s.outcomes.empty());
        EXPECT_EQ(s.readout(), c.second);
        EXPECT_TRUE(s.warnings.empty());
    }
}

// The accumulator holds the text "-", which cannot be read as a number. Combining it must fault
// with NotANumber and leave both the accumulator and the readout untouched.
TEST(Operators, AccumulatorHoldingNoNumberIsANotANumberFault) {
    Session s('.');
    s.state.accumulator = TaggedValue::text("-");
    s.state.operandCount = 1;
    s.state.lastOperation = Operation::Add;
    s.state.entry = EntryState::Number;
    s.setReadout("3.");
    try {
        pressOperator(s, Operation::Equals);
        ADD_FAILURE() << "no fault";
    } catch (const Fault& f) {
        EXPECT_EQ(f.kind(), Fault::Kind::NotANumber);
    }
    EXPECT_EQ(s.state.accumulator, TaggedValue::text("-"));
    EXPECT_EQ(s.readout(), "3.");
}

}  // namespace
