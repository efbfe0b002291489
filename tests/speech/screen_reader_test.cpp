// SPDX-License-Identifier: MIT
// The built program with the real screen reader listening (with-orca, under
// with-x): keys typed by their place on a real X keyboard, and what reached
// the synthesizer read back from the file speech-dispatcher's output module
// writes, a line for each text: what a user hears, after speech-dispatcher's
// own processing of symbols. Orca's debug log, whose "SPEECH OUTPUT:" lines
// are what Orca sent, is shown beside it when a check fails. Every wait is
// for a line of the synthesizer's file, never a fixed time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "keyboard_xkb.h"
#include "xdriver.h"

using namespace xdriver;

namespace {

const std::string Title = "Вычислитель";

// One text speech-dispatcher handed its synthesizer, and the language and
// voice it asked for.
struct Utterance {
    std::string language, voice, text;
};

// What reached the synthesizer so far, in order.
std::vector<Utterance> synthesized() {
    std::vector<Utterance> out;
    const char* path = std::getenv("VYCH_SPOKEN");
    if (!path) return out;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        Utterance u;
        std::istringstream fields(line);
        std::getline(fields, u.language, '\t');
        std::getline(fields, u.voice, '\t');
        std::getline(fields, u.text);
        out.push_back(std::move(u));
    }
    return out;
}

// What Orca has sent to speech so far, an utterance a line.
std::vector<std::string> orcaSent() {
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

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The program under Orca, with the keyboard set as a user's is: US layout,
// Num Lock on.
class ScreenReader : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(std::getenv("VYCH_SPOKEN"), nullptr) << "run under with-orca";
        ASSERT_TRUE(xkb::setKeyboard(x.raw(), "us", {0, true, false}));
        // The program inherits the platform of the test's environment.
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        // Every test starts with the choices off: one that a test before it
        // turned on is forgotten.
        if (const char* config = std::getenv("XDG_CONFIG_HOME"))
            std::filesystem::remove_all(std::filesystem::path(config) / "vychislitel");
        mark();
        program = std::make_unique<Program>(std::vector<std::string>{VYCH_PROGRAM});
        ASSERT_TRUE(x.findWindow(Title, 30s, program->pid())) << "no window titled " << Title;
        // Orca says where the focus is once the window is active: on "=".
        ASSERT_TRUE(heard("равно")) << "the focused key was not heard:" << said();
        mark();
    }

    // From here on: what the checks below look at.
    void mark() {
        heardMark = synthesized().size();
        orcaMark = orcaSent().size();
    }

    // Waits until a text that contains `text` has reached the synthesizer
    // after the mark, and says which; the wait ends after 30 s.
    std::optional<std::size_t> heardAt(const std::string& text) {
        std::optional<std::size_t> at;
        waitFor(
            [&] {
                const auto lines = synthesized();
                for (std::size_t i = heardMark; i < lines.size(); ++i)
                    if (contains(lines[i].text, text)) {
                        at = i;
                        return true;
                    }
                return false;
            },
            30s, 50ms);
        return at;
    }
    bool heard(const std::string& text) { return heardAt(text).has_value(); }

    // The texts after the mark that contain `text`.
    std::vector<std::string> heardWith(const std::string& text) const {
        std::vector<std::string> found;
        const auto lines = synthesized();
        for (std::size_t i = heardMark; i < lines.size(); ++i)
            if (contains(lines[i].text, text)) found.push_back(lines[i].text);
        return found;
    }

    // Waits until Orca has sent a text that contains `text` to speech after
    // the mark.
    bool sent(const std::string& text) {
        return waitFor(
            [&] {
                const auto lines = orcaSent();
                return std::any_of(lines.begin() + std::ptrdiff_t(std::min(orcaMark, lines.size())), lines.end(),
                                   [&](const std::string& line) { return contains(line, text); });
            },
            30s, 50ms);
    }

    // Moves the focus backwards from "=" with Shift+Tab, a key at a time,
    // each heard by a part of its name before the next.
    void shiftTabThrough(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            mark();
            type("Shift+TAB");
            ASSERT_TRUE(heard(name)) << "the focus did not reach «" << name << "»" << said();
        }
    }

    // Waits until neither the synthesizer nor Orca has had anything new for
    // a second: what was not said, or said once, is known only once the
    // screen reader has done with a step. A key pressed to mark the end
    // would not do: Orca stops what is still waiting to be spoken at every
    // key, as it does for a user.
    void settle() {
        auto last = std::pair{synthesized().size(), orcaSent().size()};
        auto since = std::chrono::steady_clock::now();
        waitFor(
            [&] {
                const auto now = std::pair{synthesized().size(), orcaSent().size()};
                if (now != last) {
                    last = now;
                    since = std::chrono::steady_clock::now();
                }
                return std::chrono::steady_clock::now() - since >= 1s;
            },
            30s, 50ms);
    }

    // What the synthesizer got after the mark, with its language, and what
    // Orca sent after it: for the message of a failed check.
    std::string said() const {
        std::ostringstream out;
        const auto lines = synthesized();
        out << "\n the synthesizer got:";
        for (std::size_t i = heardMark; i < lines.size(); ++i)
            out << "\n  [" << lines[i].language << "] «" << lines[i].text << "»";
        const auto orca = orcaSent();
        out << "\n Orca sent:";
        for (std::size_t i = orcaMark; i < orca.size(); ++i)
            out << "\n  «" << orca[i] << "»";
        return out.str();
    }

    void type(const std::string& keys) { ASSERT_GT(xkb::type(x.raw(), keys), 0) << keys; }

    // Fails with what was heard.
    void expectHeard(const std::string& text) { EXPECT_TRUE(heard(text)) << "not heard: «" << text << "»" << said(); }

    // Orca's Where Am I, which says again what has the focus: Caps Lock and
    // Return in the laptop layout, the keypad's Enter in the desktop one,
    // whose keypad is the program's while Num Lock is on.
    void whereAmI() {
        const char* layout = std::getenv("VYCH_LAYOUT");
        ASSERT_TRUE(layout && std::string(layout) == "laptop") << "Where Am I is typed here in the laptop layout";
        type("CapsLock+RTRN");
    }

    XDisplay x;
    std::unique_ptr<Program> program;
    std::size_t heardMark = 0, orcaMark = 0;
};

