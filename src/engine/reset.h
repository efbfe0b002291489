// SPDX-License-Identifier: MIT
#pragma once

#include "engine/session.h"

// Back to a known state: after start-up, "C", and two operator cases.
// Keeps the operands and the quantity registers.
//
// A full reset also runs the range switch, which belongs to the quantity
// layer above this one; start-up and "C" run it from the calculator. The two
// resets inside an operator press need not: nothing can move the range box
// during that press, so the captions and rangeFactor already match it.
void resetState(Session& s);

// "C": clears the accumulator and every quantity register, then resets.
void clearAll(Session& s);

// "CE": clears only the entry, so a pending operation survives it.
void clearEntry(Session& s);
