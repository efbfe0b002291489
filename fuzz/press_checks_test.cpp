// SPDX-License-Identifier: MIT
// The fuzz target is only as good as its checks: each rule must pass the
// presses it allows and name the breach it is there to catch.
#include "press_checks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "quantities/quantity_table.h"
#include "texts/describe.h"
#include "texts/messages.h"
#include "texts/notes.h"
#include "texts/panel.h"

namespace {

struct ReadoutRow {
    const char* name;
    const char* text;
    char separator;
    bool valid;
};

const ReadoutRow readoutRows[] = {
    {"reset", "0.", '.', true},
    {"lone minus", "-", '.', true},
    {"minus zero", "-0.", '.', true},
    {"typed fraction", "12.5", '.', true},
    {"leading zeros", "005.", '.', true},
    {"whole result", "5", '.', true},
    {"negative result", "-0.334", '.', true},
    {"exponent", "1.234568E+07", '.', true},
    {"small exponent", "1E-05", '.', true},
    {"three exponent digits", "1.5E+308", '.', true},
    {"digits typed after an exponent", "1.234568E+0735", '.', true},
    {"comma reset", "0,", ',', true},
    {"comma fraction", "12,5", ',', true},
    {"empty", "", '.', false},
    {"separator alone", ".", '.', false},
    {"minus separator", "-.", '.', false},
    {"two minus signs", "--5", '.', false},
    {"two separators", "12.5.", '.', false},
    {"other separator", "1,5", '.', false},
    {"point under a comma", "0.", ',', false},
    {"exponent without sign", "1.5E07", '.', false},
    {"one exponent digit", "1.5E+7", '.', false},
    {"small e", "1.5e+07", '.', false},
    {"exponent alone", "E+07", '.', false},
    {"trailing blank", "12.5 ", '.', false},
    {"plus sign", "+5", '.', false},
    {"nan", "nan", '.', false},
};

TEST(ReadoutGrammar, AcceptsExactlyTheReadoutForms) {
    for (const auto& row : readoutRows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(isReadoutText(row.text, row.separator), row.valid) << '"' << row.text << '"';
    }
}

// The range box and rangeFactor as the range switch leaves them.
void setRange(Observed& o, bool checked) {
    o.panel.rangeChecked = checked;
    o.state.rangeFactor = checked ? 1000 : 1;
}

// The panel as a press leaves it: what the texts make of the state.
void tellState(Observed& o) { o.panel = panelOf({o.state, o.panel.readout, o.subject, o.panel.rangeChecked, '.'}); }

Observed resetState() {
    Observed o;
    o.state.entry = EntryState::Idle;
    o.state.lastOperation = LastOperation{};
    setRange(o, false);
    o.panel.readout = "0.";
    return o;
}

// P has shown a result: the register holds `power` watts, the box is checked
// and the readout shows it in milliwatts.
void showResult(Observed& before, Observed& after, float power, const char* readout) {
    setRange(before, true);
    setRange(after, true);
    registerOf(after.state, Quantity::P) = power;
    after.state.entry = EntryState::Number;
    after.state.lastOperation = Quantity::P;
    after.state.resultShown = true;
    after.panel.readout = readout;
}

// The digit 1 typed on the reset state.
void typedOne(Observed&, Observed& a) {
    a.panel.readout = "1.";
    a.state.entry = EntryState::Number;
}

struct PressRow {
    const char* name;
    Key key;
    std::function<void(Observed& before, Observed& after)> setUp;
    std::vector<std::string> warnings;
    const char* breach;  // a part of the expected description; "" when the press is sound
    // Spoils what the panel tells of the state, once it has been told.
    std::function<void(Observed& after)> spoil = {};
};

constexpr std::int16_t top = std::numeric_limits<std::int16_t>::max();

const std::vector<PressRow>& pressRows() {
    static const std::vector<PressRow> rows = {
        {"a digit",
         Key::Digit7,
         [](Observed&, Observed& a) {
             a.panel.readout = "7.";
             a.state.entry = EntryState::Number;
         },
         {},
         ""},
        // A result of P in milliwatts: the register holds 0.0002 W.
        {"a result cut to the value it stands for",
         Key::P,
         [](Observed& b, Observed& a) { showResult(b, a, 0.0002f, "0.2"); },
         {},
         ""},
        {"a result cut by two thousandths",
         Key::P,
         [](Observed& b, Observed& a) { showResult(b, a, 0.0002f, "0.198"); },
         {},
         "more than a thousandth"},
        {"a result rounded up",
         Key::P,
         [](Observed& b, Observed& a) { showResult(b, a, 0.0006667f, "0.667"); },
         {},
         "away from zero"},
        {"a negative result cut toward minus infinity",
         Key::P,
         [](Observed& b, Observed& a) { showResult(b, a, -0.0003333f, "-0.334"); },
         {},
         "away from zero"},
        {"a result with the wrong sign",
         Key::P,
         [](Observed& b, Observed& a) { showResult(b, a, -0.0002f, "0.2"); },
         {},
         "wrong sign"},
        {"empty readout", Key::Add, [](Observed&, Observed& a) { a.panel.readout = ""; }, {}, "empty"},
        {"readout with the other separator",
         Key::Digit5,
         [](Observed&, Observed& a) { a.panel.readout = "1,5"; },
         {},
         "is no number"},
        {"range factor against the box",
         Key::Digit1,
         [](Observed&, Observed& a) { a.state.rangeFactor = 1000; },
         {},
         "rangeFactor"},
        {"range factor never set",
         Key::Digit1,
         [](Observed&, Observed& a) { a.state.rangeFactor = 0; },
         {},
         "rangeFactor"},
        {"negative count", Key::Add, [](Observed&, Observed& a) { a.state.operandCount = -1; }, {}, "negative"},
        {"register not a number",
         Key::L,
         [](Observed&, Observed& a) { registerOf(a.state, Quantity::L) = std::nanf(""); },
         {},
         "not finite"},
        {"infinite register",
         Key::P,
         [](Observed&, Observed& a) { registerOf(a.state, Quantity::P) = std::numeric_limits<float>::infinity(); },
         {},
         "not finite"},
        {"a digit that warns",
         Key::Digit1,
         [](Observed&, Observed&) {},
         {boxText(Refusal::Kind::Overflow)},
         "cannot fail"},
        {"three boxes",
         Key::Decibel,
         [](Observed&, Observed&) {},
         {boxText(Refusal::Kind::InvalidArgument), boxText(Refusal::Kind::InvalidArgument),
          boxText(Refusal::Kind::Overflow)},
         "more than two"},
        {"a box after a fault",
         Key::Decibel,
         [](Observed&, Observed&) {},
         {boxText(Refusal::Kind::Overflow), boxText(Refusal::Kind::InvalidArgument)},
         "after the box of a fault"},
        {"division box from dB",
         Key::Decibel,
         [](Observed&, Observed&) {},
         {boxText(Refusal::Kind::DivisionByZero)},
         "does not divide"},
        {"dB box from an operator",
         Key::Add,
         [](Observed&, Observed&) {},
         {boxText(Refusal::Kind::InvalidArgument)},
         "other than dB"},
        {"unknown box", Key::Add, [](Observed&, Observed&) {}, {"Ой"}, "unknown warning"},
        {"lone minus at a quantity key",
         Key::L,
         [](Observed& b, Observed& a) { b.panel.readout = a.panel.readout = "-"; },
         {boxText(Refusal::Kind::NotANumber)},
         ""},
        {"lone minus at a quantity key, no box",
         Key::L,
         [](Observed& b, Observed& a) { b.panel.readout = a.panel.readout = "-"; },
         {},
         "did not show exactly"},
        {"lone minus at a quantity key, wrong box",
         Key::L,
         [](Observed& b, Observed& a) { b.panel.readout = a.panel.readout = "-"; },
         {boxText(Refusal::Kind::Overflow)},
         "did not show exactly"},
        {"lone minus at a quantity key changes the state",
         Key::L,
         [](Observed& b, Observed& a) {
             b.panel.readout = a.panel.readout = "-";
             a.state.entry = EntryState::Quantity;
         },
         {boxText(Refusal::Kind::NotANumber)},
         "changed the state"},
        {"lone minus at dB changes the readout",
         Key::Decibel,
         [](Observed& b, Observed& a) {
             b.panel.readout = "-";
             a.panel.readout = "0.";
         },
         {boxText(Refusal::Kind::NotANumber)},
         "changed the state"},
        {"beyond single precision at a quantity key",
         Key::R,
         [](Observed& b, Observed& a) { b.panel.readout = a.panel.readout = "1E+39"; },
         {boxText(Refusal::Kind::Overflow)},
         ""},
        {"beyond single precision is a number for dB",
         Key::Decibel,
         [](Observed& b, Observed& a) {
             b.panel.readout = "1E+39";
             a.panel.readout = "780";
         },
         {boxText(Refusal::Kind::NotANumber)},
         "for a readout that reads"},
        {"count at the top, dB without a box",
         Key::Decibel,
         [](Observed& b, Observed& a) { b.state.operandCount = a.state.operandCount = top; },
         {},
         "32767"},
        {"count at the top, dB on zero",
         Key::Decibel,
         [](Observed& b, Observed& a) { b.state.operandCount = a.state.operandCount = top; },
         {boxText(Refusal::Kind::InvalidArgument), boxText(Refusal::Kind::Overflow)},
         ""},
        {"count at the top wrapped",
         Key::Z,
         [](Observed& b, Observed& a) {
             b.state.operandCount = top;
             a.state.operandCount = 0;
         },
         {boxText(Refusal::Kind::Overflow)},
         "32767"},
        {"operand counted at the top",
         Key::Add,
         [](Observed& b, Observed& a) {
             b.state.operandCount = a.state.operandCount = top;
             b.state.entry = a.state.entry = EntryState::Number;
             b.panel.readout = a.panel.readout = "5.";
         },
         {boxText(Refusal::Kind::Overflow)},
         ""},
        {"operand counted at the top goes on",
         Key::Add,
         [](Observed& b, Observed& a) {
             b.state.operandCount = a.state.operandCount = top;
             b.state.entry = EntryState::Number;
             a.state.entry = EntryState::Operator;
             b.panel.readout = a.panel.readout = "5.";
         },
         {boxText(Refusal::Kind::Overflow)},
         "faulted on the count changed the state"},
        {"range box", Key::Range, [](Observed&, Observed& a) { setRange(a, true); }, {}, ""},
        {"range box touching the readout",
         Key::Range,
         [](Observed&, Observed& a) {
             setRange(a, true);
             a.panel.readout = "0";
         },
         {},
         "more than rangeFactor"},
        {"range box that stays", Key::Range, [](Observed&, Observed&) {}, {}, "did not toggle"},
        {"range box moved by a digit",
         Key::Digit1,
         [](Observed&, Observed& a) { setRange(a, true); },
         {},
         "other than the range box"},
        {"captions of the other range",
         Key::Range,
         [](Observed&, Observed& a) { setRange(a, true); },
         {},
         "does not match the range box",
         [](Observed& a) { a.panel.captions[0] = "L (мкГ)"; }},
        // What the panel tells beside the readout, left behind by the state.
        {"a register known that is not",
         Key::Digit1,
         typedOne,
         {},
         "is known against its register",
         [](Observed& a) { a.panel.known[indexOf(Quantity::C)] = true; }},
        {"a key note written for another value",
         Key::Digit1,
         typedOne,
         {},
         "is not what its register makes",
         [](Observed& a) { a.panel.keyNotes[indexOf(Quantity::R)] = describeQuantity(5.0f, Quantity::R, false, '.'); }},
        {"a pending text the state does not hold",
         Key::Add,
         [](Observed&, Observed& a) { a.state.entry = EntryState::Operator; },
         {},
         "pending text",
         [](Observed& a) { a.panel.pending = "0 +"; }},
        {"a readout tooltip for a note no longer there",
         Key::Digit1,
         typedOne,
         {},
         "tooltip or description",
         [](Observed& a) { a.panel.readoutTip = "F, МГц"; }},
    };
    return rows;
}

// The registers are compared bit for bit, where == is not: a NaN that a
// press left alone is no change, a zero that turned negative is one. Every
// other field counts as well.
TEST(PressChecks, SameStateComparesRegistersBitForBit) {
    const struct {
        const char* name;
        void (*change)(CalculatorState&);
        bool same;
    } rows[] = {
        {"nothing changed", [](CalculatorState&) {}, true},
        {"zero turned negative", [](CalculatorState& s) { registerOf(s, Quantity::C) = -0.0f; }, false},
        {"a NaN of the other sign", [](CalculatorState& s) { registerOf(s, Quantity::L) = -std::nanf(""); }, false},
        {"a register set", [](CalculatorState& s) { registerOf(s, Quantity::P) = 1; }, false},
        {"a field beside the registers", [](CalculatorState& s) { s.resultShown = true; }, false},
    };
    CalculatorState before;
    registerOf(before, Quantity::L) = std::nanf("");
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        CalculatorState after = before;
        row.change(after);
        EXPECT_EQ(sameState(before, after), row.same);
    }
}

