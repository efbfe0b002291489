// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "calculator/key_table.h"

// The nine letter keys as a PC keyboard has them, written out independently
// of the program's key map so that the tests hold the map to them: the Latin
// letter, what the Russian layout types on the same key, the key's XKB
// keycode and Windows scan code, and the key of the calculator it presses.
struct LetterKey {
    char latin;
    char16_t cyrillicCapital, cyrillicSmall;
    std::uint32_t xkb;
    std::uint32_t windowsScan;
    Key key;

    // Both are string literals of the key table, so their data ends in a nul.
    const char* token() const { return specOf(key).token.data(); }
    const char* control() const { return specOf(key).control.data(); }
};

// clang-format off
inline constexpr LetterKey LetterKeys[] = {
    {'F', u'А', u'а', 41, 0x21, Key::F}, {'C', u'С', u'с', 54, 0x2e, Key::C}, {'L', u'Д', u'д', 46, 0x26, Key::L},
    {'Z', u'Я', u'я', 52, 0x2c, Key::Z}, {'I', u'Ш', u'ш', 31, 0x17, Key::I}, {'P', u'З', u'з', 33, 0x19, Key::P},
    {'U', u'Г', u'г', 30, 0x16, Key::U}, {'R', u'К', u'к', 27, 0x13, Key::R}, {'D', u'В', u'в', 40, 0x20, Key::Decibel},
};
// clang-format on
