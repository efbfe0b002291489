// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/calculator_state.h"
#include "engine/panel.h"

// A warning a press raised, with the panel as the press had left it at that
// step: the box is shown over the readout it is about.
struct Warning {
    std::string text;
    Panel shown;
};

// What every handler works on: the state record, the panel it reads and
// writes, the user's decimal separator, and the warnings the running press
// has raised. Handlers never reach a window; the press that ran them shows
// the warnings once it is over.
struct Session {
    explicit Session(char sep) : separator(sep) {}

    CalculatorState state;
    Panel panel;
    char separator;
    std::vector<Warning> warnings;
    // What the running press computed and showed, for the record of
    // results the user can look back on: an operation with both operands as
    // they were read, and the lines the quantity layer writes of its own
    // results ("F = 5,032921 МГц (L = 10 мкГ, C = 100 пФ)"). Emptied by the
    // caller before each press.
    struct Calculation {
        TaggedValue first;
        Operation op;
        TaggedValue second;
        TaggedValue result;

        bool operator==(const Calculation&) const = default;
    };
    std::optional<Calculation> calculated;
    std::vector<std::string> results;

    const std::string& readout() const { return panel.readout; }
    // A note tells what the number on the readout is: a key that changes the
    // number ends it.
    void setReadout(std::string text) {
        if (panel.readout == text) return;
        panel.readout = std::move(text);
        panel.readoutNote.clear();
        panel.readoutNoteSpoken.clear();
        panel.readoutValue.clear();
    }
    // Fixed readout texts are written with the user's separator: "0." is "0,"
    // under a comma locale.
    std::string withSeparator(std::string_view fixed) const;
    // The press goes on; its box comes up over the panel as it stands now.
    void warn(std::string_view text) { warnings.push_back({std::string(text), panel}); }
};

// operandCount is a 16-bit count: an increment from 32767 is an overflow
// fault that leaves it at 32767.
void incrementOperandCount(CalculatorState& state);
