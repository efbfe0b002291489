// SPDX-License-Identifier: MIT
#include "units.h"

// The checked caption names a unit a thousand times larger on MultiplyOnStore rows (мкГ to мГ) and
// a thousand times smaller on DivideOnStore rows (МГц to кГц), which is the ±3 in shownPower.
const std::array<UnitEntry, QuantityCount> UnitTable = {{
    {Quantity::L, &CalculatorState::Inductance, "Lx", "L (мкГ)", "L (мГ)", Scaling::MultiplyOnStore, SiUnit::Henry, -6},
    {Quantity::C, &CalculatorState::Capacitance, "Cx", "C (пФ)", "C (нФ)", Scaling::MultiplyOnStore, SiUnit::Farad,
     -12},
    {Quantity::F, &CalculatorState::Frequency, "Fx", "F (МГц)", "F (кГц)", Scaling::DivideOnStore, SiUnit::Hertz, 6},
    {Quantity::Z, &CalculatorState::Impedance, "Zx", "Z (Ом)", "Z (кОм)", Scaling::MultiplyOnStore, SiUnit::Ohm, 0},
    {Quantity::R, &CalculatorState::Resistance, "Rx", "R (Ом)", "R (кОм)", Scaling::MultiplyOnStore, SiUnit::Ohm, 0},
    {Quantity::U, &CalculatorState::Voltage, "Ux", "U (В)", "U (мВ)", Scaling::DivideOnStore, SiUnit::Volt, 0},
    {Quantity::I, &CalculatorState::Current, "Ix", "I (А)", "I (мА)", Scaling::DivideOnStore, SiUnit::Ampere, 0},
    {Quantity::P, &CalculatorState::Power, "Px", "P (Вт)", "P (мВт)", Scaling::DivideOnStore, SiUnit::Watt, 0},
}};

// Every caption and the factor follow panel.rangeChecked, so the panel must hold the new state
// before the call; stored registers are not rescaled.
void K_Click(Session& s) {
    const bool checked = s.panel.rangeChecked;
    for (const UnitEntry& u : UnitTable)
        s.panel.captions[static_cast<int>(u.quantity)] = checked ? u.captionChecked : u.captionUnchecked;
    s.state.RangeFactor = checked ? 1000 : 1;
}

// Z is skipped so that Ohm finds R; a unit no row carries gets the first row, L.
const UnitEntry& unitOf(SiUnit unit) {
    for (const UnitEntry& u : UnitTable)
        if (u.unit == unit && u.quantity != Quantity::Z) return u;
    return UnitTable.front();
}

namespace {

std::string_view captionOf(Quantity q, bool rangeChecked) {
    const UnitEntry& u = unitOf(q);
    return rangeChecked ? u.captionChecked : u.captionUnchecked;
}

}  // namespace

// The caption up to its first space: "L (мкГ)" gives "L"; a caption with no space is returned
// whole.
std::string_view letterOf(Quantity q) {
    const std::string_view caption = captionOf(q, false);
    return caption.substr(0, caption.find(' '));
}

// The text between the first "(" and the last ")": "C (нФ)" gives "нФ"; a caption without both, or
// with them out of order, gives an empty view.
std::string_view unitSymbolOf(Quantity q, bool rangeChecked) {
    const std::string_view caption = captionOf(q, rangeChecked);
    const std::size_t open = caption.find('(');
    const std::size_t close = caption.rfind(')');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open) return {};
    return caption.substr(open + 1, close - open - 1);
}

// With the box checked, L's -6 becomes -3 (mH) and F's 6 becomes 3 (kHz).
int shownPower(Quantity q, bool rangeChecked) {
    const UnitEntry& u = unitOf(q);
    if (!rangeChecked) return u.registerPower;
    return u.registerPower + (u.scaling == Scaling::MultiplyOnStore ? 3 : -3);
}
