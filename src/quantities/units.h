// SPDX-License-Identifier: MIT
#pragma once

#include <array>

#include "engine/calculator_state.h"
#include "engine/keys.h"
#include "engine/session.h"

// How RangeFactor converts between the readout and a register. L, C, Z and R
// show units a thousand times larger in the checked range (multiply on
// store); F, U, I and P a thousand times smaller (divide on store).
enum class Scaling { MultiplyOnStore, DivideOnStore };

struct UnitEntry {
    Quantity quantity;
    float CalculatorState::*reg;
    const char* word;  // stored in LastOperation
    const char* captionUnchecked;
    const char* captionChecked;
    Scaling scaling;
};

// Indexed by Quantity.
extern const std::array<UnitEntry, QuantityCount> UnitTable;

inline const UnitEntry& unitOf(Quantity q) { return UnitTable[static_cast<int>(q)]; }

// The range box's handler: writes the eight captions for the box's state and
// sets RangeFactor. Converts nothing already stored.
void K_Click(Session& s);
