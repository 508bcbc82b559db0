/*
 * Tests the Yaml line reader in two parts: loading, which turns description bytes into trimmed
 * lines with indentation levels or a located error, and the cursor walk over the loaded lines.
 * LoadDescription stores the bytes as the folder's Page.Yaml and loads it, which is why expected
 * error messages begin with that path. A load that fails leaves no lines, so every walk call
 * afterwards finds nothing. The walk depends on the reader's position (Cursor) and depth:
 * NextLine, HasMore, HasChild and GetValue advance past lines deeper than the walk, Indent changes
 * the depth, and the last line is never read.
 */
#include "DescriptionFile.h"
#include "framework/Latin1.h"
#include "tools/pagegen/Yaml.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

using LevelledLines = std::vector<std::pair<std::string, int>>;

// Captures each loaded line with its level so that a whole load compares with one equality check.
LevelledLines Loaded(const Yaml& reader)
{
    LevelledLines lines;
    for (int i = 0; i < reader.LineCount(); ++i)
        lines.emplace_back(reader.Line(i), reader.Level(i));
    return lines;
}

// n lines, line i indented by i blanks.
std::string Staircase(int n)
{
    // Every line is indented one blank more than the one before, so each line opens a new level
    // and line i should load at level i.
    std::string text;
    for (int i = 0; i < n; ++i)
        text += std::string(size_t(i), ' ') + "L" + std::to_string(i) + "\n";
    return text;
}

struct LoadCase
{
    const char* mName;
    std::string mBytes;
    LevelledLines mExpected;
};

} // namespace

TEST(YamlLoad, SplitsIntoLinesWithLevels)
{
    LevelledLines stairs;
    // The expected staircase uses exactly as many levels as the stack holds; one line more is a
    // load failure, tested below.
    for (int i = 0; i < Yaml::kStackSize; ++i)
        stairs.emplace_back("L" + std::to_string(i), i);

    // Expected results from the rows: a leading dash mark goes and the line keeps the level of its
    // own indentation; a tab counts as one blank; returning to an earlier indentation returns to
    // that level; empty pieces between line feeds vanish but a line of blanks stays as an empty
    // level-0 line; trailing blanks, tabs and carriage returns go; bytes from 0xA0 to 0xFF are
    // kept as text.
    const LoadCase cases[] = {
        {"empty file", "", {}},
        {"line feeds only", "\n\n\n", {}},
        {"header only", "Header", {{"Header", 0}}},
        {"list marks", "H\n    - name\n--x\n- - y\nEnd\n",
         {{"H", 0}, {"name", 1}, {"-x", 0}, {" y", 0}, {"End", 0}}},
        {"a dash keeps its own indentation", "A\n  - B\n    C\n",
         {{"A", 0}, {"B", 1}, {"C", 2}}},
        {"tabs count as one", "H\n\tA\n B\n\t\tC\n  D\nE",
         {{"H", 0}, {"A", 1}, {"B", 1}, {"C", 2}, {"D", 2}, {"E", 0}}},
        {"back to an open level", "A\n    B\n        C\n    D\nE\n",
         {{"A", 0}, {"B", 1}, {"C", 2}, {"D", 1}, {"E", 0}}},
        {"empty pieces are no lines", "\nA\n\n    B\n\n\nC",
         {{"A", 0}, {"B", 1}, {"C", 0}}},
        {"a line of blanks is an empty level-0 line", "A\n    B\n      \n    C\nD",
         {{"A", 0}, {"B", 1}, {"", 0}, {"C", 1}, {"D", 0}}},
        {"end white space goes, single bytes stay", "T\xE9tel \t\n    caf\xE9 'x\t \n",
         {{"T\xE9tel", 0}, {"caf\xE9 'x", 1}}},
        {"bytes from 0xA0 up are text, 0xFF too", "A\xE9\n    \xA0\xFF\n",
         {{"A\xE9", 0}, {"\xA0\xFF", 1}}},
        {"carriage returns before line feeds", "A\r\n\r\n    B\r\nC\r\n",
         {{"A", 0}, {"B", 1}, {"C", 0}}},
        {"as many levels as the stack holds", Staircase(Yaml::kStackSize), stairs},
    };
    for (const LoadCase& c : cases) {
        TempFolder folder;
        Yaml reader;
        EXPECT_TRUE(LoadDescription(folder, c.mBytes, reader)) << c.mName;
        EXPECT_EQ(c.mExpected, Loaded(reader)) << c.mName;
        EXPECT_EQ(1, reader.Cursor()) << c.mName;
        EXPECT_EQ(1, reader.Depth()) << c.mName;
    }
}

TEST(YamlLoad, ACrlfDescriptionReadsAsItsLfForm)
{
    // The two empty strings are empty pieces, so seven strings load as five lines.
    const std::string lf = Lines({"Page", "", "Box", "    W", "        Width", "", "End"});
    std::string crlf;
    for (char c : lf)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    TempFolder folder;
    Yaml fromLf;
    Yaml fromCrlf;
    ASSERT_TRUE(LoadDescription(folder, lf, fromLf));
    ASSERT_TRUE(LoadDescription(folder, crlf, fromCrlf));
    EXPECT_EQ(Loaded(fromLf), Loaded(fromCrlf));
    EXPECT_EQ(5, fromCrlf.LineCount());
}

