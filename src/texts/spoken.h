// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "engine/keys.h"
#include "texts/language.h"

// What a screen reader is given to say, as opposed to what the window shows:
// units and signs as words, and nothing a synthesizer would read out as a
// mark (no colons, brackets or dashes). No number keeps its decimal mark:
// speech servers' symbol rules split "5,032" into "5 ,032" on its way to the
// synthesizer, which then reads two numbers.

// A readout's number for speech: "12" for "12." as typing leaves it, "минус
// 4" for "-4", "минус" for a lone "-", "1 целая 5 десятых на 10 в степени
// минус 6" for "1,5E-06".
std::string spokenNumber(std::string_view readout, char separator, Language language = Language::Russian);

// The form of a unit or any counted word that follows a number written as
// the calculator writes it. In Russian `one` after 1, 21, 31 (not 11), `few`
// after a fraction and after 2, 3 or 4 (but not 12 to 14), `many`
// otherwise: "1 метр", "2,5 метра", "12 метров".
// English has one form for 1 and another for every other number.
std::string_view agreeing(std::string_view readout, char separator, std::string_view one, std::string_view few,
                          std::string_view many, Language language = Language::Russian);

// The significant digits a value is said with after a press: what an ear
// takes in at typing pace. A key's description says the register's seven.
inline constexpr int SpokenDigits = 4;

// A quantity's value for speech, in SI units, rounded to the given
// significant digits and said in the prefix that puts its figure between 1
// and 1000: 0,02553191 А to four digits is "25 целых 53 сотых миллиампера".
// Zero takes no prefix. Throws Fault::Overflow for inf and NaN.
std::string spokenQuantity(double value, Quantity q, int significantDigits, char separator,
                           Language language = Language::Russian);

// A line written for the eye, with every number that has a decimal mark or
// an exponent said as spokenNumber says it, and the rest as it is written:
// "F = 5,032921 МГц" becomes "F = 5 целых 32921 миллионная МГц". For texts
// a screen reader reads as they are shown, as the journal's lines.
std::string spokenLine(std::string_view line, char separator, Language language = Language::Russian);
