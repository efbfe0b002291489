// SPDX-License-Identifier: MIT
#pragma once

#include "engine/keys.h"
#include "engine/session.h"

// The whole calculator without a window: the engine and the quantity layer
// assembled on one session. Every press goes through press(), which is the
// event boundary: a fault ends the press where it arose, the user is warned,
// and the state the earlier steps set is kept.
class Calculator {
public:
    Calculator(CalculatorView& view, char separator);

    // What the window's load event runs once the window is placed.
    void load();
    void press(Key key);

    const CalculatorState& state() const { return session_.state; }
    // Tests reach states that would take thousands of presses through this.
    CalculatorState& state() { return session_.state; }
    char separator() const { return session_.separator; }

private:
    void run(Key key);
    Session session_;
};
