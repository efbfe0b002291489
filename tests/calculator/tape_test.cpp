// SPDX-License-Identifier: MIT
#include "calculator/tape.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rig.h"
#include "with_separator.h"

namespace {

// A view that keeps what it was told of the tape, as the window's list does.
class TapeView : public FakeView {
public:
    std::vector<std::string> lines;
    int dropped = 0;
    void taped(std::string_view line, bool oldestDropped) override {
        if (oldestDropped) {
            lines.erase(lines.begin());
            ++dropped;
        }
        lines.emplace_back(line);
    }
};

std::vector<std::string> linesOf(const Tape& tape) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < tape.size(); ++i)
        out.push_back(tape[i]);
    return out;
}

class TapeTest : public ::testing::TestWithParam<char> {};

// Every result the calculator shows goes on the tape with what made it;
// what shows no result adds nothing.
TEST_P(TapeTest, EachResultIsALineWithWhatMadeIt) {
    const char s = GetParam();
    struct Row {
        const char* script;
        std::vector<std::string> lines;
    };
    const Row rows[] = {
        {"12 + 5 =", {"12 + 5 = 17"}},
        {"12 + 5 + 3 =", {"12 + 5 = 17", "17 + 3 = 20"}},
        {"1.5 X 4 = / 8 =", {"1.5 X 4 = 6", "6 / 8 = 0.75"}},
        {"- 2 - - 3 =", {"-2 - -3 = 1"}},
        // The divisor was 0: the division was dropped, with a box, which
        // the tape keeps.
        {"7 / 0 =", {"7 / 0: на ноль не делится"}},
        {"1.5 / 0. + 2 =", {"1.5 / 0: на ноль не делится", "1.5 + 2 = 3.5"}},
        {"7 + =", {}},
        {"2 + 3 = =", {"2 + 3 = 5"}},
        {"12 + 5 CE =", {"12 + 0 = 12"}},
        {"10 Lx", {"L = 10 мкГ (с индикатора)"}},
        {"10 Lx 100 Cx Fx",
         {"L = 10 мкГ (с индикатора)", "C = 100 пФ (с индикатора)", "F = 5.032921 МГц (L = 10 мкГ, C = 100 пФ)"}},
        // The third formula settles the frequency before the inductance.
        {"1000 Zx 100 Cx Lx",
         {"Z = 1000 Ом (с индикатора)", "C = 100 пФ (с индикатора)",
          "L = 100 мкГ (Z = 1000 Ом, C = 100 пФ); F = 1.591549 МГц"}},
        {"K 10 Lx", {"L = 10 мГ (с индикатора)"}},
        {"2 dB", {"дБ: 6.0 (по напряжению 2)"}},
        {"0.5 Px dB", {"P = 0.5 Вт (с индикатора)", "дБ: -3.0 (по мощности 0.5)"}},
        {"0 dB", {"дБ 0: недопустимый аргумент"}},
        // A typed number a solved group did not take, after the result the
        // key computed in its place.
        {"10 Lx 100 Cx Fx 110 Cx",
         {"L = 10 мкГ (с индикатора)", "C = 100 пФ (с индикатора)", "F = 5.032921 МГц (L = 10 мкГ, C = 100 пФ)",
          "C = 99.99999 пФ (L = 10 мкГ, F = 5.032921 МГц)", "C: набранное 110 не принято"}},
        {"5 Lx + 3 =", {"L = 5 мкГ (с индикатора)", "5 + 3 = 8"}},
        {"C 12 CE 0.", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.script);
        Rig rig(s);
        rig.run(row.script);
        std::vector<std::string> expected;
        for (const std::string& line : row.lines)
            expected.push_back(sep(line, s));
        EXPECT_EQ(linesOf(rig.calc.tape()), expected);
    }
}

// A day's work keeps only the newest lines; the view drops the oldest with
// the calculator.
TEST(Tape, KeepsTheNewestThousandLines) {
    TapeView view;
    Calculator calc(view, '.');
    calc.load();
    calc.press(Key::Digit1);
    for (int i = 0; i < 1005; ++i) {
        calc.press(Key::Add);
        calc.press(Key::Digit1);
    }
    calc.press(Key::Equals);
    const Tape& tape = calc.tape();
    ASSERT_EQ(tape.size(), Tape::Capacity);
    // 1 + 1 = 2 was the first of 1005 lines.
    EXPECT_EQ(tape[0], "6 + 1 = 7");
    EXPECT_EQ(tape.newest(), "1005 + 1 = 1006");
    EXPECT_EQ(view.dropped, 5);
    EXPECT_EQ(view.lines, linesOf(tape));
    const std::string text = tape.text();
    EXPECT_EQ(text.substr(0, 10), "6 + 1 = 7\n");
    EXPECT_EQ(text.substr(text.size() - 17), "\n1005 + 1 = 1006\n");
    calc.clearTape();
    EXPECT_TRUE(calc.tape().empty());
    EXPECT_EQ(calc.tape().text(), "");
}

// A paste refused, by the readout or by the key it was meant for, leaves
// a line as well: the box that said why is gone once closed.
TEST_P(TapeTest, ARefusedPasteIsALine) {
    const char s = GetParam();
    struct Row {
        const char* name;
        const char* pasted;
        std::vector<Key> keys;
        std::string line;
    };
    const Row rows[] = {
        {"not a number", "abc", {}, "Неверное число «abc»"},
        {"another quantity's unit", "47 nF", {Key::L}, "«47 nF» — ёмкость; это значение берёт клавиша C"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Rig rig(s);
        rig.calc.paste(row.pasted);
        for (Key k : row.keys)
            rig.press(k);
        EXPECT_EQ(linesOf(rig.calc.tape()), std::vector<std::string>{row.line});
        EXPECT_EQ(rig.view.warnings.size(), 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(Separators, TapeTest, ::testing::Values('.', ','),
                         [](const auto& info) { return info.param == '.' ? "Point" : "Comma"; });

}  // namespace
