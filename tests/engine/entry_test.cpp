// SPDX-License-Identifier: MIT
#include "engine/entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_rig.h"
#include "script_rows.h"

namespace {

// One key pressed in a given entry state.
struct EntryCase {
    // Handed to SCOPED_TRACE, so that a failing check names its case.
    const char* name;
    char separator;
    EntryState entryState;
    bool fractionBefore;
    const char* readoutBefore;
    Key key;
    const char* readoutAfter;
    bool fractionAfter;
    bool resultShown = false;  // the readout is a quantity key's result
};

// Each case sets the state by hand and presses one key. A case that gives no last field leaves
// resultShown false; one with true starts from a shown result that the key replaces, so "5.034"
// and a digit 7 give "7.", not "5.0347".
const EntryCase entryCases[] = {
    {"digit after the separator is appended", '.', EntryState::Number, true, "12.5", Key::Digit3, "12.53", true},
    {"integer digit goes before the trailing separator", '.', EntryState::Number, false, "12.", Key::Digit3, "123.",
     false},
    {"negative number grows", '.', EntryState::Number, false, "-5.", Key::Digit3, "-53.", false},
    {"leading zero stays", '.', EntryState::Number, false, "0.", Key::Digit0, "00.", false},
    {"sign waiting on -0. takes the first digit", '.', EntryState::Sign, true, "-0.", Key::Digit5, "-5.", false},
    {"sign waiting on a lone minus takes the first digit", '.', EntryState::Sign, false, "-", Key::Digit5, "-5.",
     false},
    {"digit after the start-up reset", '.', EntryState::Idle, false, "0.", Key::Digit7, "7.", false},
    {"digit after an operator replaces the result", '.', EntryState::Operator, true, "5", Key::Digit7, "7.", false},
    {"digit after CE", '.', EntryState::Cleared, false, "0.", Key::Digit5, "5.", false},
    {"digit after a quantity key without result", '.', EntryState::Quantity, true, "10.", Key::Digit2, "2.", false},
    {"digit after a whole quantity result starts anew", '.', EntryState::Number, true, "3", Key::Digit7, "7.", false,
     true},
    {"digit after a quantity result starts anew", '.', EntryState::Number, true, "5.034", Key::Digit7, "7.", false,
     true},
    {"digit after a result in exponent form starts anew", '.', EntryState::Number, true, "1.234568E+07", Key::Digit5,
     "5.", false, true},
    {"digit after a small exponent result starts anew", '.', EntryState::Number, true, "-1.5E-05", Key::Digit5, "5.",
     false, true},
    {"point in a typed number changes nothing", '.', EntryState::Number, false, "12.", Key::Point, "12.", true},
    {"second point changes nothing", '.', EntryState::Number, true, "12.5", Key::Point, "12.5", true},
    {"point after a sign", '.', EntryState::Sign, false, "-", Key::Point, "-0.", true},
    {"point after an operator", '.', EntryState::Operator, true, "5", Key::Point, "0.", true},
    {"point after the reset", '.', EntryState::Idle, false, "0.", Key::Point, "0.", true},
    {"point after a quantity result starts anew", '.', EntryState::Number, true, "5.034", Key::Point, "0.", true, true},
    {"point after a result in exponent form starts anew", '.', EntryState::Number, true, "1.234568E+07", Key::Point,
     "0.", true, true},
    {"comma: integer digit", ',', EntryState::Number, false, "12,", Key::Digit3, "123,", false},
    {"comma: digit after the separator", ',', EntryState::Number, true, "12,5", Key::Digit3, "12,53", true},
    {"comma: first digit", ',', EntryState::Operator, false, "5", Key::Digit7, "7,", false},
    {"comma: point after a sign", ',', EntryState::Sign, false, "-", Key::Point, "-0,", true},
    {"comma: point after an operator", ',', EntryState::Operator, false, "5", Key::Point, "0,", true},
    {"comma: exponent result", ',', EntryState::Number, true, "1,5E+20", Key::Digit1, "1,", false, true},
    {"comma: quantity result", ',', EntryState::Number, true, "3,5", Key::Digit7, "7,", false, true},
};

// A fresh rig per case, so nothing an earlier case left can carry over; st is a reference, so the
// checks after the press read the state the press changed.
TEST(Entry, KeyByEntryState) {
    for (const auto& c : entryCases) {
        SCOPED_TRACE(c.name);
        EngineRig rig(c.separator);
        auto& st = rig.state();
        st.entry = c.entryState;
        st.fractionEntry = c.fractionBefore;
        st.resultShown = c.resultShown;
        rig.setReadout(c.readoutBefore);

        rig.press(c.key);

        EXPECT_EQ(rig.readout(), c.readoutAfter);
        EXPECT_EQ(st.fractionEntry, c.fractionAfter);
        // Every key here, from every state, ends in Number entry.
        EXPECT_EQ(st.entry, EntryState::Number);
        // The number now on the readout is typed: the next digit extends it.
        EXPECT_FALSE(st.resultShown);
        // No key of these cases may raise a warning.
        EXPECT_TRUE(rig.warnings.empty());
    }
}

// Each row gives the readout after each space-separated token of its script, so the twenty digits
// written together are checked only once, at the end.
const ScriptRow typingCases[] = {
    {"digits after start-up", '.', "7 3", {"7.", "73."}},
    {"leading zeros stay", '.', "0 0 5", {"0.", "00.", "005."}},
    {"point first", '.', ". 5 2", {"0.", "0.5", "0.52"}},
    {"point in the middle", '.', "1 2 . 5 . 3", {"1.", "12.", "12.", "12.5", "12.5", "12.53"}},
    {"no length limit", '.', "12345678901234567890", {"12345678901234567890."}},
    {"minus before a number", '.', "- 5 3", {"-0.", "-5.", "-53."}},
    {"minus then point", '.', "- . 5", {"-0.", "-0.", "-0.5"}},
    {"comma", ',', "1 2 . 5", {"1,", "12,", "12,", "12,5"}},
    {"comma after reset", ',', ". 2", {"0,", "0,2"}},
};

TEST(Entry, TypingFromTheResetState) { expectReadouts<EngineRig>(typingCases); }

// Sets a pending operation: the accumulator, one operand, the last operation P and a value in
// register U, with a lone minus on the readout.
TEST(Entry, TypingLeavesThePendingOperationAlone) {
    EngineRig rig;
    auto& st = rig.state();
    st.accumulator = TaggedValue::text("2.");
    st.operandCount = 1;
    st.lastOperation = Quantity::P;
    st.registers[indexOf(Quantity::U)] = 3;
    st.entry = EntryState::Sign;
    rig.setReadout("-");
    // Only the entry moves: a number, with its point typed.
    CalculatorState expected = st;
    expected.entry = EntryState::Number;
    expected.fractionEntry = true;

    // "-" followed by 3, point and 5 gives "-3.5"; comparing the whole state with the copy shows
    // that only entry and fractionEntry moved.
    rig.run("3 . 5");

    EXPECT_EQ(rig.readout(), "-3.5");
    EXPECT_EQ(st, expected);
}

}  // namespace
