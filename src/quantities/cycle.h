// SPDX-License-Identifier: MIT
#pragma once

#include "engine/keys.h"
#include "engine/session.h"

// The one behaviour of all eight quantity keys (Lx_Click ... Px_Click),
// driven by the key's unit entry and its three guarded formulas.
void Quantity_Click(Session& s, Quantity q);
