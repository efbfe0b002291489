// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "calculator/calculator_view.h"

// The window as a plain record: the tests read the panel as it was last drawn
// and the warnings raised, in order.
class FakeView : public CalculatorView {
public:
    Panel drawn;
    std::vector<std::string> warnings;

    void draw(const Panel& panel) override { drawn = panel; }
    void showWarning(std::string_view message) override { warnings.emplace_back(message); }
};
