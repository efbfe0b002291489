// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "engine/calculator_view.h"

// The window as a plain record: the tests read the panel as it was last drawn
// and the warnings raised, in order, each with the readout it was shown over.
class FakeView : public CalculatorView {
public:
    Panel drawn;
    int draws = 0;
    std::vector<std::string> warnings;
    std::vector<std::string> readoutsUnderWarnings;

    void draw(const Panel& panel) override {
        drawn = panel;
        ++draws;
    }
    void showWarning(std::string_view message) override {
        warnings.emplace_back(message);
        readoutsUnderWarnings.push_back(drawn.readout);
    }
};
