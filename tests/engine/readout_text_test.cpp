// SPDX-License-Identifier: MIT
#include "engine/readout_text.h"

#include <gtest/gtest.h>

#include "with_separator.h"

#include <cfloat>
#include <cmath>

#include "engine/fault.h"

namespace {

class BothSeparators : public ::testing::TestWithParam<char> {};

struct ReadCase {
    const char* text;
    double value;
};

// "1E-400" underflows to 0 rather than faulting. "7" reads without a separator, and a 30-digit
// integer reads as its nearest double.
TEST_P(BothSeparators, ReadsTheReadoutForms) {
    const ReadCase cases[] = {
        {"12.", 12},         {"-0.", 0},
        {"0.125", 0.125},    {"005.", 5},
        {"12.5", 12.5},      {"-5.", -5},
        {"1.5E+20", 1.5e20}, {"1.234568E+07", 1.234568e7},
        {"2.5E-05", 2.5e-5}, {"7", 7},
        {"0.", 0},           {"-0.001", -0.001},
        {"1E-400", 0},       {"123456789012345678901234567890.", 123456789012345678901234567890.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(readDouble(sep(c.text, GetParam()), GetParam()), c.value);
    }
}

TEST_P(BothSeparators, TextsWithoutANumberAreFaults) {
    // Unlike pastedNumber, readDouble accepts no surrounding whitespace and no leading '+'. " 5"
    // and "5 " are both faults.
    for (const char* text : {"-", "", ".", "-.", "E+07", "12.5.3", "1E", "1E+", " 5", "+5", "5 ", "abc", "--5"}) {
        SCOPED_TRACE(text);
        try {
            readDouble(sep(text, GetParam()), GetParam());
            ADD_FAILURE() << "read as a number";
        } catch (const Fault& f) {
            EXPECT_EQ(f.kind(), Fault::Kind::NotANumber);
        }
    }
}

// The expected texts show the rules: 15 significant digits, exponent form from 1E+15 upward and
// below 0.0001, at least two exponent digits, and -0 written as "0". 999999999999999.9 rounds to
// 15 digits and so becomes 1E+15.
TEST_P(BothSeparators, WritesTheGeneralForm) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {0.125, "0.125"},
        {5, "5"},
        {-0.5, "-0.5"},
        {-20, "-20"},
        {1.0 / 3, "0.333333333333333"},
        {-0.0, "0"},
        {0, "0"},
        {123456789012345, "123456789012345"},
        {1e15, "1E+15"},
        {1.5e20, "1.5E+20"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {-2.5e-300, "-2.5E-300"},
        {2.0 / 3, "0.666666666666667"},
        {999999999999999.9, "1E+15"},
        {DBL_MAX, "1.79769313486232E+308"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(writeDouble(c.value, GetParam()), sep(c.text, GetParam()));
    }
}

// Singles keep 7 significant digits: 9999999 fits and stays plain, while 12345678 rounds to
// 1.234568E+07.
TEST_P(BothSeparators, WritesSinglesToSevenDigits) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {12345678.f, "1.234568E+07"},
        {5.034f, "5.034"},
        {-0.334f, "-0.334"},
        {2.3f, "2.3"},
        {9999999.f, "9999999"},
        {0.1f, "0.1"},
        {1e-30f, "1E-30"},
        {FLT_MAX, "3.402823E+38"},
        {-0.0f, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(writeSingle(c.value, GetParam()), sep(c.text, GetParam()));
    }
}

TEST_P(BothSeparators, WrittenTextReadsBack) {
    for (double v : {1.0 / 3, -2.0 / 7, 1e300, 6.02214076e23, 1e-300, 0.1, 1e15 - 1}) {
        std::string text = writeDouble(v, GetParam());
        SCOPED_TRACE(text);
        // Writing keeps only 15 significant digits, so the value read back may differ in its last
        // bits. The tolerance is therefore relative, |v| * 1e-14.
        EXPECT_NEAR(readDouble(text, GetParam()), v, std::fabs(v) * 1e-14);
    }
}

INSTANTIATE_TEST_SUITE_P(Separators, BothSeparators, ::testing::Values('.', ','),
                         [](const auto& info) { return info.param == '.' ? "point" : "comma"; });

TEST(ReadoutText, OtherSeparatorIsNotANumber) {
    EXPECT_THROW(readDouble("12,5", '.'), Fault);
    EXPECT_THROW(readDouble("12.5", ','), Fault);
}

TEST(ReadoutText, OutOfRangeIsOverflowButTinyIsZero) {
    struct Case {
        const char* text;
        bool single;
    };
    // Out of range is an Overflow fault, not infinity. The single limit lies below 3.5E+38 and the
    // double limit below 1E+309.
    for (Case c : {Case{"1E+400", false}, Case{"-1E+309", false}, Case{"3.5E+38", true}, Case{"-1E+39", true}}) {
        SCOPED_TRACE(c.text);
        try {
            c.single ? readSingle(c.text, '.') : readDouble(c.text, '.');
            ADD_FAILURE() << "read as a number";
        } catch (const Fault& f) {
            EXPECT_EQ(f.kind(), Fault::Kind::Overflow);
        }
    }
    std::string huge(400, '9');
    EXPECT_THROW(readDouble(huge + ".", '.'), Fault);
    // Values too small to hold read as a zero that keeps its sign, as the signbit check on
    // "-1E-50" shows, rather than faulting.
    EXPECT_EQ(readSingle("1E-50", '.'), 0.0f);
    EXPECT_TRUE(std::signbit(readSingle("-1E-50", '.')));
    EXPECT_EQ(readSingle("3.4E+38", '.'), 3.4e38f);
    EXPECT_EQ(readSingle("0.455", '.'), 0.455f);  // nearest single, not via double
}

// What the readout shows of the largest values reads back, although the
// writer's rounding puts the digits just past the range.
TEST(ReadoutText, TheLargestValuesReadBackAsWritten) {
    for (double v : {DBL_MAX, -DBL_MAX, std::nextafter(DBL_MAX, 0.0), 1.797693134862315e308}) {
        const std::string text = writeDouble(v, ',');
        SCOPED_TRACE(text);
        const double back = readDouble(text, ',');
        EXPECT_EQ(writeDouble(back, ','), text);
    }
    // The 15-digit text of DBL_MAX rounds above it, yet reads back to DBL_MAX itself. The next
    // 15-digit step, ...233E+308, is refused.
    EXPECT_EQ(readDouble("1.79769313486232E+308", '.'), DBL_MAX);
    EXPECT_EQ(readDouble("-1.79769313486232E+308", '.'), -DBL_MAX);
    EXPECT_THROW(readDouble("1.79769313486233E+308", '.'), Fault);
    for (float v : {FLT_MAX, -FLT_MAX}) {
        const std::string text = writeSingle(v, '.');
        EXPECT_EQ(writeSingle(readSingle(text, '.'), '.'), text);
    }
}

// Each non-finite value is refused with a Fault rather than written as text.
TEST(ReadoutText, NonFiniteIsNeverWritten) {
    EXPECT_THROW(writeDouble(INFINITY, '.'), Fault);
    EXPECT_THROW(writeDouble(NAN, '.'), Fault);
    EXPECT_THROW(writeSingle(-INFINITY, '.'), Fault);
}

}  // namespace
