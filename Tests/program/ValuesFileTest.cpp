// The parameter-values file's text: section heads, rows, and how a file is read back
// (round trip, unknown sections, malformed lines, carriage returns).
#include "framework/Latin1.h"
#include "framework/Shuttle.h"
#include "framework/ValuesFile.h"

#include <gtest/gtest.h>

namespace {

// Fills the shuttle in the given order: each value goes into mValueString from Latin-1 bytes, then
// Exchange records it under its name, as a page's exchange would.
ShuttleStrings Rows(const std::vector<std::pair<const char*, const char*>>& rows)
{
    ShuttleStrings shuttle; // collecting, as a page's exchange fills it
    for (const auto& [name, value] : rows) {
        shuttle.mValueString = Latin1ToWx(std::string(value));
        shuttle.Exchange(name);
    }
    return shuttle;
}

// A head's index in this list is the page number that ReadValuesText gives the rows under it.
wxArrayString Heads(std::initializer_list<const char*> heads)
{
    wxArrayString list;
    for (const char* head : heads)
        list.Add(head);
    return list;
}

// `page` is an index into the heads passed to ReadValuesText.
struct Expected
{
    int page;
    const char* name;
    const char* value;
};

void ExpectValues(const ValuesFileContent& content, const std::vector<Expected>& expected,
                  const char* what)
{
    // This is an assert, so the loop below never indexes past either list. Order counts, because
    // the rows are compared position by position.
    ASSERT_EQ(expected.size(), content.values.size()) << what;
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(expected[i].page, content.values[i].page) << what << " #" << i;
        EXPECT_EQ(expected[i].name, content.values[i].name) << what << " #" << i;
        EXPECT_EQ(Latin1ToWx(std::string(expected[i].value)), content.values[i].value)
            << what << " #" << i;
    }
}

TEST(ValuesFile, SectionHeadKeepsTheBlankBeforeAnEmptyTag)
{
    // The blank before the closing bracket stays even when the tag is empty.
    EXPECT_EQ("[TamselPage ]", ValuesSectionHead("TamselPage", ""));
    EXPECT_EQ("[Page v2]", ValuesSectionHead("Page", "v2"));
}

TEST(ValuesFile, ASectionIsAnEmptyLineTheHeadAndOneLinePerRow)
{
    // A section starts with a line end, so sections can be joined one after another. Values are
    // written as they stand: quotes are neither added nor escaped, and byte 0xE9 is written as is.
    EXPECT_EQ("\n[CommandLinePage ]\n",
              FormatValuesSection("[CommandLinePage ]", ShuttleStrings()));
    EXPECT_EQ("\n[TamselPage ]\nAPB_DWIDTH=16\nFAMILY=\"x\"\nNAME=caf\xe9\n",
              FormatValuesSection("[TamselPage ]", Rows({{"APB_DWIDTH", "16"},
                                                          {"FAMILY", "\"x\""},
                                                          {"NAME", "caf\xe9"}})));
}

TEST(ValuesFile, WrittenSectionsReadBackToTheirPages)
{
    const wxArrayString heads = Heads({"[CommandLinePage ]", "[TamselPage ]", "[Other ]"});
    // A value with further "=" signs, an empty value and the bytes 0xE9 0xFF must all come back
    // unchanged. The section without rows adds nothing, so the values under "[Other ]" belong to
    // page 2.
    const std::string text =
        FormatValuesSection(heads[0], ShuttleStrings()) +
        FormatValuesSection(heads[1], Rows({{"APB_DWIDTH", "16"}, {"EXPR", "a=b=c"},
                                            {"EMPTY", ""}, {"LATIN", "\xe9\xff"}})) +
        FormatValuesSection(heads[2], Rows({{"X", "1"}}));
    const ValuesFileContent content = ReadValuesText(text, heads);
    ExpectValues(content,
                 {{1, "APB_DWIDTH", "16"}, {1, "EXPR", "a=b=c"}, {1, "EMPTY", ""},
                  {1, "LATIN", "\xe9\xff"}, {2, "X", "1"}},
                 "round trip");
    EXPECT_TRUE(content.skipped.empty());
    EXPECT_EQ(heads, content.sections);
}

