// SPDX-License-Identifier: MIT
#pragma once

#include "engine/session.h"

// The range box's handler: sets rangeFactor for the box's state, which the
// captions show. Converts nothing already stored.
void switchRange(Session& s);
