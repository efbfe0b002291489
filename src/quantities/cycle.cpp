// SPDX-License-Identifier: MIT
#include "cycle.h"

// The quantity keys arrive with the formulas; until then they do nothing.
void Quantity_Click(Session&, Quantity) {}
