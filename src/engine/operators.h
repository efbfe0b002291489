// SPDX-License-Identifier: MIT
#pragma once

#include "session.h"

// The five operator members "/", "+", "X", "-", "=" (index 0..4) share this
// chain-calculator state machine. The operation is the pressed member's
// caption. A result beyond the double range and the count overflow end the
// press with Fault::Overflow, an accumulator that holds no number with
// Fault::NotANumber; division by zero is no fault but a warning box, after
// which the chain goes on from the accumulator.
void Operator_Click(Session& s, int index);
