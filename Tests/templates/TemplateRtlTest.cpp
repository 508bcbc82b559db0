// The built-in HDL texts: selection, the lines that generation relies on, and their form.
#include "templates/TemplateRtl.h"

#include "framework/FileIo.h"
#include "framework/Latin1.h"
#include "support/TestSupport.h"

#include <algorithm>
#include <climits>
#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <vector>

namespace {

// Converted back to Latin-1 bytes so that the checks below see each character as one byte.
std::string Text(int select) { return WxToLatin1(TemplateRtlText(select)); }

std::string SelectName(int select)
{
    // Indexed by the selector itself, so it serves selectors 0 to 3 only; it names the test
    // instances.
    static const char* const kNames[] = {"VerilogStore", "VhdlStore", "VerilogAcm", "VhdlAcm"};
    return kNames[select];
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    // Only lines ended by '\n' are kept, and text after the last one is dropped: "a\nb\n\n" gives
    // {"a", "b", ""}.
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

std::string Trim(const std::string& line)
{
    // Only spaces and tabs count as white space here.
    const size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos)
        return "";
    return line.substr(first, line.find_last_not_of(" \t") - first + 1);
}

bool IsBlank(const std::string& line) { return Trim(line).empty(); }

// Index of the one line equal to `line`; fails when it is not there exactly once.
size_t FindOnly(const std::vector<std::string>& lines, const std::string& line)
{
    // When the line is missing, the index returned below equals lines.size().
    const auto count = std::count(lines.begin(), lines.end(), line);
    EXPECT_EQ(count, 1) << "\"" << line << "\"";
    return std::find(lines.begin(), lines.end(), line) - lines.begin();
}

// Nearest non-empty line before or after `index` (step -1 or +1), trimmed.
std::string Neighbour(const std::vector<std::string>& lines, size_t index, int step)
{
    // A signed index, so stepping below 0 ends the loop instead of wrapping around.
    for (long i = long(index) + step; i >= 0 && i < long(lines.size()); i += step)
        if (!IsBlank(lines[i]))
            return Trim(lines[i]);
    return "";
}

struct Source
{
    int select;
    const char* path; // below the checkout
    const char* moduleLine;
    const char* closingLine;
};

// Each text beside the source file it must equal, the line naming its module and its last
// non-empty line.
const Source kSources[] = {
    {kTemplateVerilogInstructions, "Rtl/vlog/core/instructions.v",
     "module NRV_UNIQUE_INSTRUCTIONS (ADDRESS, INSTRUCTION);", "endmodule"},
    {kTemplateVhdlInstructions, "Rtl/vhdl/core/instructions.vhd",
     "entity NRV_UNIQUE_INSTRUCTIONS is", "end RTL;"},
    {kTemplateVerilogAcmTable, "Rtl/vlog/core/acmtable.v",
     "module NRV_UNIQUE_ACMTABLE (ACMADDR, ACMDATA, ACMDO);", "endmodule"},
    {kTemplateVhdlAcmTable, "Rtl/vhdl/core/acmtable.vhd", "entity NRV_UNIQUE_ACMTABLE is",
     "end RTL;"},
};

class TemplateSourceTest : public ::testing::TestWithParam<Source> {};

TEST_P(TemplateSourceTest, IsItsSourceFileWithOneLineFeedAppended)
{
    std::string file;
    ASSERT_TRUE(ReadFileBytes(SourceDir() + "/" + GetParam().path, file));
    // The built-in text is the file's bytes with exactly one line feed more.
    EXPECT_EQ(Text(GetParam().select), file + "\n");
}

TEST_P(TemplateSourceTest, NamesItsModule)
{
    const auto lines = Lines(Text(GetParam().select));
    FindOnly(lines, GetParam().moduleLine);
}

TEST_P(TemplateSourceTest, KeepsTheFormThatGenerationAndHdlToolsExpect)
{
    const std::string text = Text(GetParam().select);
    ASSERT_GE(text.size(), 2u);
    // The file's own final newline plus the appended one make the last two bytes.
    EXPECT_EQ(text.substr(text.size() - 2), "\n\n") << "the last line must be empty";
    const auto lines = Lines(text);
    ASSERT_EQ(text.back(), '\n');
    // The last element of lines is the empty line after the final "\n\n", so the one before it is
    // the closing line: "...end RTL;\n\n" ends in {"end RTL;", ""}.
    EXPECT_EQ(lines[lines.size() - 2], GetParam().closingLine);
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        SCOPED_TRACE("line " + std::to_string(i + 1) + ": " + line);
        for (unsigned char c : line)
            EXPECT_TRUE(c == '\t' || (c >= 0x20 && c < 0x7f)) << "byte " << int(c);
        EXPECT_EQ(line.find('\\'), std::string::npos);
        if (!line.empty()) {
            EXPECT_TRUE(line.back() != ' ' && line.back() != '\t') << "trailing white space";
        }
    }
}

