// SPDX-License-Identifier: MIT
#pragma once

#include "session.h"

// The five operator members "/", "+", "X", "-", "=" (index 0..4) share this
// chain-calculator state machine.
void Operator_Click(Session& s, int index);
