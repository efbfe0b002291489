// SPDX-License-Identifier: MIT
#include "quantities/decibel.h"

#include <cmath>

#include "quantity_rows.h"
#include "texts/messages.h"

namespace {

// The level in single precision, as the key computes it.
float decibels(double ratio, double factor) { return static_cast<float>(std::log10(std::fabs(ratio)) * factor); }

// The readout cuts the level to one decimal; the level the press records,
// which a copy takes whole, is the level as computed.
TEST(DecibelKey, AmplitudeOrPowerRatioCutToOneDecimal) {
    // For each row, the script is run and checked against the readout after each press. The row
    // also gives the LevelComputed that the last dB press leaves as the calculator's subject.
    struct Row {
        const char* name;
        const char* script;
        std::vector<std::string> readouts;
        // In the order decibels, shown, powerRatio, ratio: the level at single precision, the cut
        // level shown, whether 10 rather than 20 was the factor, and the ratio as typed.
        LevelComputed level;
    } rows[] = {
        {"amplitude ratio", "2 dB", {"2.", "6"}, {decibels(2, 20), 6, false, "2"}},
        {"cut, not rounded", "3 dB", {"3.", "9.5"}, {decibels(3, 20), 9.5, false, "3"}},
        {"the sign is ignored", "- 10 dB", {"-0.", "-10.", "20"}, {decibels(10, 20), 20, false, "-10"}},
        {"one is zero decibels", "1 dB", {"1.", "0"}, {0, 0, false, "1"}},
        {"power ratio after P, cut toward zero",
         "Px 0.5 dB",
         {"0.", "0.5", "-3"},
         {decibels(0.5, 10), -3, true, "0.5"}},
        {"typing after P keeps the power ratio",
         "Px 100 dB",
         {"0.", "100.", "20"},
         {decibels(100, 10), 20, true, "100"}},
        {"P with a result",
         "3 Ix 4 Ux Px dB",
         {"3.", "3.", "4.", "4.", "12", "10.7"},
         {decibels(12, 10), 10.7, true, "12"}},
        {"another quantity key keeps the amplitude ratio",
         "2 Ix dB",
         {"2.", "2.", "6"},
         {decibels(2, 20), 6, false, "2"}},
        {"twice: the second is an amplitude ratio",
         "2 dB dB",
         {"2.", "6", "15.5"},
         {decibels(6, 20), 15.5, false, "6"}},
        {"twice after P", "Px 2 dB dB", {"0.", "2.", "3", "9.5"}, {decibels(3, 20), 9.5, false, "3"}},
    };
    // In "- 10 dB", the minus press first shows "-0.". The level ignores the sign (log10 of 10
    // times 20 is 20), but the recorded ratio keeps "-10". After Px, log10(0.5)·10 ≈ −3.01 is cut
    // toward zero to −3.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Rig rig;
        EXPECT_EQ(rig.run(row.script), row.readouts);
        ASSERT_TRUE(rig.calc.subject().has_value());
        const auto* level = std::get_if<LevelComputed>(&*rig.calc.subject());
        ASSERT_NE(level, nullptr);
        // decibels() repeats the key's single-precision computation, so the level must match bit
        // for bit. The shown level is a cut decimal such as 10.7, so it is compared within a
        // tolerance.
        EXPECT_EQ(level->decibels, row.level.decibels);
        EXPECT_NEAR(level->shown, row.level.shown, 1e-9);
        EXPECT_EQ(level->powerRatio, row.level.powerRatio);
        EXPECT_EQ(level->ratio, row.level.ratio);
        EXPECT_EQ(rig.view.warnings, std::vector<std::string>{});
    }
}

// Like a quantity key without a result, dB stores the level and adds one operand, here taking the
// count from 4 to 5.
TEST(DecibelKey, CountsAsAnOperandLikeAQuantityKey) {
    Rig rig;
    const auto& st = rig.state();
    rig.run("Px 2");
    // The count is set after "Px 2" is typed, so the dB press alone accounts for the step to 5.
    rig.changeState([](CalculatorState& s) { s.operandCount = 4; });
    rig.run("dB");
    EXPECT_TRUE(st.entry == EntryState::Quantity);
    EXPECT_TRUE(st.lastOperation == LastOperation(DecibelTaken{}));
    EXPECT_TRUE(st.fractionEntry);
    EXPECT_EQ(st.operandCount, 5);
    // Not a number being typed: the next digit starts a new number.
    EXPECT_EQ(rig.readoutAfter("7"), "7.");
}

// With ',' the typed 0.5 shows as "0,5", and 20·log10(0.5) ≈ −6.02 is cut to "-6".
TEST(DecibelKey, UsesTheUsersSeparator) {
    Rig rig(',');
    EXPECT_EQ(rig.run("0.5 dB"), (std::vector<std::string>{"0,5", "-6"}));
}

// A zero readout is refused with the invalid-argument warning and left unchanged. The state still
// moves exactly as after a dB press: the operand count goes from 1 to 2.
TEST(DecibelKey, ZeroIsWarnedAndStillCounts) {
    for (const char* zero : {"0.", "-0.", "0.000"}) {
        SCOPED_TRACE(zero);
        Rig rig;
        rig.changeState([&](CalculatorState& st) {
            st.operandCount = 1;
            // P is set as the last operation so the check shows that the refused press still
            // replaces it with DecibelTaken.
            st.lastOperation = Quantity::P;
        });
        rig.setReadout(zero);
        // The expected state is the state before the press with only four fields changed, so any
        // other change fails the comparison.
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

// Typing a point after the minus keeps the readout at "-0.", which dB then reads as zero and
// refuses.
TEST(DecibelKey, ZeroTypedAsMinusPointIsWarned) {
    Rig rig;
    EXPECT_EQ(rig.run("- . dB"), (std::vector<std::string>{"-0.", "-0.", "-0."}));
    EXPECT_EQ(rig.view.warnings, std::vector<std::string>{boxText(Refusal::Kind::InvalidArgument)});
}

}  // namespace
