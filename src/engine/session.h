// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>

#include "calculator_state.h"
#include "calculator_view.h"

// What every handler needs: the state record, the window as the handlers see
// it, and the user's decimal separator.
//
// The reset runs the range switch, which belongs to the quantity layer above
// this one; the layer that assembles the calculator hands it in here so that
// the engine needs nothing from above.
struct Session {
    Session(CalculatorView& v, char sep) : view(v), separator(sep) {}

    CalculatorState state;
    CalculatorView& view;
    char separator;
    std::function<void(Session&)> rangeSwitch;

    std::string readout() const { return view.readout(); }
    void setReadout(const std::string& text) { view.setReadout(text); }
    // Fixed readout texts are written with the user's separator: "0." is "0,"
    // under a comma locale.
    std::string withSeparator(std::string_view fixed) const;
};

// OperandCount is a 16-bit count: an increment from 32767 is an overflow
// fault that leaves it at 32767.
void incrementOperandCount(CalculatorState& state);