namespace {

struct FailCase
{
    const char* mName;
    std::string mBytes;
    // One-based line number in the file, counting the empty pieces that loading drops, so it can
    // differ from the index among loaded lines.
    int miLine; // in the file, empty pieces counted
    std::string mMessage;
};

} // namespace

TEST(YamlLoad, FailuresAreReportedWithTheirLinesAndLeaveNothingToWalk)
{
    using namespace std::string_literals;
    // As the rows show, tab, carriage return and line feed pass, while other bytes below 0x20,
    // 0x7F and 0x80 to 0x9F are rejected, form feed and vertical tab included; only the first bad
    // byte in the file is reported.
    const FailCase cases[] = {
        {"indent matches no open level", "A\n    B\n  C\nD\n", 3,
         "Indent Failed to match \"C\""},
        {"empty pieces count in the file's line", "A\n\n    B\n\n\n  - C x \nD\n", 6,
         "Indent Failed to match \"C x\""},
        {"more levels than the stack holds", Staircase(Yaml::kStackSize + 1), 61,
         "Indent too deep \"L60\""},
        {"a NUL byte", "Page\nNOBOX\n    A\n        Co\0unt\n        Number\nEnd\n"s, 4,
         "byte 0x00 is not text"},
        {"a NUL ending the file", "Page\n\0"s, 2, "byte 0x00 is not text"},
        {"a control byte in a CRLF file", "Page\r\nNOBOX\r\n\x01\r\n", 3,
         "byte 0x01 is not text"},
        {"escape", "Page\n\x1B[0m\n", 2, "byte 0x1B is not text"},
        {"delete", "\x7F", 1, "byte 0x7F is not text"},
        {"another code page's quotation mark", "Page\nNOBOX\n    A\n        Tamsel\x92s\n", 4,
         "byte 0x92 is not text"},
        {"the first C1 control", "Page\n\x80\n", 2, "byte 0x80 is not text"},
        {"the last C1 control", "Page\n\x9F\n", 2, "byte 0x9F is not text"},
        {"form feed, white space though it is", "Page\n\f\nEnd\n", 2, "byte 0x0C is not text"},
        {"vertical tab", "Page\nNOBOX\v\n", 2, "byte 0x0B is not text"},
        {"the first of several", "Page\n\x1F\0\n\x02\n"s, 2, "byte 0x1F is not text"},
    };
    for (const FailCase& c : cases) {
        TempFolder folder;
        Yaml reader;
        testing::internal::CaptureStderr();
        // The message goes to standard error with a line feed and is kept by Error() without one.
        EXPECT_FALSE(LoadDescription(folder, c.mBytes, reader)) << c.mName;
        const std::string message = WxToLatin1(folder.File("Page.Yaml")) + ":"
            + std::to_string(c.miLine) + ": error: " + c.mMessage;
        EXPECT_EQ(message + "\n", testing::internal::GetCapturedStderr()) << c.mName;
        EXPECT_EQ(message, reader.Error()) << c.mName;
        EXPECT_EQ(0, reader.LineCount()) << c.mName;
        EXPECT_FALSE(reader.HasMore()) << c.mName;
        EXPECT_FALSE(reader.HasChild()) << c.mName;
        // NextLine on a failed load empties its argument instead of leaving the old text.
        std::string line = "kept";
        reader.NextLine(line);
        EXPECT_EQ("", line) << c.mName;
    }
}

TEST(YamlLoad, AFileThatCannotBeReadIsReported)
{
    TempFolder folder;
    Yaml reader;
    testing::internal::CaptureStderr();
    // A missing folder makes the file unreadable; this message names the path in quotes and
    // carries no line number.
    EXPECT_FALSE(reader.Load(folder.File("missing/Page.Yaml")));
    const std::string message =
        "Cannot read page description \"" + WxToLatin1(folder.File("missing/Page.Yaml")) + "\"";
    EXPECT_EQ(message + "\n", testing::internal::GetCapturedStderr());
    EXPECT_EQ(message, reader.Error());
    EXPECT_FALSE(reader.HasMore());
}

TEST(YamlLoad, ALaterLoadReplacesTheLines)
{
    TempFolder folder;
    Yaml reader;
    ASSERT_TRUE(LoadDescription(folder, "A\nB\nC\n", reader));
    ASSERT_TRUE(LoadDescription(folder, "X\nY\n", reader));
    // The second load replaces the three earlier lines rather than appending to them.
    EXPECT_EQ((LevelledLines{{"X", 0}, {"Y", 0}}), Loaded(reader));
}

