// SPDX-License-Identifier: MIT
#include "engine/operators.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/fault.h"
#include "engine/messages.h"
#include "rig.h"

namespace {

struct ChainCase {
    const char* name;
    char separator;
    const char* script;
    std::vector<std::string> readouts;  // after each token
    int divisionBoxes;
};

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
    {"CE then = captures the cleared entry", '.', "2 + 3 CE =", {"2.", "2.", "3.", "0.", "0."}, 0},
    {"CE before the second number", '.', "2 + CE 3 =", {"2.", "2.", "0.", "3.", "5"}, 0},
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

TEST(Operators, ChainsFromTheResetState) {
    for (const auto& c : chainCases) {
        SCOPED_TRACE(c.name);
        Rig rig(c.separator);
        EXPECT_EQ(rig.run(c.script), c.readouts);
        EXPECT_EQ(rig.view.warnings, std::vector<std::string>(c.divisionBoxes, messages::DivisionByZero));
    }
}

// The state after each key; an empty accumulator expectation means "as before".
struct Step {
    const char* key;
    const char* readout;
    int count;
    const char* entryState;
    const char* lastOperation;
    std::optional<TaggedValue> accumulator;
};

void expectSteps(const std::vector<Step>& steps) {
    Rig rig;
    const auto& st = rig.state();
    TaggedValue accumulator = st.Accumulator;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.key);
        rig.run(step.key);
        if (step.accumulator) accumulator = *step.accumulator;
        EXPECT_EQ(rig.readout(), step.readout);
        EXPECT_EQ(st.OperandCount, step.count);
        EXPECT_EQ(st.EntryState, TaggedValue::text(step.entryState));
        EXPECT_EQ(st.LastOperation, TaggedValue::text(step.lastOperation));
        EXPECT_EQ(st.Accumulator, accumulator);
    }
}

TEST(Operators, StateOfASum) {
    expectSteps({
        {"2", "2.", 0, "NUMS", " ", std::nullopt},
        {"+", "2.", 1, "OPS", "+", TaggedValue::text("2.")},
        {"3", "3.", 1, "NUMS", "+", std::nullopt},
        {"=", "5", 1, "OPS", "=", TaggedValue::number(5)},
    });
}

TEST(Operators, StateOfAProductOfSignedNumbers) {
    expectSteps({
        {"-", "-0.", 0, "NEG", " ", std::nullopt},
        {"5", "-5.", 0, "NUMS", " ", std::nullopt},
        {"X", "-5.", 1, "OPS", "X", TaggedValue::text("-5.")},
        {"-", "-", 1, "NEG", "X", std::nullopt},
        {"2", "-2.", 1, "NUMS", "X", std::nullopt},
        {"=", "10", 1, "OPS", "=", TaggedValue::number(10)},
    });
}

TEST(Operators, DivisionByZeroKeepsTheAccumulator) {
    Rig rig;
    rig.run("7 / 0 =");
    const auto& st = rig.state();
    EXPECT_EQ(rig.view.warnings, std::vector<std::string>{"На ноль не делится"});
    EXPECT_EQ(rig.readout(), "7.");
    EXPECT_EQ(st.Accumulator, TaggedValue::text("7."));
    EXPECT_EQ(st.SecondOperand, TaggedValue::text("0."));
    EXPECT_EQ(st.OperandCount, 1);
    EXPECT_EQ(st.EntryState, TaggedValue::text("OPS"));
    EXPECT_EQ(st.LastOperation, TaggedValue::text("="));
}

TEST(Operators, SnapshotIsTheReadoutAsPressed) {
    Rig rig;
    rig.run("2 + 3");
    rig.state().ReadoutSnapshot = TaggedValue::text("stale");
    rig.run("X");
    EXPECT_EQ(rig.state().ReadoutSnapshot, TaggedValue::text("3."));
    EXPECT_EQ(rig.state().SecondOperand, TaggedValue::text("3."));
    rig.run("-");
    EXPECT_EQ(rig.state().ReadoutSnapshot, TaggedValue::text("5"));
}

// A pending word that no operator wrote (a quantity key, the dB key, the
// reset's blank) has nothing to combine: the readout becomes the first
// operand, whatever count those keys left.
struct PendingWordCase {
    const char* name;
    const char* lastOperation;
    int count;
    const char* entryState;
    const char* readout;
    const char* key;
    const char* rest;
    std::vector<std::string> readouts;  // after the key, then after each token of the rest
};

const PendingWordCase pendingWordCases[] = {
    {"number typed after a quantity key", "Ux", 1, "NUMS", "2.", "+", "3 =", {"2.", "3.", "5"}},
    {"two dB presses", "Decibel", 2, "Ops", "22.8", "+", "1 =", {"22.8", "1.", "23.8"}},
    {"three quantity keys", "Lx", 3, "Ops", "5.", "+", "3 X", {"5.", "3.", "8"}},
    {"number typed after three keys", "Decibel", 3, "NUMS", "6", "+", "1 =", {"6", "1.", "7"}},
    {"reset blank", " ", 2, "NUMS", "4.", "X", "2 =", {"4.", "2.", "8"}},
    {"= after quantity keys", "Rx", 2, "Ops", "9.", "=", "3 =", {"9.", "3.", "3"}},
    {"minus after quantity keys is a sign", "Ix", 2, "Ops", "12.", "-", "3 =", {"-", "-3.", "-3."}},
};

