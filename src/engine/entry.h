// SPDX-License-Identifier: MIT
#pragma once

#include "session.h"

// Digit and point keys: the number is built directly in the readout text.
void Number_Click(Session& s, int index);
void Decmal_Click(Session& s);

struct PastedNumber;

// A number from the clipboard stands on the readout as if the user had typed
// it on a fresh entry; one in exponent form as a result in that form does, so
// the next digit starts a new number.
void Paste(Session& s, const PastedNumber& number);
