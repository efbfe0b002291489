// SPDX-License-Identifier: MIT
#include "texts/describe.h"

#include <gtest/gtest.h>

#include "with_separator.h"

#include <limits>
#include <span>
#include <string_view>

#include "quantities/quantity_table.h"
#include "rig.h"

namespace {

std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

class DescribeTest : public ::testing::TestWithParam<char> {};

TEST_P(DescribeTest, AQuantityShowsItsRegisterInTheUnitsOfTheRange) {
    struct Row {
        const char* script;
        Quantity quantity;
        bool checked;
        const char* line;
    };
    const Row rows[] = {
        {"1000 Lx 100 Cx Fx", Quantity::L, false, "Индуктивность L: 1000 мкГ"},
        {"1000 Lx 100 Cx Fx", Quantity::L, true, "Индуктивность L: 1 мГ"},
        {"1000 Lx 100 Cx Fx", Quantity::C, false, "Ёмкость C: 100 пФ"},
        {"1000 Lx 100 Cx Fx", Quantity::C, true, "Ёмкость C: 0.1 нФ"},
        // Computed, and shown to all seven digits where the readout showed [0.503].
        {"1000 Lx 100 Cx Fx", Quantity::F, false, "Частота F: 0.5032921 МГц"},
        {"1000 Lx 100 Cx Fx", Quantity::F, true, "Частота F: 503.2921 кГц"},
        {"1000 Lx 100 Cx Fx", Quantity::Z, false, "Реактивное сопротивление Z: не задано"},
        {"1000 Lx 100 Cx Fx", Quantity::R, true, "Сопротивление R: не задано"},
        // Stored in the checked range: the register keeps the physical value.
        {"K 1.5 Lx", Quantity::L, false, "Индуктивность L: 1500 мкГ"},
        {"K 1.5 Lx", Quantity::L, true, "Индуктивность L: 1.5 мГ"},
        {"K 2 Fx", Quantity::F, false, "Частота F: 0.002 МГц"},
        {"0.002553 Ix", Quantity::I, false, "Ток I: 0.002553 А"},
        {"0.002553 Ix", Quantity::I, true, "Ток I: 2.553 мА"},
        {"- 12.5 Ux", Quantity::U, false, "Напряжение U: -12.5 В"},
        {"- 12.5 Ux", Quantity::U, true, "Напряжение U: -12500 мВ"},
        {"1234567 Zx", Quantity::Z, true, "Реактивное сопротивление Z: 1234.567 кОм"},
        {"12345678 Rx", Quantity::R, false, "Сопротивление R: 1.234568E+07 Ом"},
        {"0.000001 Px", Quantity::P, false, "Мощность P: 1E-06 Вт"},
        {"0.000001 Px", Quantity::P, true, "Мощность P: 0.001 мВт"},
        {"0 Px", Quantity::P, false, "Мощность P: не задано"},
        {"5 Ux 2 Ix C", Quantity::U, false, "Напряжение U: не задано"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.script) + (row.checked ? " (checked)" : " (unchecked)"));
        Rig rig(GetParam());
        rig.run(row.script);
        EXPECT_EQ(firstLine(describeQuantity(rig.state(), row.quantity, row.checked, GetParam())),
                  sep(row.line, GetParam()));
    }
}

TEST_P(DescribeTest, EachKeyNamesItsPairsInTheOrderTheyAreTried) {
    const std::pair<Quantity, const char*> rows[] = {
        {Quantity::L, "Индуктивность L: не задано\nвычисляется из F и C, Z и F или Z и C"},
        {Quantity::C, "Ёмкость C: не задано\nвычисляется из L и F, Z и F или Z и L"},
        {Quantity::F, "Частота F: не задано\nвычисляется из L и C, Z и L или Z и C"},
        {Quantity::Z, "Реактивное сопротивление Z: не задано\nвычисляется из L и F, C и F или C и L"},
        {Quantity::R, "Сопротивление R: не задано\nвычисляется из U и I, P и U или P и I"},
        {Quantity::U, "Напряжение U: не задано\nвычисляется из P и I, R и I или R и P"},
        {Quantity::I, "Ток I: не задано\nвычисляется из P и U, R и U или R и P"},
        {Quantity::P, "Мощность P: не задано\nвычисляется из I и U, R и U или R и I"},
    };
    const CalculatorState fresh;
    for (const auto& [quantity, text] : rows) {
        SCOPED_TRACE(text);
        EXPECT_EQ(describeQuantity(fresh, quantity, false, GetParam()), text);
    }
}

