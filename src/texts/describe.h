// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <utility>

#include "engine/calculator_state.h"
#include "engine/keys.h"
#include "texts/language.h"

// What the calculator holds, as the tooltips show it. A tooltip is no press:
// these never throw, whatever the state holds.

// A quantity key's tooltip: its name, its stored value in the units the key
// shows now, and the pairs it is computed from, on two lines:
//   "Индуктивность L: 1 мГ"
//   "вычисляется из F и C, Z и F или Z и C"
// A register of 0 is unknown ("не задано"). L, C and R add the nearest
// standard values below and above, a line for each series:
//   "E24: 100 пФ (−6,5 %), 110 пФ (+2,9 %)"
// and, where two standard parts wired together come closer than either of
// those, the best pair of E24 (and of E96 for R) with how far it is off:
//   "пара E24: 9000 Ом ≈ 6800 Ом + 2200 Ом (0,0 %)"
//   "пара E24: 50 пФ ≈ 100 пФ и 100 пФ последовательно (0,0 %)"
// L and C of a tuned circuit (L, C and F all known) add what F becomes with
// either neighbour of E24 in place of the stored value, as the F key would
// show it:
//   "F с 100 пФ: 7,341 МГц, с 110 пФ: 6,999 МГц"
// F adds the wavelength in free space and its quarter:
//   "λ = 59,57 м, λ/4 = 14,89 м"
// rangeChecked is the range box's state; rangeFactor is not read, as it is 0
// until the first reset.
std::string describeQuantity(const CalculatorState& state, Quantity q, bool rangeChecked, char separator,
                             Language language = Language::Russian);
// A register's value in the units the key shows, to the register's seven
// digits: "5,032921 МГц"; "0 МГц" for 0.
std::string registerWithUnit(float stored, Quantity q, bool rangeChecked, char separator,
                             Language language = Language::Russian);

// The same for a register's value alone, in internal units, as if no other
// register were known.
std::string describeQuantity(float stored, Quantity q, bool rangeChecked, char separator,
                             Language language = Language::Russian);

// The same, made for a screen reader, which says it when the key takes the
// focus: units and deviations in words, no colons or brackets:
//   "106,9118 пикофарада. Вычисляется из L и F, Z и F или Z и L. E24 100
//   пикофарад, на 6,5 процента меньше, 110 пикофарад, на 2,9 процента больше"
std::string describeQuantitySpoken(const CalculatorState& state, Quantity q, bool rangeChecked, char separator,
                                   Language language = Language::Russian);
std::string describeQuantitySpoken(float stored, Quantity q, bool rangeChecked, char separator,
                                   Language language = Language::Russian);

// Both, with the standard values searched once for the two.
std::pair<std::string, std::string> describeQuantityBoth(const CalculatorState& state, Quantity q, bool rangeChecked,
                                                         char separator, Language language = Language::Russian);
