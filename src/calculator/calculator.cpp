// SPDX-License-Identifier: MIT
#include "calculator.h"

#include "engine/entry.h"
#include "engine/fault.h"
#include "engine/operators.h"
#include "engine/reset.h"
#include "quantities/cycle.h"
#include "quantities/decibel.h"
#include "quantities/units.h"

Calculator::Calculator(CalculatorView& view, char separator) : session_(view, separator) {}

// Start-up and "C" run the range switch with their reset: it writes the
// captions the window first shows.
void Calculator::load() {
    K_Click(session_);
    ResetState(session_);
    session_.view.draw(session_.panel);
}

void Calculator::press(Key key) {
    try {
        run(key);
    } catch (const Fault& fault) {
        session_.warn(fault.what());
        return;
    }
    session_.view.draw(session_.panel);
}

void Calculator::run(Key key) {
    if (isDigit(key)) return Number_Click(session_, digitIndex(key));
    if (isOperator(key)) return Operator_Click(session_, operatorIndex(key));
    if (isQuantity(key)) return Quantity_Click(session_, quantityOf(key));
    switch (key) {
    case Key::Point: return Decmal_Click(session_);
    case Key::Cancel:
        Cancel_Click(session_);
        return K_Click(session_);
    case Key::CancelEntry: return CancelEntry_Click(session_);
    case Key::Decibel: return Decibel_Click(session_);
    case Key::Range:
        // A click toggles the box before its handler reads it.
        session_.panel.rangeChecked = !session_.panel.rangeChecked;
        return K_Click(session_);
    default: return;
    }
}
