// SPDX-License-Identifier: MIT
#include "texts/spoken.h"

#include "quantities/quantity_table.h"
#include "texts/describe.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

TEST(SpokenNumber, ReadsAsASynthesizerShouldSayIt) {
    const struct {
        const char* readout;
        char separator;
        Language language;
        const char* spoken;
    } rows[] = {
        {"12.", '.', Language::Russian, "12"},
        {"0,", ',', Language::Russian, "0"},
        {"-4.", '.', Language::Russian, "минус 4"},
        {"-", ',', Language::Russian, "минус"},
        // No decimal mark is left for a speech server to split the number at.
        {"5,032", ',', Language::Russian, "5 целых 32 тысячных"},
        {"5.032", '.', Language::Russian, "5 целых 32 тысячных"},
        {"-0,5", ',', Language::Russian, "минус 0 целых 5 десятых"},
        {"1,1", ',', Language::Russian, "1 целая 1 десятая"},
        {"21,21", ',', Language::Russian, "21 целая 21 сотая"},
        {"11,11", ',', Language::Russian, "11 целых 11 сотых"},
        {"2,0", ',', Language::Russian, "2 целых 0 десятых"},
        {"0,000001", ',', Language::Russian, "0 целых 1 миллионная"},
        {"1,5E-06", ',', Language::Russian, "1 целая 5 десятых на 10 в степени минус 6"},
        {"-2.5E+12", '.', Language::Russian, "минус 2 целых 5 десятых на 10 в степени 12"},
        // Past the fractions that have a name, the digits one by one.
        {"0,1234567890123", ',', Language::Russian, "0 запятая 1 2 3 4 5 6 7 8 9 0 1 2 3"},
        {"5.032", '.', Language::English, "5 point 0 3 2"},
        {"5,032", ',', Language::English, "5 point 0 3 2"},
        {"-1,5E-06", ',', Language::English, "minus 1 point 5 times 10 to the power minus 6"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(spokenNumber(row.readout, row.separator, row.language), row.spoken) << row.readout;
}

// A value is said to the digits asked for, in the prefix that puts its
// figure between 1 and 1000, and Russian puts the unit after 2, 3 and 4 and
// after a fraction in another form than after 1, 5 to 20 and the rest.
TEST(SpokenQuantity, InThePrefixThatSuitsItWithTheUnitAgreeing) {
    const struct {
        double value;  // in the SI unit
        Quantity quantity;
        const char* spoken;
    } rows[] = {
        {5.032921e6, Quantity::F, "5 целых 33 тысячных мегагерца"},
        {1000, Quantity::F, "1 килогерц"},
        {1e-5, Quantity::L, "10 микрогенри"},
        {1.069118e-10, Quantity::C, "106 целых 9 десятых пикофарада"},
        {2e-9, Quantity::C, "2 нанофарада"},
        {22, Quantity::R, "22 ома"},
        {12, Quantity::R, "12 ом"},
        {4.7e6, Quantity::R, "4 целых 7 десятых мегаома"},
        {0.013, Quantity::U, "13 милливольт"},
        {0.02553191, Quantity::I, "25 целых 53 сотых миллиампера"},
        {21, Quantity::I, "21 ампер"},
        {-0.003, Quantity::P, "минус 3 милливатта"},
        // Rounded first: 999,96 microamperes are 1 milliampere to four digits.
        {999.96e-6, Quantity::I, "1 миллиампер"},
        {0, Quantity::R, "0 ом"},
        // Beyond the prefixes: the smallest and largest, the figure in its
        // exponent form where it needs one.
        {1.5e-15, Quantity::C, "0 целых 15 десятитысячных пикофарада"},
        {1.5e-18, Quantity::C, "1 целая 5 десятых на 10 в степени минус 6 пикофарада"},
        {5e13, Quantity::F, "5 на 10 в степени 4 гигагерц"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(spokenQuantity(row.value, row.quantity, 4, ','), row.spoken) << row.spoken;
}

// A line for the eye keeps its words and signs; only the numbers a speech
// server would split at their mark are said in words.
TEST(SpokenLine, SaysTheNumbersThatHaveAMarkInWords) {
    const struct {
        const char* line;
        char separator;
        const char* spoken;
    } rows[] = {
        {"12,5 + 1 = 13,5", ',', "12 целых 5 десятых + 1 = 13 целых 5 десятых"},
        {"F = 5,032921 МГц (L = 10 мкГ, C = 100 пФ)", ',', "F = 5 целых 32921 миллионная МГц (L = 10 мкГ, C = 100 пФ)"},
        {"дБ: -3,0 (по мощности 0,5)", ',', "дБ: -3 целых 0 десятых (по мощности 0 целых 5 десятых)"},
        {"I = 1,2E-05 А", ',', "I = 1 целая 2 десятых на 10 в степени минус 5 А"},
        {"I = 1E+05 А", ',', "I = 1 на 10 в степени 5 А"},
        // A sentence's full stop, a list's comma, a series' name and a part
        // code are no decimal marks.
        {"12 + 5 = 17.", '.', "12 + 5 = 17."},
        {"R, U, P: 1, 2", ',', "R, U, P: 1, 2"},
        {"E24: 100 пФ (−6.5 %)", '.', "E24: 100 пФ (−6 целых 5 десятых %)"},
        {"Неверное число «4k7»", ',', "Неверное число «4k7»"},
        {"", ',', ""},
    };
    for (const auto& row : rows)
        EXPECT_EQ(spokenLine(row.line, row.separator), row.spoken) << row.line;
}

// A word with a form for 1 of its own, as "метр" has: "1 метр", "2 метра",
// "5 метров".
TEST(SpokenValue, AWordWithThreeFormsAgreesWithTheNumber) {
    const std::pair<const char*, const char*> rows[] = {
        {"1", "метр"},     {"21", "метр"},         {"101", "метр"},   {"11", "метров"},
        {"111", "метров"}, {"2", "метра"},         {"34", "метра"},   {"12", "метров"},
        {"5", "метров"},   {"10", "метров"},       {"0,25", "метра"}, {"59,57", "метра"},
        {"1,", "метр"},    {"2,998E+05", "метра"}, {"1E+05", "метр"}, {"5E+05", "метров"},
    };
    for (const auto& [readout, word] : rows)
        EXPECT_EQ(agreeing(readout, ',', "метр", "метра", "метров"), word) << readout;
}

// What a quantity key describes to a screen reader: the tooltip's facts,
// with no colon, bracket, sign, unit symbol or decimal mark left for the
// synthesizer, each value in the prefix that suits it.
TEST(SpokenDescription, TellsTheTooltipsFactsInWords) {
    const struct {
        float stored;
        Quantity quantity;
        bool checked;
        const char* spoken;
    } rows[] = {
        {0, Quantity::L, false, "не задано. Вычисляется из F и C, Z и F или Z и C"},
        {106.9118F, Quantity::C, false,
         "106 целых 9118 десятитысячных пикофарада. Вычисляется из L и F, Z и F или Z и L. "
         "E12 100 пикофарад, на 6 целых 5 десятых процента меньше, 120 пикофарад, на 12 целых 2 десятых процента "
         "больше. E24 100 пикофарад, на 6 целых 5 десятых процента меньше, 110 пикофарад, на 2 целых 9 десятых "
         "процента больше. Пара E24 3 целых 9 десятых нанофарада и 110 пикофарад последовательно, на 0 целых 1 "
         "десятая процента больше"},
        {4700, Quantity::R, true,
         "4 целых 7 десятых килоома. Вычисляется из U и I, P и U или P и I. E12 4 целых 7 десятых килоома. E24 4 "
         "целых 7 десятых килоома. E96 4 целых 64 сотых килоома, на 1 целая 3 десятых процента меньше, 4 целых 75 "
         "сотых килоома, на 1 целая 1 десятая процента больше. Пара E96 3 целых 65 сотых килоома и 1 целая 5 сотых "
         "килоома последовательно, без отклонения"},
        // 100 Ом is 0,01 % below: written 0, and said as no deviation. A
        // deviation written "20,0" is said whole.
        {100.01F, Quantity::R, false,
         "100 целых 1 сотая ома. Вычисляется из U и I, P и U или P и I. "
         "E12 100 ом, без отклонения, 120 ом, на 20 процентов больше. "
         "E24 100 ом, без отклонения, 110 ом, на 10 процентов больше. "
         "E96 100 ом, без отклонения, 102 ома, на 2 процента больше. "
         "Пара E96 215 ом и 187 ом параллельно, без отклонения"},
        {5.032921F, Quantity::F, false,
         "5 целых 32921 миллионная мегагерца. Вычисляется из L и C, Z и L или Z и C. "
         "Длина волны 59 целых 57 сотых метра, четверть волны 14 целых 89 сотых метра"},
        {299.792458F, Quantity::F, false,
         "299 целых 7924 десятитысячных мегагерца. Вычисляется из L и C, Z и L или Z и C. "
         "Длина волны 1 метр, четверть волны 0 целых 25 сотых метра"},
        {29.9792458F, Quantity::F, true,
         "29 целых 97925 стотысячных мегагерца. Вычисляется из L и C, Z и L или Z и C. "
         "Длина волны 10 метров, четверть волны 2 целых 5 десятых метра"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(describeQuantitySpoken(row.stored, row.quantity, row.checked, ','), row.spoken) << row.spoken;
}

// The tuned circuit's line, which needs the other registers.
TEST(SpokenDescription, TellsFWithTheNeighboursInWords) {
    CalculatorState state;
    registerOf(state, Quantity::L) = 4.7F;
    registerOf(state, Quantity::F) = 7.1F;
    registerOf(state, Quantity::C) = 106.9118F;
    const std::string spoken = describeQuantitySpoken(state, Quantity::C, false, ',');
    const std::string line =
        ". F 7 целых 341 тысячная мегагерца, если C 100 пикофарад, 6 целых 999 тысячных мегагерца, если C 110 "
        "пикофарад";
    EXPECT_TRUE(spoken.ends_with(line)) << spoken;
}

}  // namespace
