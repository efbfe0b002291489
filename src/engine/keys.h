// SPDX-License-Identifier: MIT
#pragma once

// The 27 buttons and the range box of the window, named by role rather than
// caption: captions are what the user sees, and the handlers read them on
// purpose where behaviour depends on them.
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
inline constexpr Quantity quantityOf(Key k) { return static_cast<Quantity>(static_cast<int>(k) - static_cast<int>(Key::L)); }
inline constexpr Key quantityKey(Quantity q) { return static_cast<Key>(static_cast<int>(Key::L) + static_cast<int>(q)); }
