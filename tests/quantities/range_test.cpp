// SPDX-License-Identifier: MIT
#include "quantities/units.h"

#include <gtest/gtest.h>

#include "rig.h"

namespace {

const std::array<const char*, QuantityCount> unchecked = {"L (мкГ)", "C (пФ)", "F (МГц)", "Z (Ом)",
                                                          "R (Ом)",  "U (В)",  "I (А)",   "P (Вт)"};
const std::array<const char*, QuantityCount> checked = {"L (мГ)",  "C (нФ)", "F (кГц)", "Z (кОм)",
                                                        "R (кОм)", "U (мВ)", "I (мА)",  "P (мВт)"};

void expectCaptions(const Panel& panel, const std::array<const char*, QuantityCount>& want) {
    for (int i = 0; i < QuantityCount; ++i)
        EXPECT_EQ(panel.captions[i], want[i]) << "key " << i;
}

TEST(RangeSwitch, TogglesCaptionsAndFactorAndNothingElse) {
    Rig rig;
    expectCaptions(rig.drawn(), unchecked);
    auto& st = rig.state();
    st.Accumulator = TaggedValue::text("2.");
    st.OperandCount = 1;
    st.LastOperation = TaggedValue::text("+");
    st.EntryState = TaggedValue::text("NUMS");
    st.Inductance = 10;
    rig.setReadout("3.");
    const CalculatorState before = st;

    rig.run("K");
    expectCaptions(rig.drawn(), checked);
    EXPECT_EQ(st.RangeFactor, 1000);

    rig.run("K");
    expectCaptions(rig.drawn(), unchecked);
    EXPECT_EQ(st.RangeFactor, 1);

    EXPECT_EQ(rig.readout(), "3.");
    EXPECT_EQ(st.Accumulator, before.Accumulator);
    EXPECT_EQ(st.OperandCount, before.OperandCount);
    EXPECT_EQ(st.LastOperation, before.LastOperation);
    EXPECT_EQ(st.EntryState, before.EntryState);
    EXPECT_EQ(st.Inductance, before.Inductance);
}

TEST(RangeSwitch, CaptionsUseCyrillicUnitsAndLatinLetters) {
    for (const auto& u : UnitTable) {
        for (const char* caption : {u.captionChecked, u.captionUnchecked}) {
            std::string c = caption;
            SCOPED_TRACE(c);
            EXPECT_EQ(c[0], u.word[0]);  // the Latin key letter
            EXPECT_EQ(c.substr(1, 2), " (");
            for (std::size_t i = 3; i + 1 < c.size(); ++i)
                EXPECT_GE(static_cast<unsigned char>(c[i]), 0x80) << "ASCII letter inside the unit";
        }
    }
}

}  // namespace