// Instances are named by SelectName, as in
// Texts/TemplateSourceTest.IsItsSourceFileWithOneLineFeedAppended/VhdlStore.
INSTANTIATE_TEST_SUITE_P(Texts, TemplateSourceTest, ::testing::ValuesIn(kSources),
                         [](const auto& info) { return SelectName(info.param.select); });

TEST(TemplateRtlTest, OtherSelectorsGiveTheEmptyText)
{
    // Negative, just past the four texts, and the int extremes.
    for (int select : {-1, 4, 5, 99, INT_MIN, INT_MAX})
        EXPECT_TRUE(TemplateRtlText(select).empty()) << select;
}

TEST(TemplateRtlTest, EveryCallGivesAnIndependentCopy)
{
    wxString first = TemplateRtlText(kTemplateVhdlInstructions);
    const wxString unchanged = first;
    // Changing one returned text must leave the next call's result as it was, so no call hands out
    // shared storage.
    first.Replace("NRV_UNIQUE_", "U1_");
    first.Truncate(10);
    EXPECT_EQ(TemplateRtlText(kTemplateVhdlInstructions), unchanged);
}

// Double quotes belong to the Verilog instruction store only: its include line and
// one-character operands.
TEST(TemplateRtlTest, DoubleQuotesOnlyInVerilogIncludeAndCharacterOperands)
{
    for (int select : {kTemplateVhdlInstructions, kTemplateVerilogAcmTable, kTemplateVhdlAcmTable})
        EXPECT_EQ(Text(select).find('"'), std::string::npos) << select;
    // Allows "support.v" or a quoted single character other than a quote or backslash; after these
    // are removed no quote may remain, so `x = "A";` passes and `x = "AB";` fails.
    const std::regex allowed("\"support\\.v\"|\"[^\"\\\\]\"");
    for (const std::string& line : Lines(Text(kTemplateVerilogInstructions))) {
        const std::string rest = std::regex_replace(line, allowed, "");
        EXPECT_EQ(rest.find('"'), std::string::npos) << line;
    }
}

struct Placeholder
{
    int select;
    std::vector<std::string> lines; // trimmed, in text order
};

TEST(TemplateRtlTest, PlaceholderStandsOnlyOnTheNamingLines)
{
    const Placeholder cases[] = {
        {kTemplateVerilogInstructions, {"module NRV_UNIQUE_INSTRUCTIONS (ADDRESS, INSTRUCTION);"}},
        {kTemplateVhdlInstructions,
         {"use TAMSEL_LIB.NRV_UNIQUE_support.all;", "entity NRV_UNIQUE_INSTRUCTIONS is",
          "end NRV_UNIQUE_INSTRUCTIONS;", "architecture RTL of NRV_UNIQUE_INSTRUCTIONS is"}},
        {kTemplateVerilogAcmTable, {"module NRV_UNIQUE_ACMTABLE (ACMADDR, ACMDATA, ACMDO);"}},
        {kTemplateVhdlAcmTable,
         {"use TAMSEL_LIB.NRV_UNIQUE_support.all;", "entity NRV_UNIQUE_ACMTABLE is",
          "end NRV_UNIQUE_ACMTABLE;", "architecture RTL of NRV_UNIQUE_ACMTABLE is"}},
    };
    for (const Placeholder& c : cases) {
        std::vector<std::string> found;
        size_t occurrences = 0;
        const std::string text = Text(c.select);
        // Counts every occurrence, even two on one line, so a second placeholder on a listed line
        // still fails the count check below.
        for (size_t at = 0; (at = text.find("NRV_UNIQUE_", at)) != std::string::npos; ++at)
            ++occurrences;
        for (const std::string& line : Lines(text))
            if (line.find("NRV_UNIQUE_") != std::string::npos)
                found.push_back(Trim(line));
        EXPECT_EQ(found, c.lines) << c.select;
        EXPECT_EQ(occurrences, c.lines.size()) << c.select;
    }
}

struct Directive
{
    int select;
    const char* directive;
    const char* line;     // exact, with its indentation; "" when the text must not hold it
    const char* before;   // nearest non-empty line above, trimmed
    const char* after;    // nearest non-empty line below, trimmed
};

