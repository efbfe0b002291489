// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>
#include <string>

// A fault ends the running press at the step where it arises. The steps before
// keep their effect; the press boundary catches it and warns the user, so the
// window never closes over bad input.
class Fault : public std::runtime_error {
public:
    enum class Kind {
        Overflow,   // a value beyond the range asked for, a division by zero in a formula, the count overflow
        NotANumber  // a readout text that holds no number
    };

    explicit Fault(Kind kind) : std::runtime_error(kind == Kind::Overflow ? "overflow" : "not a number"), kind_(kind) {}

    Kind kind() const { return kind_; }

private:
    Kind kind_;
};
