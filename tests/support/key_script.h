// SPDX-License-Identifier: MIT
#pragma once

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "calculator/key_table.h"

// Turns "12.5 + 3 =" into key presses, so that a test reads like the keys a
// user presses. A token is a key's own token from the key table ("+", "CE",
// "dB", "Lx", "K" for the range box ...) or a number, typed key by key.
inline std::vector<std::vector<Key>> keyScript(const std::string& script) {
    std::vector<std::vector<Key>> tokens;
    std::istringstream in(script);
    std::string t;
    while (in >> t) {
        std::vector<Key> keys;
        if (auto key = keyOfToken(t)) {
            keys.push_back(*key);
        } else {
            for (char c : t) {
                auto typed = keyOfToken(std::string_view(&c, 1));
                if (!typed || !(isDigit(*typed) || *typed == Key::Point))
                    throw std::invalid_argument("unknown token in key script: " + t);
                keys.push_back(*typed);
            }
        }
        tokens.push_back(keys);
    }
    return tokens;
}

// Presses a script's keys on a rig (anything with press(Key) and
// readout()); the readout after each token.
template <typename AnyRig>
std::vector<std::string> runScript(AnyRig& rig, const std::string& script) {
    std::vector<std::string> after;
    for (const auto& token : keyScript(script)) {
        for (Key k : token)
            rig.press(k);
        after.push_back(rig.readout());
    }
    return after;
}
