// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "calculator/calculator.h"
#include "fake_view.h"
#include "key_script.h"
#include "tagged_value_print.h"

// A loaded calculator on a fake window: the one way the tests press keys,
// read what was drawn and put the calculator in a state of their choosing.
struct Rig {
    explicit Rig(char separator = '.') : calc(view, separator) { calc.load(); }

    // Presses the script's keys; returns the readout drawn after each token.
    std::vector<std::string> run(const std::string& script) { return runScript(*this, script); }

    void press(Key k) { calc.press(k); }

    // The readout after the whole script.
    std::string readoutAfter(const std::string& script) {
        auto all = run(script);
        return all.empty() ? readout() : all.back();
    }

    // What the window shows: the panel as the last press drew it.
    const std::string& readout() const { return view.drawn.readout; }
    const Panel& drawn() const { return view.drawn; }

    const CalculatorState& state() const { return calc.state(); }
    // A state reached without the presses that lead there: `change` edits
    // a copy of the state, which the calculator then takes; the next press
    // starts from it and draws it.
    template <typename Change>
    void changeState(Change change) {
        CalculatorState state = calc.state();
        change(state);
        calc.restore(state, calc.panel().readout);
    }
    void setReadout(std::string text) { calc.restore(calc.state(), std::move(text)); }

    FakeView view;
    Calculator calc;
};

inline const std::vector<std::string>& warningsOf(const Rig& rig) { return rig.view.warnings; }
