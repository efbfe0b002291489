// SPDX-License-Identifier: MIT
#include "decibel.h"

// The dB key arrives with the quantities; until then it does nothing.
void Decibel_Click(Session&) {}
