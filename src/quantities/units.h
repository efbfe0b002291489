// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string_view>

#include "engine/calculator_state.h"
#include "engine/keys.h"
#include "engine/pasted_text.h"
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
    SiUnit unit;
    int registerPower;  // the register's unit as a power of ten of the SI unit: -6 for µH
};

// Indexed by Quantity.
extern const std::array<UnitEntry, QuantityCount> UnitTable;

inline const UnitEntry& unitOf(Quantity q) { return UnitTable[static_cast<int>(q)]; }

// The key whose caption shows a unit: Z and R both show ohms, and R is the
// one a resistance pasted in ohms is for.
const UnitEntry& unitOf(SiUnit unit);

// "L" of "L (мкГ)", and "мкГ" or "мГ" for the range.
std::string_view letterOf(Quantity q);
std::string_view unitSymbolOf(Quantity q, bool rangeChecked);
// The power of ten of the SI unit the readout shows the key in: -6 for µH,
// -3 for mH.
int shownPower(Quantity q, bool rangeChecked);

// The range box's handler: writes the eight captions for the box's state and
// sets RangeFactor. Converts nothing already stored.
void K_Click(Session& s);
