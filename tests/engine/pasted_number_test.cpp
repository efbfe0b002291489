// SPDX-License-Identifier: MIT
#include "engine/pasted_number.h"

#include <gtest/gtest.h>

#include <charconv>
#include <random>

#include "engine/readout_text.h"

namespace {

using namespace std::string_literals;

// These three named byte strings appear in the rows as surrounding whitespace and as separators
// between digit groups.
const std::string Nbsp = "\xC2\xA0";
const std::string Thin = "\xE2\x80\x89";
const std::string Narrow = "\xE2\x80\xAF";

// Expected readouts are written with '.'; each row runs with both separators.
std::string sep(std::string text, char separator) {
    for (char& c : text)
        if (c == '.') c = separator;
    return text;
}

class PastedNumberTest : public ::testing::TestWithParam<char> {};

// clipboard is the raw input, and readout is the expected result written with '.'. The flags are
// the expected exponentForm and hasFraction of the parsed number.
struct Accepted {
    std::string clipboard;
    const char* readout;
    bool exponentForm;
    bool hasFraction;
};

// Each row is also passed to readDouble, so that no accepted paste yields a readout that the
// engine itself cannot read.
TEST_P(PastedNumberTest, NumbersBecomeTheReadoutTypingThemGives) {
    const char s = GetParam();
    const Accepted rows[] = {
        {"12", "12.", false, false},
        {"-5", "-5.", false, false},
        {"0.5", "0.5", false, true},
        {"0,5", "0.5", false, true},
        {".5", "0.5", false, true},
        {",5", "0.5", false, true},
        {"-.5", "-0.5", false, true},
        {"5.", "5.", false, true},
        {"005", "005.", false, false},
        {"-0", "-0.", false, false},
        {"12.500", "12.500", false, true},
        {" \t12.5\r\n", "12.5", false, true},
        {Nbsp + "42" + Narrow + Thin, "42.", false, false},
        {"1 000 000", "1000000.", false, false},
        {"1" + Nbsp + "000,25", "1000.25", false, true},
        {"-12" + Narrow + "345", "-12345.", false, false},
        {"12" + Thin + "345" + Thin + "678.9", "12345678.9", false, true},
        {"123456789012345678901234567890", "123456789012345678901234567890.", false, false},
        {std::string(399, ' ') + "7", "7.", false, false},
        // What the readout writes, and what copying it gave.
        {"2E+200", "2E+200", true, false},
        {"1.5E-06", "1.5E-06", true, true},
        {"-1,234568E+07", "-1.234568E+07", true, true},
        {"1.7976931348623E+308", "1.7976931348623E+308", true, true},
        // The largest double as the readout writes it, rounded up past it.
        {"1.79769313486232E+308", "1.79769313486232E+308", true, true},
        // A datasheet's or a program's forms of the same.
        {"1.5e-6", "1.5E-06", true, true},
        {"1E+007", "1E+07", true, false},
        {"5.E+03", "5E+03", true, true},
        {".5E+03", "0.5E+03", true, true},
        {"0E+00", "0E+00", true, false},
        {"-0.0E-999", "-0.0E-999", true, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE("clipboard: \"" + row.clipboard + "\"");
        const auto pasted = pastedNumber(row.clipboard, s);
        ASSERT_TRUE(pasted.has_value());
        EXPECT_EQ(pasted->readout, sep(row.readout, s));
        EXPECT_EQ(pasted->exponentForm, row.exponentForm);
        EXPECT_EQ(pasted->hasFraction, row.hasFraction);
        EXPECT_NO_THROW(readDouble(pasted->readout, s));
    }
}

TEST_P(PastedNumberTest, AnythingElseIsNoNumber) {
    const std::string rows[] = {
        "",
        "   ",
        "\t\r\n" + Nbsp,
        "-",
        ".",
        ",",
        "-.",
        "-,",
        "+5",
        "- 5",
        "5-",
        "--5",
        "12.5.3",
        "1.000,5",
        "1,000.5",
        "abc",
        "12a",
        "0x10",
        "½",
        // Grouping only between digits, by thousands, one space at a time.
        "1 2",
        "12 34",
        "1000 000",
        "1 000 00",
        "1  000",
        "1 " + Nbsp + "000",
        " 1 000 .5",
        "1 000. 5",
        "0,000 1",
        "1\t000",
        // Exponents as the readout writes them: a sign and digits after "E".
        "1e5",
        "1E5",
        "E+05",
        "1E+",
        "1E-",
        "1E+5.0",
        "1E+ 5",
        "1 000E+03",
        "1E++5",
        "1.5E-06E+01",
        // Beyond what the calculator holds.
        "1E+999",
        "-1E+999",
        "1E+309",
        "1.79769313486233E+308",
        std::string(309, '9'),
        "1E-999",
        "0.5E-330",
        // Control bytes, invalid UTF-8, a huge clipboard.
        "5\0"s,
        "\0"s
        "5",
        "\x01"
        "5",
        "5\x7f",
        "\xC2"
        "5",
        "5\xE2\x80",
        "\xFF"
        "5",
        "\xE2\x80\xA0"
        "5",
        std::string(401, '1'),
        std::string(400, ' ') + "5",
        "5" + std::string(400, '\n'),
    };
    for (const auto& row : rows) {
        SCOPED_TRACE("clipboard: \"" + row + "\" (" + std::to_string(row.size()) + " bytes)");
        EXPECT_FALSE(pastedNumber(row, GetParam()).has_value());
    }
}

// The value the clipboard text means, read independently of the parser: the
// spaces dropped, "," and "e" as from_chars wants them.
double plainValue(const std::string& clipboard) {
    std::string plain;
    for (std::size_t i = 0; i < clipboard.size(); ++i) {
        const char c = clipboard[i];
        if (c == ',')
            plain += '.';
        else if (c == 'E')
            plain += 'e';
        else if ((c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e')
            plain += c;
    }
    // from_chars wants a digit before the point.
    const std::size_t point = plain.find('.');
    // Inserts the digit: ".5" becomes "0.5" and "-.5" becomes "-0.5".
    if (point != std::string::npos && (point == 0 || plain[point - 1] == '-')) plain.insert(point, "0");
    double value = 0;
    const auto [ptr, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    EXPECT_EQ(ec, std::errc()) << plain;
    // The whole string must be consumed, so a trailing fragment that from_chars would skip fails
    // the check.
    EXPECT_EQ(ptr, plain.data() + plain.size()) << plain;
    return value;
}

// 5000 strings of 0 to 12 random pieces. The fixed seed makes every run draw the same strings.
TEST_P(PastedNumberTest, EveryReadoutReadsBackToTheValuePasted) {
    const char s = GetParam();
    const std::string pieces[] = {"0", "1", "5", "9", "-", "+", ".", ",", "E", "e", " ", Nbsp, Narrow, "\t", "x"};
    std::mt19937 random(20240229);
    std::uniform_int_distribution<std::size_t> length(0, 12), piece(0, std::size(pieces) - 1);
    int accepted = 0;
    for (int n = 0; n < 5000; ++n) {
        std::string clipboard;
        for (std::size_t k = length(random); k > 0; --k)
            clipboard += pieces[piece(random)];
        const auto pasted = pastedNumber(clipboard, s);
        if (!pasted) continue;
        ++accepted;
        SCOPED_TRACE("clipboard: \"" + clipboard + "\" readout: \"" + pasted->readout + "\"");
        double value = 0;
        ASSERT_NO_THROW(value = readDouble(pasted->readout, s));
        // Exact equality: the readout must denote the same double as the clipboard text, not
        // merely a close one.
        EXPECT_EQ(value, plainValue(clipboard));
        EXPECT_EQ(hasExponent(pasted->readout), pasted->exponentForm);
        // Whatever separator the clipboard used, the readout holds only the user's separator.
        EXPECT_EQ(pasted->readout.find(s == '.' ? ',' : '.'), std::string::npos);
    }
    // The property means something only when the strings hit the grammar.
    EXPECT_GT(accepted, 100);
}

INSTANTIATE_TEST_SUITE_P(Separators, PastedNumberTest, ::testing::Values('.', ','),
                         [](const auto& info) { return info.param == '.' ? "Point" : "Comma"; });

}  // namespace
