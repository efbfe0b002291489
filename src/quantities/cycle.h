// SPDX-License-Identifier: MIT
#pragma once

#include "engine/keys.h"
#include "engine/session.h"

// The one behaviour of all eight quantity keys, driven by the key's row of
// the quantity table and its three guarded formulas.
void pressQuantity(Session& s, Quantity q);
