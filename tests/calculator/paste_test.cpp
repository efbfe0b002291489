// SPDX-License-Identifier: MIT
// A pasted number is entered as if typed on a fresh entry; what follows
// treats it so. Anything else is refused and changes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rig.h"

namespace {

struct PasteRow {
    const char* name;
    char separator;
    const char* before;  // keys pressed first
    std::string text;
    const char* pasted;  // the readout after the paste
    const char* after;   // keys pressed next
    std::vector<std::string> readouts;
};

const PasteRow rows[] = {
    {"typing goes on after a whole number", '.', "", "12", "12.", "3 + 1 =", {"123.", "123.", "1.", "124"}},
    {"and in the fraction", ',', "", "0.5", "0,5", "2", {"0,52"}},
    {"the second operand of a pending sum", '.', "7 +", "5", "5.", "=", {"12"}},
    {"after a result, a new number", ',', "2 + 3 =", "1,5", "1,5", "X 2 =", {"1,5", "2,", "3"}},
    {"no sign from a waiting minus", '.', "-", "5", "5.", "=", {"5."}},
    {"a negative number subtracts", '.', "10 -", "-4", "-4.", "=", {"14"}},
    {"exponent form: the next digit starts anew", '.', "", "1.5E-06", "1.5E-06", "7 + 1 =", {"7.", "7.", "1.", "8"}},
    {"exponent form is an operand", ',', "2 X", "2e+200", "2E+200", "=", {"4E+200"}},
    {"a quantity key takes it", '.', "", "2.2", "2.2", "Lx 1 Cx Fx", {"2.2", "1.", "1.", "107.302"}},
};

TEST(Paste, EntersTheNumberAsTyped) {
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Rig rig(row.separator);
        rig.run(row.before);
        rig.calc.paste(row.text);
        EXPECT_EQ(rig.readout(), row.pasted);
        EXPECT_EQ(rig.run(row.after), row.readouts);
        EXPECT_TRUE(rig.view.warnings.empty());
    }
}

TEST(Paste, NoNumberIsRefusedAndChangesNothing) {
    for (char separator : {'.', ','}) {
        for (const std::string& text : {std::string(), std::string("12 V"), std::string("1.2.3"), std::string("-"),
                                        std::string(401, '1'), std::string("1E+999")}) {
            SCOPED_TRACE(text.substr(0, 20));
            Rig rig(separator);
            rig.run("12 + 3");
            const CalculatorState before = rig.state();
            const Panel panel = rig.drawn();
            rig.calc.paste(text);
            EXPECT_EQ(rig.view.warnings, std::vector<std::string>{"Неверное число"});
            EXPECT_EQ(rig.drawn(), panel);
            EXPECT_EQ(rig.state().EntryState, before.EntryState);
            EXPECT_EQ(rig.state().Accumulator, before.Accumulator);
            EXPECT_EQ(rig.state().OperandCount, before.OperandCount);
            EXPECT_EQ(rig.run("="), std::vector<std::string>{"15"});
        }
    }
}

// What the window's tooltips are written from: the registers and the
// pending operation, after every press.
TEST(Panel, CarriesWhatTheCalculatorHolds) {
    Rig rig;
    rig.run("1000 Lx 100 Cx Fx");
    EXPECT_EQ(rig.drawn().storedValue(Quantity::L), 1000.0f);
    EXPECT_EQ(rig.drawn().storedValue(Quantity::C), 100.0f);
    EXPECT_EQ(rig.drawn().storedValue(Quantity::F), rig.state().Frequency);
    EXPECT_EQ(rig.drawn().storedValue(Quantity::R), 0.0f);
    EXPECT_EQ(rig.drawn().pending, "");
    rig.run("12 +");
    EXPECT_EQ(rig.drawn().pending, "12 +");
    rig.run("C");
    EXPECT_EQ(rig.drawn().storedValue(Quantity::L), 0.0f);
    EXPECT_EQ(rig.drawn().pending, "");
}

}  // namespace
