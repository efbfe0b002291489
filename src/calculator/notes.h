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

// The readout's tooltip: what the number is ("F = 5,032921 МГц, из L и C"),
// then what waits for it ("Ожидает второго числа: 12 +"), then the whole
// number where the readout is too long to be shown whole; a line each.
std::string readoutTip(std::string_view note, std::string_view pending, std::string_view readout);

// What a screen reader says of the readout besides its number: the same
// parts as the tooltip, after "Индикатор", a sentence each.
std::string readoutDescription(std::string_view note, std::string_view pending, std::string_view readout);
