// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/keys.h"
#include "engine/session.h"

// The whole calculator without a window: the engine and the quantity layer
// assembled on one session. Every press goes through press(), which is the
// event boundary: a fault ends the press where it arose, the user is warned,
// and the state the earlier steps set is kept. The view is drawn once a press
// is over, so it never sees the steps on the way, together with the texts
// that tell the user what the calculator holds.
class Calculator {
public:
    Calculator(CalculatorView& view, char separator);

    // What the window's load event runs once the window is placed.
    void load();
    void press(Key key);
    // A clipboard text: a number enters the readout as typed, or with a unit
    // in the units of its key; anything else is refused with a warning that
    // says why, and changes nothing.
    void paste(std::string_view text);

    const CalculatorState& state() const { return session_.state; }
    const Panel& panel() const { return session_.panel; }
    char separator() const { return session_.separator; }

    // Tests put the calculator in states that would take thousands of
    // presses through these; the next press draws what they set.
    CalculatorState& state() { return session_.state; }
    Panel& panel() { return session_.panel; }

private:
    void run(Key key);
    // Brings what the panel tells of the state up to date and shows it. The
    // pending operation is written out only after a press that can change it.
    void finish(bool operationMayChange);
    Session session_;
};