TEST_F(ScreenReader, SumIsSpoken) {
    type("KP7 KP5 KPAD KP3 KPEN");
    expectHeard("78");
}

// Russian text goes to a Russian voice.
TEST_F(ScreenReader, StoredInductanceIsSpokenWithItsUnit) {
    type("KP1 KP0 AC09");
    const auto at = heardAt("L 10 микрогенри, с индикатора");
    ASSERT_TRUE(at) << said();
    EXPECT_EQ(synthesized()[*at].language, "ru") << said();
}

// speech-dispatcher's processing of symbols would part a number's decimals
// from its whole ("F 5 ,032 мегагерца", read as two numbers): a fraction is
// said in words, and reaches the synthesizer as the program wrote it. A value
// is said to four digits in the prefix that suits it.
TEST_F(ScreenReader, NumbersReachTheSynthesizerWhole) {
    const struct {
        const char* keys;
        const char* text;
    } rows[] = {
        {"KP1 KP0 AC09 KP1 KP0 KP0 AB03 AC04", "F 5 целых 33 тысячных мегагерца, из L и C."},
        {"KP1 KP2 AD07 KP4 KP7 KP0 AD04 AD08", "I 25 целых 53 сотых миллиампера, из R и U."},
        {"AD10 KP2 AC03", "3 децибела, по мощности, после P."},
        {"KP0 KPDL KP5 KP5 AC03", "минус 5 целых 1 десятая децибела, по напряжению."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.keys);
        type("DELE");
        mark();
        type(row.keys);
        const auto at = heardAt(row.text);
        ASSERT_TRUE(at) << said();
        EXPECT_EQ(synthesized()[*at].text, row.text) << said();
    }
}

