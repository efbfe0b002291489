// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

#include "engine/outcome.h"
#include "engine/session.h"

// The five operator keys share this chain-calculator state machine. A result
// beyond the double range and the count overflow end the press with
// Fault::Overflow, an accumulator that holds no number with
// Fault::NotANumber; division by zero is no fault but a warning, after which
// the chain goes on from the accumulator.
void pressOperator(Session& s, Operation op);

// The operation waiting for its second number, with its first operand: set
// by an operator key and kept while that number is typed. None after "=",
// a reset, or a quantity or dB key.
std::optional<WaitingOperation> waitingOperation(const CalculatorState& state);
