// SPDX-License-Identifier: MIT
#pragma once

#include <array>

#include "engine/calculator_state.h"
#include "engine/keys.h"
#include "quantities/quantity_table.h"

// Rounds a double result to single precision where it is stored or tested.
// A value beyond the single range, or a division by zero (which gives an
// infinity), is an overflow fault raised before anything is written, so the
// register being stored keeps the value it had.
float toSingle(double value);

// The registers as a formula sees them: double-precision operands read from
// the single-precision registers at the moment they are used.
class Operands {
public:
    explicit Operands(CalculatorState& state) : s_(state) {}

    double L() const { return registerOf(s_, Quantity::L); }
    double C() const { return registerOf(s_, Quantity::C); }
    double F() const { return registerOf(s_, Quantity::F); }
    double Z() const { return registerOf(s_, Quantity::Z); }
    double R() const { return registerOf(s_, Quantity::R); }
    double U() const { return registerOf(s_, Quantity::U); }
    double I() const { return registerOf(s_, Quantity::I); }
    double P() const { return registerOf(s_, Quantity::P); }

    // Three resonant formulas first settle the frequency at which the two
    // known quantities match, then work from the frequency as stored, so
    // it passes through single precision on the way.
    void storeFrequency(double value) { registerOf(s_, Quantity::F) = toSingle(value); }

private:
    CalculatorState& s_;
};

using Formula = double (*)(Operands&);

// A formula and the two registers it reads: it may run only when their
// product, rounded to single precision, is greater than zero. That keeps
// every divisor nonzero and every root argument positive, and makes a
// register of 0 count as unknown.
struct Guard {
    Quantity first;
    Quantity second;
    Formula formula;
};

// A key's three guards, in the order they are tried.
using GuardTable = std::array<Guard, 3>;

const GuardTable& guardsOf(Quantity q);
