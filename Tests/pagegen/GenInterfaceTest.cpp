/*
 * Runs GenInterface over loaded descriptions and on its own. DoBoxes walks a Yaml reader and fills
 * text sections, and these tests compare msPopEx, msIds and msAcceptChange with text built by
 * Section. gPageSections lists every section with its name and a member pointer, so a check can
 * cover all of them. Column groups are tracked in a state that Columns reports, and SetColumns,
 * EnsureColumns and Reset change it; LastLine keeps the last line added. FormatThousands and
 * WrapCondition are checked from tables of inputs.
 */
#include "DescriptionFile.h"
#include "tools/pagegen/GenInterface.h"
#include "tools/pagegen/Yaml.h"

#include <gtest/gtest.h>

namespace {

// Section lines as AddLine writes them.
std::string Section(std::initializer_list<const char*> lines)
{
    std::string text;
    for (const char* line : lines)
        text += std::string("   ") + line + "\n";
    return text;
}

// An item of a type that emits no lines of its own, at the given indentation.
std::string Item(const std::string& indent, const char* name, const char* type = "Widget")
{
    // Gives three lines: the name, "Prompt 'note" four blanks deeper, and the type. The
    // known-types case shows the prompt written as "Prompt ", with the text from the apostrophe
    // dropped; e.g. Item("    ", "A") gives "    A", "        Prompt 'note", "        Widget".
    return indent + name + "\n" + indent + "    Prompt 'note\n" + indent + "    " + type + "\n";
}

// Only msPopEx is returned; callers read the other sections through gen.Sections(). A failed load
// is recorded as a failure, yet DoBoxes still runs.
std::string Walked(const std::string& description, GenInterface& gen)
{
    TempFolder folder;
    Yaml reader;
    EXPECT_TRUE(LoadDescription(folder, description, reader));
    gen.DoBoxes(reader);
    return gen.Sections().msPopEx;
}

// The .* operator applies each entry's member pointer to Sections(), so a section added to
// gPageSections is checked here without any change to this helper.
void ExpectAllEmpty(const GenInterface& gen, const char* name)
{
    for (const PageSectionInfo& section : gPageSections)
        EXPECT_EQ("", gen.Sections().*section.mText) << name << ": " << section.mName;
}

struct WalkCase
{
    const char* mName;
    std::string mDescription; // between the header and the closing line
    std::string mPopEx;
    std::string mIds;
    std::string mAcceptChange;
};

} // namespace