// The box is read as an alert with its text; its button says "ОК", and once
// Enter has closed it the window comes back, with the readout.
TEST_F(ScreenReader, DivisionByZeroBoxIsReadInRussian) {
    type("KP1 KPDV KP0 KPEN");
    expectHeard("На ноль не делится");
    expectHeard("ОК");
    mark();
    type("RTRN");
    EXPECT_TRUE(heard("Вычислитель")) << "the window did not come back:" << said();
    EXPECT_TRUE(heard("1")) << "the readout was not spoken:" << said();
}

// Shift+Tab from "=" reaches the range box, the last in the tab order.
TEST_F(ScreenReader, SpaceTogglesTheRangeBox) {
    type("Shift+TAB");
    expectHeard("диапазон");
    mark();
    type("SPCE");
    expectHeard("отмечено");
}

// Tab from "=" reaches 0: Space presses it, and 7 + 3 becomes 7 + 30, where
// "=" would have given 10.
TEST_F(ScreenReader, SpacePressesTheFocusedKey) {
    type("KP7 KPAD KP3");
    expectHeard("3");
    type("TAB");
    expectHeard("ноль");
    mark();
    type("SPCE");
    const auto at = heardAt("30");
    ASSERT_TRUE(at) << said();
    const auto lines = synthesized();
    for (std::size_t i = heardMark; i <= *at; ++i)
        EXPECT_FALSE(contains(lines[i].text, "10")) << "\"=\" was pressed: «" << lines[i].text << "»";
}

// The Menu key on "=" opens the readout's menu on its first item: each
// item is spoken as the arrows reach it, "Копировать с единицей", off
// while the readout has no unit, passed over; the journal then reads its
// newest line.
TEST_F(ScreenReader, MenuItemsAndTheJournalAreSpoken) {
    type("KP1 KP2 KPAD KP5 KPEN");
    expectHeard("17");
    mark();
    type("COMP");
    expectHeard("Копировать");
    mark();
    type("DOWN DOWN");
    expectHeard("Журнал");
    mark();
    type("RTRN");
    const auto at = heardAt("17");
    ASSERT_TRUE(at) << "the journal's line was not read:" << said();
    EXPECT_TRUE(contains(synthesized()[*at].text, "12")) << said();
}

// The journal, once opened and closed, is a hidden window: a result is said
// as a result, never as a line of the journal's list, and the focus stays
// on "=", which Where Am I then describes.
TEST_F(ScreenReader, ClosedJournalTakesNoFocus) {
    type("Control+AC06");
    expectHeard("Журнал");
    mark();
    type("ESC");
    expectHeard("равно");
    type("KP1 KP2 KPAD KP5");
    expectHeard("5");
    mark();
    type("KPEN");
    const auto at = heardAt("17");
    ASSERT_TRUE(at) << said();
    const auto lines = synthesized();
    for (std::size_t i = heardMark; i <= *at; ++i)
        for (const char* journal : {"Журнал", "Список", "12"})
            EXPECT_FALSE(contains(lines[i].text, journal)) << "the journal's line was read:" << said();
    settle();
    mark();
    whereAmI();
    expectHeard("равно");
    settle();
    EXPECT_TRUE(heardWith("12").empty()) << "Where Am I described the journal's line:" << said();
}

// Shift+F10 on a quantity key opens its menu and says whose it is, with its
// first item, at once: no arrow is pressed.
TEST_F(ScreenReader, MenuOpensWithItsFirstItemSaid) {
    shiftTabThrough({"диапазон", "мощность", "ток", "напряжение", "сопротивление", "реактивное", "частота", "ёмкость"});
    mark();
    type("Shift+FK10");
    expectHeard("ёмкость, пикофарад, меню");
    expectHeard("Задать из индикатора");
}

