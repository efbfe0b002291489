// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "engine/session.h"

// Digit and point keys: the number is built directly in the readout text.
void typeDigit(Session& s, int digit);
void typePoint(Session& s);

struct PastedNumber;

// A number from the clipboard stands on the readout as if the user had typed
// it on a fresh entry, with the sign of a minus pressed before it; a finished
// one (exponent form, a unit) as a result does, so the next digit starts a
// new number. Returns whether a waiting minus turned its sign.
bool enterPasted(Session& s, const PastedNumber& number);

// "-5." of "5.", "5" of "-5"; "0" stays.
std::string negated(std::string_view readout);