TEST(Operators, PendingQuantityWordTakesTheReadoutAsFirstOperand) {
    for (const auto& c : pendingWordCases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        auto& st = rig.state();
        st.LastOperation = TaggedValue::text(c.lastOperation);
        st.OperandCount = static_cast<std::int16_t>(c.count);
        st.EntryState = TaggedValue::text(c.entryState);
        st.FractionEntry = true;
        rig.setReadout(c.readout);

        std::vector<std::string> readouts = rig.run(c.key);
        EXPECT_EQ(st.OperandCount, 1);
        EXPECT_EQ(st.Accumulator, TaggedValue::text(c.readout));
        for (const auto& r : rig.run(c.rest))
            readouts.push_back(r);

        EXPECT_EQ(readouts, c.readouts);
        EXPECT_TRUE(rig.view.warnings.empty());
    }
}

// Above 2 the count can only stand after a press that faulted before it set
// the count back to 1: the operator still combines, so the chain goes on.
TEST(Operators, CountAboveTwoWithAnOperatorPendingCombines) {
    Rig rig;
    auto& st = rig.state();
    st.Accumulator = TaggedValue::text("2.");
    st.OperandCount = 3;
    st.LastOperation = TaggedValue::text("+");
    st.EntryState = TaggedValue::text("NUMS");
    rig.setReadout("4.");

    EXPECT_EQ(rig.run("X = 5 -"), (std::vector<std::string>{"6", "6", "5.", "5"}));
    EXPECT_EQ(st.OperandCount, 1);
    EXPECT_EQ(st.EntryState, TaggedValue::text("OPS"));
    EXPECT_EQ(st.LastOperation, TaggedValue::text("-"));
    EXPECT_EQ(st.Accumulator, TaggedValue::number(5));
}

TEST(Operators, EmptyResultResets) {
    Rig rig;
    auto& st = rig.state();
    st.OperandCount = 1;
    st.LastOperation = TaggedValue::text("/");
    st.EntryState = TaggedValue::text("NUMS");
    rig.setReadout("0.");  // Accumulator still empty, as at start-up

    rig.run("+");
    EXPECT_EQ(rig.view.warnings, std::vector<std::string>{messages::DivisionByZero});
    EXPECT_EQ(rig.readout(), "0.");
    EXPECT_EQ(st.OperandCount, 0);
    EXPECT_EQ(st.EntryState, TaggedValue::text("NONE"));
    EXPECT_EQ(st.LastOperation, TaggedValue::text(" "));
}

TEST(Operators, AccumulatorClearedByCancelShowsZero) {
    Rig rig;
    auto& st = rig.state();
    rig.run("C");
    st.OperandCount = 1;
    st.LastOperation = TaggedValue::text("/");
    st.EntryState = TaggedValue::text("NUMS");
    rig.setReadout("0.");
    EXPECT_EQ(rig.run("="), std::vector<std::string>{"0"});
    EXPECT_EQ(rig.view.warnings, std::vector<std::string>{messages::DivisionByZero});
}

// Faults end the press inside the handler; the boundary that reports them is
// tested with the calculator.
struct OverflowCase {
    const char* name;
    const char* operation;
    TaggedValue accumulator;
    std::string second;
};

const std::string huge = "1" + std::string(300, '0') + ".";
const std::string tiny = "0." + std::string(300, '0') + "1";

const OverflowCase overflowCases[] = {
    {"product", "X", TaggedValue::text(huge), huge},
    {"sum", "+", TaggedValue::number(1.7e308), "1" + std::string(308, '0') + "."},
    {"difference", "-", TaggedValue::number(-1.7e308), "1" + std::string(308, '0') + "."},
    {"quotient", "/", TaggedValue::text(huge), tiny},
};

TEST(Operators, ResultBeyondDoubleRangeIsAnOverflowFault) {
    for (const auto& c : overflowCases) {
        SCOPED_TRACE(c.name);
        FakeView view;
        Session s(view, '.');
        s.state.Accumulator = c.accumulator;
        s.state.OperandCount = 1;
        s.state.LastOperation = TaggedValue::text(c.operation);
        s.state.EntryState = TaggedValue::text("NUMS");
        s.panel.readout = c.second;

        try {
            Operator_Click(s, operatorIndex(Key::Equals));
            ADD_FAILURE() << "no fault";
        } catch (const Fault& f) {
            EXPECT_EQ(f.kind(), Fault::Kind::Overflow);
        }
        EXPECT_EQ(s.state.Accumulator, c.accumulator);
        EXPECT_EQ(s.state.SecondOperand, TaggedValue::text(c.second));
        EXPECT_EQ(s.panel.readout, c.second);
        EXPECT_EQ(s.state.OperandCount, 2);
        EXPECT_EQ(s.state.LastOperation, TaggedValue::text(c.operation));
        EXPECT_TRUE(view.warnings.empty());
    }
}

TEST(Operators, AccumulatorHoldingNoNumberIsANotANumberFault) {
    FakeView view;
    Session s(view, '.');
    s.state.Accumulator = TaggedValue::text("-");
    s.state.OperandCount = 1;
    s.state.LastOperation = TaggedValue::text("+");
    s.state.EntryState = TaggedValue::text("NUMS");
    s.panel.readout = "3.";
    try {
        Operator_Click(s, operatorIndex(Key::Equals));
        ADD_FAILURE() << "no fault";
    } catch (const Fault& f) {
        EXPECT_EQ(f.kind(), Fault::Kind::NotANumber);
    }
    EXPECT_EQ(s.state.Accumulator, TaggedValue::text("-"));
    EXPECT_EQ(s.panel.readout, "3.");
}

}  // namespace
