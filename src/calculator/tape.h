// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

// The record of results the calculator showed in this run, a line each,
// with what made them: "12 + 5 = 17". It holds the newest lines only, so
// that a day at the bench costs no more than an hour; nothing of it outlives
// the program.
class Tape {
public:
    static constexpr std::size_t Capacity = 1000;

    // Adds a line at the end; returns whether the oldest line made way for it.
    bool add(std::string line);
    void clear() { lines_.clear(); }

    std::size_t size() const { return lines_.size(); }
    bool empty() const { return lines_.empty(); }
    const std::string& operator[](std::size_t i) const { return lines_[i]; }
    const std::string& newest() const { return lines_.back(); }

    // The lines as a text file holds them: each ends with a line break.
    std::string text() const;

private:
    std::deque<std::string> lines_;
};