TEST(GenInterfaceWalk, BoxesGroupsAndItemLines)
{
    // One Widget item at indent four; "Widget" is no known type, so it yields an "---Unknown type
    // Widget---" line.
    const std::string item = "    W\n        Width 'comment\n        Widget\n";
    // A title line opens StartStatic, closed by EndStatic at the next title or the end, while
    // NOBOX gives AddFixedText(""). A nested group closes the open one before its own opens. Keys
    // must come in the order of the "every key" case, and one out of order is read as the type.
    // After a case line, msIds and msAcceptChange hold only the items that follow it.
    const WalkCase cases[] = {
        {"titled box", "Timing\n" + item,
         Section({"S.StartStatic( \"Timing\", 0 );", "---Unknown type Widget---",
                  "S.EndStatic();"}),
         Section({"idW,"}), Section({"case idW:"})},
        {"box title with quotes and a byte above 127", "Say \"R\xE9\"\n" + item,
         Section({"S.StartStatic( Latin1ToWx(\"Say \\\"R\\351\\\"\"), 0 );",
                  "---Unknown type Widget---", "S.EndStatic();"}),
         Section({"idW,"}), Section({"case idW:"})},
        {"items without a box", "NOBOX\n" + item,
         Section({"S.AddFixedText( \"\" );", "---Unknown type Widget---"}), Section({"idW,"}),
         Section({"case idW:"})},
        {"box with no items", "Empty\nNOBOX\n",
         Section({"S.StartStatic( \"Empty\", 0 );", "S.EndStatic();",
                  "S.AddFixedText( \"\" );"}),
         "", ""},
        {"two-column group", "Box\n    Col:2\n" + Item("        ", "A") + Item("        ", "B"),
         Section({"S.StartStatic( \"Box\", 0 );", "//Start 3",
                  "S.Prop(1).StartMultiColumn(2,wxEXPAND);", "---Unknown type Widget---",
                  "---Unknown type Widget---", "S.EndMultiColumn();", "//End 3",
                  "S.EndStatic();"}),
         Section({"idA,", "idB,"}), Section({"case idA:", "case idB:"})},
        {"count after blanks", "NOBOX\n    Col: 4\n" + Item("        ", "A"),
         Section({"S.AddFixedText( \"\" );", "//Start 3",
                  "S.Prop(1).StartMultiColumn(4,wxEXPAND);", "---Unknown type Widget---",
                  "S.EndMultiColumn();", "//End 3"}),
         Section({"idA,"}), Section({"case idA:"})},
        {"nested groups", "NOBOX\n    Col:2\n        Col:3\n" + Item("            ", "A"),
         Section({"S.AddFixedText( \"\" );", "//Start 3",
                  "S.Prop(1).StartMultiColumn(2,wxEXPAND);", "//Start 3",
                  "S.EndMultiColumn();", "S.Prop(1).StartMultiColumn(3,wxEXPAND);",
                  "---Unknown type Widget---", "S.EndMultiColumn();", "//End 3", "//End 3"}),
         Section({"idA,"}), Section({"case idA:"})},
        {"case lines keep only the layout before them",
         "First\n" + Item("    ", "A") + "case 1:\nSecond\n" + Item("    ", "B"),
         Section({"S.StartStatic( \"First\", 0 );", "---Unknown type Widget---",
                  "S.EndStatic();"})
             + "   break;\ncase 1:\n"
             + Section({"S.StartStatic( \"Second\", 0 );", "---Unknown type Widget---",
                        "S.EndStatic();"}),
         Section({"idB,"}), Section({"case idB:"})},
        {"smart prompts", "NOBOX\n    A\n        Prompt\n        SmartPrompts: yes\n        Widget\n",
         Section({"S.AddFixedText( \"\" );", "S.mbSmartPrompts = true;",
                  "---Unknown type Widget---", "S.mbSmartPrompts = false;"}),
         Section({"idA,", "idASmartPrompt,"}), Section({"case idA:"})},
        {"smart prompts of a hidden item",
         "NOBOX\n    A\n        Prompt\n        SmartPrompts: yes\n        Hidden: yes\n"
         "        Widget\n",
         Section({"S.AddFixedText( \"\" );", "S.mbSmartPrompts = true;",
                  "---Unknown type Widget---", "S.mbSmartPrompts = false;"}),
         Section({"idA,", "idASmartPrompt,"}), Section({"case idA:"})},
        {"every key in order is read as a key",
         "NOBOX\n    A\n        Prompt\n        SharedName: B\n        AltPrompt: P\n"
         "        Units: mm\n        Scale: 2\n        Default: 1\n        Constant: 1\n"
         "        DisplayOnly: y\n        RtlOnly: y\n        Cond: M\n"
         "        SmartPrompts: y\n        Hidden: y\n        Widget\n",
         Section({"S.AddFixedText( \"\" );", "S.mbSmartPrompts = true;",
                  "---Unknown type Widget---", "S.mbSmartPrompts = false;"}),
         Section({"idA,", "idASmartPrompt,"}), Section({"case idA:"})},
        {"anti prefix on an unknown type", "NOBOX\n" + Item("    ", "A", "AntiWidget"),
         Section({"S.AddFixedText( \"\" );", "---Unknown type Widget---"}), Section({"idA,"}),
         Section({"case idA:"})},
        {"known types emit their own lines, no unknown line",
         "NOBOX\n" + Item("    ", "A", "TickboxInline") + Item("    ", "B", "Text")
             + Item("    ", "C", "AntiTickbox"),
         Section({"S.AddFixedText( \"\" );", "S.Id( idA ).TieCheckBox( \"Prompt \", mbA );",
                  "S.AddValidation( 0 );", "S.Id( idB ).AddPrompt(  \"Prompt  :\");",
                  "S.AddFixedText(  CommandLine::Param(\"Prompt \"));", "S.AddValidation( 0 );",
                  "S.Prop(1).StartMultiColumn(2,wxEXPAND);",
                  "S.Id( idC ).TieAntiCheckBox( \"Prompt \", mbC );", "S.AddValidation( 0 );",
                  "S.EndMultiColumn();"}),
         Section({"idA,", "idB,", "idC,"}),
         Section({"case idA:", "   S.Id( idA ).TieCheckBox( \"Prompt \", mbA );",
                  "   mUnlistedChoices.Forget( \"A\" );", "   break;", "case idB:", "   ", "   break;",
                  "case idC:", "   S.Id( idC ).TieAntiCheckBox( \"Prompt \", mbC );",
                  "   mUnlistedChoices.Forget( \"C\" );", "   break;"})},
        {"the identifier drops blanks, dashes, apostrophes and commas",
         "NOBOX\n" + Item("    ", "My-Item's, x"),
         Section({"S.AddFixedText( \"\" );", "---Unknown type Widget---"}),
         Section({"idMyItemsx,"}), Section({"case idMyItemsx:"})},
        {"a key out of order is taken for the type",
         "First\n    A\n        Prompt\n        Cond: X\n        Default: 5\n        Widget\n"
         "Second\n" + Item("    ", "B"),
         Section({"S.StartStatic( \"First\", 0 );", "---Unknown type Default:---",
                  "S.EndStatic();", "S.StartStatic( \"Second\", 0 );",
                  "---Unknown type Widget---", "S.EndStatic();"}),
         Section({"idA,", "idB,"}), Section({"case idA:", "case idB:"})},
        {"a hidden choice that ends its box leaves the next box alone",
         "First\n    A\n        Prompt\n        Hidden: yes\n        Choice\n"
         "            one\n            two\nSecond\n" + Item("    ", "B"),
         Section({"S.StartStatic( \"First\", 0 );", "S.EndStatic();",
                  "S.StartStatic( \"Second\", 0 );", "---Unknown type Widget---",
                  "S.EndStatic();"}),
         Section({"idA,", "idB,"}), Section({"case idA:", "case idB:"})},
        {"a line of blanks ends a box and titles the next",
         "First\n" + Item("    ", "A") + "   \n" + Item("    ", "B"),
         Section({"S.StartStatic( \"First\", 0 );", "---Unknown type Widget---",
                  "S.EndStatic();", "S.StartStatic( \"\", 0 );", "---Unknown type Widget---",
                  "S.EndStatic();"}),
         Section({"idA,", "idB,"}), Section({"case idA:", "case idB:"})},
    };
    for (const WalkCase& c : cases) {
        GenInterface gen;
        EXPECT_EQ(c.mPopEx, Walked("Page\n" + c.mDescription + "End\n", gen)) << c.mName;
        EXPECT_EQ(c.mIds, gen.Sections().msIds) << c.mName;
        EXPECT_EQ(c.mAcceptChange, gen.Sections().msAcceptChange) << c.mName;
        // Every walk closes its groups, leaving the column count at -1.
        EXPECT_EQ(-1, gen.Columns()) << c.mName;
    }
}

