// SPDX-License-Identifier: MIT
#include "engine/tagged_value.h"

#include <gtest/gtest.h>

#include "engine/fault.h"

namespace {

// Each kind of value is read back as a number and as text with ',' as the separator. A double is
// written with the comma ("0,125"). Typed text reads as its number (7) but comes back exactly as
// typed ("7,"). The numbers are compared exactly, so each row uses a value that a double holds
// without error.
TEST(TaggedValue, EachKindAsNumberAndText) {
    struct Case {
        const char* name;
        TaggedValue value;
        TaggedValue::Kind kind;
        double number;
        std::string text;
    };
    const Case cases[] = {
        {"empty", TaggedValue(), TaggedValue::Kind::Empty, 0, ""},
        {"integer zero", TaggedValue::integer(0), TaggedValue::Kind::Integer, 0, "0"},
        {"double", TaggedValue::number(0.125), TaggedValue::Kind::Double, 0.125, "0,125"},
        {"typed text keeps its separator", TaggedValue::text("7,"), TaggedValue::Kind::Text, 7, "7,"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.value.kind(), c.kind);
        EXPECT_EQ(c.value.asNumber(','), c.number);
        EXPECT_EQ(c.value.asText(','), c.text);
    }
}

// equalsZero reads the text as a number with the given separator, so a sign, a bare point or extra
// zeros still count as zero.
TEST(TaggedValue, ZeroTestReadsTheNumber) {
    for (const char* zero : {"0.", "-0.", "0.000", "000."}) {
        SCOPED_TRACE(zero);
        EXPECT_TRUE(TaggedValue::text(zero).equalsZero('.'));
    }
    EXPECT_TRUE(TaggedValue::integer(0).equalsZero('.'));
    EXPECT_TRUE(TaggedValue().equalsZero('.'));
    EXPECT_FALSE(TaggedValue::text("0.001").equalsZero('.'));
    // A lone minus sign is not a number, so the zero test throws Fault instead of answering false.
    EXPECT_THROW(TaggedValue::text("-").equalsZero('.'), Fault);
}

}  // namespace
