// The integer readers' two policies side by side on the same texts: the strict one takes only
// the number as "%i" writes it, the other reads as far as it goes and clamps.
#include "framework/IntegerText.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

TEST(IntegerText, StrictAndAsFarAsItGoesOnTheSameTexts)
{
    const struct
    {
        const char* text;
        bool whole; // the strict reader's verdict: the value is then the leading one too
        int leading;
    } cases[] = {
        {"17", true, 17},
        {"-5", true, -5},
        {"0", true, 0},
        {"2147483647", true, INT_MAX},
        {"-2147483648", true, INT_MIN},
        {"2147483648", false, INT_MAX},
        {"-2147483649", false, INT_MIN},
        {"99999999999999999999999", false, INT_MAX},
        {"5x", false, 5},
        {"+8", false, 8},
        {"08", false, 8},
        {" 8", false, 8},
        {"\t\n\v\f\r12", false, 12},
        {"\xA0" "7", false, 0}, // a non-breaking space is no white space
        {"-0", false, 0},
        {"0x10", false, 0},
        {"1e3", false, 1},
        {"", false, 0},
        {"-", false, 0},
        {"abc", false, 0},
    };
    for (const auto& c : cases) {
        int number = 4711;
        EXPECT_EQ(c.whole, ReadWholeNumber(c.text, number)) << c.text;
        EXPECT_EQ(c.whole ? c.leading : 4711, number) << c.text;
        EXPECT_EQ(c.leading, AtoiText(c.text)) << c.text;
        EXPECT_EQ(c.leading, LeadingInt(c.text)) << c.text;
    }
}

TEST(IntegerText, LongLongsClampAtTheirOwnEnds)
{
    EXPECT_EQ(4294967296LL, AtollText("4294967296"));
    EXPECT_EQ(LLONG_MAX, AtollText("9223372036854775807"));
    EXPECT_EQ(LLONG_MAX, AtollText("99999999999999999999"));
    EXPECT_EQ(LLONG_MIN, AtollText("-9223372036854775808"));
    EXPECT_EQ(LLONG_MIN, AtollText("-99999999999999999999"));
}

} // namespace
