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
    {"a waiting minus gives its sign", '.', "-", "5", "-5.", "=", {"-5."}},
    {"a waiting minus after an operator", '.', "2 + -", "5", "-5.", "=", {"-3"}},
    {"a waiting minus and a negative number", ',', "2 + -", "-5", "5,", "=", {"7"}},
    {"a waiting minus and a value with a unit", '.', "-", "4k7", "-4700", "+ 1 =", {"-4700", "1.", "-4699"}},
    {"a negative number subtracts", '.', "10 -", "-4", "-4.", "=", {"14"}},
    {"exponent form: the next digit starts anew", '.', "", "1.5E-06", "1.5E-06", "7 + 1 =", {"7.", "7.", "1.", "8"}},
    {"exponent form is written as a result", ',', "", "1e5", "100000", "+ 1 =", {"100000", "1,", "100001"}},
    {"a unit in the range's units", '.', "", "47 nF", "47000", "Cx K", {"47000", "47000"}},
    {"a unit in the checked range", ',', "K", "47 nF", "47", "Cx", {"47"}},
    {"a unit is a result: a digit starts anew", '.', "", "2R2", "2.2", "7", {"7."}},
    {"a part code an operator takes", '.', "10 X", "4k7", "4700", "=", {"47000"}},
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

TEST(Paste, ARefusedTextSaysWhyAndChangesNothing) {
    for (char separator : {'.', ','}) {
        for (const std::string& text :
             {std::string(), std::string("5 dB"), std::string("1.2.3"), std::string("-"), std::string(401, '1'),
              std::string("1E+999"), std::string(separator == '.' ? "1,000" : "1.000")}) {
            SCOPED_TRACE(text.substr(0, 20));
            Rig rig(separator);
            rig.run("12 + 3");
            const CalculatorState before = rig.state();
            const Panel panel = rig.drawn();
            rig.calc.paste(text);
            ASSERT_EQ(rig.view.warnings.size(), 1u);
            EXPECT_TRUE(rig.view.warnings[0].starts_with("Неверное число") ||
                        rig.view.warnings[0].starts_with("Неоднозначное число") ||
                        rig.view.warnings[0].starts_with("Число «"))
                << rig.view.warnings[0];
            EXPECT_EQ(rig.drawn(), panel);
            EXPECT_EQ(rig.state().entry, before.entry);
            EXPECT_EQ(rig.state().accumulator, before.accumulator);
            EXPECT_EQ(rig.state().operandCount, before.operandCount);
            EXPECT_EQ(rig.run("="), std::vector<std::string>{"15"});
        }
    }
}

// The readout's note says what the number on it is, until a key changes
// the readout.
TEST(Paste, TheReadoutTellsWhatAValueWithAUnitBecame) {
    struct Row {
        const char* name;
        char separator;
        const char* before;
        std::string text;  // pasted when not empty
        const char* after;
        const char* note;
    } rows[] = {
        {"a pasted capacitance", '.', "", "47 nF", "", "47 нФ = 47000 пФ"},
        {"in the checked range", ',', "K", "0.047 µF", "", "0,047 мкФ = 47 нФ"},
        {"a part code", '.', "", "4k7", "", "4.7 кОм = 4700 Ом"},
        {"already in the caption's unit", '.', "", "100 pF", "", "100 пФ"},
        {"with the sign of a waiting minus", '.', "5 + -", "2 V", "", "-2 В"},
        {"a bare number tells nothing", '.', "", "47", "", ""},
        {"a key that stores it keeps the readout and the note", '.', "", "47 nF", "Cx", "47 нФ = 47000 пФ"},
        {"the range box keeps it", '.', "", "47 nF", "K", "47 нФ = 47000 пФ"},
        {"a digit ends it", '.', "", "47 nF", "5", ""},
        {"C ends it", '.', "", "47 nF", "C", ""},
        {"a quantity result", '.', "", "", "10 Lx 100 Cx Fx", "F, МГц"},
        {"a quantity result in the checked range", '.', "", "", "K 10 Ux 20 Ix Px", "P, мВт"},
        {"an operator after a result keeps it", '.', "", "", "10 Lx 100 Cx Fx +", "F, МГц"},
        {"the next number ends it", '.', "", "", "10 Lx 100 Cx Fx + 2", ""},
        {"a refused paste keeps it", '.', "10 Lx 100 Cx Fx", "5 dB", "", "F, МГц"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Rig rig(row.separator);
        rig.run(row.before);
        if (!row.text.empty()) rig.calc.paste(row.text);
        rig.run(row.after);
        EXPECT_EQ(rig.drawn().readoutNote, row.note);
    }
}

// What the window's tooltips are written from: the registers and the
// pending operation, after every press.
TEST(Panel, CarriesWhatTheCalculatorHolds) {
    Rig rig;
    rig.run("1000 Lx 100 Cx Fx");
    EXPECT_EQ(rig.drawn().storedValue(Quantity::L), 1000.0f);
    EXPECT_EQ(rig.drawn().storedValue(Quantity::C), 100.0f);
    EXPECT_EQ(rig.drawn().storedValue(Quantity::F), rig.state().frequency);
    EXPECT_EQ(rig.drawn().storedValue(Quantity::R), 0.0f);
    EXPECT_EQ(rig.drawn().pending, "");
    rig.run("12 +");
    EXPECT_EQ(rig.drawn().pending, "12 +");
    rig.run("C");
    EXPECT_EQ(rig.drawn().storedValue(Quantity::L), 0.0f);
    EXPECT_EQ(rig.drawn().pending, "");
}

}  // namespace
