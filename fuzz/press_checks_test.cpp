// SPDX-License-Identifier: MIT
// The fuzz target is only as good as its checks: each rule must pass the
// presses it allows and name the breach it is there to catch.
#include "press_checks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "quantities/quantity_table.h"
#include "texts/describe.h"
#include "texts/messages.h"
#include "texts/notes.h"
#include "texts/panel.h"

namespace {

// One case of the readout grammar: a name for the failure trace, the text, the separator it is
// read under, and whether isReadoutText must accept it.
struct ReadoutRow {
    const char* name;
    const char* text;
    char separator;
    bool valid;
};

// Valid forms sit beside near misses that differ by one feature. "1.5E+07" would pass, but
// "1.5E07" has no sign, "1.5E+7" has one exponent digit, and "1.5e+07" has a small e.
// "1.234568E+0735" passes because typing after an exponent may lengthen it. The separator counts
// per row: "0." is valid under '.' and fails under ','.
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

// SCOPED_TRACE puts the row's name in any failure, and the streamed text is quoted so a trailing
// blank shows.
TEST(ReadoutGrammar, AcceptsExactlyTheReadoutForms) {
    for (const auto& row : readoutRows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(isReadoutText(row.text, row.separator), row.valid) << '"' << row.text << '"';
    }
}

// A check's finding: none where the row expects none, else one naming it.
void expectBreach(const std::string& found, const char* breach) {
    // An empty breach demands that the check found nothing at all. Otherwise only a substring is
    // searched, so a row names a fragment of the description. For example, "rangeFactor" matches
    // any description that contains that word.
    if (*breach == '\0')
        EXPECT_EQ(found, "");
    else
        EXPECT_NE(found.find(breach), std::string::npos) << "found: " << found;
}

// The last box of a press stays told beside the readout.
void tellLastBox(Observed& o, const std::vector<std::string>& warnings) {
    // With no box, the panel stays as tellState rendered it.
    if (warnings.empty()) return;
    // Only the last box is kept beside the readout; earlier boxes of the same press are not.
    o.panel.warns = true;
    o.panel.warning = warnings.back();
}

// The range box and rangeFactor as the range switch leaves them.
void setRange(Observed& o, bool checked) {
    // The box and the factor move together: checked gives 1000, unchecked gives 1. A row that sets
    // only the factor, or only the box, breaks that pairing on purpose.
    o.panel.rangeChecked = checked;
    o.state.rangeFactor = checked ? 1000 : 1;
}

// The panel as a press leaves it: what the texts make of the state.
void tellState(Observed& o) {
    // Rebuilds the whole panel from the state, the readout, its subject, the range box and the
    // language, with '.' as separator. Any edit meant to reach the checks (a box, a spoil) must
    // therefore come after this call, or it is overwritten.
    o.panel = panelOf({o.state, o.panel.readout, o.subject, o.panel.rangeChecked, '.', o.language});
}

// Both sides of a row start here: idle entry, no last operation, range unchecked (factor 1), and
// readout "0.". Registers and count keep CalculatorState's defaults.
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
    // The box is checked on both sides, so a press of P is not seen as toggling the range. Only
    // the after side gets the result.
    setRange(before, true);
    setRange(after, true);
    // Watts in the register and milliwatts on the readout: 0.0002 W times the factor 1000 reads as
    // "0.2".
    registerOf(after.state, Quantity::P) = power;
    after.state.entry = EntryState::Number;
    after.state.lastOperation = Quantity::P;
    after.state.resultShown = true;
    after.panel.readout = readout;
}

// The digit 1 typed on the reset state.
void typedOne(Observed&, Observed& a) {
    // Typing 1 on "0." gives "1." and moves the entry to Number; before stays the reset state.
    a.panel.readout = "1.";
    a.state.entry = EntryState::Number;
}

// One press case. setUp edits both sides from resetState before either is rendered. warnings go to
// breachOf as the boxes of the press, in order. spoil runs only after rendering, so it can make
// the panel disagree with the state.
struct PressRow {
    const char* name;
    Key key;
    std::function<void(Observed& before, Observed& after)> setUp;
    std::vector<std::string> warnings;
    const char* breach;  // a part of the expected description; "" when the press is sound
    // Spoils what the panel tells of the state, once it has been told.
    std::function<void(Observed& after)> spoil = {};
};

// 32767, the largest value an int16 operand count holds. Rows that reach it expect the description
// to name that number.
constexpr std::int16_t top = std::numeric_limits<std::int16_t>::max();

