// SPDX-License-Identifier: MIT
#include "session.h"

#include <limits>

#include "fault.h"

std::string Session::withSeparator(std::string_view fixed) const {
    std::string out(fixed);
    for (char& c : out)
        if (c == '.') c = separator;
    return out;
}

void Session::warn(std::string_view text) {
    view.draw(panel);
    view.showWarning(text);
}

void incrementOperandCount(CalculatorState& state) {
    if (state.OperandCount == std::numeric_limits<std::int16_t>::max()) throw Fault(Fault::Kind::Overflow);
    ++state.OperandCount;
}