// The lines of a tooltip that start with `lead`, joined as they stand.
std::string linesStarting(const std::string& text, std::string_view lead) {
    std::string out;
    std::size_t at = 0;
    while (at <= text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        const std::string_view line(text.data() + at, end - at);
        if (line.starts_with(lead)) {
            if (!out.empty()) out += '\n';
            out += line;
        }
        at = end + 1;
    }
    return out;
}

// The lines a key's tooltip starts with `lead` after the script, in the
// range given, written with either separator.
struct LinesRow {
    const char* script;
    Quantity quantity;
    bool checked;
    const char* lines;
};
void expectLines(std::span<const LinesRow> rows, std::string_view lead, char separator) {
    for (const LinesRow& row : rows) {
        SCOPED_TRACE(std::string(row.script) + (row.checked ? " (checked)" : ""));
        Rig rig(separator);
        rig.run(row.script);
        EXPECT_EQ(linesStarting(describeQuantity(rig.state(), row.quantity, row.checked, separator), lead),
                  sep(row.lines, separator));
    }
}

// The nearest standard values, a line for each series.
TEST_P(DescribeTest, PartsNameTheStandardValuesAroundTheirValue) {
    const LinesRow rows[] = {
        {"4.7 Lx 7.1 Fx Cx", Quantity::C, false,
         "E12: 100 пФ (−6.5 %), 120 пФ (+12.2 %)\nE24: 100 пФ (−6.5 %), 110 пФ (+2.9 %)"},
        {"4.7 Lx 7.1 Fx Cx", Quantity::C, true,
         "E12: 0.1 нФ (−6.5 %), 0.12 нФ (+12.2 %)\nE24: 0.1 нФ (−6.5 %), 0.11 нФ (+2.9 %)"},
        {"4.7 Lx", Quantity::L, false, "E12: 4.7 мкГ\nE24: 4.7 мкГ"},
        {"4700 Rx", Quantity::R, false, "E12: 4700 Ом\nE24: 4700 Ом\nE96: 4640 Ом (−1.3 %), 4750 Ом (+1.1 %)"},
        {"K 4.7 Rx", Quantity::R, true, "E12: 4.7 кОм\nE24: 4.7 кОм\nE96: 4.64 кОм (−1.3 %), 4.75 кОм (+1.1 %)"},
        {"99.9 Rx", Quantity::R, false,
         "E12: 82 Ом (−17.9 %), 100 Ом (+0.1 %)\nE24: 91 Ом (−8.9 %), 100 Ом (+0.1 %)\n"
         "E96: 97.6 Ом (−2.3 %), 100 Ом (+0.1 %)"},
        {"0.015 Cx", Quantity::C, false, "E12: 0.015 пФ\nE24: 0.015 пФ"},
        // Off by less than 0.05 %: written 0, and so with no sign.
        {"100.01 Rx", Quantity::R, false,
         "E12: 100 Ом (0.0 %), 120 Ом (+20.0 %)\nE24: 100 Ом (0.0 %), 110 Ом (+10.0 %)\n"
         "E96: 100 Ом (0.0 %), 102 Ом (+2.0 %)"},
        {"99.99 Rx", Quantity::R, false,
         "E12: 82 Ом (−18.0 %), 100 Ом (0.0 %)\nE24: 91 Ом (−9.0 %), 100 Ом (0.0 %)\n"
         "E96: 97.6 Ом (−2.4 %), 100 Ом (0.0 %)"},
        // No part has a negative value, and F, Z, U, I and P are no parts.
        {"- 4.7 Rx", Quantity::R, false, ""},
        {"10 Lx 100 Cx Fx", Quantity::F, false, ""},
        {"470 Zx", Quantity::Z, false, ""},
        {"0 Rx", Quantity::R, false, ""},
    };
    expectLines(rows, "E", GetParam());
}

