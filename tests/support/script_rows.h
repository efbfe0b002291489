// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

// A script typed on a fresh calculator, and the readout after each token.
struct ScriptRow {
    const char* name;
    char separator;
    const char* script;
    std::vector<std::string> readouts;  // after each token
};

// Each row on a rig of its own with the row's separator (the calculator's
// Rig or the engine's EngineRig): the readouts as listed, and no warning on
// the way.
template <typename AnyRig>
void expectReadouts(std::span<const ScriptRow> rows) {
    for (const auto& c : rows) {
        SCOPED_TRACE(c.name);
        AnyRig rig(c.separator);
        EXPECT_EQ(rig.run(c.script), c.readouts);
        EXPECT_TRUE(warningsOf(rig).empty());
    }
}
