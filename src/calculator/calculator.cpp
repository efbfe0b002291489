// SPDX-License-Identifier: MIT
#include "calculator.h"

#include "engine/entry.h"
#include "engine/fault.h"
#include "engine/messages.h"
#include "engine/operators.h"
#include "engine/reset.h"
#include "quantities/cycle.h"
#include "quantities/decibel.h"
#include "quantities/describe.h"
#include "quantities/paste.h"
#include "quantities/units.h"

Calculator::Calculator(CalculatorView& view, char separator) : session_(view, separator) {}

// Start-up and "C" run the range switch with their reset: it writes the
// captions the window first shows.
void Calculator::load() {
    K_Click(session_);
    ResetState(session_);
    finish(true);
}

void Calculator::press(Key key) {
    try {
        run(key);
    } catch (const Fault& fault) {
        session_.warn(fault.what());
    }
    // Typing, CE and the range box leave the pending operation as it was.
    finish(!(isDigit(key) || key == Key::Point || key == Key::CancelEntry || key == Key::Range));
}

void Calculator::paste(std::string_view text) {
    const auto pasted = pastedNumber(text, session_.separator, session_.panel.rangeChecked);
    if (const auto* refusal = std::get_if<std::string>(&pasted)) {
        session_.warn(*refusal);
    } else {
        const PastedNumber& number = std::get<PastedNumber>(pasted);
        const bool signTurned = Paste(session_, number);
        Panel& panel = session_.panel;
        panel.readoutNote.clear();
        if (!number.given.empty()) {
            const std::string given = signTurned ? negated(number.given) : number.given;
            const std::string shown = panel.readout + ' ' + number.shownUnit;
            panel.readoutNote = given == shown ? shown : given + " = " + shown;
        }
    }
    finish(false);
}

void Calculator::finish(bool operationMayChange) {
    Panel& panel = session_.panel;
    const CalculatorState& st = session_.state;
    for (const UnitEntry& u : UnitTable)
        panel.stored[static_cast<int>(u.quantity)] = st.*u.reg;
    if (operationMayChange) panel.pending = describePending(st, session_.separator);
    session_.view.draw(panel);
}

void Calculator::run(Key key) {
    if (isDigit(key)) return Number_Click(session_, digitIndex(key));
    if (isOperator(key)) return Operator_Click(session_, operatorIndex(key));
    if (isQuantity(key)) return Quantity_Click(session_, quantityOf(key));
    switch (key) {
    case Key::Point: return Decmal_Click(session_);
    case Key::Cancel: Cancel_Click(session_); return K_Click(session_);
    case Key::CancelEntry: return CancelEntry_Click(session_);
    case Key::Decibel: return Decibel_Click(session_);
    case Key::Range:
        // A click toggles the box before its handler reads it.
        session_.panel.rangeChecked = !session_.panel.rangeChecked;
        return K_Click(session_);
    default: return;
    }
}
