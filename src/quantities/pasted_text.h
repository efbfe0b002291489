// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "quantities/units.h"

// What people copy into a calculator: numbers from documents written with
// either decimal mark and with digit groups, from programs in exponent form,
// and from datasheets with a unit ("0,047 мкФ", "47 nF") or as the letter
// codes printed on parts ("4k7", "4n7"). This reads such a text; it refuses
// what it cannot read for sure, and says why.

// The number a text stands for, as written: sign, digits, the written
// exponent, and the unit with the power of ten of its prefix.
struct PastedText {
    bool negative = false;
    std::string intDigits;     // without group marks; may be empty (".5")
    std::string fracDigits;    // after the decimal mark
    bool hasFraction = false;  // a decimal mark was written
    bool exponentWritten = false;
    long long exponent = 0;  // the written exponent, clamped far beyond any double
    // A unit names the quantity ("47 nF"). A part code ("4k7", "4R7") or a
    // prefix with no unit ("2.2k") is a multiplier only: whichever quantity
    // key takes it, takes it in its own unit.
    std::optional<SiUnit> unit;
    bool multiplier = false;
    int prefixPower = 0;     // of the SI prefix or of the part code's letter
    bool partCode = false;   // "4k7": the letter stands for the decimal mark
    bool pointCode = false;  // "4R7": the letter is the mark and nothing else
};

enum class PasteRefusal {
    NotUnderstood,
    // One mark followed by three digits that is not the user's decimal mark:
    // "1.000" may be a thousand or one.
    Ambiguous,
    TooLong,
    // Beyond the double range, or so small it would read as zero.
    OutOfRange,
};

// Accepted, after blanks around it are dropped (spaces, tabs, CR, LF,
// U+00A0, U+2009, U+202F):
// - a sign: "-", "+" or the minus sign U+2212;
// - digits with at most one decimal mark, "." or ",". The user's separator
//   is always the decimal mark. The other mark, appearing once, is the
//   decimal mark too, unless exactly three digits follow it, with no
//   exponent after them, and the number before it is not 0: that text is
//   ambiguous. A mark that appears more
//   than once groups by threes ("1,000,000"); where both appear, the last is
//   the decimal mark and the other groups by threes ("1,234.5", "1.234,5").
//   Spaces (one space, U+00A0, U+2009 or U+202F) group by threes as well;
//   the first group has one to three digits, every further one three;
// - an exponent: "E" or "e", also the Cyrillic "Е" and "е", an optional sign
//   and digits, after an ungrouped number;
// - a unit, with or without one blank before it: an SI prefix (p п, n н,
//   u µ μ мк mk, m м, k K к, M М, G Г) and a unit of one of the keys (F Ф;
//   H Гн Г; Hz Гц; Ω (also the ohm sign U+2126) Ом ohm Ohm; V В; A А; W Вт);
//   or a prefix alone ("2.2k", "4,7 M"), a multiplier;
// - or, instead of the decimal mark of an ungrouped number without
//   exponent, a letter as printed on parts, a multiplier: R (the mark
//   alone), k K к К, M М, G Г, p п, n н, u µ μ мк ("4k7", "2R2", "R47",
//   "1M5", "47k", "4n7", "2к2"). A letter that is also a unit and ends the
//   text is the unit: "4Г" is four henries.
// Refused: a text longer than 400 bytes (a huge clipboard is not read at
// all), control bytes, invalid UTF-8, anything outside the grammar.
std::variant<PastedText, PasteRefusal> readPastedText(std::string_view clipboard, char separator);

// The text as a message quotes it: up to 24 characters of it on one line,
// as valid UTF-8, with "…" where it goes on.
std::string excerpt(std::string_view clipboard);
