// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/keys.h"
#include "quantities/quantity_table.h"

// Who a key is, once: the token that names it in a key script ("12.5 + 3 ="),
// the caption it carries when the window is laid out, and the name of its
// control. Every other list of keys (the window's control table, the test
// scripts, the fuzz target's reports and seeds) is read from here. A caption
// is only drawn: what a key does follows from its Key. The quantity keys'
// rows come from the quantity table, with the captions of the unchecked
// range; the range switch rewrites them.
struct KeySpec {
    Key key;
    std::string_view token;
    std::string_view caption;
    std::string_view control;
    // What a screen reader calls the key, and the word for an operator in
    // what is spoken: "плюс". A quantity key has none here: it says its
    // quantity's name and the unit of its current caption, both from the
    // quantity table. The point key says "запятая" instead where the
    // separator is a comma.
    std::string_view spoken;
};

namespace key_table_detail {
// clang-format off
inline constexpr std::array<KeySpec, KeyCount - QuantityCount> OwnRows = {{
    {Key::Digit0, "0", "0", "Number0", "ноль"},
    {Key::Digit1, "1", "1", "Number1", "один"},
    {Key::Digit2, "2", "2", "Number2", "два"},
    {Key::Digit3, "3", "3", "Number3", "три"},
    {Key::Digit4, "4", "4", "Number4", "четыре"},
    {Key::Digit5, "5", "5", "Number5", "пять"},
    {Key::Digit6, "6", "6", "Number6", "шесть"},
    {Key::Digit7, "7", "7", "Number7", "семь"},
    {Key::Digit8, "8", "8", "Number8", "восемь"},
    {Key::Digit9, "9", "9", "Number9", "девять"},
    {Key::Point, ".", ".", "Decmal", "десятичная точка"},
    {Key::Divide, "/", "/", "Operator0", "разделить"},
    {Key::Add, "+", "+", "Operator1", "плюс"},
    {Key::Multiply, "X", "X", "Operator2", "умножить"},
    {Key::Subtract, "-", "-", "Operator3", "минус"},
    {Key::Equals, "=", "=", "Operator4", "равно"},
    {Key::Cancel, "C", "C", "Cancel", "сброс"},
    {Key::CancelEntry, "CE", "CE", "CancelEntry", "сброс ввода"},
    {Key::Decibel, "dB", "dB", "Decibel", "децибелы"},
    {Key::Range, "K", "Диапазон", "K", "диапазон"},
}};
// clang-format on
}  // namespace key_table_detail

// Indexed by Key, so every lookup is a plain index.
inline constexpr std::array<KeySpec, KeyCount> KeyTable = [] {
    std::array<KeySpec, KeyCount> out{};
    for (const KeySpec& row : key_table_detail::OwnRows)
        out[static_cast<int>(row.key)] = row;
    for (const QuantitySpec& q : QuantityTable)
        out[static_cast<int>(quantityKey(q.quantity))] = {
            quantityKey(q.quantity), q.token, captionOf(q.quantity, false), q.token, {}};
    return out;
}();

// Every key has its row, and tokens are unique, so a script names one key
// with each; a spoken name for every key but the quantity keys.
static_assert([] {
    for (int i = 0; i < KeyCount; ++i) {
        if (static_cast<int>(KeyTable[i].key) != i || KeyTable[i].token.empty()) return false;
        if (KeyTable[i].spoken.empty() != isQuantity(KeyTable[i].key)) return false;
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
