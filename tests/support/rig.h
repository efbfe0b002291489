// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "calculator/calculator.h"
#include "fake_view.h"
#include "key_script.h"

// A loaded calculator on a fake window.
struct Rig {
    explicit Rig(char separator = '.') : calc(view, separator) { calc.load(); }

    // Presses the script's keys; returns the readout after each token.
    std::vector<std::string> run(const std::string& script) {
        std::vector<std::string> after;
        for (const auto& token : keyScript(script)) {
            for (Key k : token) press(k);
            after.push_back(view.text);
        }
        return after;
    }

    // A click on the range box flips it before its handler runs, as the
    // window's toggle button does.
    void press(Key k) {
        if (k == Key::Range) view.checked = !view.checked;
        calc.press(k);
    }

    // The readout after the whole script.
    std::string readoutAfter(const std::string& script) {
        auto all = run(script);
        return all.empty() ? view.text : all.back();
    }

    FakeView view;
    Calculator calc;
};