// Pairs worked out apart from the program (standard_pairs_test.cpp has how
// they were chosen); the text must leave no doubt how the parts are wired.
TEST_P(DescribeTest, PartsNameTheBestPairWhereItBeatsTheNearestValue) {
    const LinesRow rows[] = {
        // E24's nearest, 9100 Ом, is 1.1 % off.
        {"9000 Rx", Quantity::R, false,
         "пара E24: 9000 Ом ≈ 6800 Ом + 2200 Ом (0.0 %)\nпара E96: 9000 Ом ≈ 8250 Ом + 750 Ом (0.0 %)"},
        {"K 9 Rx", Quantity::R, true,
         "пара E24: 9 кОм ≈ 6.8 кОм + 2.2 кОм (0.0 %)\nпара E96: 9 кОм ≈ 8.25 кОм + 0.75 кОм (0.0 %)"},
        {"99.9 Rx", Quantity::R, false,
         "пара E24: 99.9 Ом ≈ 430 Ом ∥ 130 Ом (−0.1 %)\nпара E96: 99.9 Ом ≈ 86.6 Ом + 13.3 Ом (0.0 %)"},
        // Standard in E24, not in E96.
        {"4700 Rx", Quantity::R, false, "пара E96: 4700 Ом ≈ 3650 Ом + 1050 Ом (0.0 %)"},
        // 3600 + 1100 is no closer than 4700 alone.
        {"4701 Rx", Quantity::R, false, "пара E96: 4701 Ом ≈ 4020 Ом + 681 Ом (0.0 %)"},
        {"4.6 Lx", Quantity::L, false, "пара E24: 4.6 мкГ ≈ 4.3 мкГ + 0.3 мкГ (0.0 %)"},
        {"2.35 Lx", Quantity::L, false, "пара E24: 2.35 мкГ ≈ 4.7 мкГ ∥ 4.7 мкГ (0.0 %)"},
        // Capacitors add in parallel: no "+" for them.
        {"50 Cx", Quantity::C, false, "пара E24: 50 пФ ≈ 100 пФ и 100 пФ последовательно (0.0 %)"},
        {"9.5 Cx", Quantity::C, false, "пара E24: 9.5 пФ ≈ 6.8 пФ и 2.7 пФ параллельно (0.0 %)"},
        {"4.7 Lx 7.1 Fx Cx", Quantity::C, false, "пара E24: 106.9118 пФ ≈ 3900 пФ и 110 пФ последовательно (+0.1 %)"},
        {"4.7 Lx 7.1 Fx Cx", Quantity::C, true, "пара E24: 0.1069118 нФ ≈ 3.9 нФ и 0.11 нФ последовательно (+0.1 %)"},
        {"4.7 Lx", Quantity::L, false, ""},
        {"330.5 Rx", Quantity::R, false, "пара E96: 330.5 Ом ≈ 309 Ом + 21.5 Ом (0.0 %)"},
        {"- 9000 Rx", Quantity::R, false, ""},
        {"9000 Zx", Quantity::Z, false, ""},
    };
    expectLines(rows, "пара", GetParam());
}

// c = 299 792 458 m/s; from the register in megahertz, whatever the range.
TEST_P(DescribeTest, FrequencyTellsItsWavelength) {
    const LinesRow rows[] = {
        {"10 Lx 100 Cx Fx", Quantity::F, false, "λ = 59.57 м, λ/4 = 14.89 м"},
        {"K 0.01 Lx 0.1 Cx Fx", Quantity::F, true, "λ = 59.57 м, λ/4 = 14.89 м"},
        {"299.792458 Fx", Quantity::F, false, "λ = 1 м, λ/4 = 0.25 м"},
        {"K 1 Fx", Quantity::F, true, "λ = 2.998E+05 м, λ/4 = 7.495E+04 м"},
        {"- 5 Fx", Quantity::F, false, ""},
        {"0 Fx", Quantity::F, false, ""},
    };
    expectLines(rows, "λ", GetParam());
}

