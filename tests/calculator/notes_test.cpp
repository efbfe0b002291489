// SPDX-License-Identifier: MIT
#include "calculator/notes.h"

#include <gtest/gtest.h>

#include <limits>
#include <utility>

#include "rig.h"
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
// something to tell.
TEST(ReadoutNotes, NoteAndPendingEachWhenThere) {
    const struct {
        const char* note;
        const char* pending;
        const char* tip;
        const char* description;
    } rows[] = {
        {"", "", "", "Индикатор"},
        {"F, МГц", "", "F, МГц", "Индикатор, F, МГц"},
        {"", "12 +", "Ожидает второго числа: 12 +", "Индикатор, ожидает: 12 +"},
        {"F, МГц", "5,032 +", "F, МГц\nОжидает второго числа: 5,032 +", "Индикатор, F, МГц, ожидает: 5,032 +"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.tip);
        EXPECT_EQ(readoutTip(row.note, row.pending), row.tip);
        EXPECT_EQ(readoutDescription(row.note, row.pending), row.description);
    }
}

}  // namespace
