// SPDX-License-Identifier: MIT
#pragma once

#include "session.h"

// Back to a known state: after start-up, "C", and two operator cases.
// Keeps the operands, the quantity registers and the snapshot.
void ResetState(Session& s);

// "C": clears the operands, every quantity register and the dB value, then resets.
void Cancel_Click(Session& s);

// "CE": clears only the entry, so a pending operation survives it.
void CancelEntry_Click(Session& s);