// The panel a run starts from is checked in full: a note that no press has
// touched since is as much the state's as one a press wrote.
TEST(PressChecks, TheStartingPanelTellsItsState) {
    Observed o = resetState();
    registerOf(o.state, Quantity::C) = 47;
    tellState(o);
    EXPECT_EQ(panelBreachOf(o, '.'), "");
    o.panel.keyNotes[indexOf(Quantity::C)] = describeQuantity(0.0f, Quantity::C, false, '.');
    EXPECT_NE(panelBreachOf(o, '.').find("is not what its register makes"), std::string::npos);
}

TEST(PressChecks, PassSoundPressesAndNameEachBreach) {
    for (const auto& row : pressRows()) {
        SCOPED_TRACE(row.name);
        Observed before = resetState();
        Observed after = resetState();
        row.setUp(before, after);
        tellState(before);
        tellState(after);
        // The last box stays told beside the readout.
        if (!row.warnings.empty()) {
            after.panel.warns = true;
            after.panel.warning = row.warnings.back();
        }
        if (row.spoil) row.spoil(after);
        std::string found = breachOf(row.key, before, after, row.warnings, '.');
        if (*row.breach == '\0')
            EXPECT_EQ(found, "");
        else
            EXPECT_NE(found.find(row.breach), std::string::npos) << "found: " << found;
    }
}

}  // namespace

