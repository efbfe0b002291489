// SPDX-License-Identifier: MIT
#include "formulas.h"

#include <cmath>

#include "engine/fault.h"

float toSingle(double value) {
    const float single = static_cast<float>(value);
    if (!std::isfinite(single)) throw Fault(Fault::Kind::Overflow);
    return single;
}

namespace {

constexpr auto L = &CalculatorState::Inductance;
constexpr auto C = &CalculatorState::Capacitance;
constexpr auto F = &CalculatorState::Frequency;
constexpr auto Z = &CalculatorState::Impedance;
constexpr auto R = &CalculatorState::Resistance;
constexpr auto U = &CalculatorState::Voltage;
constexpr auto I = &CalculatorState::Current;
constexpr auto P = &CalculatorState::Power;

// Units: microhenry, picofarad, megahertz, ohm, volt, ampere, watt. The
// constants are the calculator's own and are kept exactly, although they are
// not exact inverses of one another: 25330 for 1E6 / 4π², 6.28318 for 2π,
// 159.2 for 1000 / 2π, 0.1592 for 1 / 2π, 159200 for 1E6 / 2π. Each formula
// is evaluated left to right as written.
const std::array<GuardTable, QuantityCount> Guards = {{
    // Lx: the inductance that resonates with C at F, whose reactance at F
    // is Z, or that has the reactance Z where C has it.
    {{
        {F, C, [](Operands& r) { return 25330.0 / (std::pow(r.F(), 2.0) * r.C()); }},
        {Z, F, [](Operands& r) { return r.Z() / (r.F() * 6.28318); }},
        {Z, C,
         [](Operands& r) {
             r.storeFrequency(159200.0 / (r.Z() * r.C()));
             return r.Z() / (r.F() * 6.28318);
         }},
    }},
    // Cx
    {{
        {L, F, [](Operands& r) { return 25330.0 / (std::pow(r.F(), 2.0) * r.L()); }},
        {Z, F, [](Operands& r) { return 159200.0 / (r.Z() * r.F()); }},
        {Z, L,
         [](Operands& r) {
             // The stored frequency can round to 0 with registers near the
             // ends of the single range: the division then faults.
             r.storeFrequency(r.Z() / (r.L() * 6.28318));
             return 159200.0 / (r.Z() * r.F());
         }},
    }},
    // Fx
    {{
        {L, C, [](Operands& r) { return 159.2 / std::sqrt(r.L() * r.C()); }},
        {Z, L, [](Operands& r) { return r.Z() * 0.1592 / r.L(); }},
        {Z, C, [](Operands& r) { return 159200.0 / (r.Z() * r.C()); }},
    }},
    // Zx: the reactance of L or of C at F, or of either at resonance.
    {{
        {L, F, [](Operands& r) { return r.L() * r.F() / 0.1592; }},
        {C, F, [](Operands& r) { return 159200.0 / (r.C() * r.F()); }},
        {C, L,
         [](Operands& r) {
             r.storeFrequency(159.2 / std::sqrt(r.C() * r.L()));
             return 159200.0 / (r.F() * r.C());
         }},
    }},
    // Rx
    {{
        {U, I, [](Operands& r) { return r.U() / r.I(); }},
        {P, U, [](Operands& r) { return std::pow(r.U(), 2.0) / r.P(); }},
        {P, I, [](Operands& r) { return r.P() / std::pow(r.I(), 2.0); }},
    }},
    // Ux
    {{
        {P, I, [](Operands& r) { return r.P() / r.I(); }},
        {R, I, [](Operands& r) { return r.R() * r.I(); }},
        {R, P, [](Operands& r) { return std::sqrt(r.R() * r.P()); }},
    }},
    // Ix
    {{
        {P, U, [](Operands& r) { return r.P() / r.U(); }},
        {R, U, [](Operands& r) { return r.U() / r.R(); }},
        {R, P, [](Operands& r) { return std::sqrt(r.P() / r.R()); }},
    }},
    // Px
    {{
        {I, U, [](Operands& r) { return r.I() * r.U(); }},
        {R, U, [](Operands& r) { return std::pow(r.U(), 2.0) / r.R(); }},
        {R, I, [](Operands& r) { return std::pow(r.I(), 2.0) * r.R(); }},
    }},
}};

}  // namespace

const GuardTable& guardsOf(Quantity q) { return Guards[static_cast<int>(q)]; }
