// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <string_view>

#include "engine/calculator_state.h"
#include "engine/keys.h"
#include "quantities/units.h"

// Everything the program knows of its eight quantities, once: their units,
// scaling and registers. What it says of them is the texts library's
// (texts/words.h), row for row.

// How rangeFactor converts between the readout and a register. L, C, Z and R
// show units a thousand times larger in the checked range (multiply on
// store); F, U, I and P a thousand times smaller (divide on store).
enum class Scaling { MultiplyOnStore, DivideOnStore };

struct QuantitySpec {
    Quantity quantity;
    std::string_view letter;  // on the caption and in the tooltips: "L"
    std::string_view token;   // names the key in a key script, and its control
    SiUnit unit;
    int registerPower;  // the register's unit as a power of ten of the SI unit: -6 for µH
    Scaling scaling;
    // The unit a part code's R stands for: coils are marked in microhenries
    // ("4R7" is 4.7 µH), capacitors in picofarads, everything else in the SI unit.
    int partCodePower;
};

// clang-format off
inline constexpr std::array<QuantitySpec, QuantityCount> QuantityTable = {{
    {Quantity::L, "L", "Lx", SiUnit::Henry,  -6,  Scaling::MultiplyOnStore, -6},
    {Quantity::C, "C", "Cx", SiUnit::Farad,  -12, Scaling::MultiplyOnStore, -12},
    {Quantity::F, "F", "Fx", SiUnit::Hertz,  6,   Scaling::DivideOnStore,   0},
    {Quantity::Z, "Z", "Zx", SiUnit::Ohm,    0,   Scaling::MultiplyOnStore, 0},
    {Quantity::R, "R", "Rx", SiUnit::Ohm,    0,   Scaling::MultiplyOnStore, 0},
    {Quantity::U, "U", "Ux", SiUnit::Volt,   0,   Scaling::DivideOnStore,   0},
    {Quantity::I, "I", "Ix", SiUnit::Ampere, 0,   Scaling::DivideOnStore,   0},
    {Quantity::P, "P", "Px", SiUnit::Watt,   0,   Scaling::DivideOnStore,   0},
}};
// clang-format on

// Indexed by Quantity, so every lookup is a plain index.
static_assert([] {
    for (int i = 0; i < QuantityCount; ++i)
        if (indexOf(QuantityTable[i].quantity) != i) return false;
    return true;
}());

constexpr const QuantitySpec& specOf(Quantity q) { return QuantityTable[indexOf(q)]; }

constexpr std::string_view letterOf(Quantity q) { return specOf(q).letter; }

// The power of ten of the SI unit the readout shows the key in: -6 for µH,
// -3 for mH.
constexpr int shownPower(Quantity q, bool rangeChecked) {
    const QuantitySpec& row = specOf(q);
    if (!rangeChecked) return row.registerPower;
    return row.registerPower + (row.scaling == Scaling::MultiplyOnStore ? 3 : -3);
}

// A register's value in the SI unit: 10 µH held as 10 is 1E-05 H.
inline double inSiUnits(float reg, Quantity q) { return reg * std::pow(10.0, specOf(q).registerPower); }
// A figure in the unit the key shows, in the SI unit: 4,7 shown in kΩ is 4700 Ω.
inline double shownInSiUnits(double shown, Quantity q, bool rangeChecked) {
    return shown * std::pow(10.0, shownPower(q, rangeChecked));
}

// The register a quantity key stores into.
inline float& registerOf(CalculatorState& state, Quantity q) { return state.registers[indexOf(q)]; }
inline float registerOf(const CalculatorState& state, Quantity q) { return state.registers[indexOf(q)]; }

// A register holds a value: 0 is unknown, and NaN or infinity no value a
// user can take further.
inline bool registerKnown(float value) { return value != 0 && std::isfinite(value); }

// The key whose caption shows a unit: Z and R both show ohms, and R is the
// one a resistance pasted in ohms is shown for.
constexpr const QuantitySpec& quantityShowing(SiUnit unit) {
    for (const QuantitySpec& row : QuantityTable)
        if (row.unit == unit && row.quantity != Quantity::Z) return row;
    return QuantityTable.front();
}
