// SPDX-License-Identifier: MIT
#include "quantity_rows.h"

namespace {

using namespace reg;

// Registers in Ω, V, A and W; with the range box checked the readout is in
// kΩ, mV, mA and mW.
TEST(ResistiveKeys, EachFormulaInBothRanges) {
    // Each row gives a name, registers set before the run, the keys typed, the readout after each
    // key and, where given, registers checked afterwards. The readouts match the keys one for one,
    // so a leading K reads "0.". A checked readout is cut to three decimals: 10 mV over 3 mA is
    // 3.333 Ω, shown as 0.003 kΩ, while R keeps the ohms worked out from the float inputs.
    expectKeyRuns({
        {"R = U / I", {}, "12 Ux 3 Ix Rx", {"12.", "12.", "3.", "3.", "4"}, {{R, 4}, {U, 12}, {I, 3}}},
        {"R = U / I, checked",
         {},
         "K 10 Ux 3 Ix Rx",
         {"0.", "10.", "10.", "3.", "3.", "0.003"},
         {{R, static_cast<float>(0.01f / static_cast<double>(0.003f))}}},
        {"R = U² / P", {}, "10 Ux 3 Px Rx", {"10.", "10.", "3.", "3.", "33.333"}},
        {"R = U² / P, checked", {}, "K 1000 Ux 3 Px Rx", {"0.", "1000.", "1000.", "3.", "3.", "0.333"}},
        {"R = P / I²", {}, "20 Px 3 Ix Rx", {"20.", "20.", "3.", "3.", "2.222"}},
        {"R = P / I², checked", {}, "K 20 Px 3 Ix Rx", {"0.", "20.", "20.", "3.", "3.", "2.222"}},

        {"U = P / I", {}, "20 Px 3 Ix Ux", {"20.", "20.", "3.", "3.", "6.666"}},
        {"U = P / I, checked", {}, "K 20 Px 3 Ix Ux", {"0.", "20.", "20.", "3.", "3.", "6666.667"}},
        {"U = R · I", {}, "4 Rx 3 Ix Ux", {"4.", "4.", "3.", "3.", "12"}},
        {"U = R · I, checked", {}, "K 4 Rx 3 Ix Ux", {"0.", "4.", "4.", "3.", "3.", "12000"}},
        {"U = √(R · P)", {}, "2 Rx 8 Px Ux", {"2.", "2.", "8.", "8.", "4"}},
        {"U = √(R · P), checked", {}, "K 2 Rx 8 Px Ux", {"0.", "2.", "2.", "8.", "8.", "4000"}},

        {"I = P / U", {}, "20 Px 3 Ux Ix", {"20.", "20.", "3.", "3.", "6.666"}},
        {"I = P / U, checked", {}, "K 20 Px 3 Ux Ix", {"0.", "20.", "20.", "3.", "3.", "6666.667"}},
        {"I = U / R", {}, "12 Ux 5 Rx Ix", {"12.", "12.", "5.", "5.", "2.4"}},
        {"I = U / R, checked", {}, "K 12000 Ux 5 Rx Ix", {"0.", "12000.", "12000.", "5.", "5.", "2.4"}},
        {"I = √(P / R)", {}, "8 Px 3 Rx Ix", {"8.", "8.", "3.", "3.", "1.632"}},
        {"I = √(P / R), checked", {}, "K 8 Px 3 Rx Ix", {"0.", "8.", "8.", "3.", "3.", "1.632"}},

        {"P = I · U", {}, "3 Ix 4 Ux Px", {"3.", "3.", "4.", "4.", "12"}},
        {"P = I · U, checked", {}, "K 3 Ix 4000 Ux Px", {"0.", "3.", "3.", "4000.", "4000.", "12"}},
        {"P = U² / R", {}, "4 Ux 3 Rx Px", {"4.", "4.", "3.", "3.", "5.333"}},
        {"P = U² / R, checked", {}, "K 4000 Ux 3 Rx Px", {"0.", "4000.", "4000.", "3.", "3.", "5.333"}},
        {"P = I² · R", {}, "0.3 Ix 7 Rx Px", {"0.3", "0.3", "7.", "7.", "0.63"}},
        {"P = I² · R, checked", {}, "K 3 Ix 2 Rx Px", {"0.", "3.", "3.", "2.", "2.", "18"}},
    });
}

// Runs that pin down when a value is only stored, which pair of registers each key prefers, how a
// result is cut, and that the range box changes what is typed and shown but not what a register
// holds.
TEST(ResistiveKeys, GuardsAndRunsThatCatchFaults) {
    expectKeyRuns({
        {"a value is only stored while the group is unknown", {}, "5 Rx", {"5.", "5."}, {{R, 5}}},
        {"registers keep their physical value across a range switch",
         {},
         "12 Ux K 3 Ix Rx",
         {"12.", "12.", "12.", "3.", "3.", "4"},
         {{R, 4000}, {U, 12}, {I, 0.003f}}},
        {"cut, not rounded", {}, "2 Ux 3 Ix Rx", {"2.", "2.", "3.", "3.", "0.666"}},
        {"a negative result is cut toward zero", {{U, -1}, {P, -3}}, "Rx", {"-0.333"}},
        {"a typed value gives way once the group is solved", {{R, 4}, {I, 3}}, "20 Ux", {"20.", "12"}, {{U, 12}}},
        {"U takes P and I before R", {{R, 4}, {I, 3}, {P, 9}}, "Ux", {"3"}},
        {"R takes U and I before P", {{U, 12}, {I, 3}, {P, 9}}, "Rx", {"4"}},
        {"I takes P and U before R", {{U, 12}, {R, 4}, {P, 6}}, "Ix", {"0.5"}},
        {"P takes I and U before R", {{U, 12}, {I, 3}, {R, 1}}, "Px", {"36"}},
        {"a product too small for single fails", {{U, 1e-30f}, {I, 1e-30f}}, "7 Rx", {"7.", "7."}, {{R, 7}}},
        {"the resonant group is not read", {{L, 10}, {C, 100}, {F, 5}, {Z, 1000}}, "7 Rx", {"7.", "7."}},
    });
}

}  // namespace