const std::vector<PressRow>& pressRows() {
    // Built once and kept for the test's lifetime. The P rows trace the readout rule in
    // milliwatts. 0.0002 W as "0.2" is exact and passes. "0.198" is 0.002 off, so "more than a
    // thousandth". 0.6667 mW shown as "0.667" and -0.3333 mW shown as "-0.334" both moved away
    // from zero. -0.0002 W shown as "0.2" has the wrong sign.
    static const std::vector<PressRow> rows = {
        {"a digit",
         Key::Digit7,
         [](Observed&, Observed& a) {
             // The digit 7 on the reset state: the readout becomes "7." and the entry Number, with
             // no box.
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
             // The readout is "-" on both sides and the NotANumber box was shown, yet the entry
             // moved to Quantity. A refused lone minus must leave the state alone, so this is the
             // breach.
             b.panel.readout = a.panel.readout = "-";
             a.state.entry = EntryState::Quantity;
         },
         {boxText(Refusal::Kind::NotANumber)},
         "changed the state"},
        {"lone minus at dB changes the readout",
         Key::Decibel,
         [](Observed& b, Observed& a) {
             // At dB the same refusal turned "-" into "0.", and a readout counts as state here.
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
             // 1E+39 lies beyond float's largest finite value, which is why R refuses it with
             // Overflow in the row above. dB still reads it, so a NotANumber box beside the result
             // "780" is the breach.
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
             // The count wrapped from 32767 to 0 under an Overflow box, and the expected
             // description names 32767.
             b.state.operandCount = top;
             a.state.operandCount = 0;
         },
         {boxText(Refusal::Kind::Overflow)},
         "32767"},
        {"operand counted at the top",
         Key::Add,
         [](Observed& b, Observed& a) {
             // A faulting Add at the top count leaves count, entry and readout as they were. With
             // its Overflow box, this is the sound case.
             b.state.operandCount = a.state.operandCount = top;
             b.state.entry = a.state.entry = EntryState::Number;
             b.panel.readout = a.panel.readout = "5.";
         },
         {boxText(Refusal::Kind::Overflow)},
         ""},
        {"operand counted at the top goes on",
         Key::Add,
         [](Observed& b, Observed& a) {
             // Only the entry differs from the row above: it went on to Operator despite the fault
             // on the count.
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
             // Toggling the box may change the factor and the box, nothing more. Turning "0." into
             // "0" also touches the readout.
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
         "is not what the range box",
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
    // Each row edits a copy of a state whose L register holds a NaN, and says whether sameState
    // must still call the copy the same.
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
    // L holds a NaN, so the "nothing changed" row proves NaN equals itself bit for bit, where ==
    // would report a change. The -0.0f row shows the reverse: == calls it equal to +0 while the
    // bits differ.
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
    // C holds 47 and the panel is rendered from that state, so no breach is expected.
    Observed o = resetState();
    registerOf(o.state, Quantity::C) = 47;
    tellState(o);
    EXPECT_EQ(panelBreachOf(o, '.'), "");
    // Writing C's note as describe of 0 makes the note disagree with the register 47. This is
    // caught even though no press wrote the note.
    o.panel.keyNotes[indexOf(Quantity::C)] = describeQuantity(0.0f, Quantity::C, false, '.');
    EXPECT_NE(panelBreachOf(o, '.').find("is not what its register makes"), std::string::npos);
}

TEST(PressChecks, PassSoundPressesAndNameEachBreach) {
    for (const auto& row : pressRows()) {
        SCOPED_TRACE(row.name);
        // Order matters here: setUp, render both sides, put the last box beside the readout,
        // spoil, and only then check. Moving spoil before tellState would let the rendering erase
        // it.
        Observed before = resetState();
        Observed after = resetState();
        row.setUp(before, after);
        tellState(before);
        tellState(after);
        tellLastBox(after, row.warnings);
        if (row.spoil) row.spoil(after);
        expectBreach(breachOf(row.key, before, after, row.warnings, '.'), row.breach);
    }
}

}  // namespace

namespace {

// One paste case. setUp edits only the after side; before is the rendered reset state. breach is a
// fragment of the expected description, or "" for none.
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
    // std::get throws if the clipboard parser did not return a PastedNumber, so only texts that
    // parse as numbers may be passed here.
    return NumberPasted{std::get<PastedNumber>(pastedNumber(clipboard, '.', false)), false, false};
}

// Sets the readout, what it stands for, a Number entry and fractionEntry, and resultShown from
// `result`. The "not a result" row shows why the flag counts: a unit-bearing paste must not be one
// that typing would extend.
void pastedResult(Observed& a, const char* readout, ReadoutSubject subject, bool result) {
    a.panel.readout = readout;
    a.subject = std::move(subject);
    a.state.entry = EntryState::Number;
    a.state.fractionEntry = true;
    a.state.resultShown = result;
}

// The exact box the parser's refusal of "5 dB" shows. Rows compare boxes whole, so another refusal
// text, even a NotANumber box, is a breach.
const std::string FiveDecibels = "Неверное число «5 dB». Понимаю: 12.5; 1.5E-6; 47\u00A0нФ; 4k7";

TEST(PressChecks, PasteRules) {
    const PasteRow rows[] = {
        {"a number as typed",
         " 12 ",
         [](Observed& a) {
             // The padded " 12 " reads as typed: "12." with a Number entry, and no result shown,
             // unlike "2E+200" or "47 nF" below.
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
             // Readout, entry and subject are all right; only L went from its reset value to 1.
             // That is the change beyond the entry that the check must catch.
             a.panel.readout = "5.";
             a.subject = pasted("5");
             a.state.entry = EntryState::Number;
             registerOf(a.state, Quantity::L) = 1;
         },
         {},
         "more than the entry"},
    };
    // Before stays the reset state for every row, so each row's setUp describes the whole effect
    // of the paste.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Observed before = resetState();
        Observed after = resetState();
        row.setUp(after);
        tellState(before);
        tellState(after);
        tellLastBox(after, row.warnings);
        expectBreach(pasteBreachOf(row.text, before, after, row.warnings, '.'), row.breach);
    }
}

// L took a value and found nothing to compute.
void tookInductance(Observed& a, float value) {
    // The state after L takes a value with nothing to compute: register set, entry Quantity, L as
    // the last operation, fractionEntry, and a count of 1.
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
    // The exact box expected when L's key meets a capacitance; rows compare it whole.
    const std::string refusal = "«47 nF» — ёмкость; это значение берёт клавиша C";
    const Row rows[] = {
        {"taken in the key's unit",
         "4u7",
         Key::L,
         [](Observed& a) {
             // "4u7" is taken as 4.7 in L's own unit. The readout must show "4.7" and stand for a
             // QuantityTaken quoting the paste, or the row below breaches with "does not show it".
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
        // Before is a shown result, as the paste left it. After starts as a copy, so each row
        // changes only what the key press changed.
        before.panel.readout = "4700000";
        before.state.entry = EntryState::Number;
        before.state.resultShown = true;
        before.state.fractionEntry = true;
        Observed after = before;
        row.setUp(after);
        tellState(before);
        tellState(after);
        // The row's text is parsed as the check will see it. ASSERT stops the row if the text does
        // not say what it is, since pastedKeyBreachOf needs a value.
        const auto value = pastedValue(row.pasted, '.', false);
        ASSERT_TRUE(value.has_value());
        expectBreach(pastedKeyBreachOf(*value, row.key, before, after, row.warnings, '.'), row.breach);
    }
}

}  // namespace

namespace {

// The part of the description a row expects, or none.
// A key's register as "Задать из индикатора" leaves it, with the entry as
// after a quantity key that found nothing to compute.
void setInto(Observed& a, Quantity q, float value, const char* readout, const std::string& pasted = {}) {
    // Stores the value in q's register, sets the entry as after a quantity key with nothing to
    // compute, and raises the count by one from whatever it held. The readout then stands for a
    // QuantitySet that quotes any paste and the range box.
    registerOf(a.state, q) = value;
    a.state.entry = EntryState::Quantity;
    a.state.lastOperation = q;
    a.state.fractionEntry = true;
    ++a.state.operandCount;
    a.panel.readout = readout;
    a.subject = QuantitySet{{q, value}, {pasted}, a.panel.rangeChecked};
}

TEST(PressChecks, SettingAKeyFromTheReadout) {
    struct Row {
        const char* name;
        Quantity quantity;
        const char* readout;  // before
        bool rangeChecked;
        const char* pasted;  // a paste still waiting for its key, or nullptr
        std::function<void(Observed& before, Observed& after)> setUp;
        std::vector<std::string> warnings;
        const char* breach;
    };
    const std::string refusal = "«47 nF» — ёмкость; это значение берёт клавиша C";
    // The exact box texts rows compare against: Overflow and NotANumber.
    const std::string overflow = boxText(Refusal::Kind::Overflow);
    const std::string notANumber = boxText(Refusal::Kind::NotANumber);
    // 2.2 mH is 2 200 µH, read in single precision and scaled in double.
    const float checkedL = static_cast<float>(1000.0 * 2.2f);
    // The register must hold the readout as the register's unit makes it. With the box checked,
    // "2.2" on L stores 1000 times 2.2 (checkedL), and "455" on F stores 455 / 1000. Storing 2.2
    // itself is the "shown unit" breach.
    const Row rows[] = {
        {"the readout stored",
         Quantity::L,
         "4.7",
         false,
         nullptr,
         [](Observed&, Observed& a) { setInto(a, Quantity::L, 4.7f, "4.7"); },
         {},
         ""},
        {"in the register's unit",
         Quantity::L,
         "2.2",
         true,
         nullptr,
         [=](Observed&, Observed& a) { setInto(a, Quantity::L, checkedL, "2.2"); },
         {},
         ""},
        {"F divides in the checked range",
         Quantity::F,
         "455",
         true,
         nullptr,
         [](Observed&, Observed& a) { setInto(a, Quantity::F, static_cast<float>(455.0f / 1000.0), "455"); },
         {},
         ""},
        {"in the shown unit",
         Quantity::L,
         "2.2",
         true,
         nullptr,
         [](Observed&, Observed& a) { setInto(a, Quantity::L, 2.2f, "2.2"); },
         {},
         "did not store exactly"},
        {"with a formula run",
         Quantity::L,
         "4.7",
         false,
         nullptr,
         [](Observed& b, Observed& a) {
             // C is known on both sides, and F also changes on the after side, so a formula ran.
             // Setting from the readout must run none.
             registerOf(b.state, Quantity::C) = registerOf(a.state, Quantity::C) = 100;
             setInto(a, Quantity::L, 4.7f, "4.7");
             registerOf(a.state, Quantity::F) = 7.3f;
         },
         {},
         "did not store exactly"},
        {"not counted",
         Quantity::L,
         "4.7",
         false,
         nullptr,
         [](Observed&, Observed& a) {
             // The value is stored, but the count falls back to 0 instead of going on by one.
             setInto(a, Quantity::L, 4.7f, "4.7");
             a.state.operandCount = 0;
         },
         {},
         "did not store exactly"},
        {"the readout not standing for it",
         Quantity::L,
         "4.7",
         false,
         nullptr,
         [](Observed&, Observed& a) {
             // Register and entry are right, but the readout no longer stands for the value set.
             setInto(a, Quantity::L, 4.7f, "4.7");
             a.subject.reset();
         },
         {},
         "does not stand for the value set"},
        {"a box for a value that stores",
         Quantity::L,
         "4.7",
         false,
         nullptr,
         [](Observed&, Observed& a) { setInto(a, Quantity::L, 4.7f, "4.7"); },
         {overflow},
         "showed a box"},
        {"a lone minus faults", Quantity::L, "-", false, nullptr, [](Observed&, Observed&) {}, {notANumber}, ""},
        {"a lone minus with the other box",
         Quantity::L,
         "-",
         false,
         nullptr,
         [](Observed&, Observed&) {},
         {overflow},
         "exactly its fault's box"},
        {"a lone minus that counted",
         Quantity::L,
         "-",
         false,
         nullptr,
         [](Observed&, Observed& a) { a.state.operandCount = 1; },
         {notANumber},
         "changed more than its steps"},
        // The readout's number is stored before its scaling faults.
        {"a store beyond single range",
         Quantity::L,
         "1E+36",
         true,
         nullptr,
         [](Observed&, Observed& a) { registerOf(a.state, Quantity::L) = 1e36f; },
         {overflow},
         ""},
        {"a store beyond single range that kept nothing",
         Quantity::L,
         "1E+36",
         true,
         nullptr,
         [](Observed&, Observed&) {},
         {overflow},
         "changed more than its steps"},
        {"the count at its top",
         Quantity::L,
         "4.7",
         false,
         nullptr,
         [](Observed& b, Observed& a) {
             // At 32767 the count cannot go on. The row expects L still stored, the count left at
             // 32767 (setInto raises top - 1 to top), no subject on the readout, and an Overflow
             // box.
             b.state.operandCount = top;
             a.state.operandCount = top - 1;
             setInto(a, Quantity::L, 4.7f, "4.7");
             a.subject.reset();
         },
         {overflow},
         ""},
        {"another key's paste refused",
         Quantity::L,
         "47000",
         false,
         "47 nF",
         [](Observed&, Observed&) {},
         {refusal},
         ""},
        {"another key's paste refused without its box",
         Quantity::L,
         "47000",
         false,
         "47 nF",
         [](Observed&, Observed&) {},
         {},
         "exactly its refusal"},
        {"another key's paste stored",
         Quantity::L,
         "47000",
         false,
         "47 nF",
         [](Observed&, Observed& a) { setInto(a, Quantity::L, 47000, "47000", "47 nF"); },
         {refusal},
         "changed the calculator"},
        {"a paste taken in the key's unit",
         Quantity::C,
         "47000",
         false,
         "47 nF",
         [](Observed&, Observed& a) { setInto(a, Quantity::C, 47000, "47000", "47 nF"); },
         {},
         ""},
        {"a paste taken without saying so",
         Quantity::C,
         "47000",
         false,
         "47 nF",
         [](Observed&, Observed& a) { setInto(a, Quantity::C, 47000, "47000"); },
         {},
         "does not stand for"},
    };
    // Per row: the range box, the readout before, and a Number entry. After is then copied from
    // before, so setUp changes only what the set changed.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Observed before = resetState();
        setRange(before, row.rangeChecked);
        before.panel.readout = row.readout;
        before.state.entry = EntryState::Number;
        Observed after = before;
        row.setUp(before, after);
        tellState(before);
        tellState(after);
        tellLastBox(after, row.warnings);
        std::optional<WaitingPaste> pasted;
        // The waiting paste carries its quoted text and what the parser made of it. Rows without a
        // paste pass an empty optional.
        if (row.pasted) pasted = WaitingPaste{row.pasted, pastedValue(row.pasted, '.', false)};
        expectBreach(setBreachOf(row.quantity, pasted, before, after, row.warnings, '.'), row.breach);
    }
}

TEST(PressChecks, ForgettingAKey) {
    struct Row {
        const char* name;
        void (*setUp)(Observed& after);
        std::vector<std::string> warnings;
        const char* breach;
    };
    const Row rows[] = {
        {"exactly that register", [](Observed& a) { registerOf(a.state, Quantity::C) = 0; }, {}, ""},
        {"another one too",
         [](Observed& a) { registerOf(a.state, Quantity::C) = registerOf(a.state, Quantity::L) = 0; },
         {},
         "did not make exactly its register unknown"},
        {"left known", [](Observed&) {}, {}, "did not make exactly"},
        // -0 is unknown too, but no register of a fresh start holds it.
        {"as minus zero", [](Observed& a) { registerOf(a.state, Quantity::C) = -0.0f; }, {}, "did not make exactly"},
        {"the readout changed",
         [](Observed& a) {
             // C is forgotten, but "100" became "0". Forgetting must leave the readout alone.
             registerOf(a.state, Quantity::C) = 0;
             a.panel.readout = "0";
         },
         {},
         "changed the readout"},
        {"what the readout stands for dropped",
         [](Observed& a) {
             // Dropping what the readout stands for counts as a change, just as the readout text
             // does.
             registerOf(a.state, Quantity::C) = 0;
             a.subject.reset();
         },
         {},
         "what it stands for"},
        {"with a box",
         [](Observed& a) { registerOf(a.state, Quantity::C) = 0; },
         {boxText(Refusal::Kind::Overflow)},
         "showed a box"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Observed before = resetState();
        // C is known as 100 and L as 10 before. Forgetting C must leave L at 10, and zeroing both
        // is the "another one too" breach.
        setInto(before, Quantity::C, 100, "100");
        registerOf(before.state, Quantity::L) = 10;
        Observed after = before;
        row.setUp(after);
        tellState(before);
        tellState(after);
        expectBreach(forgetBreachOf(Quantity::C, before, after, row.warnings, '.'), row.breach);
    }
}

TEST(PressChecks, TheJournalAndTheLanguage) {
    struct Row {
        const char* name;
        bool clear;  // else the language is switched to English
        void (*setUp)(Observed& after);
        const char* breach;
    };
    const Row rows[] = {
        {"the journal emptied", true, [](Observed& a) { a.tapeSize = 0; }, ""},
        {"the journal kept", true, [](Observed&) {}, "not empty"},
        {"the journal emptied with the readout", true,
         [](Observed& a) {
             // Clearing the journal may empty the tape and nothing else; the readout "0." turned
             // into "0".
             a.tapeSize = 0;
             a.panel.readout = "0";
         },
         "changed the calculator"},
        {"English", false, [](Observed& a) { a.language = Language::English; }, ""},
        {"English asked, Russian kept", false, [](Observed&) {}, "not in the language asked"},
        {"English with the words left Russian", false,
         [](Observed& a) {
             // The panel is rendered in English and then given back its Russian captions. Only the
             // captions stay in the old language, and the breach names them.
             const Panel russian = a.panel;
             a.language = Language::English;
             tellState(a);
             a.panel.captions = russian.captions;
         },
         "caption"},
        {"English with a register moved", false,
         [](Observed& a) {
             // The switch also zeroed C, and a language switch may move no register.
             a.language = Language::English;
             registerOf(a.state, Quantity::C) = 0;
         },
         "changed a number or the state"},
        {"English with the journal rewritten", false,
         [](Observed& a) {
             // The newest tape line was rewritten, while a switch must leave lines already on the
             // tape as they were.
             a.language = Language::English;
             a.tapeNewest = "C = 100 pF";
         },
         "changed the journal"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Before holds C set to 100, three tape lines, and as the newest line the tape text of
        // that set.
        Observed before = resetState();
        setInto(before, Quantity::C, 100, "100");
        before.tapeSize = 3;
        before.tapeNewest = tapeLine(*before.subject, '.');
        tellState(before);
        Observed after = before;
        row.setUp(after);
        if (row.clear) {
            expectBreach(tapeClearedBreachOf(before, after, {}), row.breach);
        } else {
            // Only rows that left the panel untouched are rendered again, in their own language. A
            // row that built its own mixed panel keeps it; a row that kept Russian renders to the
            // same Russian panel.
            if (after.panel == before.panel) tellState(after);
            expectBreach(languageBreachOf(Language::English, before, after, {}, '.'), row.breach);
        }
    }
}

// Kind defaults to Press, so only the key needs setting.
UserStep keyStep(Key key) {
    UserStep step;
    step.key = key;
    return step;
}

// A menu action on a quantity key: the kind and the key's quantity.
UserStep menuStep(UserStep::Kind kind, Quantity q) {
    UserStep step;
    step.kind = kind;
    step.quantity = q;
    return step;
}

// A switch to `language`; the key and quantity keep their defaults.
UserStep languageStep(Language language) {
    UserStep step;
    step.kind = UserStep::Kind::SwitchLanguage;
    step.language = language;
    return step;
}

// What a step put on the journal and told a screen reader, against what the
// texts make of the outcome it must have had.
TEST(PressChecks, TheJournalAndTheSpokenText) {
    using Kind = UserStep::Kind;
    // One step with its outcome on both sides, and what it said. say builds the taped and
    // announced lines from the sides after rendering.
    struct Row {
        const char* name;
        UserStep step;
        void (*setUp)(Observed& before, Observed& after);
        // What was said, from the outcome the row expects and the panel after.
        std::function<void(const Observed& before, const Observed& after, std::vector<std::string>& taped,
                           std::vector<std::string>& announced)>
            say;
        const char* breach;
    };
    // The outcome of forgetting C. Its tape line and its spoken aside are the texts the forgetting
    // rows expect.
    const Outcome forgotten = QuantityForgotten{Quantity::C};
    // The spoken text after a press, built from the after panel's readout, its spoken note, the
    // spoken pending operation and the language.
    auto spokenAfter = [](const Observed& a, bool operationWaits = false) {
        return spokenAfterPress(a.panel.readout, a.panel.readoutNoteSpoken, a.panel.pendingSpoken, operationWaits, '.',
                                a.language);
    };
    // 12 + 5 =: the operation waits for its second operand, typed.
    auto plus = [](Observed& b, Observed& a) {
        // Before: "12" waits in the accumulator with Add pending, and "5." is typed. After: 17
        // with Equals last and the entry at Operator.
        b.state.accumulator = TaggedValue::text("12");
        b.state.lastOperation = Operation::Add;
        b.state.operandCount = 1;
        b.state.entry = EntryState::Number;
        b.panel.readout = "5.";
        a.state.accumulator = TaggedValue::number(17);
        a.state.lastOperation = Operation::Equals;
        a.state.operandCount = 1;
        a.state.entry = EntryState::Operator;
        a.panel.readout = "17";
    };
    // The operation as the tape line must record it: the operands as their texts, "12" and "5.",
    // and 17 as the result.
    const Calculated sum{TaggedValue::text("12"), Operation::Add, TaggedValue::text("5."), TaggedValue::number(17)};
    const Row rows[] = {
        {"forgetting", menuStep(Kind::Forget, Quantity::C),
         [](Observed&, Observed& a) { registerOf(a.state, Quantity::C) = 0; },
         [&](const Observed&, const Observed&, auto& t, auto& s) {
             // Forgetting puts its own line on the tape and is spoken as an aside, not as the
             // readout after a press.
             t.push_back(tapeLine(forgotten, '.'));
             s.push_back(spokenAside(forgotten));
         },
         ""},
        {"forgetting told as a press", menuStep(Kind::Forget, Quantity::C),
         [](Observed&, Observed& a) { registerOf(a.state, Quantity::C) = 0; },
         [&](const Observed&, const Observed& a, auto& t, auto& s) {
             t.push_back(tapeLine(forgotten, '.'));
             s.push_back(spokenAfter(a));
         },
         "not told exactly"},
        {"forgetting left off the journal", menuStep(Kind::Forget, Quantity::C),
         [](Observed&, Observed& a) { registerOf(a.state, Quantity::C) = 0; },
         [&](const Observed&, const Observed&, auto&, auto& s) { s.push_back(spokenAside(forgotten)); }, "put 0 lines"},
        {"setting", menuStep(Kind::SetFromReadout, Quantity::L),
         [](Observed&, Observed& a) { setInto(a, Quantity::L, 4.7f, "4.7"); },
         [&](const Observed&, const Observed& a, auto& t, auto& s) {
             // Setting records the value the readout now stands for, and is spoken as after any
             // press.
             t.push_back(tapeLine(*a.subject, '.'));
             s.push_back(spokenAfter(a));
         },
         ""},
        {"setting left off the journal", menuStep(Kind::SetFromReadout, Quantity::L),
         [](Observed&, Observed& a) { setInto(a, Quantity::L, 4.7f, "4.7"); },
         [&](const Observed&, const Observed& a, auto&, auto& s) { s.push_back(spokenAfter(a)); }, "put 0 lines"},
        {"setting in the other language", menuStep(Kind::SetFromReadout, Quantity::L),
         [](Observed&, Observed& a) { setInto(a, Quantity::L, 4.7f, "4.7"); },
         [&](const Observed&, const Observed& a, auto& t, auto& s) {
             // The line rendered in English while the step ran in Russian differs from what its
             // outcome makes.
             t.push_back(tapeLine(*a.subject, '.', Language::English));
             s.push_back(spokenAfter(a));
         },
         "is not what its outcome makes"},
        {"a sum", keyStep(Key::Equals), plus,
         [&](const Observed&, const Observed& a, auto& t, auto& s) {
             t.push_back(tapeLine(sum, '.'));
             s.push_back(spokenAfter(a));
         },
         ""},
        {"a sum with its result wrong", keyStep(Key::Equals), plus,
         [&](const Observed&, const Observed& a, auto& t, auto& s) {
             // The sum's line with 18 for 17: one line was put, but not the one its outcome makes.
             Calculated wrong = sum;
             wrong.result = TaggedValue::number(18);
             t.push_back(tapeLine(wrong, '.'));
             s.push_back(spokenAfter(a));
         },
         "is not what its outcome makes"},
        {"a sum not recorded", keyStep(Key::Equals), plus,
         [&](const Observed&, const Observed& a, auto&, auto& s) { s.push_back(spokenAfter(a)); }, "put 0 lines"},
        {"a digit recorded", keyStep(Key::Digit5), [](Observed&, Observed& a) { a.panel.readout = "5."; },
         [&](const Observed&, const Observed& a, auto& t, auto& s) {
             // A digit leaves no outcome to record, so a tape line from it breaches.
             t.push_back("5");
             s.push_back(spokenAfter(a));
         },
         "put 1 lines"},
        {"a digit", keyStep(Key::Digit5), [](Observed&, Observed& a) { a.panel.readout = "5."; },
         [&](const Observed&, const Observed& a, auto&, auto& s) { s.push_back(spokenAfter(a)); }, ""},
        {"a digit told the number before it", keyStep(Key::Digit5),
         [](Observed&, Observed& a) { a.panel.readout = "5."; },
         [&](const Observed& b, const Observed&, auto&, auto& s) { s.push_back(spokenAfter(b)); }, "not told exactly"},
        {"the language said aloud", languageStep(Language::English),
         [](Observed&, Observed& a) { a.language = Language::English; },
         [&](const Observed&, const Observed& a, auto&, auto& s) { s.push_back(spokenAfter(a)); }, "silent step told"},
        {"the language", languageStep(Language::English),
         [](Observed&, Observed& a) { a.language = Language::English; }, [](auto&&...) {}, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Observed before = resetState();
        Observed after = resetState();
        row.setUp(before, after);
        tellState(before);
        tellState(after);
        std::vector<std::string> taped;
        std::vector<std::string> announced;
        row.say(before, after, taped, announced);
        // The journal as the step left it, from what it was told.
        after.tapeSize = before.tapeSize + taped.size();
        if (!taped.empty()) after.tapeNewest = taped.back();
        expectBreach(saidBreachOf(row.step, before, after, {}, {taped, announced}, '.'), row.breach);
    }
}

// The journal's end is the line the step put there: a line the view was
// told of but the journal did not keep is a breach.
TEST(PressChecks, TheJournalEndsWithTheStepsLine) {
    Observed before = resetState();
    Observed after = resetState();
    setInto(after, Quantity::L, 4.7f, "4.7");
    tellState(before);
    tellState(after);
    // The set's line and its spoken text match the outcome, and the tape ends with that line, so
    // no breach.
    const std::vector<std::string> taped{tapeLine(*after.subject, '.')};
    const std::vector<std::string> announced{
        spokenAfterPress(after.panel.readout, after.panel.readoutNoteSpoken, after.panel.pendingSpoken, false, '.')};
    const UserStep set = menuStep(UserStep::Kind::SetFromReadout, Quantity::L);
    after.tapeSize = 1;
    after.tapeNewest = taped.back();
    EXPECT_EQ(saidBreachOf(set, before, after, {}, {taped, announced}, '.'), "");
    // The same step with an empty newest line: the tape does not end with the line the step
    // reported.
    after.tapeNewest.clear();
    EXPECT_NE(saidBreachOf(set, before, after, {}, {taped, announced}, '.').find("does not end with"),
              std::string::npos);
}

}  // namespace

namespace {

// A result that is not 0 in single precision is never shown as 0: the
// readout writes it in full where its cut to decimals would give 0.
TEST(PressChecks, ANonzeroResultNeverShowsAsZero) {
    // P computed from U and I in the checked range: watts shown as milliwatts.
    auto power = [](float watts) -> ReadoutSubject {
        // P computed from U = 1 and I = watts, with the range checked, so the readout shows
        // milliwatts.
        return QuantityComputed{{Quantity::P, watts}, {Quantity::U, 1}, {Quantity::I, watts}, {}, {}, true};
    };
    // 2e-7 W is 2e-4 mW. Cut to three decimals it would read "0", so it must be written "2E-04". A
    // true zero, and a taken value of 0, may read "0".
    const struct {
        const char* name;
        ReadoutSubject subject;
        const char* readout;
        const char* breach;
    } rows[] = {
        {"a small power written in full", power(2e-7f), "2E-04", ""},
        {"a small power cut to 0", power(2e-7f), "0", "shows 0"},
        {"a small negative power cut to -0", power(-2e-7f), "-0", "shows 0"},
        {"a power of 0", power(0), "0", ""},
        {"a small level written in full", LevelComputed{0.0004f, 0.0004, false, "1.00005"}, "0.0004", ""},
        {"a small level cut to 0", LevelComputed{0.0004f, 0, false, "1.00005"}, "0", "shows 0"},
        {"a taken value of 0", QuantityTaken{{Quantity::L, 0}, {}, {}, false}, "0", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The range is checked to match the power rows, and the subject and readout are set before
        // rendering so the panel tells them.
        Observed o = resetState();
        setRange(o, true);
        o.subject = row.subject;
        o.panel.readout = row.readout;
        tellState(o);
        expectBreach(panelBreachOf(o, '.'), row.breach);
    }
}

}  // namespace

namespace {

// The language already in use changes nothing: the last box's words stay
// beside the readout, where a fresh rendering without the box would not
// have them.
TEST(PressChecks, TheLanguageInUseChangesNothing) {
    // Before: the rendered reset panel, plus a box left beside the readout.
    Observed before = resetState();
    tellState(before);
    before.panel.warns = true;
    before.panel.warning = boxText(Refusal::Kind::InvalidArgument);
    Observed after = before;
    // After is an exact copy, so switching to the language already in use changed nothing.
    EXPECT_EQ(languageBreachOf(Language::Russian, before, after, {}, '.'), "");
    // Dropping the box is a change to the panel, though a fresh rendering would not have the box
    // either.
    after.panel.warns = false;
    after.panel.warning.clear();
    EXPECT_NE(languageBreachOf(Language::Russian, before, after, {}, '.').find("already in use changed the panel"),
              std::string::npos);
}

}  // namespace
