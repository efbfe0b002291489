// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

#include "engine/keys.h"

class QKeyEvent;

// The key table: which button a key-down presses. Enter, Escape and Tab are
// the window's own routing first; Escape is in the table as well, for the
// case where it reaches the key handler.
//
// The keys are physical keys, and neither Shift, Caps Lock, Num Lock nor the
// active layout changes what they press. A key event is read in this order:
//
// 1. A Latin letter from the layout decides: F C L Z I P U R D press their
//    keys, every other letter nothing. On a Latin layout the letter printed on
//    a key is the one the user means, even where the layout moves it (Z on a
//    German or French keyboard).
// 2. Otherwise, where the platform gives the XKB keycode as the native scan
//    code (xcb, Wayland), the keycode decides: the keypad keys whatever Num
//    Lock and the separator of the layout make of them, Delete and Escape,
//    and the nine letter keys by their place under a non-Latin layout (the
//    L key types "Д" in the Russian one and still presses L).
// 3. Otherwise (a synthesized event with scan code 0, or a platform whose
//    scan codes mean something else) Qt's key code decides: keypad keys by the
//    keypad modifier, in both Num Lock states, and the nine letters also as
//    the Cyrillic letters on their keys in the Russian layout.
//
// The keypad decimal key always presses the point: as a comma under a comma
// layout, and as Delete with Num Lock off. Only the Delete key of the editing
// block presses "C". The digit keys of the main keyboard press nothing.

// What a key event's native scan code means on the running platform.
enum class ScanCodes {
    Foreign,  // no scan code, or one that is not an XKB keycode: go by key()
    Xkb,      // the XKB keycode, evdev code + 8
};

ScanCodes platformScanCodes();

std::optional<Key> mappedKey(const QKeyEvent& event, ScanCodes scanCodes);

// The table as read on the running platform.
std::optional<Key> mappedKey(const QKeyEvent& event);
