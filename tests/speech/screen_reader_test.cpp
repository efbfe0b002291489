// SPDX-License-Identifier: MIT
// The built program with the real screen reader listening (with-orca, under
// with-x): keys typed by their place on a real X keyboard, and what Orca
// sends to speech read back from its debug log, each "SPEECH OUTPUT:" line
// an utterance. Every wait is for a line of the log, never a fixed time.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "keyboard_xkb.h"
#include "xdriver.h"

using namespace xdriver;

namespace {

const std::string Title = "Вычислитель";

// What Orca has sent to speech so far, an utterance a line.
std::vector<std::string> spoken() {
    std::vector<std::string> out;
    const char* path = std::getenv("VYCH_ORCA_LOG");
    if (!path) return out;
    std::ifstream log(path);
    const std::string marker = "SPEECH OUTPUT: '";
    for (std::string line; std::getline(log, line);) {
        const auto at = line.find(marker);
        if (at == std::string::npos) continue;
        // The utterance, then its voice: "'78.'{'established': False}".
        std::string text = line.substr(at + marker.size());
        if (const auto voice = text.rfind("{'"); voice != std::string::npos) text.erase(voice);
        while (!text.empty() && (text.back() == ' ' || text.back() == '\'' || text.back() == '\r'))
            text.pop_back();
        out.push_back(text);
    }
    return out;
}

std::string joined(const std::vector<std::string>& lines, std::size_t from) {
    std::ostringstream out;
    for (std::size_t i = from; i < lines.size(); ++i)
        out << "\n  «" << lines[i] << "»";
    return out.str();
}

// The program under Orca, with the keyboard set as a user's is: US layout,
// Num Lock on.
class ScreenReader : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(std::getenv("VYCH_ORCA_LOG"), nullptr) << "run under with-orca";
        ASSERT_TRUE(xkb::setKeyboard(x.raw(), "us", {0, true, false}));
        // The program inherits the platform of the test's environment.
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        const std::size_t before = spoken().size();
        program = std::make_unique<Program>(std::vector<std::string>{VYCH_PROGRAM});
        ASSERT_TRUE(x.findWindow(Title, 30s, program->pid())) << "no window titled " << Title;
        // Orca says where the focus is once the window is active: on "=".
        ASSERT_TRUE(heard("равно", before)) << "Orca did not speak the focused key:" << joined(spoken(), before);
        mark = spoken().size();
    }

    // Waits until Orca has said something that contains `text`, after the
    // first `from` utterances; the wait ends early if Orca says nothing new
    // for a long while.
    std::optional<std::size_t> heardAt(const std::string& text, std::size_t from) {
        std::optional<std::size_t> at;
        waitFor(
            [&] {
                const auto lines = spoken();
                for (std::size_t i = from; i < lines.size(); ++i)
                    if (lines[i].find(text) != std::string::npos) {
                        at = i;
                        return true;
                    }
                return false;
            },
            30s, 50ms);
        return at;
    }
    bool heard(const std::string& text, std::size_t from) { return heardAt(text, from).has_value(); }

    void type(const std::string& keys) { ASSERT_GT(xkb::type(x.raw(), keys), 0) << keys; }

    // Fails with what Orca did say.
    void expectHeard(const std::string& text) {
        EXPECT_TRUE(heard(text, mark)) << "not heard: «" << text << "»; Orca said:" << joined(spoken(), mark);
    }

    XDisplay x;
    std::unique_ptr<Program> program;
    std::size_t mark = 0;
};

TEST_F(ScreenReader, SumIsSpoken) {
    type("KP7 KP5 KPAD KP3 KPEN");
    expectHeard("78");
}

TEST_F(ScreenReader, StoredInductanceIsSpokenWithItsUnit) {
    type("KP1 KP0 AC09");
    expectHeard("L 10 микрогенри, с индикатора");
}

TEST_F(ScreenReader, ResonanceIsSpokenWithItsUnit) {
    type("KP1 KP0 AC09 KP1 KP0 KP0 AB03 AC04");
    expectHeard("F 5,032 мегагерца, из L и C");
}

// The box is read as an alert with its text; its button says "ОК", and once
// Enter has closed it the readout is spoken.
TEST_F(ScreenReader, DivisionByZeroBoxIsReadInRussian) {
    type("KP1 KPDV KP0 KPEN");
    expectHeard("На ноль не делится");
    expectHeard("ОК");
    const std::size_t beforeClose = spoken().size();
    type("RTRN");
    const auto lines = [&] { return joined(spoken(), beforeClose); };
    EXPECT_TRUE(heard("Вычислитель", beforeClose)) << "the window did not come back:" << lines();
    EXPECT_TRUE(heard("1", beforeClose)) << "the readout was not spoken:" << lines();
}

// Shift+Tab from "=" reaches the range box, the last in the tab order.
TEST_F(ScreenReader, SpaceTogglesTheRangeBox) {
    type("Shift+TAB");
    expectHeard("диапазон");
    const std::size_t before = spoken().size();
    type("SPCE");
    EXPECT_TRUE(heard("отмечено", before)) << "Orca said:" << joined(spoken(), before);
}

// Tab from "=" reaches 0: Space presses it, and 7 + 3 becomes 7 + 30, where
// "=" would have given 10.
TEST_F(ScreenReader, SpacePressesTheFocusedKey) {
    type("KP7 KPAD KP3");
    expectHeard("3");
    type("TAB");
    expectHeard("ноль");
    const std::size_t before = spoken().size();
    type("SPCE");
    const auto at = heardAt("30", before);
    ASSERT_TRUE(at) << "Orca said:" << joined(spoken(), before);
    const auto lines = spoken();
    for (std::size_t i = before; i <= *at; ++i)
        EXPECT_EQ(lines[i].find("10"), std::string::npos) << "\"=\" was pressed: «" << lines[i] << "»";
}

// The Menu key on "=" opens the readout's menu: each item is spoken as the
// arrows reach it; the journal then reads its newest line.
TEST_F(ScreenReader, MenuItemsAndTheJournalAreSpoken) {
    type("KP1 KP2 KPAD KP5 KPEN");
    expectHeard("17");
    std::size_t before = spoken().size();
    type("COMP");
    type("DOWN");
    EXPECT_TRUE(heard("Копировать", before)) << "Orca said:" << joined(spoken(), before);
    before = spoken().size();
    type("DOWN DOWN");
    EXPECT_TRUE(heard("Журнал", before)) << "Orca said:" << joined(spoken(), before);
    before = spoken().size();
    type("RTRN");
    const auto at = heardAt("17", before);
    EXPECT_TRUE(at) << "the journal's line was not read; Orca said:" << joined(spoken(), before);
    if (at) {
        EXPECT_NE(spoken()[*at].find("12"), std::string::npos) << "«" << spoken()[*at] << "»";
    }
}

}  // namespace
