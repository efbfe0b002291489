// SPDX-License-Identifier: MIT
#include "entry.h"

// Number entry arrives with the arithmetic; until then the keys do nothing.
void Number_Click(Session&, int) {}
void Decmal_Click(Session&) {}
