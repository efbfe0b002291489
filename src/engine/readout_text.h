// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

// The readout is both the display and the entry buffer, so numbers go to and
// from its text here and nowhere else. The decimal separator is the user's and
// is passed in: C-locale functions would read "12,5" as 12 under a comma locale.

// Reads an optional "-", digits, an optional separator with or without further
// digits, and an optional exponent ("E+07"). Throws Fault::NotANumber for any
// other text and Fault::Overflow for a number beyond the precision's range; a
// number too small for it reads as zero.
double readDouble(std::string_view text, char separator);
float readSingle(std::string_view text, char separator);

// General decimal form: at most 15 (double) or 7 (single) significant digits,
// rounded to nearest, no trailing zeros, "0" before the separator below 1,
// exponent form ("1.234568E+07") beyond those digits or below 1E-04.
// Negative zero is written "0". Throws Fault::Overflow for inf and NaN.
std::string writeDouble(double value, char separator);
std::string writeSingle(float value, char separator);
// The same form with the given number of significant digits (1 to 17), for
// a value of one precision shown to another's digits.
std::string writeDigits(double value, int significantDigits, char separator);
// A fixed number of decimals, trailing zeros kept ("6.0", "-3.0", "1.5"),
// for figures that are not readout numbers: a level, a deviation. Negative
// zero is written "0.0"; inf and NaN as "inf" and "nan".
std::string writeFixed(double value, int decimals, char separator);

// True when the text is written in exponent form.
bool hasExponent(std::string_view text);
