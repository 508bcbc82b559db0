// The client's records and free functions: no host involved.
#include <cctype>
#include <climits>
#include <sstream>

#include <gtest/gtest.h>

#include "tgi/Tgiclient.h"

namespace
{

// Test names must stay plain: every character but letters, digits, '-' and '+' shows as '_'.
std::string PlainName(const std::string& sText)
{
    std::string sName = sText.empty() ? "(empty)" : sText;
    for (char& c : sName)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '+')
            c = '_';
    return sName;
}

struct StringToIntCase
{
    const char* pText;
    int nExpected;
};

void PrintTo(const StringToIntCase& c, std::ostream* pOut)
{
    *pOut << PlainName(c.pText);
}

class TgiStringToIntTest : public testing::TestWithParam<StringToIntCase> {};

TEST_P(TgiStringToIntTest, ReadsTheLeadingDecimalInteger)
{
    EXPECT_EQ(TgiStringToInt(GetParam().pText), GetParam().nExpected) << "text: \"" << GetParam().pText << "\"";
}

INSTANTIATE_TEST_SUITE_P(Answers, TgiStringToIntTest, testing::Values(
    StringToIntCase{"", INT_MAX},          // an empty answer
    StringToIntCase{"42", 42},
    StringToIntCase{"  -7x", -7},
    StringToIntCase{"abc", 0},
    StringToIntCase{"+16", 16},
    StringToIntCase{"-", 0},
    StringToIntCase{" ", 0},
    StringToIntCase{"007", 7},
    StringToIntCase{"2147483647", INT_MAX},
    StringToIntCase{"99999999999999999999", INT_MAX}, // beyond int: clamped, not wrapped
    StringToIntCase{"-99999999999999999999", INT_MIN}));

struct SplitCase
{
    const char* pText;
    const char* pSeparators;
    std::vector<std::string> expected;
};

void PrintTo(const SplitCase& c, std::ostream* pOut)
{
    *pOut << PlainName(c.pText);
}

class SplitStringTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitStringTest, AppendsTheNonEmptyPieces)
{
    std::vector<std::string> pieces;
    SplitString(GetParam().pText, pieces, GetParam().pSeparators);
    EXPECT_EQ(pieces, GetParam().expected) << "text: \"" << GetParam().pText << "\"";
}

INSTANTIATE_TEST_SUITE_P(Texts, SplitStringTest, testing::Values(
    SplitCase{"i1;;i2;", ";", {"i1", "i2"}},
    SplitCase{";;;", ";", {}},
    SplitCase{"", ";", {}},
    SplitCase{"alone", ";", {"alone"}},
    SplitCase{";lead", ";", {"lead"}},
    SplitCase{"a, b,c", ", ", {"a", "b", "c"}},
    SplitCase{"i1;i2;;i3;", ";", {"i1", "i2", "i3"}}));

TEST(SplitStringTest, DoesNotClearTheList)
{
    std::vector<std::string> pieces = {"kept"};
    SplitString("x;y", pieces, ";");
    EXPECT_EQ(pieces, (std::vector<std::string>{"kept", "x", "y"}));
}

TEST(FormatVlnvTest, FollowsEveryFieldWithAColon)
{
    struct Case
    {
        Vlnv vlnv;
        const char* pExpected;
    };
    const Case cases[] = {
        {{"v", "l", "n", "1.0"}, "v:l:n:1.0:"},
        {{"", "", "", ""}, "::::"},
        {{"a:b", "<&>", "", "x"}, "a:b:<&>::x:"}, // fields go out unchanged
    };
    for (const Case& c : cases)
    {
        std::ostringstream out;
        EXPECT_EQ(&FormatVlnv(out, c.vlnv), &out);
        EXPECT_EQ(out.str(), c.pExpected);
    }
}

TEST(TgiIdListTest, EmptyListIteratesZeroTimes)
{
    const TgiIdList lists[] = {TgiIdList(), TgiIdList(nullptr, 3)};
    for (const TgiIdList& list : lists)
    {
        EXPECT_EQ(list.Begin(), nullptr);
        EXPECT_EQ(list.End(), nullptr);
        EXPECT_TRUE(list.IsEmpty());
        int nSteps = 0;
        for (auto p = list.Begin(); p != list.End(); ++p)
            ++nSteps;
        EXPECT_EQ(nSteps, 0);
    }
}

TEST(TgiIdListTest, CopiesShareTheItems)
{
    std::string a = "a", b = "b";
    std::string* items[] = {&a, &b};
    const TgiIdList list(items, 2);
    const TgiIdList copy = list;
    ASSERT_EQ(copy.End() - copy.Begin(), 2);
    EXPECT_EQ(copy.Begin(), list.Begin());
    EXPECT_EQ(**copy.Begin(), "a");
    EXPECT_EQ(*copy.Begin()[1], "b");
}

TEST(TgiGeneratorResultTest, StartsAsAPlainEmptyAnswer)
{
    const TgiGeneratorResult result;
    EXPECT_EQ(result.miSeverity, 1);
    EXPECT_EQ(result.msText, "");
}

} // namespace
