// SPDX-License-Identifier: MIT
// A press that did what the user may not have meant leaves a warning on the
// panel until the next press; a plain press leaves none. A pasted value the
// key cannot take is refused and changes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quantities/quantity_table.h"
#include "rig.h"

namespace {

struct WarningRow {
    const char* name;
    const char* script;
    const char* warning;  // a piece of what the panel's warning says; nullptr: no warning
};

const WarningRow warningRows[] = {
    {"opposite signs: the key takes the readout", "0 - 12 = Ux 2200 Rx Ix", "R и U разных знаков"},
    {"the value the key before showed", "12 Ux Ix", "для расчёта нужны две известные из R, U, P"},
    {"a waiting subtraction cancelled", "12 - 2 Ux", "U = 2 В, с индикатора; 12 - отменено"},
    {"a waiting operation cancelled by dB", "5 X 2 dB", "; 5 X отменено"},
    {"a typed number not taken", "10 Lx 100 Cx Fx 7.1 Cx", "набранное 7.1 не принято"},
    {"a refused division stays told", "1 / 0 =", "На ноль не делится"},
    {"a result", "12 Ux 2 Ix Rx", nullptr},
    {"a typed value taken", "10 Lx", nullptr},
    {"a chain result", "12 + 5 =", nullptr},
    {"a level", "2 dB", nullptr},
    {"a digit after the warning", "12 Ux Ix 3", nullptr},
    {"a result after the warning", "12 Ux Ix 3 Rx 1 +", nullptr},
    {"a digit after the box", "1 / 0 = 5", nullptr},
};

TEST(WarningNote, StandsUntilTheNextPress) {
    for (const WarningRow& row : warningRows) {
        SCOPED_TRACE(row.name);
        Rig rig;
        rig.run(row.script);
        const Panel& panel = rig.drawn();
        EXPECT_EQ(panel.warns, row.warning != nullptr);
        if (row.warning)
            EXPECT_NE(panel.warning.find(row.warning), std::string::npos) << panel.warning;
        else
            EXPECT_EQ(panel.warning, "");
    }
}

// The note beside the readout says what the tooltip says.
TEST(WarningNote, IsTheReadoutsNote) {
    Rig rig;
    rig.run("12 - 2 Ux");
    EXPECT_EQ(rig.drawn().warning, rig.drawn().readoutNote);
    EXPECT_NE(rig.drawn().readoutTip.find(rig.drawn().warning), std::string::npos);
}

struct RefusedPaste {
    const char* name;
    const char* before;
    std::string text;
    const char* key;
    std::string box;
};

// Nothing changes: the state, the readout and the registers are as the
// paste left them, and the paste still waits for a key that takes it.
TEST(PasteRefusal, AValueTheKeyCannotTakeChangesNothing) {
    const RefusedPaste rows[] = {
        {"below what C can hold", "", "1e-50", "Cx", "Число «1e-50» слишком мало для C"},
        {"below the smallest normal single in F's unit", "", "1e-40", "Fx", "Число «1e-40» слишком мало для F"},
        {"a unit below the smallest normal single in pF", "", "1e-50 F", "Cx", "Число «1e-50 F» слишком мало для C"},
        {"a capacitance for dB", "", "47 nF", "dB", "«47 nF» — ёмкость; дБ берёт отношение"},
        {"a voltage for dB after P", "Px", "12 V", "dB", "«12 V» — напряжение; дБ берёт отношение"},
    };
    for (const RefusedPaste& row : rows) {
        SCOPED_TRACE(row.name);
        Rig rig;
        rig.run(row.before);
        rig.calc.paste(row.text);
        const CalculatorState before = rig.state();
        const std::string readout = rig.readout();
        rig.run(row.key);
        EXPECT_EQ(rig.view.warnings, std::vector<std::string>{row.box});
        EXPECT_EQ(rig.state(), before);
        EXPECT_EQ(rig.readout(), readout);
        EXPECT_TRUE(rig.drawn().warns);
        EXPECT_EQ(rig.drawn().warning, row.box);
    }
}

TEST(PasteRefusal, TheRefusedValueIsStillThereForItsKey) {
    Rig rig;
    rig.calc.paste("47 nF");
    rig.run("dB");
    rig.run("Cx");
    EXPECT_EQ(registerOf(rig.state(), Quantity::C), 47000.0f);
    // A multiplier names no quantity: dB takes it as a ratio.
    rig.calc.paste("4k7");
    EXPECT_EQ(rig.readoutAfter("dB"), "73.4");
    EXPECT_EQ(rig.view.warnings, std::vector<std::string>{"«47 nF» — ёмкость; дБ берёт отношение"});
}

}  // namespace
