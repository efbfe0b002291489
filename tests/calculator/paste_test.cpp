// SPDX-License-Identifier: MIT
// A pasted number is entered as if typed on a fresh entry; what follows
// treats it so. Anything else is refused and changes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quantities/quantity_table.h"
#include "rig.h"
#include "with_separator.h"

namespace {

// One paste case: the keys pressed first, the text pasted, the readout right after the paste, the
// keys pressed next, and the readout expected after each of those keys. In the first row nothing
// is pressed before, "12" shows "12.", and the four tokens of "3 + 1 =" give four readouts; the
// first of them, "123.", shows the 3 appended to the pasted digits.
struct PasteRow {
    const char* name;
    char separator;
    const char* before;  // keys pressed first
    std::string text;
    const char* pasted;  // the readout after the paste
    const char* after;   // keys pressed next
    // Holds one entry per space-separated token of after, in that order.
    std::vector<std::string> readouts;
};

// Each row's readouts use that row's separator, whichever mark the pasted text uses: "0.5" pasted
// with ',' shows "0,5". A waiting minus negates what is pasted. "2 + -" then "-5" shows "5," and
// "=" gives 2 + 5 = 7. A value with a unit or a part code shows as a plain number ("4k7" shows
// "-4700" after a waiting minus). A digit typed after such a value, or after an exponent form,
// starts a new number.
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

// Each row runs on a fresh Rig built with that row's separator, so no row can affect another.
TEST(Paste, EntersTheNumberAsTyped) {
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Rig rig(row.separator);
        rig.run(row.before);
        rig.calc.paste(row.text);
        // Checked before any further key, to show the paste alone produced this readout.
        EXPECT_EQ(rig.readout(), row.pasted);
        EXPECT_EQ(rig.run(row.after), row.readouts);
        // A pasted number that is taken must raise no warning at any step of the row.
        EXPECT_TRUE(rig.view.warnings.empty());
    }
}

// The refused texts are: an empty string, a dB value, two points, a lone minus, 401 digits,
// 1E+999, and a number grouped with the mark that is not the separator. Each is pasted over a
// pending "12 + 3". Exactly one warning must appear, with one of three prefixes. The panel may
// change only in its two warning fields, and entry, accumulator and operandCount must stay as they
// were.
TEST(Paste, ARefusedTextSaysWhyAndChangesNothing) {
    for (char separator : {'.', ','}) {
        for (const std::string& text :
             {std::string(), std::string("5 dB"), std::string("1.2.3"), std::string("-"), std::string(401, '1'),
              std::string("1E+999"), std::string(separator == '.' ? "1,000" : "1.000")}) {
            // The trace is cut to 20 characters so the 401-digit text does not flood the failure
            // output.
            SCOPED_TRACE(text.substr(0, 20));
            Rig rig(separator);
            rig.run("12 + 3");
            const CalculatorState before = rig.state();
            // Snapshot of the drawn panel, compared below with everything except the warning
            // fields.
            const Panel panel = rig.drawn();
            rig.calc.paste(text);
            ASSERT_EQ(rig.view.warnings.size(), 1u);
            EXPECT_TRUE(rig.view.warnings[0].starts_with("Неверное число") ||
                        rig.view.warnings[0].starts_with("Неоднозначное число") ||
                        rig.view.warnings[0].starts_with("Число «"))
                << rig.view.warnings[0];
            // The refusal stays told beside the readout; nothing else is drawn anew.
            EXPECT_TRUE(rig.drawn().warns);
            EXPECT_EQ(rig.drawn().warning, rig.view.warnings[0]);
            // Copies the pre-paste warning fields into the new panel so the whole-panel comparison
            // checks that nothing else was redrawn.
            Panel drawn = rig.drawn();
            drawn.warns = panel.warns;
            drawn.warning = panel.warning;
            EXPECT_EQ(drawn, panel);
            EXPECT_EQ(rig.state().entry, before.entry);
            EXPECT_EQ(rig.state().accumulator, before.accumulator);
            EXPECT_EQ(rig.state().operandCount, before.operandCount);
            // Still 15, so the pending 12 + 3 survived the refused paste intact.
            EXPECT_EQ(rig.run("="), std::vector<std::string>{"15"});
        }
    }
}

