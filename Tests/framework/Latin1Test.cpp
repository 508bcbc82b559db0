/*
 * Tests how bytes and wide text convert into each other. Each byte value from 0 to 255 becomes the
 * character with the same code and converts back unchanged, and a character above 255 becomes '?'.
 * Bytes also survive a round trip through UTF-8. A valid UTF-8 character beyond Latin-1 gives one
 * '?', and a malformed sequence gives one '?' for each of its bytes.
 */
#include "framework/Latin1.h"

#include <gtest/gtest.h>

TEST(Latin1, EveryByteSurvivesTheRoundTrip)
{
    std::string bytes;
    for (int i = 0; i < 256; ++i)
        bytes += static_cast<char>(i);
    const wxString text = Latin1ToWx(bytes);
    ASSERT_EQ(256u, text.length());
    // Byte 0xAC must become U+00AC, not a character from some other code page.
    EXPECT_EQ(0xACu, static_cast<unsigned>(text[0xAC].GetValue()));
    EXPECT_EQ(bytes, WxToLatin1(text));
}

TEST(Latin1, CharactersBeyondLatin1BecomeQuestionMarks)
{
    EXPECT_EQ("a?b\xE9", WxToLatin1(wxString(L"a\u20ACb\u00E9")));
}

TEST(Latin1, EveryByteSurvivesTheWayThroughUtf8)
{
    std::string bytes;
    for (int i = 0; i < 256; ++i)
        bytes += static_cast<char>(i);
    const std::string utf8 = Latin1ToUtf8(bytes);
    // The 128 ASCII bytes stay one byte each, and the upper 128 take two bytes each: 128 + 256 =
    // 384.
    EXPECT_EQ(128u + 2 * 128u, utf8.size());
    EXPECT_EQ(bytes, Utf8ToLatin1(utf8));
    EXPECT_EQ("caf\xC3\xA9", Latin1ToUtf8("caf\xE9"));
}

TEST(Latin1, Utf8BeyondLatin1AndMalformedBytesBecomeQuestionMarks)
{
    const struct {
        const char* what;
        std::string utf8;
        std::string bytes;
    } cases[] = {
        {"ASCII", "a<b>&\"c\"", "a<b>&\"c\""},
        {"Latin-1", "caf\xC3\xA9 \xC2\xB5s \xC3\xBF", "caf\xE9 \xB5s \xFF"},
        {"Greek", "a\xCE\xA9" "b", "a?b"},
        {"em dash", "a\xE2\x80\x94" "b", "a?b"},
        {"beyond the basic plane", "a\xF0\x9F\x98\x80" "c", "a?c"},
        {"stray continuation byte", "a\x80" "b", "a?b"},
        {"lone lead byte", "\xE9t\xE9", "?t?"},
        {"cut at the end", "a\xE2\x80", "a??"},
        {"overlong", "\xC0\xAF" "x", "??x"},
        {"surrogate", "\xED\xA0\x80" "x", "???x"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80" "x", "????x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.bytes, Utf8ToLatin1(c.utf8)) << c.what;
}