// `skippedLines` holds 1-based line numbers in file order.
struct ReadCase
{
    const char* what;
    const char* text;
    std::vector<Expected> values;
    std::vector<int> skippedLines;
};

TEST(ValuesFile, ReadingKeepsOnlyLinesOfKnownSections)
{
    const wxArrayString heads = Heads({"[A ]", "[B ]"});
    // Heads must match exactly, blank and case included. A line under an unmatched head is
    // skipped, but the head line itself is not listed. Every double quote is dropped. Only the
    // first "=" splits. Empty lines are neither values nor skips. A carriage return stops a head
    // from matching but stays inside a value. A repeated head reopens its page.
    const ReadCase cases[] = {
        {"quotes removed", "[A ]\nS=\"x \"y\"\"\n", {{0, "S", "x y"}}, {}},
        {"first = splits", "[A ]\nK==v=\n", {{0, "K", "=v="}}, {}},
        {"empty name kept", "[A ]\n=v\n", {{0, "", "v"}}, {}},
        {"no line end at the end", "[B ]\nK=v", {{1, "K", "v"}}, {}},
        {"empty lines passed over", "\n\n[A ]\n\n\nK=v\n\n", {{0, "K", "v"}}, {}},
        {"line without =", "[A ]\nHALT\nK=v\n", {{0, "K", "v"}}, {2}},
        {"before any section", "K=v\n[A ]\nL=w\n", {{0, "L", "w"}}, {1}},
        {"unknown section", "[C ]\nK=v\n[B ]\nL=w\n", {{1, "L", "w"}}, {2}},
        {"head without its blank", "[A]\nK=v\n", {}, {2}},
        {"head in another case", "[a ]\nK=v\n", {}, {2}},
        {"head with trailing text", "[A ] x\nK=v\n", {}, {2}},
        {"same head twice", "[B ]\nK=1\n[A ]\nK=2\n[B ]\nK=3\n",
         {{1, "K", "1"}, {0, "K", "2"}, {1, "K", "3"}}, {}},
        {"carriage returns match no head", "[A ]\r\nK=v\r\n[B ]\r\nL=w\r\n", {}, {2, 4}},
        {"carriage return inside a section", "[A ]\nK=v\r\n", {{0, "K", "v\r"}}, {}},
        {"empty file", "", {}, {}},
        {"nothing but heads", "[A ]\n[B ]\n", {}, {}},
        {"multi-line value breaks into lines", "[A ]\nTMSCODE=NOP\nHALT\n",
         {{0, "TMSCODE", "NOP"}}, {3}},
    };
    for (const ReadCase& c : cases) {
        const ValuesFileContent content = ReadValuesText(c.text, heads);
        ExpectValues(content, c.values, c.what);
        std::vector<int> skipped;
        for (const ValuesFileSkip& skip : content.skipped)
            skipped.push_back(skip.line);
        EXPECT_EQ(c.skippedLines, skipped) << c.what;
    }
}

TEST(ValuesFile, SkippedLinesSayWhy)
{
    const ValuesFileContent content =
        ReadValuesText("K=v\n[Z ]\nL=w\n[A ]\nHALT\n", Heads({"[A ]"}));
    // Each description has the form "line N: text (reason)", and this file gives one skip for each
    // of the three reasons.
    ASSERT_EQ(3u, content.skipped.size());
    EXPECT_EQ("line 1: K=v (before any section)", DescribeSkip(content.skipped[0]));
    EXPECT_EQ("line 3: L=w (unknown section)", DescribeSkip(content.skipped[1]));
    EXPECT_EQ("line 5: HALT (no \"=\")", DescribeSkip(content.skipped[2]));
}

} // namespace
