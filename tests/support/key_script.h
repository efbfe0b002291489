// SPDX-License-Identifier: MIT
#pragma once

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/keys.h"

// Turns "12.5 + 3 =" into key presses, so that a test reads like the keys a
// user presses. A number token is typed key by key; the other tokens are
// "+", "-", "X", "/", "=", "C", "CE", "dB", "K" (the range box) and
// "Lx" ... "Px" for the quantity keys.
inline std::vector<std::vector<Key>> keyScript(const std::string& script) {
    std::vector<std::vector<Key>> tokens;
    std::istringstream in(script);
    std::string t;
    while (in >> t) {
        std::vector<Key> keys;
        static const std::pair<const char*, Key> named[] = {
            {"+", Key::Add},     {"-", Key::Subtract}, {"X", Key::Multiply}, {"/", Key::Divide},
            {"=", Key::Equals},  {"C", Key::Cancel},   {"CE", Key::CancelEntry}, {"dB", Key::Decibel},
            {"K", Key::Range},   {"Lx", Key::L},       {"Cx", Key::C},       {"Fx", Key::F},
            {"Zx", Key::Z},      {"Rx", Key::R},       {"Ux", Key::U},       {"Ix", Key::I},
            {"Px", Key::P},
        };
        bool found = false;
        for (const auto& [name, key] : named)
            if (t == name) {
                keys.push_back(key);
                found = true;
            }
        if (!found) {
            for (char c : t) {
                if (c >= '0' && c <= '9') keys.push_back(digitKey(c - '0'));
                else if (c == '.') keys.push_back(Key::Point);
                else throw std::invalid_argument("unknown token in key script: " + t);
            }
        }
        tokens.push_back(keys);
    }
    return tokens;
}
