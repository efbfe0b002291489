// SPDX-License-Identifier: MIT
#include "engine/tagged_value.h"

#include "engine/readout_text.h"

double TaggedValue::asNumber(char separator) const {
    switch (kind()) {
    case Kind::Empty: return 0;
    // The Integer kind holds the int16 that C writes, which widens exactly to double.
    case Kind::Integer: return std::get<std::int16_t>(value_);
    case Kind::Double: return std::get<double>(value_);
    // A captured readout text is parsed with the caller's separator, so a text written under a
    // different one fails to read.
    case Kind::Text: return readDouble(std::get<std::string>(value_), separator);
    }
    return 0;
}

std::string TaggedValue::asText(char separator) const {
    switch (kind()) {
    case Kind::Empty: return {};
    // An Integer is written by to_string with no separator, so C's zero shows as "0".
    case Kind::Integer: return std::to_string(std::get<std::int16_t>(value_));
    case Kind::Double: return writeDouble(std::get<double>(value_), separator);
    case Kind::Text: return std::get<std::string>(value_);
    }
    return {};
}
