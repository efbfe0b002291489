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
        const char* spoken;
    } rows[] = {
        {"12.", '.', "12"},
        {"0,", ',', "0"},
        {"5,032", ',', "5,032"},
        {"-4.", '.', "минус 4"},
        {"-0,5", ',', "минус 0,5"},
        {"-", ',', "минус"},
        {"1,5E-06", ',', "1,5 на 10 в степени минус 6"},
        {"-2.5E+12", '.', "минус 2.5 на 10 в степени 12"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(spokenNumber(row.readout, row.separator), row.spoken) << row.readout;
}

// Russian puts a unit after 2, 3 and 4 and after a fraction in another form
// than after 1, 5 to 20 and the rest.
TEST(SpokenValue, UnitAgreesWithTheNumber) {
    const struct {
        const char* readout;
        Quantity quantity;
        bool checked;
        const char* spoken;
    } rows[] = {
        {"5,032", Quantity::F, false, "5,032 мегагерца"},
        {"1", Quantity::F, true, "1 килогерц"},
        {"10,", Quantity::L, false, "10 микрогенри"},
        {"0,01", Quantity::L, true, "0,01 миллигенри"},
        {"100,", Quantity::C, false, "100 пикофарад"},
        {"2,", Quantity::C, true, "2 нанофарада"},
        {"22", Quantity::R, false, "22 ома"},
        {"12", Quantity::R, false, "12 ом"},
        {"4700", Quantity::R, true, "4700 килоом"},
        {"3", Quantity::U, false, "3 вольта"},
        {"13", Quantity::U, true, "13 милливольт"},
        {"5,454", Quantity::I, true, "5,454 миллиампера"},
        {"21", Quantity::I, false, "21 ампер"},
        {"-3", Quantity::P, true, "минус 3 милливатта"},
        {"1,5E-06", Quantity::P, false, "1,5 на 10 в степени минус 6 ватта"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(spokenValue(row.readout, row.quantity, row.checked, ','), row.spoken) << row.readout;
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
// with no colon, bracket, sign or unit symbol left for the synthesizer.
TEST(SpokenDescription, TellsTheTooltipsFactsInWords) {
    const struct {
        float stored;
        Quantity quantity;
        bool checked;
        const char* spoken;
    } rows[] = {
        {0, Quantity::L, false, "не задано. Вычисляется из F и C, Z и F или Z и C"},
        {106.9118F, Quantity::C, false,
         "106,9118 пикофарада. Вычисляется из L и F, Z и F или Z и L. "
         "E12 100 пикофарад, на 6,5 процента меньше, 120 пикофарад, на 12,2 процента больше. "
         "E24 100 пикофарад, на 6,5 процента меньше, 110 пикофарад, на 2,9 процента больше. "
         "Пара E24 3900 пикофарад и 110 пикофарад последовательно, на 0,1 процента больше"},
        {4700, Quantity::R, true,
         "4,7 килоома. Вычисляется из U и I, P и U или P и I. E12 4,7 килоома. E24 4,7 килоома. "
         "E96 4,64 килоома, на 1,3 процента меньше, 4,75 килоома, на 1,1 процента больше. "
         "Пара E96 3,65 килоома и 1,05 килоома последовательно, без отклонения"},
        // 100 Ом is 0,01 % below: written 0, and said as no deviation.
        {100.01F, Quantity::R, false,
         "100,01 ома. Вычисляется из U и I, P и U или P и I. "
         "E12 100 ом, без отклонения, 120 ом, на 20,0 процента больше. "
         "E24 100 ом, без отклонения, 110 ом, на 10,0 процента больше. "
         "E96 100 ом, без отклонения, 102 ома, на 2,0 процента больше. "
         "Пара E96 215 ом и 187 ом параллельно, без отклонения"},
        {5.032921F, Quantity::F, false,
         "5,032921 мегагерца. Вычисляется из L и C, Z и L или Z и C. "
         "Длина волны 59,57 метра, четверть волны 14,89 метра"},
        {299.792458F, Quantity::F, false,
         "299,7924 мегагерца. Вычисляется из L и C, Z и L или Z и C. "
         "Длина волны 1 метр, четверть волны 0,25 метра"},
        {29.9792458F, Quantity::F, true,
         "29979,25 килогерца. Вычисляется из L и C, Z и L или Z и C. "
         "Длина волны 10 метров, четверть волны 2,5 метра"},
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
    const std::string line = ". F 7,341 мегагерца, если C 100 пикофарад, 6,999 мегагерца, если C 110 пикофарад";
    EXPECT_TRUE(spoken.ends_with(line)) << spoken;
}

}  // namespace
