// The characters that XML 1.0 cannot carry, and the search for them that every long program
// goes through at each key typed.
#include "framework/XmlCharacters.h"

#include <gtest/gtest.h>

#include <string>

TEST(XmlCharacters, CannotCarryTheC0ControlsButTheFormatEffectorsNorNonCharacters)
{
    for (unsigned long code = 0; code < 0x100; ++code)
    {
        const bool bForbidden = code < 0x20 && code != '\t' && code != '\n' && code != '\r';
        EXPECT_EQ(bForbidden, XmlCannotCarry(code)) << code;
    }
    for (const unsigned long code : {0xD800ul, 0xDFFFul, 0xFFFEul, 0xFFFFul, 0x110000ul})
        EXPECT_TRUE(XmlCannotCarry(code)) << code;
    for (const unsigned long code : {0xD7FFul, 0xE000ul, 0xFFFDul, 0x10000ul, 0x10FFFFul})
        EXPECT_FALSE(XmlCannotCarry(code)) << code;
}

// The search takes eight bytes at a time: each character, at every place in and around a
// word, among tabs, CRs and bytes above 0x7F that a word test could mistake for one.
TEST(XmlCharacters, TheSearchFindsTheFirstAtEveryPlace)
{
    const std::string sFillers[] = {"abcdefghijklmnopqrstuvwxyz0123456789", std::string(36, '\t'),
                                    std::string(36, '\x9F'), std::string(36, '\xFF'), std::string(36, '\r')};
    for (const std::string& sFiller : sFillers)
    {
        EXPECT_EQ(std::string::npos, FindXmlUncarried(sFiller));
        for (size_t nLength = 0; nLength <= sFiller.size(); ++nLength)
            for (size_t nAt = 0; nAt < nLength; ++nAt)
                for (const char c : {'\0', '\x01', '\x0C', '\x1F'})
                {
                    std::string sText = sFiller.substr(0, nLength);
                    sText[nAt] = c;
                    ASSERT_EQ(nAt, FindXmlUncarried(sText)) << nLength << " " << nAt;
                    ASSERT_EQ(std::string::npos, FindXmlUncarried(sText, nAt + 1)) << nLength << " " << nAt;
                    ASSERT_EQ(nAt, FindXmlUncarried(sText, nAt)) << nLength << " " << nAt;
                }
    }
    EXPECT_EQ(9u, FindXmlUncarried(std::string("\x01" "abcdefgh\x02", 10), 1));
    EXPECT_EQ(std::string::npos, FindXmlUncarried("ab\x01", 3));
}

TEST(XmlCharacters, ACodeIsNamedInHexadecimalOfAtLeastTwoDigits)
{
    EXPECT_EQ("0x00", CharacterCodeText(0));
    EXPECT_EQ("0x0C", CharacterCodeText(0x0C));
    EXPECT_EQ("0x1F", CharacterCodeText(0x1F));
    EXPECT_EQ("0xFFFE", CharacterCodeText(0xFFFE));
    EXPECT_EQ("0xD800", CharacterCodeText(0xD800));
}
