// SPDX-License-Identifier: MIT
#pragma once

#include <charconv>
#include <cstddef>
#include <ostream>
#include <string>

#include "engine/calculator_state.h"
#include "engine/session.h"
#include "engine/tagged_value.h"

// GoogleTest prints these with their meaning, so that a failed comparison
// of two states shows where they differ.

// A TaggedValue with its kind: a captured text and a
// computed double may read alike and still show differently on the readout.
inline void PrintTo(const TaggedValue& v, std::ostream* os) {
    switch (v.kind()) {
    case TaggedValue::Kind::Empty: *os << "empty"; return;
    case TaggedValue::Kind::Integer: *os << "integer " << v.asText('.'); return;
    case TaggedValue::Kind::Double: {
        char buffer[32];
        auto end = std::to_chars(buffer, buffer + sizeof buffer, v.asNumber('.')).ptr;
        *os << "double " << std::string(buffer, end);
        return;
    }
    case TaggedValue::Kind::Text: *os << "text \"" << v.asText('.') << "\""; return;
    }
}

// The entry state and the last operation by name.
inline void PrintTo(EntryState e, std::ostream* os) {
    constexpr const char* names[] = {"Idle", "Number", "Sign", "Operator", "Quantity", "Cleared"};
    *os << "EntryState::" << names[static_cast<int>(e)];
}

inline void PrintTo(const LastOperation& last, std::ostream* os) {
    if (const auto* op = std::get_if<Operation>(&last))
        *os << "operation " << static_cast<int>(*op) << " (/ + X - =)";
    else if (const auto* q = std::get_if<Quantity>(&last))
        *os << "quantity " << static_cast<int>(*q) << " (L C F Z R U I P)";
    else if (std::holds_alternative<DecibelTaken>(last))
        *os << "dB";
    else
        *os << "none";
}

inline void PrintTo(const Calculated& c, std::ostream* os) {
    *os << "{";
    PrintTo(c.first, os);
    *os << " operation " << static_cast<int>(c.op) << " (/ + X - =) ";
    PrintTo(c.second, os);
    *os << " gives ";
    PrintTo(c.result, os);
    *os << "}";
}

// The whole state, a field a line; registers in their shortest exact form.
inline void PrintTo(const CalculatorState& st, std::ostream* os) {
    *os << std::boolalpha << "{accumulator ";
    PrintTo(st.accumulator, os);
    *os << ",\n fractionEntry " << st.fractionEntry << ", operandCount " << st.operandCount << ", ";
    PrintTo(st.entry, os);
    *os << ", last ";
    PrintTo(st.lastOperation, os);
    *os << ",\n registers";
    constexpr const char* letters = "LCFZRUIP";  // in the order of Quantity
    for (std::size_t i = 0; i < st.registers.size(); ++i) {
        char buffer[32];
        auto end = std::to_chars(buffer, buffer + sizeof buffer, st.registers[i]).ptr;
        *os << ' ' << letters[i] << '=' << std::string(buffer, end);
    }
    *os << ",\n rangeFactor " << st.rangeFactor << ", resultShown " << st.resultShown << "}";
}
