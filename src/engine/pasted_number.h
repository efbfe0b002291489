// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

// A pasted number enters the readout as if the user had typed it, so the
// calculator needs it as a readout text, not as a value: typed digits are
// kept as given, and a whole number carries the trailing separator typing
// gives it.
struct PastedNumber {
    std::string readout;  // in the separator passed in; readDouble reads it
    bool exponentForm;    // written as "1.5E-06": typing a digit starts a new number
    bool hasFraction;     // the text had a separator: the entry goes on in the fraction
};

// The readout text a pasted clipboard text stands for, or nothing when it is
// no number.
//
// Accepted, after blanks around it are dropped (spaces, tabs, CR, LF, U+00A0,
// U+2009, U+202F):
// - a plain number: an optional "-", digits, at most one separator. The
//   separator may be "." or "," whatever the user's is, so a value copied
//   from an English datasheet pastes on a Russian desktop; "1,000" is thus
//   one, not a thousand. The integer part may be grouped by thousands with
//   one space, U+00A0, U+2009 or U+202F between groups ("1 000 000", as a
//   Russian desktop writes it); groups of any other size are refused, since
//   "12 34" is more likely two numbers than one.
// - the exponent form the readout writes ("-1,234568E+07"), so that whatever
//   was copied from it pastes back: a mantissa as above without grouping,
//   "E" or "e" (spreadsheets and programs write both), a required sign and
//   one or more digits. "1e5" and "1E5" are refused: the readout never
//   writes an exponent without its sign, and a number that looks like a
//   part number should not enter silently.
// Refused as well: a leading "+", a text longer than 400 bytes before the
// blanks are dropped (a huge clipboard is not read at all), control bytes,
// any byte outside the grammar (so invalid UTF-8 too), and a number the
// calculator cannot hold: beyond the double range, or so small that it would
// read as zero although it has a nonzero digit.
std::optional<PastedNumber> pastedNumber(std::string_view clipboard, char separator);
