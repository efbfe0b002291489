// SPDX-License-Identifier: MIT
// What the calculator gives a screen reader to say: one text after each
// press, in words made for speech, and the state "=" describes.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "calculator/calculator.h"
#include "fake_view.h"
#include "rig.h"
#include "with_separator.h"

namespace {

TEST(Speech, EachPressSaysWhatItDid) {
    const struct {
        const char* pasted;  // before the keys, when not null
        const char* keys;
        const char* spoken;  // after the last key
        const char* state;   // what "=" describes then
    } rows[] = {
        {nullptr, "7 5", "75", "75"},
        {nullptr, "7 5 + 3 =", "78", "78"},
        {nullptr, "1 2 +", "ожидает 12 плюс", "12, ожидает 12 плюс"},
        {nullptr, "1 2 + 7", "7", "7, ожидает 12 плюс"},
        {nullptr, "2 X 3 -", "ожидает 6 минус", "6, ожидает 6 минус"},
        {nullptr, "9 /", "ожидает 9 разделить", "9, ожидает 9 разделить"},
        {nullptr, "5 X", "ожидает 5 умножить", "5, ожидает 5 умножить"},
        {nullptr, "- 4 =", "минус 4", "минус 4"},
        {nullptr, "5 + -", "минус", "минус, ожидает 5 плюс"},
        // No decimal mark reaches speech: a speech server splits the number at it.
        {nullptr, "1 2 . 5", "12 целых 5 десятых", "12 целых 5 десятых"},
        {nullptr, "9 C", "0", "0"},
        {nullptr, "1 0 Lx", "L 10 микрогенри, с индикатора", "L 10 микрогенри, с индикатора"},
        // A value is said to four digits of its register, not the readout's
        // cut, in the prefix that suits it.
        {nullptr, "1 0 Lx 1 0 0 Cx Fx", "F 5 целых 33 тысячных мегагерца, из L и C",
         "F 5 целых 33 тысячных мегагерца, из L и C"},
        {nullptr, "K 1 0 Lx 1 0 0 Cx Fx", "F 5 целых 33 тысячных килогерца, из L и C",
         "F 5 целых 33 тысячных килогерца, из L и C"},
        {nullptr, "1 2 Ux 4 7 0 Rx Ix", "I 25 целых 53 сотых миллиампера, из R и U",
         "I 25 целых 53 сотых миллиампера, из R и U"},
        {nullptr, "K 1 2 0 0 0 Ux 2 . 2 Rx Ix", "I 5 целых 455 тысячных миллиампера, из R и U",
         "I 5 целых 455 тысячных миллиампера, из R и U"},
        {nullptr, "- 1 2 Ux 2 2 0 0 Rx Ix",
         "I 2 целых 2 десятых килоампера, с индикатора, R и U разных знаков, формулы их не берут",
         "I 2 целых 2 десятых килоампера, с индикатора, R и U разных знаков, формулы их не берут"},
        {nullptr, "4 . 7 Lx 7 . 1 Fx Cx 1 1 0 Cx",
         "C 106 целых 9 десятых пикофарада, из L и F. набранное 110 не принято, группа уже решена. Сброс всего, C "
         "или Delete. Задать только C, пункт Задать из индикатора в меню клавиши",
         "C 106 целых 9 десятых пикофарада, из L и F. набранное 110 не принято, группа уже решена. Сброс всего, C "
         "или Delete. "
         "Задать только C, пункт Задать из индикатора в меню клавиши"},
        {nullptr, "2 dB", "6 децибел, по напряжению", "6 децибел, по напряжению"},
        {nullptr, "0 . 5 Px dB", "минус 3 децибела, по мощности, после P", "минус 3 децибела, по мощности, после P"},
        // A note lasts while its number is on the readout; the pending
        // operation follows it.
        {nullptr, "1 0 Lx +", "ожидает 10 плюс", "L 10 микрогенри, с индикатора, ожидает 10 плюс"},
        {"47 nF", "", "вставлено 47 нанофарад", "вставлено 47 нанофарад"},
        {"4u7", "Lx", "L 4 целых 7 десятых микрогенри, вставлено", "L 4 целых 7 десятых микрогенри, вставлено"},
        {"12,5", "", "12 целых 5 десятых", "12 целых 5 десятых"},
        {nullptr, "0 . 5 5 dB", "минус 5 целых 1 десятая децибела, по напряжению",
         "минус 5 целых 1 десятая децибела, по напряжению"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.keys);
        Rig rig(',');
        if (row.pasted) rig.calc.paste(row.pasted);
        rig.run(row.keys);
        ASSERT_FALSE(rig.view.announced.empty());
        EXPECT_EQ(rig.view.announced.back(), row.spoken);
        EXPECT_EQ(rig.drawn().spokenState, row.state);
        // What "=" describes holds what the press said: a window that
        // has the screen reader read "=" again need not say it too.
        EXPECT_EQ(rig.view.told.back(), CalculatorView::Told::State);
        EXPECT_NE(rig.drawn().spokenState.find(rig.view.announced.back()), std::string::npos);
    }
}

// Once for every press and every paste, and never at start-up: a screen
// reader would say the same number twice. The range box says its state
// itself.
TEST(Speech, OnceForEachPress) {
    Rig rig(',');
    EXPECT_TRUE(rig.view.announced.empty());
    rig.run("7 5 + 3 =");
    EXPECT_EQ(rig.view.announced, (std::vector<std::string>{"7", "75", "ожидает 75 плюс", "3", "78"}));
    rig.view.announced.clear();
    rig.calc.paste("12");
    rig.run("K");
    EXPECT_EQ(rig.view.announced, std::vector<std::string>{"12"});
}

// After a warning box, what is said is the readout the press left, once the
// box has closed.
TEST(Speech, AfterTheBoxTheReadout) {
    Rig rig(',');
    rig.run("1 / 0 =");
    ASSERT_EQ(warningsOf(rig).size(), 1U);
    EXPECT_EQ(rig.drawn().readout, "1,");
    EXPECT_EQ(rig.view.announced.back(), "1");
}

// A press whose readout shows the warning mark is told as a warning, which a
// screen reader says whole; any other as a result, which the next result may
// cut short.
TEST(Speech, APressThatWarnsIsToldAsAWarning) {
    using enum AnnouncementKind;
    const struct {
        const char* pasted;  // before the keys, when not null
        const char* keys;
        AnnouncementKind kind;  // of the last text
    } rows[] = {
        {nullptr, "7 5 + 3 =", Result},
        {nullptr, "1 2 +", Result},
        {nullptr, "1 0 Lx", Result},
        {nullptr, "1 0 Lx 1 0 0 Cx Fx", Result},
        // Taken from the readout into formulas that refuse it.
        {nullptr, "- 1 2 Ux 2 2 0 0 Rx Ix", Warning},
        // The typed number not taken.
        {nullptr, "4 . 7 Lx 7 . 1 Fx Cx 1 1 0 Cx", Warning},
        // After a refusal's box, the readout it left; the next press is a
        // plain one again.
        {nullptr, "1 / 0 =", Warning},
        {nullptr, "1 / 0 = 5", Result},
        {"47 nF", "", Result},
        {"abc", "", Warning},
        {"abc", "5", Result},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.pasted ? row.pasted : "") + " | " + row.keys);
        Rig rig(',');
        if (row.pasted) rig.calc.paste(row.pasted);
        rig.run(row.keys);
        ASSERT_FALSE(rig.view.announcedKinds.empty());
        ASSERT_EQ(rig.view.announcedKinds.size(), rig.view.announced.size());
        EXPECT_EQ(rig.view.announcedKinds.back(), row.kind);
        EXPECT_EQ(rig.drawn().warns, row.kind == Warning);
    }
}

