// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/keys.h"
#include "engine/outcome.h"
#include "engine/pasted_number.h"
#include "quantities/pasted_text.h"

// What a clipboard text enters on the readout, or the warning that refuses
// it. A bare number enters as typed; one in exponent form as the calculator
// writes a result; one with a unit in the unit that its key's caption shows
// in the current range: "47 nF" is [47000] with pF on the caption and [47]
// with nF. A text that is no number is refused with its reason. A part code or a prefix alone is shown as the parts
// that carry its letter are marked: "4k7" in ohms, "4n7" in picofarads, "4.7m" as the bare number 0.0047.
std::variant<PastedNumber, Refusal> pastedNumber(std::string_view clipboard, char separator, bool rangeChecked);

// A pasted value that says what it is, a quantity or a multiplier: kept
// until the next key, which it is meant for.
struct PastedValue {
    PastedText text;
    std::string clipboard;
    bool negative;  // with the sign of a minus that waited for it
};

// The value of a paste with a unit or a multiplier; none for a bare number.
std::optional<PastedValue> pastedValue(std::string_view clipboard, char separator, bool signTurned);

// What quantity key q takes a pasted value as: the readout text of the value
// in the unit the key's caption shows now, or, where the value is no
// quantity of this key's ("47 nF" for L) or does not fit, why it is refused. A part code's R is the decimal mark in the
// unit its parts are marked in: microhenries for L, picofarads for C.
std::variant<std::string, Refusal> takenBy(const PastedValue& value, Quantity q, bool rangeChecked, char separator);
