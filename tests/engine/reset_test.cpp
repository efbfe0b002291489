// SPDX-License-Identifier: MIT
#include "engine/reset.h"

#include <gtest/gtest.h>

#include "quantities/units.h"
#include "rig.h"

namespace {

// After a reset the entry state must read as the text "NONE" and the last operation as " ", with
// no operands and no fraction entry.
void expectResetFields(const CalculatorState& st) {
    EXPECT_TRUE(st.EntryState.equalsText("NONE", '.'));
    EXPECT_TRUE(st.LastOperation.equalsText(" ", '.'));
    EXPECT_EQ(st.OperandCount, 0);
    EXPECT_FALSE(st.FractionEntry);
}

TEST(Reset, StartUpShowsZeroWithTheUsersSeparator) {
    for (char separator : {'.', ','}) {
        Rig rig(separator);
        EXPECT_EQ(rig.readout(), std::string("0") + separator);
        expectResetFields(rig.state());
        EXPECT_EQ(rig.state().RangeFactor, 1);
        EXPECT_EQ(rig.state().Accumulator.kind(), TaggedValue::Kind::Empty);
        EXPECT_TRUE(rig.view.warnings.empty());
    }
}

// The state that K leaves, a checked range, factor 1000 and the changed L caption, must survive
// Cancel, and so must the readout snapshot.
TEST(Reset, CancelClearsOperandsAndRegistersButKeepsRangeAndSnapshot) {
    Rig rig;
    rig.run("K");
    auto& st = rig.state();
    st.Accumulator = TaggedValue::number(5);
    st.SecondOperand = TaggedValue::text("3.");
    st.ReadoutSnapshot = TaggedValue::text("3.");
    // Every register listed in UnitTable is set through its member pointer, so Cancel must clear
    // each of them.
    for (const auto& u : UnitTable)
        st.*u.reg = 7;
    st.DecibelValue = 6;
    st.OperandCount = 2;
    st.EntryState = TaggedValue::text("NUMS");
    st.LastOperation = TaggedValue::text("+");
    rig.setReadout("3.");

    rig.calc.press(Key::Cancel);

    EXPECT_EQ(rig.readout(), "0.");
    // Cancel leaves an integer 0, and its text "0" carries no separator.
    EXPECT_EQ(st.Accumulator, TaggedValue::integer(0));
    EXPECT_EQ(st.Accumulator.asText('.'), "0");
    EXPECT_EQ(st.SecondOperand, TaggedValue::integer(0));
    for (const auto& u : UnitTable)
        EXPECT_EQ(st.*u.reg, 0.0f) << u.word;
    EXPECT_EQ(st.DecibelValue, 0.0f);
    EXPECT_EQ(st.ReadoutSnapshot, TaggedValue::text("3."));
    expectResetFields(st);
    EXPECT_TRUE(rig.drawn().rangeChecked);
    EXPECT_EQ(st.RangeFactor, 1000);
    EXPECT_EQ(rig.drawn().captions[static_cast<int>(Quantity::L)], "L (мГ)");
}

TEST(Reset, CancelEntryKeepsThePendingOperation) {
    Rig rig(',');
    auto& st = rig.state();
    st.Accumulator = TaggedValue::text("2,");
    st.OperandCount = 1;
    st.LastOperation = TaggedValue::text("+");
    st.EntryState = TaggedValue::text("NUMS");
    st.FractionEntry = true;
    st.Voltage = 12;
    rig.setReadout("3,5");

    // The state after the first CE is copied, so the second press can be shown to change nothing.
    rig.calc.press(Key::CancelEntry);
    const CalculatorState once = st;
    rig.calc.press(Key::CancelEntry);

    EXPECT_EQ(rig.readout(), "0,");
    // The pending "+" and its first operand "2," remain. Only the entry becomes "CE" and the
    // fraction entry is dropped. Voltage is untouched.
    EXPECT_TRUE(st.EntryState.equalsText("CE", ','));
    EXPECT_FALSE(st.FractionEntry);
    EXPECT_EQ(st.OperandCount, 1);
    EXPECT_EQ(st.Accumulator, TaggedValue::text("2,"));
    EXPECT_TRUE(st.LastOperation.equalsText("+", ','));
    EXPECT_EQ(st.Voltage, 12.0f);
    // Twice is the same as once.
    EXPECT_EQ(st.EntryState, once.EntryState);
    EXPECT_EQ(st.OperandCount, once.OperandCount);
    EXPECT_EQ(st.FractionEntry, once.FractionEntry);
}

}  // namespace
