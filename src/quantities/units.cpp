// SPDX-License-Identifier: MIT
#include "units.h"

const std::array<UnitEntry, QuantityCount> UnitTable = {{
    {Quantity::L, &CalculatorState::Inductance, "Lx", "L (мкГ)", "L (мГ)", Scaling::MultiplyOnStore},
    {Quantity::C, &CalculatorState::Capacitance, "Cx", "C (пФ)", "C (нФ)", Scaling::MultiplyOnStore},
    {Quantity::F, &CalculatorState::Frequency, "Fx", "F (МГц)", "F (кГц)", Scaling::DivideOnStore},
    {Quantity::Z, &CalculatorState::Impedance, "Zx", "Z (Ом)", "Z (кОм)", Scaling::MultiplyOnStore},
    {Quantity::R, &CalculatorState::Resistance, "Rx", "R (Ом)", "R (кОм)", Scaling::MultiplyOnStore},
    {Quantity::U, &CalculatorState::Voltage, "Ux", "U (В)", "U (мВ)", Scaling::DivideOnStore},
    {Quantity::I, &CalculatorState::Current, "Ix", "I (А)", "I (мА)", Scaling::DivideOnStore},
    {Quantity::P, &CalculatorState::Power, "Px", "P (Вт)", "P (мВт)", Scaling::DivideOnStore},
}};

void K_Click(Session& s) {
    const bool checked = s.panel.rangeChecked;
    for (const UnitEntry& u : UnitTable)
        s.panel.captions[static_cast<int>(u.quantity)] = checked ? u.captionChecked : u.captionUnchecked;
    s.state.RangeFactor = checked ? 1000 : 1;
}
