// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/keys.h"
#include "quantities/quantity_table.h"

// Who a key is, once: the token that names it in a key script ("12.5 + 3 =")
// and the name of its control. Every other list of keys (the window's control
// table, the test scripts, the fuzz target's reports and seeds) is read from
// here. What a key is called, on its caption and to a screen reader, is the
// texts library's (texts/words.h): what a key does follows from its Key.
struct KeySpec {
    Key key;
    std::string_view token;
    std::string_view control;
};

namespace key_table_detail {
// clang-format off
inline constexpr std::array<KeySpec, KeyCount - QuantityCount> OwnRows = {{
    {Key::Digit0, "0", "Number0"},
    {Key::Digit1, "1", "Number1"},
    {Key::Digit2, "2", "Number2"},
    {Key::Digit3, "3", "Number3"},
    {Key::Digit4, "4", "Number4"},
    {Key::Digit5, "5", "Number5"},
    {Key::Digit6, "6", "Number6"},
    {Key::Digit7, "7", "Number7"},
    {Key::Digit8, "8", "Number8"},
    {Key::Digit9, "9", "Number9"},
    {Key::Point, ".", "Decmal"},
    {Key::Divide, "/", "Operator0"},
    {Key::Add, "+", "Operator1"},
    {Key::Multiply, "X", "Operator2"},
    {Key::Subtract, "-", "Operator3"},
    {Key::Equals, "=", "Operator4"},
    {Key::Cancel, "C", "Cancel"},
    {Key::CancelEntry, "CE", "CancelEntry"},
    {Key::Decibel, "dB", "Decibel"},
    {Key::Range, "K", "K"},
}};
// clang-format on
}  // namespace key_table_detail

// Indexed by Key, so every lookup is a plain index.
inline constexpr std::array<KeySpec, KeyCount> KeyTable = [] {
    std::array<KeySpec, KeyCount> out{};
    for (const KeySpec& row : key_table_detail::OwnRows)
        out[static_cast<int>(row.key)] = row;
    for (const QuantitySpec& q : QuantityTable)
        out[static_cast<int>(quantityKey(q.quantity))] = {quantityKey(q.quantity), q.token, q.token};
    return out;
}();

// Every key has its row, and tokens are unique, so a script names one key
// with each.
static_assert([] {
    for (int i = 0; i < KeyCount; ++i) {
        if (static_cast<int>(KeyTable[i].key) != i || KeyTable[i].token.empty()) return false;
        for (int j = i + 1; j < KeyCount; ++j)
            if (KeyTable[i].token == KeyTable[j].token) return false;
    }
    return true;
}());

constexpr const KeySpec& specOf(Key k) { return KeyTable[static_cast<int>(k)]; }

// The key a script token names, if any.
constexpr std::optional<Key> keyOfToken(std::string_view token) {
    for (const KeySpec& entry : KeyTable)
        if (entry.token == token) return entry.key;
    return std::nullopt;
}
