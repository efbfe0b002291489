// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <variant>

#include "engine/keys.h"
#include "engine/tagged_value.h"

// What the readout is to the next key. Only Number and Sign change what a
// key does; the others all mean "neither" but are kept apart so that the
// state can be read.
enum class EntryState {
    Idle,      // after a reset
    Number,    // an operand: typed, pasted or computed
    Sign,      // a minus waits for the number it signs
    Operator,  // an operator key took the readout
    Quantity,  // a quantity key or the dB key took the readout
    Cleared,   // "CE" cleared the entry
};

// The dB key, as the last key that took the readout.
struct DecibelTaken {
    bool operator==(const DecibelTaken&) const = default;
};

// The last operator, quantity or dB key, or none after a reset. An operator
// after an operation combines, after a quantity or dB starts a new chain; dB
// after the power key reads a power ratio.
using LastOperation = std::variant<std::monostate, Operation, Quantity, DecibelTaken>;

inline bool isOperation(const LastOperation& last, Operation op) {
    const auto* held = std::get_if<Operation>(&last);
    return held && *held == op;
}
inline bool isQuantity(const LastOperation& last, Quantity q) {
    const auto* held = std::get_if<Quantity>(&last);
    return held && *held == q;
}

// The one record every handler works on. Quantity registers hold internal
// units (microhenry, picofarad, megahertz, ohm, ohm, volt, ampere, watt)
// whatever units the captions show.
struct CalculatorState {
    TaggedValue accumulator;
    bool fractionEntry = false;
    std::int16_t operandCount = 0;
    EntryState entry = EntryState::Idle;
    LastOperation lastOperation;
    // Indexed by Quantity; read and written through registerOf().
    std::array<float, QuantityCount> registers{};
    std::int16_t rangeFactor = 0;
    // True while the readout shows a finished number that typing must not
    // extend: a quantity key's result, or a number pasted in exponent form.
    // The next digit or point then starts a new number, as after an
    // operator, while the number itself stays an operand.
    bool resultShown = false;

    // Registers compare as floats do: a NaN register is unequal to itself,
    // and -0 equals 0. A check that must tell those apart compares the
    // registers bit for bit.
    bool operator==(const CalculatorState&) const = default;
};