// One row per text and directive; an empty line means the text must not hold that directive, and a
// null after leaves the line below unchecked.
const Directive kDirectives[] = {
    {kTemplateVerilogInstructions, "CCDirective Insert constants",
     "    // CCDirective Insert constants", "localparam[7:0] iADC_STAT_HI_ADDR  = 8'h20;",
     "// These are the procedure calls to create the instruction sequence"},
    {kTemplateVerilogInstructions, "CCDirective Insert code",
     "                            // CCDirective Insert code", "endcase", "end"},
    {kTemplateVhdlInstructions, "CCDirective Insert constants", "-- CCDirective Insert constants",
     "constant iADC_STAT_HI_ADDR  : integer := 16#20#;", "begin"},
    {kTemplateVhdlInstructions, "CCDirective Insert code", "-- CCDirective Insert code",
     "-- Code created by the configurator follows", nullptr},
    {kTemplateVerilogAcmTable, "CCDirective Insert constants", "", nullptr, nullptr},
    {kTemplateVerilogAcmTable, "CCDirective Insert code", "     // CCDirective Insert code",
     "begin", "end"},
    {kTemplateVhdlAcmTable, "CCDirective Insert constants", "", nullptr, nullptr},
    {kTemplateVhdlAcmTable, "CCDirective Insert code", "   -- CCDirective Insert code",
     "if TESTMODE=0 then", "end if;"},
};

class DirectiveTest : public ::testing::TestWithParam<Directive> {};

TEST_P(DirectiveTest, StandsOnceOnItsExactLineAndPlace)
{
    const Directive& d = GetParam();
    const auto lines = Lines(Text(d.select));
    std::vector<size_t> holding;
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].find(d.directive) != std::string::npos)
            holding.push_back(i);
    // An empty expected line demands that no line holds the directive.
    if (*d.line == '\0') {
        EXPECT_TRUE(holding.empty());
        return;
    }
    ASSERT_EQ(holding.size(), 1u);
    const size_t at = holding[0];
    // Compared whole, so the indentation must match too.
    EXPECT_EQ(lines[at], d.line);
    EXPECT_EQ(Neighbour(lines, at, -1), d.before);
    if (d.after) {
        EXPECT_EQ(Neighbour(lines, at, +1), d.after);
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, DirectiveTest, ::testing::ValuesIn(kDirectives),
                         [](const auto& info) {
                             const std::string directive = info.param.directive;
                             // The selector's name plus the directive's last word: "CCDirective
                             // Insert constants" on the VHDL store gives "VhdlStoreconstants".
                             return SelectName(info.param.select) +
                                    directive.substr(directive.rfind(' ') + 1);
                         });

TEST(TemplateRtlTest, NoTextHoldsTheAcmDirective)
{
    // The four selectors taken as 0 to 3.
    for (int select = 0; select < 4; ++select)
        EXPECT_EQ(Text(select).find("CCDirective Insert ACM"), std::string::npos) << select;
}

// The code directive of the VHDL store sits in the TESTMODE 0 branch, after the default
// user case, so that an inserted case runs second and wins.
TEST(TemplateRtlTest, VhdlStoreCodeDirectiveFollowsTheUserCaseInBranchZero)
{
    const auto lines = Lines(Text(kTemplateVhdlInstructions));
    const size_t directive = FindOnly(lines, "-- CCDirective Insert code");
    std::vector<std::string> above;
    for (size_t i = 0; i < directive; ++i)
        if (!IsBlank(lines[i]))
            above.push_back(Trim(lines[i]));
    // Searched from the end, so the nearest "when 0 =>" above the directive is found.
    const auto branch = std::find(above.rbegin(), above.rend(), "when 0 =>");
    ASSERT_NE(branch, above.rend());
    // base() - 1 turns the reverse iterator into a forward one on the same element, so the block
    // runs from "when 0 =>" to the last non-empty line above the directive.
    const std::vector<std::string> userBlock(branch.base() - 1, above.end());
    const std::vector<std::string> expected = {
        "when 0 =>",
        "case ADDRINT is",
        "-- A MANUALLY CREATED USER INSTRUCTION SEQUENCE SHOULD BE INSERTED HERE",
        "when 0   =>    INS <= doins( iJUMP,0);",
        "when others => INS <= ( others => '-');    -- default is dont cares, reduces tile counts",
        "end case;",
        "-- Code created by the configurator follows",
    };
    EXPECT_EQ(userBlock, expected);
    // Fails if the directive is the last line, since the index then passes the end.
    EXPECT_TRUE(IsBlank(lines[directive + 1])) << "an empty line closes the user block";
}