TEST(GenInterfaceWalk, ColumnCountsThatOpenNoGroup)
{
    // An empty, zero, one, non-numeric or negative count opens no group: only the "//Start 3" and
    // "//End 3" markers surround the item.
    for (const char* group : {"Col:", "Col:0", "Col:1", "Col:x", "Col:-2"}) {
        GenInterface gen;
        const std::string description =
            std::string("Page\nNOBOX\n    ") + group + "\n" + Item("        ", "A") + "End\n";
        EXPECT_EQ(Section({"S.AddFixedText( \"\" );", "//Start 3", "---Unknown type Widget---",
                           "//End 3"}),
                  Walked(description, gen))
            << group;
    }
}

// Without an item every section stays empty. "Page\nBox\n" counts too, since its last line is the
// closing line, as the case name says.
TEST(GenInterfaceWalk, NothingToWalkLeavesEverySectionEmpty)
{
    const struct
    {
        const char* mName;
        std::string mBytes;
    } cases[] = {
        {"empty file", ""},
        {"header only", "Page\n"},
        {"header and closing line", "Page\nEnd\n"},
        {"box before the closing line is only the closing line", "Page\nBox\n"},
    };
    for (const auto& c : cases) {
        GenInterface gen;
        Walked(c.mBytes, gen);
        ExpectAllEmpty(gen, c.mName);
    }
}

