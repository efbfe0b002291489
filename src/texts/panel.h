// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/calculator_state.h"
#include "engine/keys.h"
#include "engine/session.h"
#include "texts/language.h"

// The longest readout the window shows whole, in a smaller size of its font
// where it must; a longer one shows its first and last digits, and the
// readout's tooltip gives the whole number. Typing is not limited.
inline constexpr std::size_t ReadoutShownWhole = 32;

// Everything the window draws and a screen reader hears of the calculator,
// made after every press by one function (panelOf) from the state, the
// readout and what it stands for, the range and the separator. The window
// keeps no copy: it sets on its controls what differs from what they show.
struct Panel {
    std::string readout;
    std::array<std::string, QuantityCount> captions{};
    // What a screen reader calls each quantity key: its quantity and the
    // unit on the key now, "индуктивность, микрогенри".
    std::array<std::string, QuantityCount> spokenNames{};
    bool rangeChecked = false;
    // Whether each register holds a value ("Забыть значение" and
    // "Копировать значение" need one).
    std::array<bool, QuantityCount> known{};
    // The pending operation with its first operand ("12 +"), and the same
    // for speech ("12 плюс"); empty when there is none.
    std::string pending;
    std::string pendingSpoken;
    // What the number on the readout is (texts/notes.h), for the eye and for
    // the ear, and the value it copies with its unit.
    std::string readoutNote;
    std::string readoutNoteSpoken;
    std::string readoutValue;
    // A quantity key's tooltip, and what a screen reader says of the key.
    std::array<std::string, QuantityCount> keyNotes{};
    std::array<std::string, QuantityCount> keyNotesSpoken{};
    // The readout's tip and description tell its note and the pending
    // operation.
    std::string readoutTip;
    std::string readoutDescription;
    // A note that warns, and a refusal after its box has closed, stay on the
    // window beside the readout until the next press: seen without hovering.
    // Not said again: the note is in the readout's description, and the box
    // was read when it opened.
    bool warns = false;
    std::string warning;
    // What a screen reader says of the calculator on demand: the readout and
    // the pending operation, as the description of "=", where the focus
    // stays.
    std::string spokenState;

    const std::string& caption(Quantity q) const { return captions[indexOf(q)]; }
    bool isKnown(Quantity q) const { return known[indexOf(q)]; }
    const std::string& keyNote(Quantity q) const { return keyNotes[indexOf(q)]; }

    bool operator==(const Panel&) const = default;
};

// What a quantity key's notes are made of, and nothing else: its register,
// and for L and C the other part of the tuned circuit and F. The notes read
// no other register, so two presses with the same facts have the same notes.
struct KeyFacts {
    Quantity quantity;
    std::array<float, 3> registers;
    bool rangeChecked;
    char separator;
    Language language;

    bool operator==(const KeyFacts& other) const {
        if (quantity != other.quantity || rangeChecked != other.rangeChecked || separator != other.separator ||
            language != other.language)
            return false;
        // NaN is the same fact as NaN.
        for (std::size_t i = 0; i < registers.size(); ++i)
            if (std::bit_cast<std::uint32_t>(registers[i]) != std::bit_cast<std::uint32_t>(other.registers[i]))
                return false;
        return true;
    }
};
KeyFacts keyFactsOf(const CalculatorState& state, Quantity q, bool rangeChecked, char separator, Language language);

struct KeyNote {
    std::string tip, spoken;
};
// A key's tooltip and spoken description from its facts alone.
KeyNote keyNoteOf(const KeyFacts& facts);

// The notes last made for each key, with the facts they were made of: a
// press that leaves a key's facts as they were does not make its notes
// again. Holds results of keyNoteOf only, so a note is always what its
// facts make.
class KeyNoteMemo {
public:
    const KeyNote& noteOf(const KeyFacts& facts);

private:
    std::array<std::optional<std::pair<KeyFacts, KeyNote>>, QuantityCount> made_{};
};

// What the calculator holds, as the window shows it and a screen reader
// hears it.
struct PanelInputs {
    const CalculatorState& state;
    const std::string& readout;
    const ReadoutSubject& subject;
    bool rangeChecked;
    char separator;
    Language language = Language::Russian;
    // What the press refused last, if it refused anything.
    const Refusal* refused = nullptr;
};
Panel panelOf(const PanelInputs& in, KeyNoteMemo& memo);
inline Panel panelOf(const PanelInputs& in) {
    KeyNoteMemo fresh;
    return panelOf(in, fresh);
}
// The same, written over a panel made before: its texts keep the room they
// had, so that a press that changes little allocates little.
void renderPanel(const PanelInputs& in, KeyNoteMemo& memo, Panel& into);
