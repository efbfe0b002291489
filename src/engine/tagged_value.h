// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <variant>

// A register that holds nothing, the integer 0 written by "C", a double
// result, or a text (a copy of the readout). The kind matters: a captured
// text keeps its trailing separator when shown again, a computed double does
// not.
class TaggedValue {
public:
    enum class Kind { Empty, Integer, Double, Text };

    TaggedValue() = default;
    static TaggedValue integer(std::int16_t v) { return TaggedValue(Storage(v)); }
    static TaggedValue number(double v) { return TaggedValue(Storage(v)); }
    static TaggedValue text(std::string v) { return TaggedValue(Storage(std::move(v))); }

    Kind kind() const { return static_cast<Kind>(value_.index()); }

    // Empty is 0; a text is read as a readout (may throw Fault).
    double asNumber(char separator) const;
    // Empty is the empty text; a double is written in the general form.
    std::string asText(char separator) const;
    bool equalsZero(char separator) const { return asNumber(separator) == 0; }

    bool operator==(const TaggedValue&) const = default;

private:
    using Storage = std::variant<std::monostate, std::int16_t, double, std::string>;
    explicit TaggedValue(Storage v) : value_(std::move(v)) {}
    Storage value_;
};
