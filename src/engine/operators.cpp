// SPDX-License-Identifier: MIT
#include "operators.h"

// The chain calculator arrives with the arithmetic; until then the keys do nothing.
void Operator_Click(Session&, int) {}
