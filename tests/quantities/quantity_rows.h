// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "quantities/quantity_table.h"
#include "rig.h"

// Short names for the registers, so that a row reads like the case it states.
namespace reg {
inline constexpr Quantity L = Quantity::L;
inline constexpr Quantity C = Quantity::C;
inline constexpr Quantity F = Quantity::F;
inline constexpr Quantity Z = Quantity::Z;
inline constexpr Quantity R = Quantity::R;
inline constexpr Quantity U = Quantity::U;
inline constexpr Quantity I = Quantity::I;
inline constexpr Quantity P = Quantity::P;
}  // namespace reg

struct RegisterValue {
    Quantity quantity;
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
        for (const auto& [q, v] : values)
            registerOf(st, q) = v;
    });
}

inline void expectRegisters(const Rig& rig, const std::vector<RegisterValue>& values) {
    for (const auto& [q, v] : values)
        EXPECT_EQ(registerOf(rig.state(), q), v) << letterOf(q);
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
