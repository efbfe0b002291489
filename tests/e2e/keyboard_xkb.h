// SPDX-License-Identifier: MIT
#pragma once

// The keyboard of a real X server as a user sets it up: the layouts, the
// active one, Num Lock and Caps Lock, and keys pressed by their place.
// Complements xdriver, on the same display connection.

#include <string>
#include <vector>

struct _XDisplay;

namespace xkb {

struct State {
    unsigned group = 0;  // the active layout, 0 for the first
    bool numLock = false;
    bool capsLock = false;
};

// Sets the layouts as setxkbmap does ("us" or "us,ru"), activates one of them
// and sets both locks. Returns false when the server would not take them.
bool setKeyboard(_XDisplay* display, const std::string& layouts, const State& state);
State state(_XDisplay* display);

// The keycode of a physical key by its XKB name: "KP7", "KPDL" (the keypad
// decimal key), "DELE", "AC09" (the key that is L on a US keyboard), "AE02"
// (the main-row 2); 0 if the keyboard has no such key. Names, not keysyms:
// a keysym can sit on more keys than one (KP_Decimal is also on the extra
// keypad key of some keyboards) and moves with the layout.
unsigned keycode(_XDisplay* display, const std::string& keyName);

// Presses and releases keys in turn, by a script of key names; "Shift+AD08"
// holds the left Shift over the key, "Control+AB03" the left Control,
// "Alt+AC09" the left Alt, "CapsLock+RTRN" Caps Lock (a screen reader's
// modifier), and they combine ("Control+Shift+AB03"). Returns the number of
// key presses sent, or -1 for a name that the keyboard does not have.
int type(_XDisplay* display, const std::string& script);

}  // namespace xkb
