// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <optional>
#include <string_view>

// The 27 buttons and the range box of the window, named by role rather than
// caption: captions are what the user sees, and the handlers read them on
// purpose where behaviour depends on them.
// clang-format off
enum class Key {
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Point,
    Divide, Add, Multiply, Subtract, Equals,  // operator members 0..4
    Cancel,       // "C"
    CancelEntry,  // "CE"
    Decibel,
    L, C, F, Z, R, U, I, P,  // quantity keys
    Range,                   // the range box K
};
// clang-format on

inline constexpr int KeyCount = static_cast<int>(Key::Range) + 1;

// The eight quantity keys, in the order their registers are declared.
enum class Quantity { L, C, F, Z, R, U, I, P };

inline constexpr int QuantityCount = 8;

inline constexpr bool isDigit(Key k) { return k >= Key::Digit0 && k <= Key::Digit9; }
inline constexpr int digitIndex(Key k) { return static_cast<int>(k) - static_cast<int>(Key::Digit0); }
inline constexpr Key digitKey(int i) { return static_cast<Key>(static_cast<int>(Key::Digit0) + i); }

// Operator members share one handler that receives the member's index:
// 0 "/", 1 "+", 2 "X", 3 "-", 4 "=".
inline constexpr bool isOperator(Key k) { return k >= Key::Divide && k <= Key::Equals; }
inline constexpr int operatorIndex(Key k) { return static_cast<int>(k) - static_cast<int>(Key::Divide); }
inline constexpr Key operatorKey(int i) { return static_cast<Key>(static_cast<int>(Key::Divide) + i); }

inline constexpr bool isQuantity(Key k) { return k >= Key::L && k <= Key::P; }
inline constexpr Quantity quantityOf(Key k) {
    return static_cast<Quantity>(static_cast<int>(k) - static_cast<int>(Key::L));
}
inline constexpr Key quantityKey(Quantity q) {
    return static_cast<Key>(static_cast<int>(Key::L) + static_cast<int>(q));
}

// Who a key is, once: the token that names it in a key script ("12.5 + 3 ="),
// the caption it carries when the window is laid out, and the name of its
// control. Every other list of keys (the window's control table, the test
// scripts, the fuzz target's reports and seeds) is read from here. The
// quantity keys carry the captions of the unchecked range; the range switch
// rewrites them.
struct KeySpec {
    Key key;
    std::string_view token;
    std::string_view caption;
    std::string_view control;
};

inline constexpr std::array<KeySpec, KeyCount> KeyTable = {{
    {Key::Digit0, "0", "0", "Number0"},     {Key::Digit1, "1", "1", "Number1"},
    {Key::Digit2, "2", "2", "Number2"},     {Key::Digit3, "3", "3", "Number3"},
    {Key::Digit4, "4", "4", "Number4"},     {Key::Digit5, "5", "5", "Number5"},
    {Key::Digit6, "6", "6", "Number6"},     {Key::Digit7, "7", "7", "Number7"},
    {Key::Digit8, "8", "8", "Number8"},     {Key::Digit9, "9", "9", "Number9"},
    {Key::Point, ".", ".", "Decmal"},       {Key::Divide, "/", "/", "Operator0"},
    {Key::Add, "+", "+", "Operator1"},      {Key::Multiply, "X", "X", "Operator2"},
    {Key::Subtract, "-", "-", "Operator3"}, {Key::Equals, "=", "=", "Operator4"},
    {Key::Cancel, "C", "C", "Cancel"},      {Key::CancelEntry, "CE", "CE", "CancelEntry"},
    {Key::Decibel, "dB", "dB", "Decibel"},  {Key::L, "Lx", "L (мкГ)", "Lx"},
    {Key::C, "Cx", "C (пФ)", "Cx"},         {Key::F, "Fx", "F (МГц)", "Fx"},
    {Key::Z, "Zx", "Z (Ом)", "Zx"},         {Key::R, "Rx", "R (Ом)", "Rx"},
    {Key::U, "Ux", "U (В)", "Ux"},          {Key::I, "Ix", "I (А)", "Ix"},
    {Key::P, "Px", "P (Вт)", "Px"},         {Key::Range, "K", "Диапазон", "K"},
}};

// Indexed by Key, so every lookup is a plain index.
static_assert([] {
    for (int i = 0; i < KeyCount; ++i)
        if (static_cast<int>(KeyTable[i].key) != i) return false;
    return true;
}());
// Tokens are unique, so a script names one key with each.
static_assert([] {
    for (int i = 0; i < KeyCount; ++i)
        for (int j = i + 1; j < KeyCount; ++j)
            if (KeyTable[i].token == KeyTable[j].token) return false;
    return true;
}());

inline constexpr const KeySpec& specOf(Key k) { return KeyTable[static_cast<int>(k)]; }

// The key a script token names, if any.
inline constexpr std::optional<Key> keyOfToken(std::string_view token) {
    for (const KeySpec& entry : KeyTable)
        if (entry.token == token) return entry.key;
    return std::nullopt;
}
