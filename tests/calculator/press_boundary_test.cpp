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
    auto& st = rig.calc.state();
    st.OperandCount = 32767;
    st.EntryState = TaggedValue::text("NUMS");
    st.LastOperation = TaggedValue::text("+");
    st.Accumulator = TaggedValue::text("2.");
    rig.view.text = "5.";

    rig.press(Key::Add);
    EXPECT_EQ(rig.view.warnings, Warnings{"Переполнение"});
    EXPECT_EQ(st.OperandCount, 32767);
    EXPECT_EQ(rig.view.text, "5.");
    EXPECT_EQ(st.ReadoutSnapshot.asText('.'), "5.");
    EXPECT_EQ(st.EntryState.asText('.'), "NUMS");
    EXPECT_EQ(st.LastOperation.asText('.'), "+");
    EXPECT_EQ(st.Accumulator.asText('.'), "2.");

    // Typing still works, and so does the next calculation after "C".
    EXPECT_EQ(rig.run("3"), Warnings{"53."});
    EXPECT_EQ(rig.run("C 2 + 3 ="), (Warnings{"0.", "2.", "2.", "3.", "5"}));
    EXPECT_EQ(rig.view.warnings.size(), 1u);
}

TEST(PressBoundary, EachFaultingPressIsReportedOnce) {
    Rig rig;
    auto& st = rig.calc.state();
    st.OperandCount = 32767;
    st.EntryState = TaggedValue::text("NUMS");
    rig.view.text = "5.";

    rig.run("= X");
    EXPECT_EQ(rig.view.warnings, (Warnings{"Переполнение", "Переполнение"}));
    EXPECT_EQ(st.OperandCount, 32767);
}

TEST(PressBoundary, ResultBeyondDoubleRange) {
    const std::string huge = "1" + std::string(200, '0');  // 1E+200, typed digit by digit
    Rig rig;
    auto& st = rig.calc.state();

    const auto readouts = rig.run(huge + " X " + huge + " =");
    EXPECT_EQ(readouts.back(), huge + ".");
    EXPECT_EQ(rig.view.warnings, Warnings{"Переполнение"});
    EXPECT_EQ(st.Accumulator.kind(), TaggedValue::Kind::Text);
    EXPECT_EQ(st.Accumulator.asText('.'), huge + ".");
    EXPECT_EQ(st.SecondOperand.asText('.'), huge + ".");
    EXPECT_EQ(st.OperandCount, 2);
    EXPECT_EQ(st.EntryState.asText('.'), "NUMS");
    EXPECT_EQ(st.LastOperation.asText('.'), "X");

    // The count the fault left behind goes above 2: operators now only record
    // themselves, with no further warning, until "C".
    EXPECT_EQ(rig.run("= 5 + 1 ="), (Warnings{huge + ".", "5.", "5.", "1.", "1."}));
    EXPECT_EQ(st.OperandCount, 5);
    EXPECT_EQ(st.LastOperation.asText('.'), "=");
    EXPECT_EQ(rig.view.warnings.size(), 1u);
    EXPECT_EQ(rig.run("C 5 + 1 =").back(), "6");
    EXPECT_EQ(rig.view.warnings.size(), 1u);
}

TEST(PressBoundary, AccumulatorHoldingNoNumber) {
    Rig rig;
    auto& st = rig.calc.state();
    st.Accumulator = TaggedValue::text("-");
    st.OperandCount = 1;
    st.LastOperation = TaggedValue::text("+");
    st.EntryState = TaggedValue::text("NUMS");
    rig.view.text = "3.";

    rig.press(Key::Equals);
    EXPECT_EQ(rig.view.warnings, Warnings{"Неверное число"});
    EXPECT_EQ(rig.view.text, "3.");
    EXPECT_EQ(st.SecondOperand.asText('.'), "3.");
    EXPECT_EQ(st.Accumulator.asText('.'), "-");
    EXPECT_EQ(st.OperandCount, 2);
    EXPECT_EQ(rig.run("C 7 X 2 =").back(), "14");
    EXPECT_EQ(rig.view.warnings.size(), 1u);
}

}  // namespace
