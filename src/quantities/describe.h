// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "engine/calculator_state.h"
#include "engine/keys.h"

// What the calculator holds, as the tooltips show it. A tooltip is no press:
// these never throw, whatever the state holds.

// A quantity key's tooltip: its name, its stored value in the units the key
// shows now, and the pairs it is computed from, on two lines:
//   "Индуктивность L: 1 мГ"
//   "вычисляется из F и C, Z и F или Z и C"
// A register of 0 is unknown ("не задано"). L, C and R add the nearest
// standard values below and above, a line for each series:
//   "E24: 100 пФ (−6,5 %), 110 пФ (+2,9 %)"
// rangeChecked is the range box's state; rangeFactor is not read, as it is 0
// until the first reset.
std::string describeQuantity(const CalculatorState& state, Quantity q, bool rangeChecked, char separator);
// A register's value in the units the key shows, to the register's seven
// digits: "5,032921 МГц"; "0 МГц" for 0.
std::string registerWithUnit(float stored, Quantity q, bool rangeChecked, char separator);

// The same for a register's value, in internal units.
std::string describeQuantity(float stored, Quantity q, bool rangeChecked, char separator);

// The same, made for a screen reader, which says it when the key takes the
// focus: units and deviations in words, no colons or brackets:
//   "106,9118 пикофарада. Вычисляется из L и F, Z и F или Z и L. E24 100
//   пикофарад, на 6,5 процента меньше, 110 пикофарад, на 2,9 процента больше"
std::string describeQuantitySpoken(float stored, Quantity q, bool rangeChecked, char separator);
