// SPDX-License-Identifier: MIT
#include "calculator/tape.h"

#include <utility>

bool Tape::add(std::string line) {
    lines_.push_back(std::move(line));
    // The line is pushed before the check, so adding the 1001st line pushes the size past
    // Capacity, the oldest goes, and true is returned.
    if (lines_.size() <= Capacity) return false;
    lines_.pop_front();
    return true;
}

std::string Tape::text() const {
    // An empty tape gives an empty string, not a lone line break.
    std::string out;
    for (const std::string& line : lines_) {
        out += line;
        out += '\n';
    }
    return out;
}
