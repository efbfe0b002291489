// SPDX-License-Identifier: MIT
#pragma once

#include "engine/session.h"

// The dB key: 20·log10 |x|, or 10·log10 right after the power key.
void pressDecibel(Session& s);