// The readout's note says what the number on it is, until a key changes
// the readout.
TEST(Paste, TheReadoutTellsWhatAValueWithAUnitBecame) {
    // One note case. An empty text means no paste, so notes that come from quantity results can be
    // checked from keys alone. An empty note means the readout carries none.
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
        {"a part code", '.', "", "4k7", "", "«4k7» = 4700 Ом, или в единицах нажатой клавиши величины"},
        {"already in the caption's unit", '.', "", "100 pF", "", "100 пФ"},
        {"with the sign of a waiting minus", '.', "5 + -", "2 V", "", "-2 В"},
        {"a bare number tells nothing", '.', "", "47", "", ""},
        {"the key that stores it says so", '.', "", "47 nF", "Cx", "C = 47000 пФ, вставлено «47 nF»"},
        {"the range box keeps it", '.', "", "47 nF", "K", "47 нФ = 47000 пФ"},
        {"a digit ends it", '.', "", "47 nF", "5", ""},
        {"C ends it", '.', "", "47 nF", "C", ""},
        {"a quantity result", '.', "", "", "10 Lx 100 Cx Fx", "F = 5.032921 МГц, из L и C"},
        {"a quantity result in the checked range", '.', "", "", "K 10 Ux 20 Ix Px", "P = 0.2 мВт, из I и U"},
        {"an operator after a result keeps it", '.', "", "", "10 Lx 100 Cx Fx +", "F = 5.032921 МГц, из L и C"},
        {"the next number ends it", '.', "", "", "10 Lx 100 Cx Fx + 2", ""},
        {"a refused paste keeps it", '.', "10 Lx 100 Cx Fx", "5 dB", "", "F = 5.032921 МГц, из L и C"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Rig rig(row.separator);
        rig.run(row.before);
        // Pasting an empty string would itself be refused with a warning, so empty text is skipped
        // instead.
        if (!row.text.empty()) rig.calc.paste(row.text);
        rig.run(row.after);
        // The note is read only after the last key, so rows such as "a digit ends it" check that a
        // key cleared it.
        EXPECT_EQ(rig.drawn().readoutNote, row.note);
    }
}

// What the window's tooltips are written from: the registers and the
// pending operation, after every press.
TEST(Panel, CarriesWhatTheCalculatorHolds) {
    // After F is computed from L and C, exactly those three registers are known and R is not. "12
    // +" then shows as pending, and C forgets L and clears the pending text.
    Rig rig;
    rig.run("1000 Lx 100 Cx Fx");
    for (Quantity q : {Quantity::L, Quantity::C, Quantity::F})
        EXPECT_TRUE(rig.drawn().isKnown(q)) << letterOf(q);
    EXPECT_FALSE(rig.drawn().isKnown(Quantity::R));
    EXPECT_EQ(rig.drawn().pending, "");
    rig.run("12 +");
    EXPECT_EQ(rig.drawn().pending, "12 +");
    rig.run("C");
    EXPECT_FALSE(rig.drawn().isKnown(Quantity::L));
    EXPECT_EQ(rig.drawn().pending, "");
}

}  // namespace

namespace {

// A pasted unit names its quantity: that key takes the value in its caption's
// unit of the moment, any other quantity key refuses it and changes nothing.
// A part code or a prefix alone is a multiplier, which the next quantity key
// takes in its own unit.
class PastedValueMeetsKey : public ::testing::TestWithParam<char> {};

// A unit value is stored in internal units whatever the range. "47 nF" then Cx shows 47000, and "K
// Cx" shows 47, but the C register holds 47000 both times. A bare multiplier takes the unit of the
// key that meets it: "4R7" stores 4.7 in L, C and R alike.
TEST_P(PastedValueMeetsKey, TheKeyTakesItInItsOwnUnit) {
    const struct {
        const char* pasted;
        const char* keys;
        const char* readout;  // after the keys
        Quantity q;
        // Compared with EXPECT_FLOAT_EQ, so values such as 4.7f need not be exact in binary.
        float stored;  // in internal units
    } rows[] = {
        {"47 nF", "Cx", "47000", Quantity::C, 47000},
        {"47 nF", "K Cx", "47", Quantity::C, 47000},
        {"0.047 µF", "K Cx", "47", Quantity::C, 47000},
        {"4.7 mkH", "Lx", "4.7", Quantity::L, 4.7f},
        {"10 мГн", "K Lx", "10", Quantity::L, 10000},
        {"455 кГц", "Fx", "0.455", Quantity::F, 0.455f},
        {"100 Ом", "Zx", "100", Quantity::Z, 100},
        {"100 Ом", "K Rx", "0.1", Quantity::R, 100},
        {"20 mA", "Ix", "0.02", Quantity::I, 0.02f},
        // Part codes: coils in microhenries, capacitors in picofarads.
        {"4u7", "Lx", "4.7", Quantity::L, 4.7f},
        {"47n", "Lx", "0.047", Quantity::L, 0.047f},
        {"100n", "Cx", "100000", Quantity::C, 100000},
        {"100n", "K Cx", "100", Quantity::C, 100000},
        {"4R7", "Lx", "4.7", Quantity::L, 4.7f},
        {"4R7", "Cx", "4.7", Quantity::C, 4.7f},
        {"4R7", "Rx", "4.7", Quantity::R, 4.7f},
        {"2k2", "Rx", "2200", Quantity::R, 2200},
        {"2к2", "K Rx", "2.2", Quantity::R, 2200},
        {"1M5", "Rx", "1500000", Quantity::R, 1500000},
        {"4н7", "Cx", "4700", Quantity::C, 4700},
        {"2.2k", "Rx", "2200", Quantity::R, 2200},
        {"2,2 k", "Zx", "2200", Quantity::Z, 2200},
        {"4.7 M", "Rx", "4700000", Quantity::R, 4700000},
        {"4.7m", "Ux", "0.0047", Quantity::U, 0.0047f},
        {"4.7m", "K Ux", "4.7", Quantity::U, 0.0047f},
        // Typing after the paste starts a new number with no unit.
        {"4u7", "5 Lx", "5.", Quantity::L, 5},
        {"47 nF", "2 Cx", "2.", Quantity::C, 2},
    };
    const char s = GetParam();
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.pasted) + " " + row.keys);
        Rig rig(s);
        // A text that already contains a comma ("2,2 k") is pasted as written, whatever the
        // separator. Every other text goes through sep with this suite's separator, and so does
        // each expected readout.
        const std::string pasted =
            std::string(row.pasted).find(',') == std::string::npos ? sep(row.pasted, s) : row.pasted;
        rig.calc.paste(pasted);
        rig.run(row.keys);
        EXPECT_TRUE(warningsOf(rig).empty());
        EXPECT_EQ(rig.readout(), sep(row.readout, s));
        EXPECT_FLOAT_EQ(registerOf(rig.state(), row.q), row.stored);
    }
}

