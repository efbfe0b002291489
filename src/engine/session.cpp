// SPDX-License-Identifier: MIT
#include "engine/session.h"

#include <limits>

#include "engine/fault.h"

std::string Session::withSeparator(std::string_view fixed) const {
    std::string out(fixed);
    // Every '.' becomes the separator; all other characters pass through unchanged.
    for (char& c : out)
        if (c == '.') c = separator;
    return out;
}

void incrementOperandCount(CalculatorState& state) {
    // The check comes before the increment, so the fault leaves the count at its maximum.
    if (state.operandCount == std::numeric_limits<std::int16_t>::max()) throw Fault(Fault::Kind::Overflow);
    ++state.operandCount;
}
