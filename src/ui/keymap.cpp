// SPDX-License-Identifier: MIT
#include "keymap.h"

#include <QKeyEvent>

// The key table arrives with the keyboard work; until then no key presses a button.
std::optional<Key> mappedKey(const QKeyEvent&) { return std::nullopt; }
