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
