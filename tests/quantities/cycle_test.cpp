// SPDX-License-Identifier: MIT
#include "quantities/cycle.h"

#include <algorithm>
#include <set>

#include "quantities/formulas.h"
#include "quantity_rows.h"
#include "with_separator.h"

namespace {

using namespace reg;

struct KeyCase {
    Quantity quantity;
    RegisterValue known[2];  // two registers from which the key computes
};

const KeyCase keyCases[] = {
    {Quantity::L, {{F, 2}, {C, 3}}}, {Quantity::C, {{L, 2}, {F, 3}}}, {Quantity::F, {{L, 2}, {C, 3}}},
    {Quantity::Z, {{L, 2}, {F, 3}}}, {Quantity::R, {{U, 2}, {I, 3}}}, {Quantity::U, {{P, 2}, {I, 3}}},
    {Quantity::I, {{P, 2}, {U, 3}}}, {Quantity::P, {{I, 2}, {U, 3}}},
};

TEST(QuantityCycle, WithoutAResultTheKeyStoresAndCounts) {
    for (const KeyCase& k : keyCases) {
        SCOPED_TRACE(letterOf(k.quantity));
        Rig rig;
        rig.changeState([&](CalculatorState& st) { st.operandCount = 4; });
        const auto& st = rig.state();
        rig.run("7");
        rig.press(quantityKey(k.quantity));
        EXPECT_EQ(rig.readout(), "7.");
        EXPECT_EQ(registerOf(st, k.quantity), 7.0f);
        EXPECT_EQ(st.entry, EntryState::Quantity);
        EXPECT_EQ(st.lastOperation, LastOperation(k.quantity));
        EXPECT_TRUE(st.fractionEntry);
        EXPECT_EQ(st.operandCount, 5);
    }
}

TEST(QuantityCycle, WithAResultTheReadoutBecomesAnOperand) {
    for (const KeyCase& k : keyCases) {
        SCOPED_TRACE(letterOf(k.quantity));
        Rig rig;
        rig.changeState([&](CalculatorState& st) { st.operandCount = 4; });
        const auto& st = rig.state();
        presetRegisters(rig, {k.known[0], k.known[1]});
        rig.run("7");
        rig.press(quantityKey(k.quantity));
        EXPECT_NE(rig.readout(), "7.");
        EXPECT_NE(registerOf(st, k.quantity), 7.0f);
        EXPECT_EQ(st.entry, EntryState::Number);
        EXPECT_EQ(st.lastOperation, LastOperation(k.quantity));
        EXPECT_TRUE(st.fractionEntry);
        EXPECT_EQ(st.operandCount, 0);
    }
}

TEST(QuantityCycle, AResultFeedsTheNextKeys) {
    Rig rig;
    EXPECT_EQ(rig.readoutAfter("10 Lx 100 Cx Fx X 2 ="), "10.064");
    // The result stays an operand, but a digit starts a new number: appended
    // to [4] it would silently make [47] of the number the user types.
    EXPECT_EQ(rig.readoutAfter("C 12 Ux 3 Ix Rx 7"), "7.");
}

// P = I² · R with I = ±1 puts exactly R into P, so the rows state the
// register that is shown. 2.3 is stored as 2.2999999523, which single
// precision cannot tell from 2.3.
TEST(QuantityCycle, TheShownNumberIsCutTowardZero) {
    struct Row {
        float power;
        bool checked;
        const char* shown;
    } rows[] = {
        {-2.2508f, false, "-2.25"},     {2.3f, false, "2.3"},       {2.3f, true, "2300"},
        {123456.7f, false, "123456.7"}, {1e10f, false, "1E+10"},    {-2.2999f, false, "-2.299"},
        {0.0054545f, false, "0.005"},   {0.0004f, false, "0.0004"}, {-0.0004f, false, "-0.0004"},
        {-1e-10f, false, "-1E-10"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.power);
        Rig rig;
        if (row.checked) rig.run("K");
        presetRegisters(rig, {{R, row.power}, {I, row.power < 0 ? -1.0f : 1.0f}});
        EXPECT_EQ(rig.run("Px"), std::vector<std::string>{row.shown});
        EXPECT_EQ(registerOf(rig.state(), Quantity::P), row.power);
    }
}

// The next operation reads the readout back, so a nonzero value that the
// cut would show as 0 is shown whole, as the readout writes a single.
TEST(QuantityCycle, ANonzeroResultNeverShowsAsZero) {
    const struct Row {
        const char* name;
        const char* script;
        const char* shown;
    } rows[] = {
        {"12 µA in amperes", "12 Ux 1000000 Rx Ix", "1.2E-05"},
        {"and the next operation reads it", "12 Ux 1000000 Rx Ix X 1000 =", "0.012"},
        {"0.4 mW in watts", "0.0004 Rx 1 Ix Px", "0.0004"},
        {"a level below the dB cut", "1.001 dB", "0.00868155"},
        {"dB of the small result computes", "12 Ux 1000000 Rx Ix dB", "-98.4"},
        {"a cut that leaves a digit is kept", "6 Ux 1100 Rx Ix", "0.005"},
        {"two thirds", "2 Ux 3 Rx Ix", "0.666"},
    };
    for (char separator : {'.', ','}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.name) + " with " + separator);
            Rig rig(separator);
            EXPECT_EQ(rig.readoutAfter(row.script), sep(row.shown, separator));
            EXPECT_EQ(rig.view.warnings, std::vector<std::string>{});
        }
    }
}

TEST(QuantityCycle, TheShownNumberIsScaledBeforeItIsCut) {
    // 1001 / 1000 is just below 1.001 in double; the value it stands for is
    // 1.001 kiloohms.
    Rig rig;
    presetRegisters(rig, {{U, 1001}, {I, 1}});
    EXPECT_EQ(rig.run("K Rx"), (std::vector<std::string>{"0.", "1.001"}));
    EXPECT_EQ(registerOf(rig.state(), Quantity::R), 1001.0f);
}

TEST(QuantityCycle, ReadsAndWritesTheUsersSeparator) {
    Rig rig(',');
    EXPECT_EQ(rig.run("12.5 Ux 2 Ix Rx"), (std::vector<std::string>{"12,5", "12,5", "2,", "2,", "6,25"}));
}

TEST(QuantityCycle, EachKeyHasOneGuardForEveryPairOfTheOtherThree) {
    for (const QuantitySpec& unit : QuantityTable) {
        SCOPED_TRACE(unit.letter);
        // Quantity lists L, C, F, Z before R, U, I, P: index / 4 is the group.
        const int own = static_cast<int>(unit.quantity);
        std::set<int> pairs;  // as bit masks of the two quantities
        for (const Guard& g : guardsOf(unit.quantity)) {
            const int a = indexOf(g.first), b = indexOf(g.second);
            EXPECT_NE(a, own);
            EXPECT_NE(b, own);
            EXPECT_NE(a, b);
            EXPECT_EQ(a / 4, own / 4) << "reads the other group";
            EXPECT_EQ(b / 4, own / 4) << "reads the other group";
            pairs.insert(1 << a | 1 << b);
        }
        EXPECT_EQ(pairs.size(), 3u);
    }
}

}  // namespace
