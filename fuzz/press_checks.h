// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/calculator_state.h"
#include "engine/keys.h"
#include "quantities/paste.h"
#include "texts/panel.h"

// What must hold after every press, whatever came before it. The fuzz target
// checks these after each press of a random key sequence; they are kept apart
// from it so that a test can show each rule does catch its breach.

// The readout's own grammar: a lone "-", or an optional "-", digits, an
// optional separator with or without further digits, and an optional
// exponent as the writer writes it ("E+07", "E-05"; typing may lengthen it).
bool isReadoutText(std::string_view text, char separator);

// Everything a press can change: the state record, what the readout stands
// for, and the panel.
struct Observed {
    CalculatorState state;
    ReadoutSubject subject;
    Panel panel;
};

// Two states that hold the same values, bit for bit.
bool sameState(const CalculatorState& a, const CalculatorState& b);

// Returns a description of the first rule that the press of `key` broke, or
// an empty text. `warnings` are the boxes that press showed, in order.
std::string breachOf(Key key, const Observed& before, const Observed& after, std::span<const std::string> warnings,
                     char separator);

// Whether a box is a refusal of what was pasted for the key: a value too
// small for a quantity key's register, a quantity for the dB key.
bool isPasteRefusalBy(Key key, std::string_view box);

// What the panel tells beside the readout (the captions, which registers are
// known, each key's note, the pending operation and the readout's texts),
// checked against a fresh rendering of the state and what the readout stands
// for: for the panel a calculator starts from. The checks above hold every
// press to the same.
std::string panelBreachOf(const Observed& observed, char separator);

// The same for a paste of `text` from the clipboard: a number enters the
// readout as the clipboard parser gives it, with the sign of a waiting minus,
// and leaves everything but the entry alone; anything else shows the
// parser's reason and changes nothing.
std::string pasteBreachOf(std::string_view text, const Observed& before, const Observed& after,
                          std::span<const std::string> warnings, char separator);

// The same for a quantity key pressed right after a paste that said what it
// is (a unit, a part code): the key either takes the value in its own unit
// of the moment, as the readout it shows, or refuses it with a box that says
// which key takes it and changes nothing.
std::string pastedKeyBreachOf(const PastedValue& value, Key key, const Observed& before, const Observed& after,
                              std::span<const std::string> warnings, char separator);
