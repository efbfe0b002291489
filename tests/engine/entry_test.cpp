// SPDX-License-Identifier: MIT
#include "engine/entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rig.h"
#include "script_rows.h"

namespace {

// One key pressed in a given entry state.
struct EntryCase {
    const char* name;
    char separator;
    const char* entryState;
    bool fractionBefore;
    const char* readoutBefore;
    Key key;
    const char* readoutAfter;
    bool fractionAfter;
    bool resultShown = false;  // the readout is a quantity key's result
};

const EntryCase entryCases[] = {
    {"digit after the separator is appended", '.', "NUMS", true, "12.5", Key::Digit3, "12.53", true},
    {"integer digit goes before the trailing separator", '.', "NUMS", false, "12.", Key::Digit3, "123.", false},
    {"negative number grows", '.', "NUMS", false, "-5.", Key::Digit3, "-53.", false},
    {"leading zero stays", '.', "NUMS", false, "0.", Key::Digit0, "00.", false},
    {"sign waiting on -0. takes the first digit", '.', "NEG", true, "-0.", Key::Digit5, "-5.", false},
    {"sign waiting on a lone minus takes the first digit", '.', "NEG", false, "-", Key::Digit5, "-5.", false},
    {"digit after the start-up reset", '.', "NONE", false, "0.", Key::Digit7, "7.", false},
    {"digit after an operator replaces the result", '.', "OPS", true, "5", Key::Digit7, "7.", false},
    {"digit after CE", '.', "CE", false, "0.", Key::Digit5, "5.", false},
    {"digit after a quantity key without result", '.', "Ops", true, "10.", Key::Digit2, "2.", false},
    {"digit after a whole quantity result starts anew", '.', "NUMS", true, "3", Key::Digit7, "7.", false, true},
    {"digit after a quantity result starts anew", '.', "NUMS", true, "5.034", Key::Digit7, "7.", false, true},
    {"digit after a result in exponent form starts anew", '.', "NUMS", true, "1.234568E+07", Key::Digit5, "5.", false,
     true},
    {"digit after a small exponent result starts anew", '.', "NUMS", true, "-1.5E-05", Key::Digit5, "5.", false, true},
    {"state words are case-sensitive", '.', "nums", true, "12.5", Key::Digit3, "3.", false},
    {"point in a typed number changes nothing", '.', "NUMS", false, "12.", Key::Point, "12.", true},
    {"second point changes nothing", '.', "NUMS", true, "12.5", Key::Point, "12.5", true},
    {"point after a sign", '.', "NEG", false, "-", Key::Point, "-0.", true},
    {"point after an operator", '.', "OPS", true, "5", Key::Point, "0.", true},
    {"point after the reset", '.', "NONE", false, "0.", Key::Point, "0.", true},
    {"point after a quantity result starts anew", '.', "NUMS", true, "5.034", Key::Point, "0.", true, true},
    {"point after a result in exponent form starts anew", '.', "NUMS", true, "1.234568E+07", Key::Point, "0.", true,
     true},
    {"comma: integer digit", ',', "NUMS", false, "12,", Key::Digit3, "123,", false},
    {"comma: digit after the separator", ',', "NUMS", true, "12,5", Key::Digit3, "12,53", true},
    {"comma: first digit", ',', "OPS", false, "5", Key::Digit7, "7,", false},
    {"comma: point after a sign", ',', "NEG", false, "-", Key::Point, "-0,", true},
    {"comma: point after an operator", ',', "OPS", false, "5", Key::Point, "0,", true},
    {"comma: exponent result", ',', "NUMS", true, "1,5E+20", Key::Digit1, "1,", false, true},
    {"comma: quantity result", ',', "NUMS", true, "3,5", Key::Digit7, "7,", false, true},
};

TEST(Entry, KeyByEntryState) {
    for (const auto& c : entryCases) {
        SCOPED_TRACE(c.name);
        Rig rig(c.separator);
        auto& st = rig.state();
        st.EntryState = TaggedValue::text(c.entryState);
        st.FractionEntry = c.fractionBefore;
        st.ResultShown = c.resultShown;
        rig.setReadout(c.readoutBefore);

        rig.press(c.key);

        EXPECT_EQ(rig.readout(), c.readoutAfter);
        EXPECT_EQ(st.FractionEntry, c.fractionAfter);
        EXPECT_EQ(st.EntryState.asText(c.separator), "NUMS");
        // The number now on the readout is typed: the next digit extends it.
        EXPECT_FALSE(st.ResultShown);
        EXPECT_TRUE(rig.view.warnings.empty());
    }
}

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

TEST(Entry, TypingFromTheResetState) { expectReadouts(typingCases); }

TEST(Entry, TypingLeavesThePendingOperationAlone) {
    Rig rig;
    auto& st = rig.state();
    st.Accumulator = TaggedValue::text("2.");
    st.SecondOperand = TaggedValue::number(4);
    st.ReadoutSnapshot = TaggedValue::text("4.");
    st.OperandCount = 1;
    st.LastOperation = TaggedValue::text("Px");
    st.Voltage = 3;
    st.DecibelValue = 6;
    st.EntryState = TaggedValue::text("NEG");
    rig.setReadout("-");
    const CalculatorState before = st;

    rig.run("3 . 5");

    EXPECT_EQ(rig.readout(), "-3.5");
    EXPECT_TRUE(st.Accumulator == before.Accumulator);
    EXPECT_TRUE(st.SecondOperand == before.SecondOperand);
    EXPECT_EQ(st.OperandCount, before.OperandCount);
    EXPECT_TRUE(st.LastOperation == before.LastOperation);
    EXPECT_EQ(st.Voltage, before.Voltage);
    EXPECT_EQ(st.DecibelValue, before.DecibelValue);
}

}  // namespace