// The readout's choices are check items: the item says its state, and
// choosing it says the new state once, after "=" has the focus back.
// "Цифры основной клавиатуры" is the last item: Up from the first wraps to
// it.
TEST_F(ScreenReader, CheckItemSaysItsState) {
    type("COMP");
    expectHeard("Копировать");
    mark();
    type("UP");
    expectHeard("Цифры основной клавиатуры");
    expectHeard("не отмечено");
    mark();
    type("RTRN");
    expectHeard("равно");
    settle();
    EXPECT_EQ(heardWith("отмечено"), std::vector<std::string>{"Цифры основной клавиатуры, отмечено."}) << said();
}

// What one key, box or menu choice did is heard once: a box's text is not
// followed by the readout it stood over once the window is back, and "="
// then says the readout, which the press does not say again.
struct OnceRow {
    const char* name;
    const char* clipboard;  // put on the clipboard first, when not null
    // Keys typed before the step, and what is heard once each has done.
    std::vector<std::pair<const char*, const char*>> before;
    const char* step;
    const char* once;
};

void PrintTo(const OnceRow& row, std::ostream* out) { *out << row.name; }

class SaidOnce : public ScreenReader, public ::testing::WithParamInterface<OnceRow> {};

TEST_P(SaidOnce, OnceForEachStep) {
    const OnceRow& row = GetParam();
    if (row.clipboard) {
        const std::string give = std::string("printf '%s' '") + row.clipboard + "' | xclip -selection clipboard";
        ASSERT_EQ(std::system(give.c_str()), 0);
    }
    for (const auto& [keys, heardThen] : row.before) {
        mark();
        type(keys);
        ASSERT_TRUE(heard(heardThen)) << keys << said();
    }
    settle();
    mark();
    type(row.step);
    expectHeard(row.once);
    settle();
    EXPECT_EQ(heardWith(row.once).size(), 1u) << said();
}

INSTANTIATE_TEST_SUITE_P(
    ScreenReader, SaidOnce,
    ::testing::Values(
        // 1 / 0 Enter: the box, then the window back on "=", whose
        // description is the readout.
        OnceRow{"DivisionByZeroBoxClosed", nullptr, {{"KP1 KPDV KP0 KPEN", "ОК"}}, "RTRN", "1."},
        // 47 nF pasted, then L: the paste is not L's.
        OnceRow{"PasteRefusalBoxClosed",
                "47nF",
                {{"Control+AB04", "47 нанофарад"}, {"AC09", "ОК"}},
                "RTRN",
                "вставлено 47 нанофарад"},
        // C takes no new number in a solved group: "Задать из индикатора",
        // the first item of its menu, does.
        OnceRow{"SetFromReadoutChosen",
                nullptr,
                {{"KP4 KPDL KP7 AC09 KP7 KPDL KP1 AC04 AB03 KP1 KP1 KP0", "110"},
                 {"Shift+TAB", "диапазон"},
                 {"Shift+TAB", "мощность"},
                 {"Shift+TAB", "ток"},
                 {"Shift+TAB", "напряжение"},
                 {"Shift+TAB", "сопротивление"},
                 {"Shift+TAB", "реактивное"},
                 {"Shift+TAB", "частота"},
                 {"Shift+TAB", "ёмкость"},
                 {"Shift+FK10", "Задать из индикатора"}},
                "RTRN",
                "C 110 пикофарад, задано"},
        // The journal's title names its list too.
        OnceRow{"JournalOpened", nullptr, {{"KP1 KP2 KPAD KP5 KPEN", "17"}}, "Control+AC06", "Журнал"}),
    [](const ::testing::TestParamInfo<OnceRow>& info) { return std::string(info.param.name); });

}  // namespace