// Two registers are filled first so that any register change would show. A quantity key that does
// not match the pasted unit must raise exactly one warning that names the matching key. It must
// leave the panel (apart from its warning fields), operandCount, lastOperation and every register
// unchanged. The matching key pressed afterwards must still show the pasted value.
TEST_P(PastedValueMeetsKey, AnotherQuantityKeyRefusesItAndChangesNothing) {
    const struct {
        const char* pasted;
        const char* key;
        const char* box;
        const char* takingKey;
        const char* readout;
    } rows[] = {
        {"47 nF", "Lx", "«47 nF» — ёмкость; это значение берёт клавиша C", "Cx", "47000"},
        {"4.7 µH", "Cx", "«4.7 µH» — индуктивность; это значение берёт клавиша L", "Lx", "4.7"},
        {"100 Ом", "Lx", "«100 Ом» — сопротивление; это значение берут клавиши Z и R", "Zx", "100"},
        {"12 V", "Ix", "«12 V» — напряжение; это значение берёт клавиша U", "Ux", "12"},
        {"7.1 MHz", "Px", "«7.1 MHz» — частота; это значение берёт клавиша F", "Fx", "7.1"},
    };
    const char s = GetParam();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pasted);
        Rig rig(s);
        rig.run("3 Ux 2 Ix");
        rig.calc.paste(sep(row.pasted, s));
        const Panel before = rig.drawn();
        const CalculatorState state = rig.state();
        rig.run(row.key);
        EXPECT_EQ(warningsOf(rig), std::vector<std::string>{sep(row.box, s)});
        // The refusal stays told beside the readout; nothing else is drawn anew.
        EXPECT_EQ(rig.drawn().warning, sep(row.box, s));
        Panel drawn = rig.drawn();
        drawn.warns = before.warns;
        drawn.warning = before.warning;
        EXPECT_EQ(drawn, before);
        EXPECT_EQ(rig.state().operandCount, state.operandCount);
        EXPECT_EQ(rig.state().lastOperation, state.lastOperation);
        // Walks every entry of QuantityTable so that no register escapes the check.
        for (const QuantitySpec& q : QuantityTable)
            EXPECT_EQ(registerOf(rig.state(), q.quantity), registerOf(state, q.quantity));
        // The value waits for its own key.
        rig.run(row.takingKey);
        EXPECT_EQ(rig.readout(), sep(row.readout, s));
    }
}

// An operator takes the pasted number as it shows; the value is then gone.
TEST_P(PastedValueMeetsKey, AnOperatorTakesTheShownNumber) {
    // After "+", Lx leaves 4700000 in the L register, not the 4.7 that "4u7" followed directly by
    // Lx stores. The operator took the shown number, and the part code's multiplier no longer
    // applies.
    Rig rig(GetParam());
    rig.calc.paste("4u7");
    rig.run("+");
    rig.run("Lx");
    EXPECT_TRUE(warningsOf(rig).empty());
    EXPECT_FLOAT_EQ(registerOf(rig.state(), Quantity::L), 4700000);
}

// Names the two instances Point and Comma after the separator they run with.
INSTANTIATE_TEST_SUITE_P(Separators, PastedValueMeetsKey, ::testing::Values('.', ','),
                         [](const auto& info) { return info.param == '.' ? "Point" : "Comma"; });

}  // namespace
