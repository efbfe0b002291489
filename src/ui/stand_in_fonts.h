// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The window is designed in Arial and Comic Sans MS. Windows has both as
// its own, but not every Windows (nor Wine) does: where one is missing, the
// face that stands in for it on Linux, shipped with the program in FOLDER,
// is loaded and takes its place. The calls after the first do nothing.
void useStandInFonts(const QString& folder);
