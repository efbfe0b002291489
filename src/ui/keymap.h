// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

#include "engine/keys.h"

class QKeyEvent;

// The key table: which button a key-down presses, by physical key, whatever
// the layout, Shift, Caps Lock or Num Lock. Enter, Escape and Tab are the
// window's own routing and are never in the table.
std::optional<Key> mappedKey(const QKeyEvent& event);
