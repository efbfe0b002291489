// SPDX-License-Identifier: MIT
#include "texts/notes.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>

#include "quantities/quantity_table.h"
#include "rig.h"
#include "texts/describe.h"
#include "texts/panel.h"
#include "with_separator.h"

namespace {

class PendingTest : public ::testing::TestWithParam<char> {};

TEST_P(PendingTest, PendingIsTheFirstOperandAndTheOperator) {
    const std::pair<const char*, const char*> rows[] = {
        {"", ""},
        {"12 +", "12 +"},
        {"12.5 X", "12.5 X"},
        {"- 5 /", "-5 /"},
        {"- 0 -", "-0 -"},
        {"0.", ""},
        {"0. -", "0 -"},
        {"2 + 3 =", ""},
        {"2 + 3 -", "5 -"},
        {"1 / 3 +", "0.333333333333333 +"},
        {"12 + =", ""},
        // The minus started a negative second operand: the product waits.
        {"5 X -", "5 X"},
        {"5 X - 3", "5 X"},
        {"12 + C", ""},
        {"C", ""},
        {"12 + CE", "12 +"},
        {"5 Lx", ""},
        {"5 Lx +", "5 +"},
        {"100 dB", ""},
    };
    for (const auto& [script, pending] : rows) {
        SCOPED_TRACE(script);
        Rig rig(GetParam());
        rig.run(script);
        EXPECT_EQ(describePending(rig.state(), GetParam()), sep(pending, GetParam()));
    }
}

TEST_P(PendingTest, APendingOperandThatCannotBeWrittenShowsNothing) {
    CalculatorState state;
    state.operandCount = 1;
    state.lastOperation = Operation::Add;
    state.accumulator = TaggedValue::number(std::numeric_limits<double>::infinity());
    EXPECT_EQ(describePending(state, GetParam()), "");
    state.accumulator = TaggedValue();
    EXPECT_EQ(describePending(state, GetParam()), "");
}

INSTANTIATE_TEST_SUITE_P(Separators, PendingTest, ::testing::Values('.', ','),
                         [](const auto& info) { return info.param == '.' ? "Point" : "Comma"; });

// The readout's tooltip and spoken description: each part only when it has
// something to tell, the same words in both.
TEST(ReadoutNotes, NotePendingAndWholeNumberEachWhenThere) {
    const std::string longReadout = "123456789012345678901234567890123.";
    const struct {
        const char* note;
        const char* pending;
        std::string readout;
        std::string tip;
        std::string description;
    } rows[] = {
        {"", "", "0.", "", "Индикатор"},
        {"F = 5 МГц", "", "5", "F = 5 МГц", "Индикатор. F = 5 МГц"},
        {"", "12 +", "12.", "Ожидает второго числа: 12 +", "Индикатор. Ожидает второго числа: 12 +"},
        {"F = 5 МГц", "5 +", "5", "F = 5 МГц\nОжидает второго числа: 5 +",
         "Индикатор. F = 5 МГц. Ожидает второго числа: 5 +"},
        // 32 characters are shown whole, a longer number is told whole.
        {"", "", std::string(32, '1'), "", "Индикатор"},
        {"", "1 +", longReadout, "Ожидает второго числа: 1 +\nЧисло целиком: " + longReadout,
         "Индикатор. Ожидает второго числа: 1 +. Число целиком: " + longReadout},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.tip);
        EXPECT_EQ(readoutTip(row.note, row.pending, row.readout), row.tip);
        EXPECT_EQ(readoutDescription(row.note, row.pending, row.readout), row.description);
    }
}

// After each quantity and dB key the readout's note says what the key did:
// computed from which pair, took the readout, took it although no formula
// takes the known registers, or computed over a number the user gave.
class KeyNotes : public ::testing::TestWithParam<char> {};

