// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "quantities/quantity_table.h"
#include "rig.h"

// Short names for the registers, so that a row reads like the case it states.
namespace reg {
using Register = float CalculatorState::*;
inline constexpr Register L = &CalculatorState::inductance;
inline constexpr Register C = &CalculatorState::capacitance;
inline constexpr Register F = &CalculatorState::frequency;
inline constexpr Register Z = &CalculatorState::impedance;
inline constexpr Register R = &CalculatorState::resistance;
inline constexpr Register U = &CalculatorState::voltage;
inline constexpr Register I = &CalculatorState::current;
inline constexpr Register P = &CalculatorState::power;

inline std::string_view nameOf(Register r) {
    for (const auto& u : QuantityTable)
        if (u.reg == r) return u.letter;
    return "?";
}
}  // namespace reg

struct RegisterValue {
    reg::Register reg;
    float value;
};

// A run from the reset state: registers preset where a script cannot reach
// the case, the keys, the readout after each token, and the registers after.
struct KeyRun {
    const char* name;
    std::vector<RegisterValue> before;
    const char* script;
    std::vector<std::string> readouts;
    std::vector<RegisterValue> after = {};
};

inline void presetRegisters(Rig& rig, const std::vector<RegisterValue>& values) {
    rig.changeState([&](CalculatorState& st) {
        for (const auto& [r, v] : values)
            st.*r = v;
    });
}

inline void expectRegisters(const Rig& rig, const std::vector<RegisterValue>& values) {
    for (const auto& [r, v] : values)
        EXPECT_EQ(rig.state().*r, v) << reg::nameOf(r);
}

inline void expectKeyRuns(const std::vector<KeyRun>& runs) {
    for (const KeyRun& run : runs) {
        SCOPED_TRACE(run.name);
        Rig rig;
        presetRegisters(rig, run.before);
        EXPECT_EQ(rig.run(run.script), run.readouts) << run.script;
        expectRegisters(rig, run.after);
        EXPECT_EQ(rig.view.warnings, std::vector<std::string>{});
    }
}
