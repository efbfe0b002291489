// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "engine/pasted_number.h"

// What a clipboard text enters on the readout, or the warning that refuses
// it. A bare number enters as typed; one in exponent form as the calculator
// writes a result; one with a unit or as a part code ("47 nF", "4k7") in
// the unit that its key's caption shows in the current range: "47 nF" is
// [47000] with pF on the caption and [47] with nF.
std::variant<PastedNumber, std::string> pastedNumber(std::string_view clipboard, char separator, bool rangeChecked);
