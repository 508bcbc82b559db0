/*
 * Checks that TextWidth is zero for empty text and grows with length.
 */
#include "framework/TextUtils.h"

#include <gtest/gtest.h>

TEST(TextUtils, TextWidthGrowsWithTheText)
{
    EXPECT_EQ(0, TextUtils::TextWidth(""));
    const int one = TextUtils::TextWidth("W");
    EXPECT_GT(one, 0);
    // Compares against three widths, not four, so exact additivity isn't required.
    EXPECT_GT(TextUtils::TextWidth("WWWW"), 3 * one);
}
