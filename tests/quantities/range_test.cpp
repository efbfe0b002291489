// SPDX-License-Identifier: MIT
#include "quantities/quantity_table.h"

#include <gtest/gtest.h>

#include "rig.h"
#include "texts/words.h"

namespace {

const std::array<const char*, QuantityCount> unchecked = {"L (мкГ)", "C (пФ)", "F (МГц)", "Z (Ом)",
                                                          "R (Ом)",  "U (В)",  "I (А)",   "P (Вт)"};
const std::array<const char*, QuantityCount> checked = {"L (мГ)",  "C (нФ)", "F (кГц)", "Z (кОм)",
                                                        "R (кОм)", "U (мВ)", "I (мА)",  "P (мВт)"};

void expectCaptions(const Panel& panel, const std::array<const char*, QuantityCount>& want) {
    for (int i = 0; i < QuantityCount; ++i)
        EXPECT_EQ(panel.captions[i], want[i]) << "key " << i;
}

// The state is set mid-operation, with a pending add, a number being entered and a stored L, so
// the test shows K touches none of it: the first press sets only rangeFactor to 1000, and the
// second restores the copy taken before, readout included.
TEST(RangeSwitch, TogglesCaptionsAndFactorAndNothingElse) {
    Rig rig;
    expectCaptions(rig.drawn(), unchecked);
    rig.changeState([&](CalculatorState& st) {
        st.accumulator = TaggedValue::text("2.");
        st.operandCount = 1;
        st.lastOperation = Operation::Add;
        st.entry = EntryState::Number;
        registerOf(st, Quantity::L) = 10;
    });
    const auto& st = rig.state();
    rig.setReadout("3.");
    const CalculatorState before = st;

    rig.run("K");
    expectCaptions(rig.drawn(), checked);
    CalculatorState expected = before;
    expected.rangeFactor = 1000;
    EXPECT_EQ(st, expected);

    rig.run("K");
    expectCaptions(rig.drawn(), unchecked);
    EXPECT_EQ(st, before);
    EXPECT_EQ(rig.readout(), "3.");
}

TEST(RangeSwitch, CaptionsUseCyrillicUnitsAndLatinLetters) {
    for (const auto& u : QuantityTable) {
        for (std::string_view caption : {captionOf(u.quantity, true), captionOf(u.quantity, false)}) {
            std::string c(caption);
            SCOPED_TRACE(c);
            EXPECT_EQ(c.substr(0, 1), u.letter);  // the Latin key letter
            EXPECT_EQ(c.substr(1, 2), " (");
            // Every byte after the opening parenthesis up to the closing one must be non-ASCII, so
            // no Latin letter or blank enters a unit.
            for (std::size_t i = 3; i + 1 < c.size(); ++i)
                EXPECT_GE(static_cast<unsigned char>(c[i]), 0x80) << "ASCII letter inside the unit";
        }
    }
}

}  // namespace