TEST(YamlCursor, TheLastLineIsNeverRead)
{
    TempFolder folder;
    Yaml reader;
    ASSERT_TRUE(LoadDescription(folder, Lines({"H", "A", "B", "End"}), reader));
    std::vector<std::string> read;
    // HasMore turns false once the cursor reaches the last line, so "End" is never returned and
    // the cursor stops at 3.
    while (reader.HasMore()) {
        read.emplace_back();
        reader.NextLine(read.back());
    }
    EXPECT_EQ((std::vector<std::string>{"A", "B"}), read);
    EXPECT_EQ(3, reader.Cursor());
    // At the end both NextLine and GetValue empty their argument and leave the cursor where it is.
    std::string line = "kept";
    reader.NextLine(line);
    EXPECT_EQ("", line);
    reader.GetValue("End", line);
    EXPECT_EQ("", line);
    EXPECT_EQ(3, reader.Cursor());
}

TEST(YamlCursor, ReadsPassOverLinesDeeperThanTheWalk)
{
    TempFolder folder;
    Yaml reader;
    ASSERT_TRUE(LoadDescription(
        folder, Lines({"H", "A", "    a1", "        a2", "            a3", "B", "End"}), reader));
    std::string line;
    reader.NextLine(line);
    EXPECT_EQ("A", line);
    // At depth 1, a1 (level 1) is read but a2 and a3 (levels 2 and 3) are passed over on the way
    // to B.
    reader.NextLine(line);
    EXPECT_EQ("a1", line);
    reader.NextLine(line);
    EXPECT_EQ("B", line);
}

TEST(YamlCursor, HasChildPassesOverUnreadDeeperLinesFirst)
{
    // An item whose entry lines stay unread ends its box: the next box must not be taken
    // for one more item.
    TempFolder folder;
    Yaml reader;
    ASSERT_TRUE(LoadDescription(
        folder,
        Lines({"H", "Box", "    Item", "        entry1", "        entry2", "Next", "    Other",
               "End"}),
        reader));
    std::string line;
    reader.NextLine(line); // Box
    reader.NextLine(line); // Item
    // The two level-2 entry lines are passed over, leaving the cursor on Next at level 0, which is
    // no child of Item.
    EXPECT_FALSE(reader.HasChild());
    EXPECT_EQ(5, reader.Cursor());
    reader.NextLine(line);
    EXPECT_EQ("Next", line);
    // Other at level 1 lies under Next, and Indent(+1) lets NextLine return it.
    EXPECT_TRUE(reader.HasChild());
    reader.Indent(+1);
    reader.NextLine(line);
    EXPECT_EQ("Other", line);
    EXPECT_FALSE(reader.HasChild());
}

TEST(YamlCursor, DeeperLinesUpToTheEndStopAtTheLastLine)
{
    TempFolder folder;
    Yaml reader;
    ASSERT_TRUE(LoadDescription(folder, Lines({"H", "A", "    b", "        c", "    d"}), reader));
    // At depth 0 every indented line counts as deeper than the walk.
    reader.Indent(-1);
    std::string line;
    reader.NextLine(line);
    EXPECT_EQ("A", line);
    // Passing over b, c and d reaches the last line, which counts as the end, so there is no child
    // and the next read yields an empty line.
    EXPECT_FALSE(reader.HasChild());
    reader.NextLine(line);
    EXPECT_EQ("", line);
    EXPECT_EQ(4, reader.Cursor());
}

namespace {

struct ValueCase
{
    // Written at the type line's level, after an entry line deeper than the walk that GetValue has
    // to pass over first.
    const char* mLine; // the line after the item's type line
    const char* mKey;
    const char* mValue;
    bool mbTaken;
};

} // namespace

TEST(YamlCursor, GetValueReadsOnlyTheKeyAtTheCursor)
{
    // A key matches when the line begins with it, case-sensitively; the value is the text after
    // the line's first blank, or empty when there is none, so "Default:x y" gives "y"; a line that
    // does not match still clears the value.
    const ValueCase cases[] = {
        {"Default: 5", "Default:", "5", true},
        {"Default:5", "Default:", "", true},
        {"Default:  5", "Default:", " 5", true},
        {"Default: a b", "Default:", "a b", true},
        {"Default:x y", "Default:", "y", true},
        {"Defaults: 3", "Default", "3", true}, // the beginning alone decides
        {"default: 5", "Default:", "", false},
        {"Units: mm", "Default:", "", false},
    };
    for (const ValueCase& c : cases) {
        TempFolder folder;
        Yaml reader;
        // Item, its type line and an unread entry, then the key line at the type's level.
        std::string bytes = Lines({"H", "Item", "    Type", "        entry"}) + "    " + c.mLine
            + "\n" + Lines({"    More", "End"});
        ASSERT_TRUE(LoadDescription(folder, bytes, reader));
        std::string line;
        reader.NextLine(line); // Item
        reader.NextLine(line); // Type
        std::string value = "stale";
        reader.GetValue(c.mKey, value);
        EXPECT_EQ(c.mValue, value) << c.mLine;
        EXPECT_EQ(c.mbTaken ? 5 : 4, reader.Cursor()) << c.mLine;
    }
}