// What a press says instead of the readout: that a register was forgotten
// is its result; that the main keyboard's digits type nothing warns, though
// the readout shows no mark.
TEST(Speech, AsidesAreToldAsWhatTheyAre) {
    Rig rig(',');
    rig.run("1 0 Lx");
    rig.calc.act(Quantity::L, Calculator::KeyAction::Forget);
    EXPECT_EQ(rig.view.announced.back(), "L забыто");
    EXPECT_EQ(rig.view.announcedKinds.back(), AnnouncementKind::Result);
    rig.calc.tellMainRowDigitsOff();
    EXPECT_EQ(rig.view.announcedKinds.back(), AnnouncementKind::Warning);
    EXPECT_FALSE(rig.drawn().warns);
    rig.run("7");
    EXPECT_EQ(rig.view.announced.back(), "7");
    EXPECT_EQ(rig.view.announcedKinds.back(), AnnouncementKind::Result);
}

// A screen reader presses a key through its accessibility action while a
// warning box of the press is open, as a blind user can: the key waits for
// the press to end, and then runs as a press of its own.
class PressingInsideTheBox : public FakeView {
public:
    Calculator* calculator = nullptr;
    std::vector<Key> toPress;
    // The readout when the box came up, and after the presses made in it.
    std::vector<std::pair<std::string, std::string>> readoutsInBoxes;

    void showWarning(std::string_view message) override {
        FakeView::showWarning(message);
        const std::string before = drawn.readout;
        for (Key k : toPress)
            calculator->press(k);
        toPress.clear();
        readoutsInBoxes.emplace_back(before, drawn.readout);
    }
};

TEST(Speech, APressDuringABoxWaitsForThePressToEnd) {
    PressingInsideTheBox view;
    Calculator calc(view, ',');
    view.calculator = &calc;
    calc.load();
    for (Key k : {Key::Digit1, Key::Divide, Key::Digit0})
        calc.press(k);
    view.toPress = {Key::Digit5, Key::Divide, Key::Digit0, Key::Equals};
    calc.press(Key::Equals);
    // Nothing ran while the first box was open; the queued presses then
    // ran in order, and 5 / 0 = raised a box of its own.
    using Readouts = std::pair<std::string, std::string>;
    EXPECT_EQ(view.readoutsInBoxes, (std::vector<Readouts>{{"0,", "0,"}, {"0,", "0,"}}));
    EXPECT_EQ(view.warnings.size(), 2U);
    ASSERT_GE(view.announced.size(), 5U);
    EXPECT_EQ(std::vector<std::string>(view.announced.end() - 5, view.announced.end()),
              (std::vector<std::string>{"1", "5", "ожидает 5 разделить", "0", "5"}));
    EXPECT_EQ(view.drawn.readout, "5");
}

}  // namespace
