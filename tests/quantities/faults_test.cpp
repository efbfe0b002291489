// SPDX-License-Identifier: MIT
#include <functional>
#include <string>

#include "quantity_rows.h"
#include "texts/messages.h"

namespace {

using namespace reg;

// Steps 3 to 6 of a quantity key: they keep their effect when a later step faults.
void counted(CalculatorState& s, LastOperation last) {
    s.entry = EntryState::Quantity;
    s.lastOperation = last;
    s.fractionEntry = true;
    ++s.operandCount;
}

// A fault ends the press at its step: the user sees one warning, the
// earlier steps keep their effect and the later ones do not run.
struct FaultRow {
    const char* name;
    std::vector<RegisterValue> before;
    const char* setup;  // keys before the press
    Key key;            // the press that faults
    Refusal::Kind refused;
    std::function<void(CalculatorState&)> effect;  // what the press changed before its fault
    const char* readout = nullptr;                 // the readout after, when the press changed it
};

TEST(QuantityFaults, EndThePressAtTheirStep) {
    const std::string hugeInCheckedRange = "K 1" + std::string(36, '0');  // 1E+36 fits single, 1E+39 not
    const std::string beyondSingle = "1" + std::string(39, '0');
    const FaultRow rows[] = {
        {"L on a lone minus", {}, "10 Lx -", Key::L, Refusal::Kind::NotANumber, [](CalculatorState&) {}},
        {"R on a lone minus", {}, "10 Rx -", Key::R, Refusal::Kind::NotANumber, [](CalculatorState&) {}},
        {"dB on a lone minus", {}, "10 Lx -", Key::Decibel, Refusal::Kind::NotANumber, [](CalculatorState&) {}},
        {"a readout beyond single range",
         {},
         beyondSingle.c_str(),
         Key::U,
         Refusal::Kind::Overflow,
         [](CalculatorState&) {}},
        // The register keeps the readout number that step 1 stored.
        {"a store beyond single range in the checked range",
         {},
         hugeInCheckedRange.c_str(),
         Key::L,
         Refusal::Kind::Overflow,
         [](CalculatorState& s) { registerOf(s, Quantity::L) = 1e36f; }},
        {"a guard product beyond single range",
         {{L, 1e30f}, {C, 1e30f}},
         "7",
         Key::F,
         Refusal::Kind::Overflow,
         [](CalculatorState& s) {
             registerOf(s, Quantity::F) = 7;
             counted(s, Quantity::F);
         }},
        // The register keeps the scaled readout number.
        {"a formula result beyond single range",
         {{P, 1e30f}, {I, 1e-10f}},
         "7",
         Key::R,
         Refusal::Kind::Overflow,
         [](CalculatorState& s) {
             registerOf(s, Quantity::R) = 7;
             counted(s, Quantity::R);
         }},
        {"an intermediate frequency beyond single range",
         {{Z, 1e38f}, {L, 1e-38f}, {F, -1}},
         "7",
         Key::C,
         Refusal::Kind::Overflow,
         [](CalculatorState& s) {
             registerOf(s, Quantity::C) = 7;
             counted(s, Quantity::C);
         }},
        // F × L and F × Z are negative, so the third guard is taken; the
        // stored frequency rounds to 0 and the capacitance formula divides by it.
        {"a division by an intermediate frequency of 0",
         {{Z, 1e-30f}, {L, 1e30f}, {F, -1}},
         "7",
         Key::C,
         Refusal::Kind::Overflow,
         [](CalculatorState& s) {
             registerOf(s, Quantity::C) = 7;
             registerOf(s, Quantity::F) = 0;
             counted(s, Quantity::C);
         }},
        // 1E+38 W is 1E+41 mW: the register keeps the result, the readout
        // and the state words stay as they were before the result.
        {"a shown number beyond single range",
         {{I, 1e20f}, {U, 1e18f}},
         "K",
         Key::P,
         Refusal::Kind::Overflow,
         [](CalculatorState& s) {
             registerOf(s, Quantity::P) = static_cast<float>(static_cast<double>(1e20f) * 1e18f);
             counted(s, Quantity::P);
         }},
    };
    for (const FaultRow& row : rows) {
        SCOPED_TRACE(row.name);
        Rig rig;
        presetRegisters(rig, row.before);
        rig.run(row.setup);
        const std::string readout = rig.readout();
        CalculatorState want = rig.state();
        row.effect(want);

        rig.press(row.key);

        EXPECT_EQ(rig.view.warnings, std::vector<std::string>{boxText(row.refused)});
        EXPECT_EQ(rig.readout(), row.readout ? row.readout : readout);
        EXPECT_EQ(rig.state(), want);
    }
}

TEST(QuantityFaults, TheCountOverflowsAfterTheStateWords) {
    struct Row {
        const char* name;
        std::vector<RegisterValue> before;
        Key key;
        std::function<void(CalculatorState&)> effect;
        const char* readout;
    } rows[] = {
        // F and C are known, but the press ends before the guards.
        {"a quantity key",
         {{F, 5}, {C, 100}},
         Key::L,
         [](CalculatorState& s) {
             registerOf(s, Quantity::L) = 2;
             counted(s, Quantity::L);
             s.operandCount = 32767;
         },
         "2."},
        {"the dB key",
         {},
         Key::Decibel,
         [](CalculatorState& s) {
             counted(s, DecibelTaken{});
             s.operandCount = 32767;
         },
         "6"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Rig rig;
        presetRegisters(rig, row.before);
        rig.run("2");
        rig.changeState([](CalculatorState& st) { st.operandCount = 32767; });
        CalculatorState want = rig.state();
        row.effect(want);

        rig.press(row.key);

        EXPECT_EQ(rig.view.warnings, std::vector<std::string>{boxText(Refusal::Kind::Overflow)});
        EXPECT_EQ(rig.readout(), row.readout);
        EXPECT_EQ(rig.state(), want);
    }
}

}  // namespace