// What F becomes with the standard values around L or C, as the F key
// would show it: cut to three decimals, not rounded (6.9996 MHz shows 6.999).
TEST_P(DescribeTest, PartsOfATunedCircuitTellFWithTheirNeighbours) {
    const LinesRow rows[] = {
        // C = 106.9118 pF.
        {"4.7 Lx 7.1 Fx Cx", Quantity::C, false, "F с 100 пФ: 7.341 МГц, с 110 пФ: 6.999 МГц"},
        // 7341.2704 and 6999.6266: within 2^-22 of the next cut point, as
        // the readout shows them above about 4194.
        {"4.7 Lx 7.1 Fx Cx", Quantity::C, true, "F с 0.1 нФ: 7341.271 кГц, с 0.11 нФ: 6999.627 кГц"},
        {"4.6 Lx 100 Cx Fx", Quantity::L, false, "F с 4.3 мкГ: 7.675 МГц, с 4.7 мкГ: 7.341 МГц"},
        // Standard values, and circuits that are not tuned.
        {"4.7 Lx 7.1 Fx Cx", Quantity::L, false, ""},
        {"4.6 Lx 100 Cx Fx", Quantity::C, false, ""},
        {"4.6 Lx 106 Cx", Quantity::C, false, ""},
        {"4.6 Lx 7.1 Fx", Quantity::L, false, ""},
        {"4.6 Lx 106 Cx Fx", Quantity::F, false, ""},
    };
    expectLines(rows, "F с", GetParam());
}

// The line and the F key agree: F pressed with the neighbour in place shows
// the figure the line gives for it.
TEST_P(DescribeTest, FWithANeighbourIsWhatTheFKeyShows) {
    const char s = GetParam();
    for (bool checked : {false, true}) {
        SCOPED_TRACE(checked ? "checked" : "unchecked");
        const std::string range = checked ? "K " : "";
        Rig solved(s);
        solved.run(range + (checked ? "0.0047 Lx 7100 Fx Cx" : "4.7 Lx 7.1 Fx Cx"));
        Rig withNeighbour(s);
        withNeighbour.run(range + (checked ? "0.0047 Lx 0.11 Cx Fx" : "4.7 Lx 110 Cx Fx"));
        const std::string told =
            sep(checked ? "с 0.11 нФ: " : "с 110 пФ: ", s) + withNeighbour.readout() + (checked ? " кГц" : " МГц");
        const std::string note = describeQuantity(solved.state(), Quantity::C, checked, s);
        EXPECT_NE(note.find(told), std::string::npos) << told << " in " << note;
    }
}

TEST_P(DescribeTest, ValuesNoRegisterShouldHoldAreWrittenWithoutAFault) {
    const char s = GetParam();
    CalculatorState state;
    // Kilohertz beyond the single range: written from the double.
    registerOf(state, Quantity::F) = 3.4e38f;
    EXPECT_EQ(firstLine(describeQuantity(state, Quantity::F, true, s)), sep("Частота F: 3.4E+41 кГц", s));
    registerOf(state, Quantity::C) = 1e-45f;
    EXPECT_EQ(firstLine(describeQuantity(state, Quantity::C, true, s)), sep("Ёмкость C: 1.401298E-48 нФ", s));
    registerOf(state, Quantity::L) = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(firstLine(describeQuantity(state, Quantity::L, false, s)), "Индуктивность L: не число");
    registerOf(state, Quantity::L) = -std::numeric_limits<float>::infinity();
    EXPECT_EQ(firstLine(describeQuantity(state, Quantity::L, true, s)), "Индуктивность L: -∞");
}

INSTANTIATE_TEST_SUITE_P(Separators, DescribeTest, ::testing::Values('.', ','),
                         [](const auto& info) { return info.param == '.' ? "Point" : "Comma"; });

}  // namespace
