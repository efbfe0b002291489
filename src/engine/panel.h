// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "engine/keys.h"

// The longest readout the window shows whole, in a smaller size of its font
// where it must; a longer one shows its first and last digits, and the
// readout's tooltip gives the whole number. Typing is not limited.
inline constexpr std::size_t ReadoutShownWhole = 32;

// What the window shows and the handlers read back: the readout is also the
// entry buffer, the captions name the units of the current range, and the
// range box's state is the only record of that range. The handlers work on
// this record; the window draws it and keeps no copy of its own.
struct Panel {
    std::string readout;
    std::array<std::string, QuantityCount> captions{};
    bool rangeChecked = false;
    // What the calculator holds: each quantity's register in internal units
    // (0 is unknown), and the pending operation with its first operand
    // ("12 +"), empty when there is none.
    std::array<float, QuantityCount> stored{};
    std::string pending;
    // What the number on the readout is, until a key changes the readout: a
    // quantity key's result ("F, МГц"), or a value pasted with a unit
    // ("47 нФ = 47000 пФ"). Empty otherwise.
    std::string readoutNote;
    // The same note made for speech: "F 5,032 мегагерца, из L и C".
    std::string readoutNoteSpoken;
    // The value the note is about, whole and with its unit, where the note
    // names a register: "5,032921 МГц" while the readout shows [5.032].
    std::string readoutValue;
    // The texts the window shows for these, written once a press is over and
    // only when what they tell of has changed: a press that only computes
    // never pays for them. A quantity key's note is its tooltip and what a
    // screen reader says of it; the readout's tip and description tell its
    // note and the pending operation.
    std::array<std::string, QuantityCount> keyNotes{};
    // The same made for speech: what a screen reader says of the key.
    std::array<std::string, QuantityCount> keyNotesSpoken{};
    std::string readoutTip;
    std::string readoutDescription;
    // What a screen reader says of the calculator on demand: the readout and
    // the pending operation, as the description of "=", where the focus
    // stays.
    std::string spokenState;

    const std::string& caption(Quantity q) const { return captions[indexOf(q)]; }
    float storedValue(Quantity q) const { return stored[indexOf(q)]; }
    const std::string& keyNote(Quantity q) const { return keyNotes[indexOf(q)]; }

    bool operator==(const Panel&) const = default;
};
