#include "framework/Latin1.h"

#include <gtest/gtest.h>

TEST(Latin1, EveryByteSurvivesTheRoundTrip)
{
    std::string bytes;
    for (int i = 0; i < 256; ++i)
        bytes += static_cast<char>(i);
    const wxString text = Latin1ToWx(bytes);
    ASSERT_EQ(256u, text.length());
    EXPECT_EQ(0xACu, static_cast<unsigned>(text[0xAC].GetValue()));
    EXPECT_EQ(bytes, WxToLatin1(text));
}

TEST(Latin1, CharactersBeyondLatin1BecomeQuestionMarks)
{
    EXPECT_EQ("a?b\xE9", WxToLatin1(wxString(L"a\u20ACb\u00E9")));
}