TEST(GenInterfaceWalk, AFailedLoadGivesNoPageCode)
{
    TempFolder folder;
    Yaml reader;
    testing::internal::CaptureStderr();
    // The reader refuses this description. Its stderr is captured only to keep the run's output
    // clear, and then thrown away.
    EXPECT_FALSE(LoadDescription(
        folder, "Page\nBox\n" + Item("    ", "A") + Item("  ", "B") + "End\n", reader));
    testing::internal::GetCapturedStderr();
    GenInterface gen;
    gen.DoBoxes(reader);
    // Walking a reader whose load failed leaves every section empty.
    ExpectAllEmpty(gen, "failed load");
}

TEST(GenInterfaceWalk, ACrlfDescriptionWalksAsItsLfForm)
{
    const std::string lf = "Page\nBox\n    Col:2\n" + Item("        ", "A") + "\ncase x\n"
        + "NOBOX\n" + Item("    ", "B") + "End\n";
    std::string crlf;
    // Every line feed is replaced by a carriage return and a line feed, and nothing else changes.
    for (char c : lf)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    GenInterface fromLf;
    GenInterface fromCrlf;
    Walked(lf, fromLf);
    Walked(crlf, fromCrlf);
    // Guards against both walks giving empty text, which would make the equal sections below prove
    // nothing.
    EXPECT_NE("", fromLf.Sections().msPopEx);
    for (const PageSectionInfo& section : gPageSections)
        EXPECT_EQ(fromLf.Sections().*section.mText, fromCrlf.Sections().*section.mText)
            << section.mName;
}

namespace {

// One call: mbEnsure picks EnsureColumns, otherwise SetColumns, with mColumns as its argument.
struct ColumnStep
{
    bool mbEnsure;
    int mColumns;
};

struct ColumnCase
{
    const char* mName;
    std::vector<ColumnStep> mSteps;
    std::string mPopEx;
    int mColumns;
};

} // namespace

// EnsureColumns only raises the count: 2, then 3, closes and reopens with 3, and a later 2 does
// nothing. SetColumns to the open count writes nothing, a lower count closes and reopens, and -1
// only closes. Counts of 1 or 0 open no group, so a later 2 opens one without a close.
TEST(GenInterfaceColumns, GroupsOpenAndCloseOnlyWhenTheCountChanges)
{
    const char* open2 = "S.Prop(1).StartMultiColumn(2,wxEXPAND);";
    const char* open3 = "S.Prop(1).StartMultiColumn(3,wxEXPAND);";
    const char* close = "S.EndMultiColumn();";
    const ColumnCase cases[] = {
        {"ensure only rises", {{true, 2}, {true, 3}, {true, 2}},
         Section({open2, close, open3}), 3},
        {"set to the open count", {{false, 3}, {false, 3}}, Section({open3}), 3},
        {"set lowers and closes", {{false, 3}, {false, 2}, {false, -1}},
         Section({open3, close, open2, close}), -1},
        {"one column is no group", {{false, 1}, {true, 0}, {false, -1}}, "", -1},
        {"ensure from one column", {{false, 1}, {true, 2}}, Section({open2}), 2},
    };
    for (const ColumnCase& c : cases) {
        GenInterface gen;
        for (const ColumnStep& step : c.mSteps) {
            if (step.mbEnsure)
                gen.EnsureColumns(step.mColumns);
            else
                gen.SetColumns(step.mColumns);
        }
        EXPECT_EQ(c.mPopEx, gen.Sections().msPopEx) << c.mName;
        EXPECT_EQ(c.mColumns, gen.Columns()) << c.mName;
    }
}

