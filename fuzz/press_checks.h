// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/calculator_state.h"
#include "engine/keys.h"
#include "quantities/paste.h"
#include "texts/language.h"
#include "texts/panel.h"

// What must hold after every press, whatever came before it. The fuzz target
// checks these after each press of a random key sequence; they are kept apart
// from it so that a test can show each rule does catch its breach.

// The readout's own grammar: a lone "-", or an optional "-", digits, an
// optional separator with or without further digits, and an optional
// exponent as the writer writes it ("E+07", "E-05"; typing may lengthen it).
bool isReadoutText(std::string_view text, char separator);

// Everything a press can change: the state record, what the readout stands
// for, the panel, the language its words are in, and the tape (its length
// and newest line: a step adds one line at most).
struct Observed {
    CalculatorState state;
    ReadoutSubject subject;
    Panel panel;
    Language language = Language::Russian;
    std::size_t tapeSize = 0;
    std::string tapeNewest;
};

// A paste still waiting for the quantity key it is meant for: the text as a
// note quotes it, and its value where it said what it is.
struct WaitingPaste {
    std::string excerpt;
    std::optional<PastedValue> value;
};

// One thing a user does: a key, a paste, or one of the actions beside the
// keys (a quantity key's menu, the journal, the language).
struct UserStep {
    enum class Kind { Press, Paste, SetFromReadout, Forget, ClearTape, SwitchLanguage };
    Kind kind = Kind::Press;
    Key key = Key::Digit0;
    Quantity quantity = Quantity::L;
    Language language = Language::Russian;
    std::string_view text;  // the pasted text
};

// What a step said beside the panel: the lines it put on the tape, and what
// a screen reader was told, in order.
struct Said {
    std::span<const std::string> taped;
    std::span<const std::string> announced;
};

// Two states that hold the same values, bit for bit.
bool sameState(const CalculatorState& a, const CalculatorState& b);

// Returns a description of the first rule that the press of `key` broke, or
// an empty text. `warnings` are the boxes that press showed, in order.
std::string breachOf(Key key, const Observed& before, const Observed& after, std::span<const std::string> warnings,
                     char separator);

// Whether a box is a refusal of what was pasted for the key: a value too
// small for a quantity key's register, a quantity for the dB key.
bool isPasteRefusalBy(Key key, std::string_view box, Language language = Language::Russian);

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

// "Задать из индикатора" on q's key: the key stores the readout, or the
// waiting paste in the key's unit, as that key's unit makes it in the
// register's, with no formula; the entry goes on as after a quantity key
// that found nothing to compute, and the readout stands for the value set.
// A paste of another key's quantity is refused with its box and changes
// nothing; a readout that does not read or store faults with its box at the
// step it reached.
std::string setBreachOf(Quantity q, const std::optional<WaitingPaste>& pasted, const Observed& before,
                        const Observed& after, std::span<const std::string> warnings, char separator);

// "Забыть значение" on q's key: that register is unknown (+0) and nothing
// else changes, not even the readout and what it stands for.
std::string forgetBreachOf(Quantity q, const Observed& before, const Observed& after,
                           std::span<const std::string> warnings, char separator);

// The journal cleared: it is empty and nothing else changed.
std::string tapeClearedBreachOf(const Observed& before, const Observed& after, std::span<const std::string> warnings);

// The language switched to `asked`: every word is then in it, and no
// number, state or line already on the tape changed; the language already in
// use changes nothing at all.
std::string languageBreachOf(Language asked, const Observed& before, const Observed& after,
                             std::span<const std::string> warnings, char separator);

// After any step: the lines it put on the tape are what the texts make of
// the outcomes the step must have had, as seen from outside (a result the
// readout now stands for, an operation the accumulator carried out, a
// register forgotten), and what a screen reader was told is what the texts
// make of those outcomes or of the panel the step left.
std::string saidBreachOf(const UserStep& step, const Observed& before, const Observed& after,
                         std::span<const std::string> warnings, const Said& said, char separator);