TEST(TemplateRtlTest, VerilogStoreUserBlockHoldsTheDefaultCaseBeforeTheDirective)
{
    const auto lines = Lines(Text(kTemplateVerilogInstructions));
    const size_t directive = FindOnly(lines, "                            // CCDirective Insert code");
    std::vector<std::string> block;
    for (size_t i = directive; i-- > 0 && Trim(lines[i]) != "0 :";)
        if (!IsBlank(lines[i]))
            block.insert(block.begin(), Trim(lines[i]));
    const std::vector<std::string> expected = {
        "begin",
        "// ----------------------------------------------------------------",
        "case (ADDRINT)",
        "// The USER INSTRUCTION SEQUENCE SHOULD BE INSERTED HERE",
        "0  : INS <= doins2(iJUMP, 0) ;",
        "default  : INS <= {58{1'bx}} ; // default is dont cares, reduces tile counts",
        "endcase",
    };
    // The block starts with the line after "0 :" and ends with "endcase" just above the directive.
    EXPECT_EQ(block, expected);
}

// Lines that the core's users and tools know by their text; indentation is free.
struct QuotedLine
{
    int select;
    const char* line;
};

const QuotedLine kQuotedLines[] = {
    {kTemplateVerilogInstructions, "`timescale 1 ns / 100 ps"},
    {kTemplateVerilogInstructions, "`include \"support.v\""},
    {kTemplateVerilogInstructions, "parameter  AWIDTH   = 0;"},
    {kTemplateVerilogInstructions, "input[ICWIDTH - 1:0] ADDRESS;"},
    {kTemplateVerilogInstructions, "output[IWWIDTH - 1:0] INSTRUCTION;"},
    {kTemplateVerilogInstructions, "reg[IWWIDTH - 1:0] INSTRUCTION;"},
    {kTemplateVerilogInstructions, "reg[IWWIDTH - 1:0] INS;"},
    {kTemplateVerilogInstructions, "// These allow the passing of IFWIDTH to the support package"},
    {kTemplateVerilogInstructions, "// These constants used internally for Lumisk"},
    {kTemplateVerilogInstructions, "// These are the procedure calls to create the instruction sequence"},
    {kTemplateVerilogInstructions, "always @(ADDRESS)"},
    {kTemplateVerilogInstructions, "begin : UROM"},
    {kTemplateVerilogInstructions, "integer ADDRINT;"},
    {kTemplateVerilogInstructions, "ADDRINT = ADDRESS;"},
    {kTemplateVerilogInstructions, "case (TESTMODE)"},
    {kTemplateVerilogInstructions, "// Illegal testmode specified"},
    {kTemplateVerilogInstructions, "// Force in the dont cares"},
    {kTemplateVerilogInstructions, "always @(INS)"},
    {kTemplateVerilogInstructions, "INSTRUCTION <= {58{1'bx}} ;"},
    {kTemplateVerilogInstructions, "INSTRUCTION[5:0] <= INS[5:0] ;"},
    {kTemplateVerilogInstructions, "if (SW > 0)"},
    {kTemplateVerilogInstructions, "//  INSTRUCTION[SW - 1 + 6:6] <= INS[SW - 1 + 6:6] ;"},
    {kTemplateVerilogInstructions, "INSTRUCTION[SW  + 6:6] <= INS[SW  + 6:6] ;"},
    {kTemplateVerilogInstructions, "INSTRUCTION[AW - 1 + 4 + 6:4 + 6] <= INS[AW - 1 + 4 + 6:4 + 6] ;"},
    {kTemplateVerilogInstructions,
     "INSTRUCTION[DW - 1 + 16 + 4 + 6:16 + 4 + 6] <= INS[DW - 1 + 16 + 4 + 6:16 + 4 + 6] ;"},
    {kTemplateVhdlInstructions, "-- These allow the passing of IFWIDTH to the support package"},
    {kTemplateVhdlInstructions, "-- These constants used internally for Lumisk"},
    {kTemplateVhdlInstructions, "-- These are the procedure calls to create the instruction sequence"},
    {kTemplateVhdlInstructions, "PROM:"},
    {kTemplateVhdlInstructions, "process(ADDRESS)"},
    {kTemplateVhdlInstructions, "variable ADDRINT : integer range 0 to 2**ICWIDTH-1;"},
    {kTemplateVhdlInstructions, "ADDRINT := conv_integer(ADDRESS);"},
    {kTemplateVhdlInstructions, "case TESTMODE is"},
    {kTemplateVhdlInstructions, "-- Illegal testmode specified"},
    {kTemplateVhdlInstructions, "-- Force in the dont cares"},
    {kTemplateVhdlInstructions, "process(INS)"},
    {kTemplateVhdlInstructions, "INSTRUCTION <= ( others => '-');"},
    {kTemplateVhdlInstructions, "INSTRUCTION(5 downto 0) <= INS(5 downto 0);"},
    {kTemplateVhdlInstructions, "if SW>0 then"},
    {kTemplateVhdlInstructions, "INSTRUCTION(SW-1+6 downto 6) <=  INS(SW-1+6 downto 6);"},
    {kTemplateVhdlInstructions, "INSTRUCTION(AW-1+4+6 downto 4+6)        <=  INS(AW-1+4+6 downto 4+6);"},
    {kTemplateVhdlInstructions,
     "INSTRUCTION(DW-1+16+4+6 downto 16+4+6 ) <=  INS(DW-1+16+4+6 downto 16+4+6 );"},
    {kTemplateVhdlAcmTable, "-- This is dummy data used for testing"},
    {kTemplateVhdlAcmTable, "process(ACMADDR)"},
    {kTemplateVhdlAcmTable, "ACMDO <= '1';"},
    {kTemplateVhdlAcmTable, "if TESTMODE=0 then"},
    {kTemplateVerilogAcmTable, "`timescale 1 ns / 100 ps"},
    {kTemplateVerilogAcmTable, "input[7:0] ACMADDR;"},
    {kTemplateVerilogAcmTable, "output[7:0] ACMDATA;"},
    {kTemplateVerilogAcmTable, "reg[7:0] ACMDATA;"},
    {kTemplateVerilogAcmTable, "output ACMDO;"},
    {kTemplateVerilogAcmTable, "reg ACMDO;"},
    {kTemplateVerilogAcmTable, "parameter TESTMODE = 0;"},
    {kTemplateVerilogAcmTable, "// This is dummy data used for testing"},
    {kTemplateVerilogAcmTable, "always @(ACMADDR)"},
    {kTemplateVerilogAcmTable, "begin : xhdl_1"},
    {kTemplateVerilogAcmTable, "ACMDO <= 1'b1 ;"},
    {kTemplateVerilogAcmTable, "if (TESTMODE==0)"},
};

