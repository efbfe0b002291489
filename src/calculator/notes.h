// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "engine/calculator_state.h"

// The texts that tell the user what the calculator holds beyond the readout.
// A tooltip is no press: these never throw, whatever the state holds.

// The pending operation with its first operand as the operator key shows it
// ("12 +", "3 X"), or "" when none is pending.
std::string describePending(const CalculatorState& state, char separator);

// The readout's tooltip: what the number is ("F, МГц"), then what waits for
// it ("Ожидает второго числа: 12 +"), a line each.
std::string readoutTip(std::string_view note, std::string_view pending);

// What a screen reader says of the readout besides its number:
// "Индикатор, F, МГц, ожидает: 12 +".
std::string readoutDescription(std::string_view note, std::string_view pending);
