// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "quantities/quantity_table.h"
#include "rig.h"
#include "with_separator.h"

namespace {

using Action = Calculator::KeyAction;

class KeyMenuTest : public ::testing::TestWithParam<char> {
protected:
    Rig rig{GetParam()};
    std::string sep(const char* text) const { return ::sep(text, GetParam()); }
    std::string lastLine() const { return rig.calc.tape().empty() ? std::string() : rig.calc.tape().newest(); }
};

// Changing one value of a solved group: the typed 110 is refused by C,
// which computes; set from the readout it stays, and F follows it.
TEST_P(KeyMenuTest, SetFromReadoutChangesOneValueOfASolvedGroup) {
    rig.run("4.7 Lx 7.1 Fx Cx 1 1 0");
    rig.calc.act(Quantity::C, Action::SetFromReadout);
    EXPECT_EQ(registerOf(rig.state(), Quantity::C), 110.0f);
    EXPECT_EQ(registerOf(rig.state(), Quantity::L), 4.7f);
    EXPECT_EQ(registerOf(rig.state(), Quantity::F), 7.1f);
    EXPECT_EQ(rig.readout(), sep("110."));
    EXPECT_EQ(rig.drawn().readoutNote, "C = 110 пФ, задано (с индикатора)");
    EXPECT_EQ(rig.view.announced.back(), "C 110 пикофарад, задано");
    EXPECT_EQ(rig.view.told.back(), CalculatorView::Told::State);
    EXPECT_EQ(lastLine(), "C := 110 пФ (задано)");
    rig.run("Fx");
    EXPECT_EQ(rig.readout(), sep("6.999"));
    EXPECT_EQ(lastLine(), sep("F = 6.999627 МГц (L = 4.7 мкГ, C = 110 пФ)"));
    EXPECT_TRUE(rig.view.warnings.empty());
}

// The key stores what it shows, in the range the box shows, and no formula
// runs, whatever the group holds.
TEST_P(KeyMenuTest, SetFromReadoutStoresWithoutAFormula) {
    rig.run("K 10 Lx 100 Cx 2 . 5");
    rig.calc.act(Quantity::F, Action::SetFromReadout);
    EXPECT_EQ(registerOf(rig.state(), Quantity::F), 0.0025f);
    EXPECT_EQ(registerOf(rig.state(), Quantity::L), 10000.0f);
    EXPECT_EQ(rig.readout(), sep("2.5"));
    EXPECT_EQ(rig.drawn().readoutValue, sep("2.5 кГц"));
    EXPECT_EQ(rig.calc.valueText(Quantity::F), sep("2.5 кГц"));
    // The value the key took is an operand, as after the key itself.
    rig.run("X 2 =");
    EXPECT_EQ(rig.readout(), "5");
}

// A readout that is no number is refused as the key refuses it: a box, and
// the register keeps its value.
TEST_P(KeyMenuTest, SetFromReadoutOfNoNumberWarnsAndKeepsTheRegister) {
    rig.run("10 Lx -");
    rig.calc.act(Quantity::L, Action::SetFromReadout);
    EXPECT_EQ(rig.view.warnings.size(), 1u);
    EXPECT_EQ(registerOf(rig.state(), Quantity::L), 10.0f);
    // Nothing set: the journal has the box's word after the key's line.
    const Tape& tape = rig.calc.tape();
    ASSERT_EQ(tape.size(), 2u);
    EXPECT_EQ(tape[0], "L = 10 мкГ (с индикатора)");
    EXPECT_EQ(tape[1], "Неверное число");
}

// A value pasted with a unit goes to the key it is meant for, in its unit,
// and is refused by another, as the key itself does.
TEST_P(KeyMenuTest, SetFromReadoutTakesAPasteInTheKeysUnit) {
    rig.calc.paste(sep("4u7"));
    rig.calc.act(Quantity::L, Action::SetFromReadout);
    EXPECT_EQ(registerOf(rig.state(), Quantity::L), 4.7f);
    EXPECT_EQ(rig.drawn().readoutNote, sep("L = 4.7 мкГ, задано (вставлено «4u7»)"));

    rig.calc.paste(sep("47 nF"));
    rig.calc.act(Quantity::L, Action::SetFromReadout);
    ASSERT_EQ(rig.view.warnings.size(), 1u);
    EXPECT_EQ(rig.view.warnings[0], "«47 nF» — ёмкость; это значение берёт клавиша C");
    EXPECT_EQ(registerOf(rig.state(), Quantity::L), 4.7f);
    rig.calc.act(Quantity::C, Action::SetFromReadout);
    EXPECT_EQ(registerOf(rig.state(), Quantity::C), 47000.0f);
}

// Forgetting changes that register and nothing else.
TEST_P(KeyMenuTest, ForgetMakesOneRegisterUnknown) {
    rig.run("10 Lx 100 Cx Fx");
    const Panel before = rig.drawn();
    rig.calc.act(Quantity::C, Action::Forget);
    EXPECT_EQ(registerOf(rig.state(), Quantity::C), 0.0f);
    EXPECT_EQ(registerOf(rig.state(), Quantity::L), 10.0f);
    EXPECT_TRUE(before.isKnown(Quantity::F));
    EXPECT_TRUE(rig.drawn().isKnown(Quantity::F));
    EXPECT_FALSE(rig.drawn().isKnown(Quantity::C));
    EXPECT_EQ(rig.readout(), before.readout);
    EXPECT_EQ(rig.drawn().readoutNote, before.readoutNote);
    const std::string& note = rig.drawn().keyNote(Quantity::C);
    EXPECT_EQ(note.substr(0, note.find('\n')), "Ёмкость C: не задано");
    // The readout stays: what "=" describes does not say it.
    EXPECT_EQ(rig.view.announced.back(), "C забыто");
    EXPECT_EQ(rig.view.told.back(), CalculatorView::Told::News);
    EXPECT_EQ(lastLine(), "C забыто");
    EXPECT_EQ(rig.calc.valueText(Quantity::C), "");
    // The chain goes on as before: F is the result on the readout.
    rig.run("X 2 =");
    EXPECT_EQ(rig.readout(), sep("10.064"));
}

// What "Копировать значение" and "Копировать с единицей" copy: the register
// whole, where the readout shows it cut.
TEST_P(KeyMenuTest, ValuesWithTheirUnitsAreTheRegistersWhole) {
    EXPECT_EQ(rig.calc.valueText(Quantity::F), "");
    rig.run("10 Lx 100 Cx Fx");
    EXPECT_EQ(rig.readout(), sep("5.032"));
    EXPECT_EQ(rig.calc.valueText(Quantity::F), sep("5.032921 МГц"));
    EXPECT_EQ(rig.drawn().readoutValue, sep("5.032921 МГц"));
    rig.run("K");
    EXPECT_EQ(rig.calc.valueText(Quantity::F), sep("5032.921 кГц"));
    rig.run("7");
    EXPECT_EQ(rig.drawn().readoutValue, "");
    rig.run("Ux 3 Rx Ix");
    rig.run("2 dB");
    EXPECT_EQ(rig.drawn().readoutValue, sep("6.0206 дБ"));
    rig.calc.paste("12");
    EXPECT_EQ(rig.drawn().readoutValue, "");
}

INSTANTIATE_TEST_SUITE_P(Separators, KeyMenuTest, ::testing::Values('.', ','),
                         [](const auto& info) { return info.param == '.' ? "Point" : "Comma"; });

}  // namespace
