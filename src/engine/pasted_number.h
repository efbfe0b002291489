// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "engine/keys.h"

// A pasted number enters the readout as if the user had typed it, so the
// calculator needs it as a readout text, not as a value: typed digits are
// kept as given, and a whole number carries the trailing separator typing
// gives it. A number given in exponent form or with a unit is written as the
// calculator writes a result, and stands on the readout as one.
struct PastedNumber {
    std::string readout;  // in the user's separator; readDouble reads it
    bool finished;        // a result: typing a digit starts a new number
    bool hasFraction;     // the text had a decimal mark: typing goes on in the fraction
    // What the readout's note tells of a number given with a unit or as a
    // multiplier, "47 нФ = 47000 пФ": the number as written ("47", in the
    // user's separator), the power of ten of its prefix, and the unit it
    // was written in, named by the key that shows that unit. None of these
    // is set for a bare number.
    std::string written;
    int prefixPower = 0;
    std::optional<Quantity> writtenUnit;
    // A part code or a prefix alone: the quantity key that takes it reads it
    // in its own unit, whatever the readout shows it in now. excerpt is the
    // text as a message quotes it, without its quotation marks: "4k7".
    bool multiplier = false;
    std::string excerpt;
    // The key whose unit the readout shows the number in.
    std::optional<Quantity> shownAs;

    // Whether the note has anything to tell beyond the number.
    bool described() const { return multiplier || writtenUnit.has_value(); }
    bool operator==(const PastedNumber&) const = default;
};
