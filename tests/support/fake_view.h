// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/calculator_view.h"

// The window as a plain record: the tests read what the handlers wrote and
// which warnings they raised, in order.
class FakeView : public CalculatorView {
public:
    std::string text;
    std::array<std::string, QuantityCount> captions{};
    bool checked = false;
    std::vector<std::string> warnings;

    std::string readout() const override { return text; }
    void setReadout(const std::string& t) override { text = t; }
    std::string caption(Key key) const override {
        if (isDigit(key)) return std::string(1, static_cast<char>('0' + digitIndex(key)));
        if (isOperator(key)) return std::string(1, "/+X-="[operatorIndex(key)]);
        return key == Key::Point ? "." : "";
    }
    void setQuantityCaption(Quantity q, const std::string& c) override { captions[static_cast<int>(q)] = c; }
    bool rangeChecked() const override { return checked; }
    void showWarning(std::string_view message) override { warnings.emplace_back(message); }
};
