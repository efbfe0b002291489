// SPDX-License-Identifier: MIT
#include "quantities/formulas.h"

#include <cmath>
#include <numbers>

#include "engine/fault.h"

float toSingle(double value) {
    const float single = static_cast<float>(value);
    if (!std::isfinite(single)) throw Fault(Fault::Kind::Overflow);
    return single;
}

namespace {

using enum Quantity;

// Units: microhenry, picofarad, megahertz, ohm, volt, ampere, watt. Each
// formula is evaluated left to right as written, and each constant is the
// exact value it stands for, rounded once to double: rounded constants that
// are not inverses of one another would move a value on every round trip
// through the formulas (F from L and C, then L from F and C).
constexpr double TwoPi = 2.0 * std::numbers::pi;
constexpr double KiloOverTwoPi = 1000.0 / TwoPi;                                             // MHz from √(µH·pF)
constexpr double MegaOverFourPiSquared = 1e6 / (4.0 * std::numbers::pi * std::numbers::pi);  // µH·pF·MHz²
constexpr double MegaOverTwoPi = 1e6 / TwoPi;                                                // Ω·pF·MHz
constexpr double OneOverTwoPi = 1.0 / TwoPi;                                                 // Ω / (µH·MHz)

const std::array<GuardTable, QuantityCount> Guards = {{
    // L: the inductance that resonates with C at F, whose reactance at F
    // is Z, or that has the reactance Z where C has it.
    {{
        {F, C, [](Operands& r) { return MegaOverFourPiSquared / (std::pow(r.F(), 2.0) * r.C()); }},
        {Z, F, [](Operands& r) { return r.Z() / (r.F() * TwoPi); }},
        {Z, C,
         [](Operands& r) {
             r.storeFrequency(MegaOverTwoPi / (r.Z() * r.C()));
             return r.Z() / (r.F() * TwoPi);
         }},
    }},
    // C
    {{
        {L, F, [](Operands& r) { return MegaOverFourPiSquared / (std::pow(r.F(), 2.0) * r.L()); }},
        {Z, F, [](Operands& r) { return MegaOverTwoPi / (r.Z() * r.F()); }},
        {Z, L,
         [](Operands& r) {
             // The stored frequency can round to 0 with registers near the
             // ends of the single range: the division then faults.
             r.storeFrequency(r.Z() / (r.L() * TwoPi));
             return MegaOverTwoPi / (r.Z() * r.F());
         }},
    }},
    // F
    {{
        {L, C, [](Operands& r) { return KiloOverTwoPi / std::sqrt(r.L() * r.C()); }},
        {Z, L, [](Operands& r) { return r.Z() * OneOverTwoPi / r.L(); }},
        {Z, C, [](Operands& r) { return MegaOverTwoPi / (r.Z() * r.C()); }},
    }},
    // Z: the reactance of L or of C at F, or of either at resonance.
    {{
        {L, F, [](Operands& r) { return r.L() * r.F() / OneOverTwoPi; }},
        {C, F, [](Operands& r) { return MegaOverTwoPi / (r.C() * r.F()); }},
        {C, L,
         [](Operands& r) {
             r.storeFrequency(KiloOverTwoPi / std::sqrt(r.C() * r.L()));
             return MegaOverTwoPi / (r.F() * r.C());
         }},
    }},
    // R
    {{
        {U, I, [](Operands& r) { return r.U() / r.I(); }},
        {P, U, [](Operands& r) { return std::pow(r.U(), 2.0) / r.P(); }},
        {P, I, [](Operands& r) { return r.P() / std::pow(r.I(), 2.0); }},
    }},
    // U
    {{
        {P, I, [](Operands& r) { return r.P() / r.I(); }},
        {R, I, [](Operands& r) { return r.R() * r.I(); }},
        {R, P, [](Operands& r) { return std::sqrt(r.R() * r.P()); }},
    }},
    // I
    {{
        {P, U, [](Operands& r) { return r.P() / r.U(); }},
        {R, U, [](Operands& r) { return r.U() / r.R(); }},
        {R, P, [](Operands& r) { return std::sqrt(r.P() / r.R()); }},
    }},
    // P
    {{
        {I, U, [](Operands& r) { return r.I() * r.U(); }},
        {R, U, [](Operands& r) { return std::pow(r.U(), 2.0) / r.R(); }},
        {R, I, [](Operands& r) { return std::pow(r.I(), 2.0) * r.R(); }},
    }},
}};

}  // namespace

const GuardTable& guardsOf(Quantity q) { return Guards[indexOf(q)]; }
