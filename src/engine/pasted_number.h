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
    // For the readout's tooltip, "47 нФ = 47000 пФ": the value with the
    // unit it was given in, and the unit the readout shows it in; both
    // empty for a bare number.
    std::string given;
    std::string shownUnit;
    // A part code or a prefix alone: the quantity key that takes it reads it
    // in its own unit, whatever the readout shows it in now.
    bool multiplier = false;
    // The key whose unit shownUnit is, for the spoken note.
    std::optional<Quantity> shownAs;
};
