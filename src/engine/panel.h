// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string>

#include "keys.h"

// What the window shows and the handlers read back: the readout is also the
// entry buffer, the captions name the units of the current range, and the
// range box's state is the only record of that range. The handlers work on
// this record; the window draws it and keeps no copy of its own.
struct Panel {
    std::string readout;
    std::array<std::string, QuantityCount> captions{};
    bool rangeChecked = false;
    // What the calculator holds, for the tooltips: each quantity's register
    // in internal units (0 is unknown), and the pending operation with its
    // first operand ("12 +"), empty when there is none. The window writes the
    // registers out in the units of the current range; a press that only
    // computes never pays for the texts.
    std::array<float, QuantityCount> stored{};
    std::string pending;
    // What the number on the readout is, until a key changes the readout: a
    // quantity key's result ("F, МГц"), or a value pasted with a unit
    // ("47 нФ = 47000 пФ"). Empty otherwise.
    std::string readoutNote;

    const std::string& caption(Quantity q) const { return captions[static_cast<int>(q)]; }
    float storedValue(Quantity q) const { return stored[static_cast<int>(q)]; }

    bool operator==(const Panel&) const = default;
};