namespace {

struct PasteRow {
    const char* name;
    const char* text;
    std::function<void(Observed& after)> setUp;  // from the state before, which is the reset state
    std::vector<std::string> warnings;
    const char* breach;  // a part of the breach named, "" for none
};

// A paste that stands on the readout as a result, or as typing would extend it.
// What the readout stands for after a paste of `clipboard`.
ReadoutSubject pasted(const char* clipboard) {
    return NumberPasted{std::get<PastedNumber>(pastedNumber(clipboard, '.', false)), false, false};
}

void pastedResult(Observed& a, const char* readout, ReadoutSubject subject, bool result) {
    a.panel.readout = readout;
    a.subject = std::move(subject);
    a.state.entry = EntryState::Number;
    a.state.fractionEntry = true;
    a.state.resultShown = result;
}

const std::string FiveDecibels = "Неверное число «5 dB». Понимаю: 12.5; 1.5E-6; 47\u00A0нФ; 4k7";

TEST(PressChecks, PasteRules) {
    const PasteRow rows[] = {
        {"a number as typed",
         " 12 ",
         [](Observed& a) {
             a.panel.readout = "12.";
             a.subject = pasted(" 12 ");
             a.state.entry = EntryState::Number;
         },
         {},
         ""},
        {"an exponent form", "2E+200", [](Observed& a) { pastedResult(a, "2E+200", pasted("2E+200"), true); }, {}, ""},
        {"a value with a unit", "47 nF", [](Observed& a) { pastedResult(a, "47000", pasted("47 nF"), true); }, {}, ""},
        {"a value with a unit and no note",
         "47 nF",
         [](Observed& a) { pastedResult(a, "47000", {}, true); },
         {},
         "stand for the number pasted"},
        {"a value with a unit that typing would extend",
         "47 nF",
         [](Observed& a) { pastedResult(a, "47000", pasted("47 nF"), false); },
         {},
         "not a result"},
        {"no number refused", "5 dB", [](Observed&) {}, {FiveDecibels}, ""},
        {"no number with another text",
         "5 dB",
         [](Observed&) {},
         {boxText(Refusal::Kind::NotANumber)},
         "did not show exactly"},
        {"no number without its box", "5 dB", [](Observed&) {}, {}, "did not show exactly"},
        {"no number that changed the readout",
         "5 dB",
         [](Observed& a) { a.panel.readout = "0"; },
         {FiveDecibels},
         "changed the calculator"},
        {"a number with a box",
         "5",
         [](Observed& a) { a.panel.readout = "5."; },
         {boxText(Refusal::Kind::NotANumber)},
         "showed a box"},
        {"a number not on the readout",
         "5",
         [](Observed& a) { a.state.entry = EntryState::Number; },
         {},
         "not on the readout"},
        {"a number that is no entry", "5", [](Observed& a) { a.panel.readout = "5."; }, {}, "not an entry"},
        {"a number that cleared a register",
         "5",
         [](Observed& a) {
             a.panel.readout = "5.";
             a.subject = pasted("5");
             a.state.entry = EntryState::Number;
             registerOf(a.state, Quantity::L) = 1;
         },
         {},
         "more than the entry"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Observed before = resetState();
        Observed after = resetState();
        row.setUp(after);
        tellState(before);
        tellState(after);
        if (!row.warnings.empty()) {
            after.panel.warns = true;
            after.panel.warning = row.warnings.back();
        }
        std::string found = pasteBreachOf(row.text, before, after, row.warnings, '.');
        if (*row.breach == '\0')
            EXPECT_EQ(found, "");
        else
            EXPECT_NE(found.find(row.breach), std::string::npos) << "found: " << found;
    }
}

// L took a value and found nothing to compute.
void tookInductance(Observed& a, float value) {
    registerOf(a.state, Quantity::L) = value;
    a.state.entry = EntryState::Quantity;
    a.state.lastOperation = Quantity::L;
    a.state.fractionEntry = true;
    a.state.operandCount = 1;
}

// A quantity key right after a paste that said what it is.
TEST(PressChecks, PastedValueAtTheNextKey) {
    struct Row {
        const char* name;
        const char* pasted;
        Key key;
        void (*setUp)(Observed& after);
        std::vector<std::string> warnings;
        const char* breach;  // a part of the description, or "" for none
    };
    const std::string refusal = "«47 nF» — ёмкость; это значение берёт клавиша C";
    const Row rows[] = {
        {"taken in the key's unit",
         "4u7",
         Key::L,
         [](Observed& a) {
             tookInductance(a, 4.7f);
             a.panel.readout = "4.7";
             a.subject = QuantityTaken{{Quantity::L, 4.7f}, {"4u7"}, {}, false};
         },
         {},
         ""},
        {"taken but not shown", "4u7", Key::L, [](Observed& a) { tookInductance(a, 4.7f); }, {}, "does not show it"},
        {"refused", "47 nF", Key::L, [](Observed&) {}, {refusal}, ""},
        {"refused without its box", "47 nF", Key::L, [](Observed&) {}, {}, "exactly its refusal"},
        {"refused but stored",
         "47 nF",
         Key::L,
         [](Observed& a) { registerOf(a.state, Quantity::L) = 47000; },
         {refusal},
         "changed the calculator"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Observed before = resetState();
        before.panel.readout = "4700000";
        before.state.entry = EntryState::Number;
        before.state.resultShown = true;
        before.state.fractionEntry = true;
        Observed after = before;
        row.setUp(after);
        tellState(before);
        tellState(after);
        const auto value = pastedValue(row.pasted, '.', false);
        ASSERT_TRUE(value.has_value());
        const std::string found = pastedKeyBreachOf(*value, row.key, before, after, row.warnings, '.');
        if (*row.breach == '\0')
            EXPECT_EQ(found, "");
        else
            EXPECT_NE(found.find(row.breach), std::string::npos) << "found: " << found;
    }
}

}  // namespace
