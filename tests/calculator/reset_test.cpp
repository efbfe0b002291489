// SPDX-License-Identifier: MIT
#include "engine/reset.h"

#include <gtest/gtest.h>

#include "quantities/quantity_table.h"
#include "rig.h"

namespace {

void expectResetFields(const CalculatorState& st) {
    EXPECT_TRUE(st.entry == EntryState::Idle);
    EXPECT_TRUE(st.lastOperation == LastOperation{});
    EXPECT_EQ(st.operandCount, 0);
    EXPECT_FALSE(st.fractionEntry);
}

TEST(Reset, StartUpShowsZeroWithTheUsersSeparator) {
    for (char separator : {'.', ','}) {
        Rig rig(separator);
        EXPECT_EQ(rig.readout(), std::string("0") + separator);
        expectResetFields(rig.state());
        EXPECT_EQ(rig.state().rangeFactor, 1);
        EXPECT_EQ(rig.state().accumulator.kind(), TaggedValue::Kind::Empty);
        EXPECT_TRUE(rig.view.warnings.empty());
    }
}

TEST(Reset, CancelClearsOperandsAndRegistersButKeepsTheRange) {
    Rig rig;
    rig.run("K");
    rig.changeState([&](CalculatorState& st) {
        st.accumulator = TaggedValue::number(5);
        st.registers.fill(7);
        st.operandCount = 2;
        st.entry = EntryState::Number;
        st.lastOperation = Operation::Add;
    });
    const auto& st = rig.state();
    rig.setReadout("3.");

    rig.calc.press(Key::Cancel);

    EXPECT_EQ(rig.readout(), "0.");
    EXPECT_EQ(st.accumulator, TaggedValue::integer(0));
    EXPECT_EQ(st.accumulator.asText('.'), "0");
    EXPECT_EQ(st.registers, decltype(st.registers){});
    expectResetFields(st);
    EXPECT_TRUE(rig.drawn().rangeChecked);
    EXPECT_EQ(st.rangeFactor, 1000);
    EXPECT_EQ(rig.drawn().captions[static_cast<int>(Quantity::L)], "L (мГ)");
}

TEST(Reset, CancelEntryKeepsThePendingOperation) {
    Rig rig(',');
    rig.changeState([&](CalculatorState& st) {
        st.accumulator = TaggedValue::text("2,");
        st.operandCount = 1;
        st.lastOperation = Operation::Add;
        st.entry = EntryState::Number;
        st.fractionEntry = true;
        registerOf(st, Quantity::U) = 12;
    });
    const auto& st = rig.state();
    rig.setReadout("3,5");

    rig.calc.press(Key::CancelEntry);
    const CalculatorState once = st;
    rig.calc.press(Key::CancelEntry);

    EXPECT_EQ(rig.readout(), "0,");
    EXPECT_TRUE(st.entry == EntryState::Cleared);
    EXPECT_FALSE(st.fractionEntry);
    EXPECT_EQ(st.operandCount, 1);
    EXPECT_EQ(st.accumulator, TaggedValue::text("2,"));
    EXPECT_TRUE(st.lastOperation == LastOperation(Operation::Add));
    EXPECT_EQ(registerOf(st, Quantity::U), 12.0f);
    // Twice is the same as once.
    EXPECT_EQ(st.entry, once.entry);
    EXPECT_EQ(st.operandCount, once.operandCount);
    EXPECT_EQ(st.fractionEntry, once.fractionEntry);
}

}  // namespace