TEST(TemplateRtlTest, QuotedLinesStandOnceAsQuoted)
{
    for (const QuotedLine& q : kQuotedLines) {
        const auto lines = Lines(Text(q.select));
        // Compared trimmed, so indentation is free, and the line must appear exactly once.
        const auto count = std::count_if(lines.begin(), lines.end(),
                                         [&](const std::string& l) { return Trim(l) == q.line; });
        EXPECT_EQ(count, 1) << "text " << q.select << ": \"" << q.line << "\"";
    }
}

// The header line names the file; the Verilog ACM table keeps the name it always had.
TEST(TemplateRtlTest, HeaderNamesTheFile)
{
    const std::pair<int, const char*> cases[] = {
        {kTemplateVerilogInstructions, "// File:  instructions.vhd"},
        {kTemplateVhdlInstructions, "-- File:  instructions.vhd"},
        {kTemplateVerilogAcmTable, "// File:  instructram.vhd"},
        {kTemplateVhdlAcmTable, "-- File:  acmtable.vhd"},
    };
    // Each header line must stand once in its text.
    for (const auto& [select, line] : cases)
        FindOnly(Lines(Text(select)), line);
}

// The ACM test table: three choices, the gap at 100 only.
TEST(TemplateRtlTest, VerilogAcmTestTableListsEveryAddressButOneHundred)
{
    const std::string text = Text(kTemplateVerilogAcmTable);
    const size_t from = text.find("case (ADDRINT)");
    // If "case (ADDRINT)" is missing, searching from npos also gives npos, so the assertion below
    // catches both.
    const size_t to = text.find("default :", from);
    ASSERT_NE(to, std::string::npos);
    std::vector<int> listed;
    const std::string items = text.substr(from, to - from);
    // Every whole number in the slice counts in order, so a repeated, missing or extra number, or
    // a wrong order, fails: the expectation holds 255 numbers, 0 to 255 without 100.
    const std::regex number("\\b([0-9]+)\\b");
    for (std::sregex_iterator it(items.begin(), items.end(), number), end; it != end; ++it)
        listed.push_back(std::stoi((*it)[1]));
    std::vector<int> expected;
    for (int a = 0; a < 256; ++a)
        if (a != 100)
            expected.push_back(a);
    EXPECT_EQ(listed, expected);
}

} // namespace