// AddLine puts three blanks before the line and a line feed after it, and records the line without
// the blanks as LastLine; bytes above 127 pass through unchanged. Reset sets the count back to -1
// and empties every section, but keeps the StartMultiColumn line that SetColumns(2) wrote as
// LastLine.
TEST(GenInterfaceLines, AddLineIndentsAndRemembersAndResetKeepsTheLastLine)
{
    GenInterface gen;
    std::string section = "   first\n";
    gen.AddLine(section, "S.X( \"\xE9\" );");
    EXPECT_EQ("   first\n   S.X( \"\xE9\" );\n", section);
    EXPECT_EQ("S.X( \"\xE9\" );", gen.LastLine());

    gen.SetColumns(2);
    gen.Reset();
    EXPECT_EQ(-1, gen.Columns());
    ExpectAllEmpty(gen, "reset");
    EXPECT_EQ("S.Prop(1).StartMultiColumn(2,wxEXPAND);", gen.LastLine());
}

// Commas go in only when the text ends in whole groups of three zeros: 1000000 gives 1,000,000,
// but 1500 and 1000500 stay as they are, because their last group is not all zeros. "000" gets a
// leading comma, and other characters before the digits are kept.
TEST(FormatThousands, SeparatesOnlyTrailingGroupsOfZeros)
{
    const std::pair<const char*, const char*> cases[] = {
        {"1000000", "1,000,000"}, {"-4000", "-4,000"}, {"65535", "65535"},
        {"1500", "1500"},         {"000", ",000"},     {"", ""},
        {"10000", "10,000"},      {"1000500", "1000500"}, {"0", "0"},
        {"x1000", "x1,000"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(expected, FormatThousands(text)) << text;
}

// An empty condition leaves the code unchanged, and a bare name or "name=" tests IsEmpty.
// Otherwise the text is split at its first '=', so "A=B=C" compares the parameter "A" with "B=C".
// The name and value are escaped as literals; a byte above 127 goes through Latin1ToWx as an octal
// escape.
TEST(GenInterfaceCondition, WrapsCodeUnderTheCommandLineCondition)
{
    const std::string code = Section({"S.Id( idA ).TieCheckBox( \"A\", mbA );"});
    const std::pair<const char*, std::string> cases[] = {
        {"", code},
        {"MODE", "if( CommandLine::Param(\"MODE\").IsEmpty() )\n{" + code + "\n}\n"},
        {"MODE=", "if( CommandLine::Param(\"MODE\").IsEmpty() )\n{" + code + "\n}\n"},
        {"MODE=2", "if( CommandLine::Param(\"MODE\") == \"2\" )\n{" + code + "\n}\n"},
        {"A=B=C", "if( CommandLine::Param(\"A\") == \"B=C\" )\n{" + code + "\n}\n"},
        {"=on", "if( CommandLine::Param(\"\") == \"on\" )\n{" + code + "\n}\n"},
        {"M\"=\xE9", "if( CommandLine::Param(\"M\\\"\") == Latin1ToWx(\"\\351\") )\n{" + code
                          + "\n}\n"},
    };
    for (const auto& [condition, expected] : cases) {
        std::string wrapped = code;
        GenInterface::WrapCondition(wrapped, condition);
        EXPECT_EQ(expected, wrapped) << condition;
    }
}
