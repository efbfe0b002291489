// SPDX-License-Identifier: MIT
#pragma once

#include "engine/keys.h"
#include "engine/session.h"

// The keys of the chain calculator alone: the digits, the point, the five
// operators, "C" and "CE". Returns false for a key of the quantity layer
// (the quantity keys, dB, the range box), which it leaves alone. "C" here
// clears the engine's part; the range switch that follows it is the
// quantity layer's.
bool pressEntryKey(Session& s, Key key);
