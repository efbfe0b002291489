// SPDX-License-Identifier: MIT
#pragma once

// The cut that shows a quantity result to three decimals and a dB result to
// one: toward zero, except that a value within 2^-22 of its own size below
// the next cut point shows as that point. Single precision cannot tell such
// a value from the point (0.2 mW is stored as 0.19999999), and a round trip
// through the formulas lands just below it, so a plain floor would show
// [0.199] for 0.2. The margin never carries a value past its own ceiling:
// where the cut points lie closer than the margin (above about 4194 with three
// decimals) a value already on a cut point, such as 4700, stays on it.
//
// Decided in exact integer arithmetic on the double's bits, so no rounding of
// the product with the power of ten can move a value across a cut point. The
// result is the cut point as the nearest double; a cut that leaves zero is +0.
// Infinities and NaN are returned as they are.
double displayCut(double value, int decimals);

// What a quantity or dB readout shows: the cut, except where the cut leaves
// 0 of a value that is not 0. The readout is read back by the next
// operation, so a 0 there would turn 1.2E-05 A into a product of 0; such a
// value is shown as single precision holds it. Infinities and NaN as they are.
double shownCut(double value, int decimals);
