// SPDX-License-Identifier: MIT
#include "quantities/decibel.h"

#include "quantity_rows.h"
#include "texts/messages.h"

namespace {

// The readout cuts the level to one decimal; the value a copy takes is the
// level as computed, to seven digits.
TEST(DecibelKey, AmplitudeOrPowerRatioCutToOneDecimal) {
    struct Row {
        const char* name;
        const char* script;
        std::vector<std::string> readouts;
        const char* copied;
    } rows[] = {
        {"amplitude ratio", "2 dB", {"2.", "6"}, "6.0206 дБ"},
        {"cut, not rounded", "3 dB", {"3.", "9.5"}, "9.542425 дБ"},
        {"the sign is ignored", "- 10 dB", {"-0.", "-10.", "20"}, "20 дБ"},
        {"one is zero decibels", "1 dB", {"1.", "0"}, "0 дБ"},
        {"power ratio after P, cut toward zero", "Px 0.5 dB", {"0.", "0.5", "-3"}, "-3.0103 дБ"},
        {"typing after P keeps the power ratio", "Px 100 dB", {"0.", "100.", "20"}, "20 дБ"},
        {"P with a result", "3 Ix 4 Ux Px dB", {"3.", "3.", "4.", "4.", "12", "10.7"}, "10.79181 дБ"},
        {"another quantity key keeps the amplitude ratio", "2 Ix dB", {"2.", "2.", "6"}, "6.0206 дБ"},
        {"twice: the second is an amplitude ratio", "2 dB dB", {"2.", "6", "15.5"}, "15.56303 дБ"},
        {"twice after P", "Px 2 dB dB", {"0.", "2.", "3", "9.5"}, "9.542425 дБ"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Rig rig;
        EXPECT_EQ(rig.run(row.script), row.readouts);
        EXPECT_EQ(rig.drawn().readoutValue, row.copied);
        EXPECT_EQ(rig.view.warnings, std::vector<std::string>{});
    }
}

TEST(DecibelKey, CountsAsAnOperandLikeAQuantityKey) {
    Rig rig;
    const auto& st = rig.state();
    rig.run("Px 2");
    rig.changeState([](CalculatorState& s) { s.operandCount = 4; });
    rig.run("dB");
    EXPECT_TRUE(st.entry == EntryState::Quantity);
    EXPECT_TRUE(st.lastOperation == LastOperation(DecibelTaken{}));
    EXPECT_TRUE(st.fractionEntry);
    EXPECT_EQ(st.operandCount, 5);
    // Not a number being typed: the next digit starts a new number.
    EXPECT_EQ(rig.readoutAfter("7"), "7.");
}

TEST(DecibelKey, UsesTheUsersSeparator) {
    Rig rig(',');
    EXPECT_EQ(rig.run("0.5 dB"), (std::vector<std::string>{"0,5", "-6"}));
}

TEST(DecibelKey, ZeroIsWarnedAndStillCounts) {
    for (const char* zero : {"0.", "-0.", "0.000"}) {
        SCOPED_TRACE(zero);
        Rig rig;
        rig.changeState([&](CalculatorState& st) {
            st.operandCount = 1;
            st.lastOperation = Quantity::P;
        });
        rig.setReadout(zero);
        CalculatorState expected = rig.state();
        expected.entry = EntryState::Quantity;
        expected.lastOperation = DecibelTaken{};
        expected.fractionEntry = true;
        expected.operandCount = 2;
        rig.press(Key::Decibel);
        EXPECT_EQ(rig.view.warnings, std::vector<std::string>{boxText(Refusal::Kind::InvalidArgument)});
        EXPECT_EQ(rig.readout(), zero);
        EXPECT_EQ(rig.state(), expected);
    }
}

TEST(DecibelKey, ZeroTypedAsMinusPointIsWarned) {
    Rig rig;
    EXPECT_EQ(rig.run("- . dB"), (std::vector<std::string>{"-0.", "-0.", "-0."}));
    EXPECT_EQ(rig.view.warnings, std::vector<std::string>{boxText(Refusal::Kind::InvalidArgument)});
}

}  // namespace
