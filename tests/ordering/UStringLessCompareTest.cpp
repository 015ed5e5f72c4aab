#include "Utilities/UStringLessCompare.h"

#include <gtest/gtest.h>

#include <unicode/unistr.h>

#include <cstdio>
#include <string>

namespace {

using zel::quill::plugin::baseplugin::UStringLessCompare;

struct Case {
    const char16_t* a;
    int aLength; // -1: up to the terminating zero
    const char16_t* b;
    int bLength;
    bool aBeforeB;
};

// Strings alias their literals read-only, as the library's callers build them.
icu::UnicodeString alias(const char16_t* text, int length) { return icu::UnicodeString(true, text, length); }

std::string describe(const icu::UnicodeString& text)
{
    std::string out;
    for (int i = 0; i < text.length(); ++i) {
        char unit[8];
        std::snprintf(unit, sizeof unit, "%04X ", static_cast<unsigned>(text.charAt(i)));
        out += unit;
    }
    return "[" + out + "]";
}

// Code units, position by position, a proper prefix first; no case folding, no
// locale. Every answer also agrees with ICU's own code-unit comparison.
TEST(UStringLessCompareTest, OrdersByUtf16CodeUnits)
{
    const Case cases[] = {
        {u"", -1, u"a", -1, true},
        {u"a", -1, u"", -1, false},
        {u"", -1, u"", -1, false},
        {u"ab", -1, u"abc", -1, true},
        {u"abc", -1, u"ab", -1, false},
        {u"B", -1, u"a", -1, true},
        {u"a", -1, u"B", -1, false},
        {u"abc", -1, u"abc", -1, false},
        {u"abd", -1, u"abc", -1, false},
        {u"a\0b", 1, u"a\0b", 3, true}, // an embedded zero is a code unit like any other
        {u"a\0b", 3, u"a", 1, false},
        {u"\u00e9", -1, u"e\u0301", -1, false}, // no normalisation: U+00E9 after U+0065
        // U+10000 is 0xD800 0xDC00: before U+FF61 by code units, after it by code points.
        {u"\U00010000", -1, u"\uFF61", -1, true},
        {u"\uFF61", -1, u"\U00010000", -1, false},
    };
    const UStringLessCompare less;
    for (const Case& c : cases) {
        const icu::UnicodeString a = alias(c.a, c.aLength);
        const icu::UnicodeString b = alias(c.b, c.bLength);
        SCOPED_TRACE(describe(a) + " vs " + describe(b));
        EXPECT_EQ(less(a, b), c.aBeforeB);
        EXPECT_EQ(less(a, b), a.compare(b) < 0) << "differs from ICU's code-unit order";
    }
}

TEST(UStringLessCompareTest, CodeUnitOrderIsNotCodePointOrder)
{
    const icu::UnicodeString supplementary = alias(u"\U00010000", -1);
    const icu::UnicodeString halfwidth = alias(u"\uFF61", -1);
    ASSERT_EQ(supplementary.length(), 2);
    ASSERT_GT(supplementary.compareCodePointOrder(halfwidth), 0);
    EXPECT_TRUE(UStringLessCompare()(supplementary, halfwidth));
}

} // namespace
