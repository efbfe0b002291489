// SPDX-License-Identifier: MIT
#pragma once

#include "engine/session.h"

// The five operator keys share this chain-calculator state machine. A result
// beyond the double range and the count overflow end the press with
// Fault::Overflow, an accumulator that holds no number with
// Fault::NotANumber; division by zero is no fault but a warning, after which
// the chain goes on from the accumulator.
void pressOperator(Session& s, Operation op);
