// SPDX-License-Identifier: MIT
// The interface tables of the virtual keyboard and pointer protocols, which
// wayland-scanner writes as C. Built as C++ after the headers, whose extern
// declarations give the tables external linkage; GCC then notes that the
// tables' hidden visibility comes after those declarations, as is meant.
#include "virtual-keyboard-unstable-v1-client-protocol.h"
#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wattributes"
#include "virtual-keyboard-unstable-v1-protocol.c"
#include "wlr-virtual-pointer-unstable-v1-protocol.c"
#pragma GCC diagnostic pop
