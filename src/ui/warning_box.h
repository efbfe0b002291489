// SPDX-License-Identifier: MIT
#pragma once

class QMessageBox;

#include "texts/language.h"

// The warning box's one button says "ОК" in the window's language, whatever
// the desktop's: the calculator's boxes and the journal's alike.
void nameWarningButton(QMessageBox& box, Language language);
