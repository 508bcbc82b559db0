#include "tools/pagegen/ByteText.h"

#include <gtest/gtest.h>

namespace {

struct FormatCase
{
    const char* mFormat;
    std::string mArg;
    std::string mExpected;
};

} // namespace

TEST(FormatBytes, PadsAndCopiesTextsByTheByte)
{
    const FormatCase cases[] = {
        {"%-20s|", "ab", "ab                  |"},
        {"%-5s|", "\xE9\xE9", "\xE9\xE9   |"},        // single-byte letters pad as one each
        {"[%25s]", "\"X\"", "[                      \"X\"]"},
        {"%-3s|", "abcdef", "abcdef|"},                  // longer than the field: kept whole
        {"<%s>", std::string("a\0b", 3), std::string("<a\0b>", 5)},
        {"%%s=\\\"%s\\\"", "v", "%s=\\\"v\\\""},
        {"%s and %s", "one", "one and "},               // no argument: empty
        {"%x%", "", "%x%"},                             // not ours: as written
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(c.mExpected, FormatBytes(c.mFormat, {c.mArg})) << c.mFormat;
}

TEST(FormatBytes, FormatsIntegersWithWidths)
{
    EXPECT_EQ("-12", FormatBytes("%i", {-12}));
    EXPECT_EQ(" 5|7  |", FormatBytes("%2i|%-3d|", {5, 7}));
    EXPECT_EQ("id_3,", FormatBytes("id%s_%i,", {"", 3}));
}

TEST(CppLiteral, EscapesWhatWouldEndOrBendTheLiteral)
{
    const std::pair<std::string, std::string> cases[] = {
        {"Width :", "\"Width :\""},
        {"", "\"\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"a\\b", "\"a\\\\b\""},                       // a backslash would escape the next byte
        {"line\n", "\"line\\n\""},
        {"cr\rlf", "\"cr\\rlf\""},
        {"tab\there", "\"tab\there\""},               // compiles as it stands
        {"%d", "\"%d\""},
        // Bytes above 127 in octal, through the single-byte seam; an octal escape takes
        // three digits at most, so neither a digit nor a hexadecimal letter after it joins it.
        {"R\xE9glages", "Latin1ToWx(\"R\\351glages\")"},
        {"\xB5" "1", "Latin1ToWx(\"\\2651\")"},
        {"\xFF" "fe\x80", "Latin1ToWx(\"\\377fe\\200\")"},
    };
    for (const auto& [text, literal] : cases)
        EXPECT_EQ(literal, CppLiteral(text)) << text;
}

TEST(CppNames, PercentSignsAndIdentifiers)
{
    EXPECT_EQ("100%% of %%s", EscapePercent("100% of %s"));
    EXPECT_EQ("", EscapePercent(""));
    const struct
    {
        std::string mText;
        bool mbIdentifier;
        bool mbTail;
    } cases[] = {
        {"RunIt", true, true},   {"_x9", true, true},   {"9x", false, true},
        {"", false, false},      {"Run It", false, false}, {"a.b", false, false},
        {"a\"b", false, false},  {"R\xE9", false, false}, {"a-b", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.mbIdentifier, IsIdentifier(c.mText)) << c.mText;
        EXPECT_EQ(c.mbTail, IsIdentifierTail(c.mText)) << c.mText;
    }
}
