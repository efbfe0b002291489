// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rig.h"

namespace {

using Warnings = std::vector<std::string>;

// A fault inside the operator handler ends that press: the user sees one
// warning per faulting press, the steps before the fault keep their effect,
// and the calculator goes on taking keys.
TEST(PressBoundary, CountOverflowKeepsTheStateAndTheNextPressesWork) {
    Rig rig;
    rig.changeState([&](CalculatorState& st) {
        st.operandCount = 32767;
        st.entry = EntryState::Number;
        st.lastOperation = Operation::Add;
        st.accumulator = TaggedValue::text("2.");
    });
    rig.setReadout("5.");
    const CalculatorState before = rig.state();

    rig.press(Key::Add);
    EXPECT_EQ(rig.view.warnings, Warnings{"Переполнение"});
    EXPECT_EQ(rig.readout(), "5.");
    EXPECT_EQ(rig.state(), before);

    // Typing still works, and so does the next calculation after "C".
    EXPECT_EQ(rig.run("3"), Warnings{"53."});
    EXPECT_EQ(rig.run("C 2 + 3 ="), (Warnings{"0.", "2.", "2.", "3.", "5"}));
    EXPECT_EQ(rig.view.warnings.size(), 1u);
}

TEST(PressBoundary, EachFaultingPressIsReportedOnce) {
    Rig rig;
    rig.changeState([&](CalculatorState& st) {
        st.operandCount = 32767;
        st.entry = EntryState::Number;
    });
    rig.setReadout("5.");
    const CalculatorState before = rig.state();

    rig.run("= X");
    EXPECT_EQ(rig.view.warnings, (Warnings{"Переполнение", "Переполнение"}));
    EXPECT_EQ(rig.state(), before);
}

TEST(PressBoundary, ResultBeyondDoubleRange) {
    const std::string huge = "1" + std::string(200, '0');  // 1E+200, typed digit by digit
    Rig rig;
    const auto& st = rig.state();

    rig.run(huge + " X " + huge);
    // The product faults after the count rose; nothing else moves.
    CalculatorState expected = st;
    expected.operandCount = 2;
    rig.press(Key::Equals);
    EXPECT_EQ(rig.readout(), huge + ".");
    EXPECT_EQ(rig.view.warnings, Warnings{"Переполнение"});
    EXPECT_EQ(st, expected);
    EXPECT_EQ(st.accumulator, TaggedValue::text(huge + "."));
    // No result, but the journal keeps the box's word.
    ASSERT_EQ(rig.calc.tape().size(), 1u);
    EXPECT_EQ(rig.calc.tape().newest(), "Переполнение");

    // The operand that does not fit is still on the readout: "=" meets it
    // again, and a number typed after CE carries the chain on.
    EXPECT_EQ(rig.run("= CE 5 + 1 ="), (Warnings{huge + ".", "0.", "5.", "5E+200", "1.", "5E+200"}));
    EXPECT_EQ(st.operandCount, 1);
    EXPECT_EQ(st.lastOperation, LastOperation(Operation::Equals));
    EXPECT_EQ(rig.view.warnings.size(), 2u);
}

// No dead end after an overflow: each row from start-up, with the tokens at
// which the "Переполнение" box came up.
struct OverflowRow {
    const char* name;
    std::string script;
    std::vector<std::string> readouts;
    std::vector<std::size_t> boxesAt;
};

TEST(PressBoundary, AfterAnOverflowTheChainGoesOn) {
    const std::string nines(309, '9'), tens = "1" + std::string(200, '0');
    const OverflowRow rows[] = {
        {"CE and a new operand",
         "5 + " + nines + " = CE 1 =",
         {"5.", "5.", nines + ".", nines + ".", "0.", "1.", "6"},
         {3}},
        {"the same operand twice",
         "5 + " + nines + " = =",
         {"5.", "5.", nines + ".", nines + ".", nines + "."},
         {3, 4}},
        {"CE and a new chain",
         tens + " X " + tens + " = CE 2 + 3 =",
         {tens + ".", tens + ".", tens + ".", tens + ".", "0.", "2.", "2E+200", "3.", "2E+200"},
         {3}},
        {"C and a new chain",
         tens + " X " + tens + " = C 2 + 3 =",
         {tens + ".", tens + ".", tens + ".", tens + ".", "0.", "2.", "2.", "3.", "5"},
         {3}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Rig rig;
        std::vector<std::string> readouts;
        std::vector<std::size_t> boxesAt;
        std::size_t token = 0;
        for (const auto& keys : keyScript(row.script)) {
            const std::size_t before = rig.view.warnings.size();
            for (Key k : keys)
                rig.press(k);
            for (std::size_t i = before; i < rig.view.warnings.size(); ++i) {
                EXPECT_EQ(rig.view.warnings[i], "Переполнение");
                boxesAt.push_back(token);
            }
            readouts.push_back(rig.readout());
            ++token;
        }
        EXPECT_EQ(readouts, row.readouts);
        EXPECT_EQ(boxesAt, row.boxesAt);
    }
}

TEST(PressBoundary, AccumulatorHoldingNoNumber) {
    Rig rig;
    rig.changeState([&](CalculatorState& st) {
        st.accumulator = TaggedValue::text("-");
        st.operandCount = 1;
        st.lastOperation = Operation::Add;
        st.entry = EntryState::Number;
    });
    rig.setReadout("3.");
    CalculatorState expected = rig.state();
    expected.operandCount = 2;

    rig.press(Key::Equals);
    EXPECT_EQ(rig.view.warnings, Warnings{"Неверное число"});
    EXPECT_EQ(rig.readout(), "3.");
    ASSERT_EQ(rig.calc.tape().size(), 1u);
    EXPECT_EQ(rig.calc.tape().newest(), "Неверное число");
    EXPECT_EQ(rig.state(), expected);
    EXPECT_EQ(rig.run("C 7 X 2 =").back(), "14");
    EXPECT_EQ(rig.view.warnings.size(), 1u);
}

}  // namespace