TEST_P(KeyNotes, EachKeySaysWhatItDid) {
    const struct {
        const char* before;
        const char* pasted;  // then pasted, when not null
        const char* keys;
        const char* note;
    } rows[] = {
        {"", nullptr, "10 Lx 100 Cx Fx", "F = 5.032921 МГц, из L и C"},
        {"", nullptr, "K 12000 Ux 2.2 Rx Ix", "I = 5.454545 мА, из R и U"},
        {"", nullptr, "10 Lx", "L = 10 мкГ, с индикатора"},
        {"", nullptr, "- 12 Ux 2200 Rx Ix", "I = 2200 А, с индикатора: R и U разных знаков, формулы их не берут"},
        {"", nullptr, "4.7 Lx 7.1 Fx Cx 110 Cx",
         "C = 106.9118 пФ, из L и F; набранное 110 не принято — группа уже решена (сброс всего — C, Delete; задать "
         "только C — «Задать из индикатора» в меню клавиши)"},
        // The third formulas settle the frequency first, unseen on the readout.
        {"", nullptr, "1000 Zx 100 Cx Lx", "L = 100 мкГ, из Z и C; F = 1.591549 МГц"},
        {"", nullptr, "2 dB", "6.0206 дБ, по напряжению"},
        {"", nullptr, "0.5 Px dB", "-3.0103 дБ, по мощности (после P)"},
        {"", "4u7", "Lx", "L = 4.7 мкГ, вставлено «4u7»"},
        {"4.7 Lx 7.1 Fx", "110 pF", "Cx",
         "C = 106.9118 пФ, из L и F; вставленное «110 pF» не принято — группа уже решена (сброс всего — C, Delete; "
         "задать только C — «Задать из индикатора» в меню клавиши)"},
    };
    const char s = GetParam();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.keys);
        Rig rig(s);
        rig.run(row.before);
        if (row.pasted) rig.calc.paste(sep(row.pasted, s));
        rig.run(row.keys);
        EXPECT_TRUE(warningsOf(rig).empty());
        EXPECT_EQ(rig.drawn().readoutNote, sep(row.note, s));
        EXPECT_EQ(rig.drawn().readoutTip.substr(0, rig.drawn().readoutNote.size()), rig.drawn().readoutNote);
    }
}

// A product too small for single precision counts as zero, and the note
// says why known values computed nothing.
TEST_P(KeyNotes, AProductTooSmallIsNamed) {
    Rig rig(GetParam());
    rig.changeState([](CalculatorState& st) {
        registerOf(st, Quantity::U) = 1e-30f;
        registerOf(st, Quantity::I) = 1e-30f;
    });
    rig.run("5 Rx");
    EXPECT_EQ(rig.drawn().readoutNote, "R = 5 Ом, с индикатора: произведение U и I слишком мало, формулы их не берут");
}

// A key's tooltip that reads other registers is written again when one of
// them changes, though the key's own register did not: C's tells F with its
// neighbours once L is known.
TEST_P(KeyNotes, AKeysTooltipFollowsEveryRegisterItReads) {
    const char s = GetParam();
    Rig rig(s);
    rig.run("106.9118 Cx 7.1 Fx");
    const float capacitance = registerOf(rig.state(), Quantity::C);
    EXPECT_EQ(rig.drawn().keyNote(Quantity::C).find("\nF с"), std::string::npos);
    // L from F and C: C is kept.
    rig.run("4.7 Lx");
    ASSERT_EQ(registerOf(rig.state(), Quantity::C), capacitance);
    EXPECT_NE(rig.drawn().keyNote(Quantity::C).find(sep("\nF с 100 пФ: 7.341 МГц, с 110 пФ: 6.999 МГц", s)),
              std::string::npos)
        << rig.drawn().keyNote(Quantity::C);
    for (const QuantitySpec& row : QuantityTable) {
        SCOPED_TRACE(row.letter);
        EXPECT_EQ(rig.drawn().keyNote(row.quantity), describeQuantity(rig.state(), row.quantity, false, s));
        EXPECT_EQ(rig.drawn().keyNotesSpoken[indexOf(row.quantity)],
                  describeQuantitySpoken(rig.state(), row.quantity, false, s));
    }
}

INSTANTIATE_TEST_SUITE_P(Separators, KeyNotes, ::testing::Values('.', ','),
                         [](const auto& info) { return info.param == '.' ? "Point" : "Comma"; });

}  // namespace

namespace {

// Each press draws every note afresh from the state: a press that changes
// only F, with L and C known, changes what L's and C's tooltips say of F.
TEST(KeyNotes, EveryNoteIsWhatTheStateMakesAfterEachPress) {
    for (const Language language : {Language::Russian, Language::English}) {
        SCOPED_TRACE(language == Language::English ? "English" : "Russian");
        Rig rig;
        rig.calc.setLanguage(language);
        for (const char* script : {"4.6 Lx", "100 Cx", "Fx", "K", "7 Fx"}) {
            SCOPED_TRACE(script);
            rig.run(script);
            const Panel fresh = panelOf(
                {rig.state(), rig.calc.panel().readout, rig.calc.subject(), rig.calc.rangeChecked(), '.', language});
            EXPECT_EQ(rig.drawn(), fresh);
        }
        // The F that the last F press solved reaches L's tooltip, whose pair of
        // standard neighbours is written with it.
        const std::string& inductance = rig.drawn().keyNote(Quantity::L);
        EXPECT_NE(inductance.find(language == Language::English ? "\nF with " : "\nF с "), std::string::npos)
            << inductance;
    }
}

}  // namespace
