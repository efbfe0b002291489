// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>
#include <optional>

#include "engine/keys.h"

class QKeyEvent;

// The key table: which button a key-down presses. Enter, Escape and Tab are
// the window's own routing first; Escape is in the table as well, for the
// case where it reaches the key handler.
//
// The keys are physical keys, and neither Shift, Caps Lock, Num Lock nor the
// active layout changes what they press. A key event carries two accounts of
// which key it is: its symbol (Qt's key code, with the keypad modifier) and,
// on xcb and Wayland, its XKB keycode. On a real keyboard they agree, and the
// keycode is the key's place. A virtual keyboard (wtype, an on-screen
// keyboard, a remote-desktop tool) has no places: it uploads a keymap of its
// own and puts each symbol it needs on the next free keycode, 9, 10, 11 ...,
// so keypad 7 arrives on keycode 9, which is Escape on a PC keyboard. Where
// the two disagree the symbol is the one to trust. A key event is read in
// this order:
//
// 1. A Latin letter from the layout decides: F C L Z I P U R D press their
//    keys, every other letter nothing. On a Latin layout the letter printed on
//    a key is the one the user means, even where the layout moves it (Z on a
//    German or French keyboard).
// 2. A symbol that names a key decides: a keypad symbol its keypad key,
//    whatever Num Lock and the separator of the layout make of it (keypad 7
//    with Num Lock off is Home with the keypad modifier; Qt 6.4 on Wayland
//    sets no keypad modifier, and the keysym, KP_7 or KP_Home, tells);
//    Delete and Escape their keys; a digit, mark or space of the main
//    keyboard a key outside the table, which presses nothing, whichever
//    keycode a virtual keyboard sent it on.
// 3. Otherwise, where the platform gives the XKB keycode as the native scan
//    code (xcb, Wayland), the keycode decides: the nine letter keys by their
//    place under a layout of another script (the L key types "Д" in the
//    Russian layout and presses L; the F key types "φ" in the Greek one and
//    presses F; the D key types "А" in the Bulgarian one and presses dB), and
//    keys whose symbol Qt has no code for.
//    On Windows the native virtual key decides instead, whenever the event
//    has one: Windows gives the nine letter keys their Latin virtual key
//    under every layout of another script (the L key is VK_L in the Russian
//    layout), the keypad keys theirs (VK_NUMPAD0 ... VK_DIVIDE, VK_DECIMAL),
//    and with Num Lock off the keypad sends the editing keys' codes, which
//    the scan code tells apart: only the editing block's keys carry the
//    extended bit.
// 4. Otherwise the nine Cyrillic letters press the keys that type them in
//    the Russian layout: where no place is known, or a virtual keyboard sent
//    the letter on a keycode outside the letter block.
//    Any other key (a synthesized event with scan code 0, or a platform
//    whose scan codes mean something else) presses nothing.
//
// The keypad decimal key always presses the point: as a comma under a comma
// layout, and as Delete with Num Lock off. Only the Delete key of the editing
// block presses "C". The digit keys of the main keyboard press nothing.

// XKB keycodes of keys that both the key table and the clipboard's keys read:
// the C key presses C, and with Ctrl copies.
inline constexpr quint32 XkbKeycodeC = 54, XkbKeycodeV = 55, XkbKeycodeInsert = 118;

// What a key event's native scan code means on the running platform.
enum class ScanCodes {
    Foreign,  // no scan code, or one that is not an XKB keycode: go by key()
    Xkb,      // the XKB keycode, evdev code + 8; the native virtual key is the XKB keysym
    Windows,  // the set-1 make code, plus 0x100 for an extended key; the native virtual key is the VK code
};

ScanCodes platformScanCodes();

std::optional<Key> mappedKey(const QKeyEvent& event, ScanCodes scanCodes);

// The table as read on the running platform.
std::optional<Key> mappedKey(const QKeyEvent& event);

// The main keyboard's digits and marks, by the character they type, for the
// choice "Цифры основной клавиатуры": 0 to 9, + - * / =, and both "." and ","
// for the point, so that the Russian layout's "." (on the key that types "/"
// in the Latin one) and a comma layout's "," press it. A character typed with
// Ctrl, Alt or Meta held is a shortcut and presses nothing. Read after the key
// table, which keeps the keypad's keys, and only while the choice is on.
std::optional<Key> mainRowKey(const QKeyEvent& event);
