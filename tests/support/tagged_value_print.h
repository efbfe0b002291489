// SPDX-License-Identifier: MIT
#pragma once

#include <charconv>
#include <ostream>
#include <string>

#include "engine/tagged_value.h"

// GoogleTest prints a TaggedValue with its kind: a captured text and a
// computed double may read alike and still show differently on the readout.
inline void PrintTo(const TaggedValue& v, std::ostream* os) {
    switch (v.kind()) {
    case TaggedValue::Kind::Empty: *os << "empty"; return;
    case TaggedValue::Kind::Integer: *os << "integer " << v.asText('.'); return;
    case TaggedValue::Kind::Double: {
        char buffer[32];
        auto end = std::to_chars(buffer, buffer + sizeof buffer, v.asNumber('.')).ptr;
        *os << "double " << std::string(buffer, end);
        return;
    }
    case TaggedValue::Kind::Text: *os << "text \"" << v.asText('.') << "\""; return;
    }
}
