// SPDX-License-Identifier: MIT
#include <cmath>
#include <numbers>

#include "quantity_rows.h"

namespace {

using namespace reg;

// Expected register values are worked out in double with this constant and then narrowed to float,
// as the registers hold them.
constexpr double TwoPi = 2 * std::numbers::pi;

// Registers in µH, pF, MHz and Ω; with the range box checked the readout is
// in mH, nF, kHz and kΩ. The first value typed into a group is only stored.
TEST(ResonantKeys, EachFormulaInBothRanges) {
    // In these units the resonance formula needs only a factor of a thousand: F = 1000 / (2π √(L ·
    // C)), so 10 µH and 100 pF give 1000 / (2π · 31.62) = 5.032 MHz, and Z = 2π · F · L gives 2π ·
    // 5 · 10 = 314.159 Ω. When Z and C are known, F = 10⁶ / (2π · Z · C) is stored first: 1000 Ω
    // and 100 pF give 1.5915 MHz, and L = Z / (2π F) then reads 100. A checked run stores F in MHz
    // and L in µH, so 100 kHz and 1 nF leave L at 2533.03 µH, read out as 2.533 mH.
    expectKeyRuns({
        {"L from F and C", {}, "5 Fx 100 Cx Lx", {"5.", "5.", "100.", "100.", "10.132"}},
        {"L from F and C, checked",
         {},
         "K 100 Fx 1 Cx Lx",
         {"0.", "100.", "100.", "1.", "1.", "2.533"},
         {{L, 2533.02954f}}},
        {"L from Z and F", {}, "1000 Zx 1.592 Fx Lx", {"1000.", "1000.", "1.592", "1.592", "99.971"}},
        {"L from Z and F, checked", {}, "K 10 Zx 15 Fx Lx", {"0.", "10.", "10.", "15.", "15.", "106.103"}},
        {"L from Z and C through a stored F",
         {},
         "1000 Zx 100 Cx Lx",
         {"1000.", "1000.", "100.", "100.", "100"},
         {{F, static_cast<float>(1e6 / (TwoPi * 1000 * 100))}, {Z, 1000}, {C, 100}}},
        {"L from Z and C, checked",
         {},
         "K 10 Zx 1 Cx Lx",
         {"0.", "10.", "10.", "1.", "1.", "100"},
         {{F, static_cast<float>(1e6 / (TwoPi * 10000 * 1000))}}},

        {"C from L and F", {}, "10 Lx 5 Fx Cx", {"10.", "10.", "5.", "5.", "101.321"}},
        {"C from L and F, checked", {}, "K 2.533 Lx 100 Fx Cx", {"0.", "2.533", "2.533", "100.", "100.", "1"}},
        {"C from Z and F", {}, "1000 Zx 2.5 Fx Cx", {"1000.", "1000.", "2.5", "2.5", "63.661"}},
        {"C from Z and F, checked", {}, "K 1 Zx 100 Fx Cx", {"0.", "1.", "1.", "100.", "100.", "1.591"}},
        {"C from Z and L through a stored F",
         {},
         "1000 Zx 10 Lx Cx",
         {"1000.", "1000.", "10.", "10.", "10"},
         {{F, static_cast<float>(1000 / (10 * TwoPi))}}},
        {"C from Z and L, checked", {}, "K 1 Zx 1 Lx Cx", {"0.", "1.", "1.", "1.", "1.", "1"}},

        {"F from L and C",
         {},
         "10 Lx 100 Cx Fx",
         {"10.", "10.", "100.", "100.", "5.032"},
         {{L, 10}, {C, 100}, {F, static_cast<float>(1000 / TwoPi / std::sqrt(1000.0))}}},
        {"F from L and C, checked",
         {},
         "K 2.2 Lx 1 Cx Fx",
         {"0.", "2.2", "2.2", "1.", "1.", "107.302"},
         {{L, 2200}, {C, 1000}, {F, static_cast<float>(1000 / TwoPi / std::sqrt(2200.0 * 1000.0))}}},
        {"F from Z and L", {}, "1000 Zx 10 Lx Fx", {"1000.", "1000.", "10.", "10.", "15.915"}},
        {"F from Z and L, checked", {}, "K 1 Zx 1 Lx Fx", {"0.", "1.", "1.", "1.", "1.", "159.154"}},
        {"F from Z and C", {}, "1000 Zx 100 Cx Fx", {"1000.", "1000.", "100.", "100.", "1.591"}},
        {"F from Z and C, checked", {}, "K 1 Zx 10 Cx Fx", {"0.", "1.", "1.", "10.", "10.", "15.915"}},

        {"Z from L and F", {}, "10 Lx 5 Fx Zx", {"10.", "10.", "5.", "5.", "314.159"}},
        {"Z from L and F, checked", {}, "K 1 Lx 100 Fx Zx", {"0.", "1.", "1.", "100.", "100.", "0.628"}},
        {"Z from C and F", {}, "100 Cx 2.5 Fx Zx", {"100.", "100.", "2.5", "2.5", "636.619"}},
        {"Z from C and F, checked", {}, "K 1 Cx 100 Fx Zx", {"0.", "1.", "1.", "100.", "100.", "1.591"}},
        {"Z from C and L through a stored F",
         {},
         "10 Lx 100 Cx Zx",
         {"10.", "10.", "100.", "100.", "316.227"},
         {{F, static_cast<float>(1000 / TwoPi / std::sqrt(1000.0))}}},
        {"Z from C and L, checked", {}, "K 10 Lx 100 Cx Zx", {"0.", "10.", "10.", "100.", "100.", "0.316"}},
    });
}

// Runs that check a key's preference among three known registers, the sign and underflow guards,
// and that the range box rescales values only when they are stored and shown.
TEST(ResonantKeys, GuardsAndRunsThatCatchFaults) {
    // With F = 1e-30 and C = 1e-30 the product underflows, so Lx falls back to Z and F: 1e-5 / (2π
    // · 1e-30) = 1.591549E+24, shown in exponent form. Opposite signs of F and C give no result
    // and the typed 7 is stored, while two negatives multiply to 1000, as if both were positive.
    // With the box checked, 455 typed into F is stored as 0.455 MHz and 2.2 typed into L as 2200
    // µH. Unchecking the box before Lx shows the same register as 2533.03 µH.
    expectKeyRuns({
        // Each key replaces what was typed once two others are known; with
        // exact constants L comes back as it was typed.
        {"the typical run, then Z and L again",
         {},
         "10 Lx 100 Cx Fx Zx Lx",
         {"10.", "10.", "100.", "100.", "5.032", "316.227", "10"}},
        {"a stored F gives back the same F",
         {},
         "1000 Zx 100 Cx Lx Fx",
         {"1000.", "1000.", "100.", "100.", "100", "1.591"}},
        // These readouts differ when the intermediate frequency is used unrounded.
        {"L works from the frequency as stored", {}, "2200 Zx 470 Cx Lx", {"2200.", "2200.", "470.", "470.", "2274.8"}},
        {"C works from the frequency as stored", {}, "1 Zx 33 Lx Cx", {"1.", "1.", "33.", "33.", "3.3E+07"}},
        {"Z works from the frequency as stored", {}, "1 Cx 5 Lx Zx", {"1.", "1.", "5.", "5.", "2236.068"}},
        {"F takes L and C and ignores Z", {{L, 10}, {C, 100}, {Z, 1000}}, "Fx", {"5.032"}},
        {"L takes F and C before Z", {{F, 5}, {C, 100}, {Z, 1000}}, "Lx", {"10.132"}},
        {"C takes L and F before Z", {{L, 10}, {F, 5}, {Z, 1000}}, "Cx", {"101.321"}},
        {"Z takes L and F before C", {{L, 10}, {C, 100}, {F, 5}}, "Zx", {"314.159"}},
        {"two negative registers pass",
         {},
         "- 10 Lx - 100 Cx Fx",
         {"-0.", "-10.", "-10.", "-", "-100.", "-100.", "5.032"}},
        {"a negative result is cut toward zero", {{F, -5}, {C, -100}}, "Lx", {"-10.132"}},
        {"a guard of opposite signs fails", {{F, 5}, {C, -100}}, "7 Lx", {"7.", "7."}, {{L, 7}}},
        {"a product too small for single fails", {{L, 1e-30f}, {C, 1e-30f}}, "7 Fx", {"7.", "7."}, {{F, 7}}},
        {"after a failed guard the next is tried", {{F, 1e-30f}, {C, 1e-30f}, {Z, 1e-5f}}, "Lx", {"1.591549E+24"}},
        {"a range switch between keys changes only the units shown",
         {},
         "K 100 Fx 1 Cx K Lx",
         {"0.", "100.", "100.", "1.", "1.", "1.", "2533.03"},
         {{L, 2533.02954f}}},
        {"the checked range divides F on store", {}, "K 455 Fx", {"0.", "455.", "455."}, {{F, 0.455f}}},
        {"the checked range multiplies L on store", {}, "K 2.2 Lx", {"0.", "2.2", "2.2"}, {{L, 2200}}},
    });
}

}  // namespace
