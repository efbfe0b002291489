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

    const std::string& caption(Quantity q) const { return captions[static_cast<int>(q)]; }

    bool operator==(const Panel&) const = default;
};
