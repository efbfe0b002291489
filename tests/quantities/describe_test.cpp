// SPDX-License-Identifier: MIT
#include "quantities/describe.h"

#include <gtest/gtest.h>

#include "with_separator.h"

#include <limits>

#include "rig.h"

namespace {

// Takes the text up to the first newline; with no newline, find gives npos and the whole text is
// kept.
std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

// Each test runs once with '.' and once with ','. sep() turns the expected text into the run's
// separator.
class DescribeTest : public ::testing::TestWithParam<char> {};

// The first line of a description names the quantity and writes its register in the units of the
// chosen range. For example, L = 1000 is 1000 мкГ unchecked and 1 мГ checked. An empty register is
// written "не задано". That includes a zero register and one cleared by C.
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
        // A new rig for each row, so no register carries over from the previous script.
        Rig rig(GetParam());
        rig.run(row.script);
        EXPECT_EQ(firstLine(describeQuantity(rig.state(), row.quantity, row.checked, GetParam())),
                  sep(row.line, GetParam()));
    }
}

// The second line lists the three pairs the key computes from, in the order they are tried.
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
    // A default-built state has every register empty, so each first line reads "не задано".
    const CalculatorState fresh;
    for (const auto& [quantity, text] : rows) {
        SCOPED_TRACE(text);
        EXPECT_EQ(describeQuantity(fresh, quantity, false, GetParam()), text);
    }
}

// What comes after the name, the value and the pairs.
std::string standardLines(const std::string& text) {
    // Returns everything from the third line on. If the text has fewer than three lines, the
    // result is empty. For "a\nb", second is 1 and third is npos, which gives "".
    const std::size_t second = text.find('\n');
    const std::size_t third = second == std::string::npos ? second : text.find('\n', second + 1);
    return third == std::string::npos ? "" : text.substr(third + 1);
}

// The series lines give the standard values on either side of the register, with their deviation
// in percent. A value that is itself in the series is written alone. For 99.9 Ω, 82 is −17.9 % and
// 100 is +0.1 %. Resistors also get an E96 line, and the range scales the values (4.64 кОм
// checked).
TEST_P(DescribeTest, PartsNameTheStandardValuesAroundTheirValue) {
    struct Row {
        const char* script;
        Quantity quantity;
        bool checked;
        const char* lines;
    } rows[] = {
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
        // No part has a negative value, and F, Z, U, I and P are no parts.
        {"- 4.7 Rx", Quantity::R, false, ""},
        {"10 Lx 100 Cx Fx", Quantity::F, false, ""},
        {"470 Zx", Quantity::Z, false, ""},
        {"0 Rx", Quantity::R, false, ""},
    };
    // Each row gets a fresh rig so the register under test holds only what its script stored.
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.script) + (row.checked ? " (checked)" : ""));
        Rig rig(GetParam());
        rig.run(row.script);
        EXPECT_EQ(standardLines(describeQuantity(rig.state(), row.quantity, row.checked, GetParam())),
                  sep(row.lines, GetParam()));
    }
}

// Registers set directly to values that typing could not give must still be written, not faulted.
TEST_P(DescribeTest, ValuesNoRegisterShouldHoldAreWrittenWithoutAFault) {
    const char s = GetParam();
    CalculatorState state;
    // Kilohertz beyond the single range: written from the double.
    state.frequency = 3.4e38f;
    EXPECT_EQ(firstLine(describeQuantity(state, Quantity::F, true, s)), sep("Частота F: 3.4E+41 кГц", s));
    // 1e-45f rounds to the smallest subnormal float, 1.401298e-45, which the checked range writes
    // as 1.401298E-48 нФ.
    state.capacitance = 1e-45f;
    EXPECT_EQ(firstLine(describeQuantity(state, Quantity::C, true, s)), sep("Ёмкость C: 1.401298E-48 нФ", s));
    state.inductance = std::numeric_limits<float>::quiet_NaN();
    // NaN and infinity have no decimal part, so their lines are compared without sep().
    EXPECT_EQ(firstLine(describeQuantity(state, Quantity::L, false, s)), "Индуктивность L: не число");
    state.inductance = -std::numeric_limits<float>::infinity();
    EXPECT_EQ(firstLine(describeQuantity(state, Quantity::L, true, s)), "Индуктивность L: -∞");
}

// The two runs are named Point and Comma after their separator.
INSTANTIATE_TEST_SUITE_P(Separators, DescribeTest, ::testing::Values('.', ','),
                         [](const auto& info) { return info.param == '.' ? "Point" : "Comma"; });

}  // namespace
