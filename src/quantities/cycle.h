// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "engine/keys.h"
#include "engine/session.h"

// What a key is given besides the readout: a pasted value in the key's unit,
// which the key shows and takes in place of the readout, and the pasted text
// as the note quotes it ("«4u7»").
struct Given {
    std::string readout;  // empty: the readout as it stands
    std::string pasted;   // empty: nothing was pasted for the key
};

// The one behaviour of all eight quantity keys, driven by the key's row of
// the quantity table and its three guarded formulas. The readout's note then
// says what the key did: computed from which pair, took the readout, took it
// although known registers were there whose product no formula takes, or
// computed although the user had just given a number.
//
// Returns false where the key refused a pasted value its register cannot
// hold: a warning, and nothing changed.
bool pressQuantity(Session& s, Quantity q, const Given& given = {});

// A result as a quantity key's readout shows it, from the value in the units
// the key shows: cut to three decimals and held in single precision, which
// a value beyond it faults. "6.999" for 6.9996 MHz; "1.2E-05" for 12 µA in
// amperes, which the cut would show as 0.
std::string shownResult(double shown, char separator);

// What a quantity key's menu does, apart from the cycle. "Задать из
// индикатора" stores the readout (or the given value) as the key's quantity
// and runs no formula, whatever its group holds: the way to change one value
// of a solved group. The readout, the entry state and the other registers
// are left as the key leaves them when no formula applies.
bool setQuantity(Session& s, Quantity q, const Given& given = {});
// "Забыть значение": the register is unknown (0) again; nothing else changes.
void forgetQuantity(Session& s, Quantity q);
