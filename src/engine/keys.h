// SPDX-License-Identifier: MIT
#pragma once

// The 27 buttons and the range box of the window, named by role rather than
// caption: a caption is only drawn (calculator/key_table.h has them), and no
// behaviour depends on how a key is labelled.
// clang-format off
enum class Key {
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Point,
    Divide, Add, Multiply, Subtract, Equals,  // the operator keys, in Operation's order
    Cancel,       // "C"
    CancelEntry,  // "CE"
    Decibel,
    L, C, F, Z, R, U, I, P,  // the quantity keys, in Quantity's order
    Range,                   // the range box K
};
// clang-format on

inline constexpr int KeyCount = static_cast<int>(Key::Range) + 1;

// The eight quantity keys, in the order their registers are declared.
enum class Quantity { L, C, F, Z, R, U, I, P };

inline constexpr int QuantityCount = 8;

// What an operator key does to the chain.
enum class Operation { Divide, Add, Multiply, Subtract, Equals };

inline constexpr bool isDigit(Key k) { return k >= Key::Digit0 && k <= Key::Digit9; }
inline constexpr int digitOf(Key k) { return static_cast<int>(k) - static_cast<int>(Key::Digit0); }
inline constexpr Key digitKey(int digit) { return static_cast<Key>(static_cast<int>(Key::Digit0) + digit); }

inline constexpr bool isOperator(Key k) { return k >= Key::Divide && k <= Key::Equals; }
inline constexpr Operation operationOf(Key k) {
    return static_cast<Operation>(static_cast<int>(k) - static_cast<int>(Key::Divide));
}
inline constexpr Key operatorKey(Operation op) {
    return static_cast<Key>(static_cast<int>(Key::Divide) + static_cast<int>(op));
}

inline constexpr bool isQuantity(Key k) { return k >= Key::L && k <= Key::P; }
inline constexpr Quantity quantityOf(Key k) {
    return static_cast<Quantity>(static_cast<int>(k) - static_cast<int>(Key::L));
}
inline constexpr Key quantityKey(Quantity q) {
    return static_cast<Key>(static_cast<int>(Key::L) + static_cast<int>(q));
}
inline constexpr int indexOf(Quantity q) { return static_cast<int>(q); }

static_assert(operatorKey(Operation::Equals) == Key::Equals && operationOf(Key::Multiply) == Operation::Multiply);
static_assert(quantityKey(Quantity::P) == Key::P && quantityOf(Key::Z) == Quantity::Z);
