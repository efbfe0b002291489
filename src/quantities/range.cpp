// SPDX-License-Identifier: MIT
#include "quantities/range.h"

// Reads rangeChecked as it stands, so the box's state must be updated before this runs.
void switchRange(Session& s) { s.state.rangeFactor = s.rangeChecked ? 1000 : 1; }
