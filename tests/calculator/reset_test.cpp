// SPDX-License-Identifier: MIT
#include "engine/reset.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

#include "quantities/quantity_table.h"
#include "rig.h"

namespace {

// The state a reset leaves: no operand, no operation, nothing typed, every
// register 0.
CalculatorState resetIn(std::int16_t rangeFactor, TaggedValue accumulator) {
    // Any field not set here keeps its default, so comparing a whole state with this checks every
    // other field at once.
    CalculatorState st;
    st.accumulator = std::move(accumulator);
    st.rangeFactor = rangeFactor;
    return st;
}

// At start-up the range factor is 1 and the accumulator is a default TaggedValue, while Cancel
// (below) leaves an integer 0.
TEST(Reset, StartUpShowsZeroWithTheUsersSeparator) {
    for (char separator : {'.', ','}) {
        Rig rig(separator);
        EXPECT_EQ(rig.readout(), std::string("0") + separator);
        EXPECT_EQ(rig.state(), resetIn(1, TaggedValue()));
        EXPECT_TRUE(rig.view.warnings.empty());
    }
}

// The range box is checked first, then every field is pushed off its reset value. Cancel must
// return all of them to reset except the range factor, which stays at 1000, while the L caption
// keeps its checked-range unit.
TEST(Reset, CancelClearsOperandsAndRegistersButKeepsTheRange) {
    Rig rig;
    rig.run("K");
    rig.changeState([&](CalculatorState& st) {
        st.accumulator = TaggedValue::number(5);
        st.registers.fill(7);
        st.operandCount = 2;
        st.entry = EntryState::Number;
        st.lastOperation = Operation::Add;
        st.fractionEntry = true;
        st.resultShown = true;
    });
    const auto& st = rig.state();
    // A non-zero readout, so the test sees Cancel redraw it as "0.".
    rig.setReadout("3.");

    rig.calc.press(Key::Cancel);

    EXPECT_EQ(rig.readout(), "0.");
    EXPECT_EQ(st, resetIn(1000, TaggedValue::integer(0)));
    EXPECT_EQ(st.accumulator.asText('.'), "0");
    EXPECT_TRUE(rig.drawn().rangeChecked);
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
        // A stored register, to show that CE leaves registers alone while Cancel clears them.
        registerOf(st, Quantity::U) = 12;
    });
    const auto& st = rig.state();
    rig.setReadout("3,5");
    CalculatorState expected = st;
    expected.entry = EntryState::Cleared;
    expected.fractionEntry = false;

    // CE changes only entry, to Cleared, and fractionEntry, to false. The accumulator "2,", the
    // pending Add and the U register stay.
    rig.calc.press(Key::CancelEntry);
    EXPECT_EQ(rig.readout(), "0,");
    EXPECT_EQ(st, expected);
    // Twice is the same as once.
    rig.calc.press(Key::CancelEntry);
    EXPECT_EQ(rig.readout(), "0,");
    EXPECT_EQ(st, expected);
}

}  // namespace
