// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "tagged_value.h"

// The state words of EntryState. Only "NUMS" and "NEG" are ever tested; the
// others all mean "neither" but are kept distinct so the state can be read.
namespace words {
inline constexpr const char* None = "NONE";
inline constexpr const char* Nums = "NUMS";
inline constexpr const char* Neg = "NEG";
inline constexpr const char* Operator = "OPS";
inline constexpr const char* Quantity = "Ops";
inline constexpr const char* Cleared = "CE";

// LastOperation after a reset, and after the dB key.
inline constexpr const char* NoOperation = " ";
inline constexpr const char* Decibel = "Decibel";
}  // namespace words

// The one record every handler works on. Quantity registers hold internal
// units (microhenry, picofarad, megahertz, ohm, ohm, volt, ampere, watt)
// whatever units the captions show.
struct CalculatorState {
    TaggedValue Accumulator;
    TaggedValue SecondOperand;
    bool FractionEntry = false;
    std::int16_t OperandCount = 0;
    TaggedValue EntryState;
    TaggedValue LastOperation;
    TaggedValue ReadoutSnapshot;
    float Inductance = 0;
    float Capacitance = 0;
    float Frequency = 0;
    float Impedance = 0;
    float Resistance = 0;
    float Voltage = 0;
    float Current = 0;
    float Power = 0;
    std::int16_t RangeFactor = 0;
    float DecibelValue = 0;
    // True while the readout shows a finished number that typing must not
    // extend: a quantity key's result, or a number pasted in exponent form.
    // The next digit or point then starts a new number, as after an
    // operator, while the number itself stays an operand ("NUMS").
    bool ResultShown = false;
};
