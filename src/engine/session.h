// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "calculator_state.h"
#include "calculator_view.h"
#include "panel.h"

// What every handler works on: the state record, the panel it reads and
// writes, and the user's decimal separator; and the window, for the one thing
// a handler cannot do on data: stop for a warning box.
struct Session {
    Session(CalculatorView& v, char sep) : view(v), separator(sep) {}

    CalculatorState state;
    Panel panel;
    CalculatorView& view;
    char separator;

    const std::string& readout() const { return panel.readout; }
    // A note tells what the number on the readout is: a key that changes the
    // number ends it.
    void setReadout(std::string text) {
        if (panel.readout == text) return;
        panel.readout = std::move(text);
        panel.readoutNote.clear();
    }
    // Fixed readout texts are written with the user's separator: "0." is "0,"
    // under a comma locale.
    std::string withSeparator(std::string_view fixed) const;
    // The box waits for the user with the panel as the press has left it so far.
    void warn(std::string_view text);
};

// OperandCount is a 16-bit count: an increment from 32767 is an overflow
// fault that leaves it at 32767.
void incrementOperandCount(CalculatorState& state);
