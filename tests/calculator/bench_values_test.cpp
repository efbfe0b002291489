// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "with_separator.h"

#include <string>
#include <vector>

#include "quantities/quantity_table.h"
#include "rig.h"

namespace {

// Bench tasks from start-up, and the readout after each key: the constants
// are exact, so a round trip through the formulas gives back what was typed,
// and a value stored just below a cut point shows as that point.
struct BenchRow {
    const char* name;
    const char* script;
    std::vector<std::string> readouts;
};

const BenchRow rows[] = {
    {"the README's example, then Z and L again",
     "10 Lx 100 Cx Fx Zx Lx",
     {"10.", "10.", "100.", "100.", "5.032", "316.227", "10"}},
    {"a capacitor for 4.7 µH at 7.1 MHz; a typed C does not survive",
     "4.7 Lx 7.1 Fx Cx 110 Cx",
     {"4.7", "4.7", "7.1", "7.1", "106.911", "110.", "106.911"}},
    {"resonance of 4.7 µH with 110 pF, and its reactance",
     "4.7 Lx 110 Cx Fx Zx",
     {"4.7", "4.7", "110.", "110.", "6.999", "206.705"}},
    {"L through a stored F, and that F again",
     "1000 Zx 100 Cx Lx Fx",
     {"1000.", "1000.", "100.", "100.", "100", "1.591"}},
    {"kilohertz from millihenries and nanofarads", "K 2.2 Lx 1 Cx Fx", {"0.", "2.2", "2.2", "1.", "1.", "107.302"}},
    {"C comes back as it was", "10 Lx 100 Cx Fx 7.1 Cx", {"10.", "10.", "100.", "100.", "5.032", "7.1", "100"}},
    {"power of 12 V at 20 mA", "12 Ux 0.02 Ix Px", {"12.", "12.", "0.02", "0.02", "0.24"}},
    {"milliwatts and milliamperes come back",
     "K 10 Ux 20 Ix Rx Px Ix",
     {"0.", "10.", "10.", "20.", "20.", "0.0005", "0.2", "20"}},
    {"2.3 ohms at 1 A", "2.3 Rx 1 Ix Px", {"2.3", "2.3", "1.", "1.", "2.3"}},
    {"half power in dB", "4 Px 0.5 dB", {"4.", "4.", "0.5", "-3"}},
    {"dB of three", "3 dB", {"3.", "9.5"}},
    {"dB of two, twice", "2 dB dB", {"2.", "6", "15.5"}},
    {"a negative result is cut toward zero", "- 1 Ux - 3 Px Rx", {"-0.", "-1.", "-1.", "-", "-3.", "-3.", "-0.333"}},
    {"a whole result on a cut point above the margin's reach",
     "47 Ux 0.01 Ix Rx",
     {"47.", "47.", "0.01", "0.01", "4700"}},
    {"two thirds are still cut", "2 Ux 3 Ix Rx", {"2.", "2.", "3.", "3.", "0.666"}},
};

TEST(BenchValues, RoundTripsAndCutsInBothSeparators) {
    for (const char separator : {'.', ','}) {
        for (const BenchRow& row : rows) {
            SCOPED_TRACE(std::string(row.name) + ", separator " + separator);
            Rig rig(separator);
            std::vector<std::string> expected;
            for (const std::string& r : row.readouts)
                expected.push_back(sep(r, separator));
            EXPECT_EQ(rig.run(row.script), expected);
            EXPECT_EQ(rig.view.warnings, std::vector<std::string>{});
        }
    }
}

// 4.7 µH with 110 pF: F and then L again leave L where the user put it, to
// the register's last bit or the one next to it.
TEST(BenchValues, AStoredValueBarelyMovesOnARoundTrip) {
    Rig rig;
    rig.run("4.7 Lx 110 Cx Fx Lx");
    EXPECT_NEAR(registerOf(rig.state(), Quantity::L), 4.7f, 4.7f * 2e-7f);
    Rig walk;
    walk.run("100 Lx 47000 Cx");
    for (int i = 0; i < 10; ++i)
        walk.run("Fx Cx");
    EXPECT_NEAR(registerOf(walk.state(), Quantity::C), 47000.0f, 47000.0f * 1e-6f);
}

}  // namespace
