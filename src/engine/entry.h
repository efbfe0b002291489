// SPDX-License-Identifier: MIT
#pragma once

#include "session.h"

// Digit and point keys: the number is built directly in the readout text.
void Number_Click(Session& s, int index);
void Decmal_Click(Session& s);
