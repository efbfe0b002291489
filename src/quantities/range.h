// SPDX-License-Identifier: MIT
#pragma once

#include "engine/session.h"

// The range box's handler: writes the eight captions for the box's state and
// sets rangeFactor. Converts nothing already stored.
void switchRange(Session& s);
