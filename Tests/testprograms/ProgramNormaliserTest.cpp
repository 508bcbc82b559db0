// The branch reader itself, on small store texts: literals of both languages, choice forms,
// comments, and the faults it must report rather than read past.
#include "ProgramNormaliser.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

using namespace testprograms;

namespace {

// Four TESTMODE branches: 0 has a don't-care fill with a directive comment after its inner case, 1
// carries every literal form (a based 16#..#, a negative number, chartoint, a binary 2#101#), then
// a range 20 to 31, then others. The test expects only the two comment lines after the blank line
// to count as branch 1's comments before its choice, not the directive line.
const char* const kVhdl = R"(
  case TESTMODE is
    when 0 =>
      case ADDRINT is
        when 0   =>    INS <= doins( iJUMP,0);
        when others => INS <= ( others => '-');    -- default is dont cares
      end case;
      -- CCDirective Insert code

    -- ------------------------------------------------
    -- Title of one
    when 1 =>   -- one
      case ADDRINT is
        -- Section
        when 0 => INS <= doins( iJUMP, 1);
        when 1 => INS <= doins( iLOAD, 16#0F0F#);   -- row
        when 2 => INS <= doins( iADD, -8);
        when 3 => INS <= doins( iCMP, chartoint('Z'));
        when 4 => INS <= doins( iAPBWRT, iDAT, 0, 16#10#, 2#101#);
        when others => INS <= doins( iNOP);
      end case;

    when 20 to 31 =>
      case ADDRINT is
        when 120 => INS <= doins( iHALT);
        when others => INS <= doins( iNOP);
      end case;

    when others =>
      case ADDRINT is
        when 0 => INS <= doins( iIOWRT, iDAT, 254);    -- Error Condition
        when others => INS <= doins( iNOP);
      end case;
  end case;
)";

// Mirrors kVhdl item by item, with sized literals and a string where VHDL has based literals and
// chartoint, so that both texts read to the same canonical items. Its title comments sit inside
// the inner case, between items 1 and 2, so they belong to item 2 and not to the branch.
const char* const kVerilog = R"(
        case (TESTMODE)
            0 :
                begin
                    case (ADDRINT)
                        0  : INS <= doins2(iJUMP, 0) ;
                        default  : INS <= {58{1'bx}} ; // default
                    endcase
                            // CCDirective Insert code
                end

            1 :
                begin
                    case (ADDRINT)
                        // Section
                        0  : INS <= doins2(iJUMP, 1) ;
                        1  : INS <= doins2(iLOAD, 16'h0F0F) ; // row
                        // -----------
                        // Title of one
                        2  : INS <= doins2(iADD, -8) ;
                        3  : INS <= doins2(iCMP, "Z") ;
                        4  : INS <= doins5(iAPBWRT, iDAT, 0, 8'h10, 32'd5) ;
                        default  : INS <= doins1(iNOP) ;
                    endcase
                end

            20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31 :
                begin
                    case (ADDRINT)
                        120  : INS <= doins1(iHALT) ;
                        default  : INS <= doins1(iNOP) ;
                    endcase
                end

            default :
                begin
                    case (ADDRINT)
                        0  : INS <= doins3(iIOWRT, iDAT, 254) ; // Error Condition
                        default  : INS <= doins1(iNOP) ;
                    endcase
                end
        endcase
)";

// Renders each item as "address: opcode operands", so a whole branch compares as one vector of
// strings; for example VHDL 16#0F0F# at address 1 becomes "1: iLOAD 3855".
std::vector<std::string> Canonical(const Branch& branch)
{
    std::vector<std::string> items;
    for (const Item& item : branch.items)
        items.push_back(std::to_string(item.address) + ": " + item.Canonical());
    return items;
}

// One selection to check: which text and testmode to read, and the choice, canonical items and
// fill it must give.
struct SelectCase
{
    Language language;
    int testmode;
    std::string choice;
    std::vector<std::string> items;
    Fill fill;
};

// Branch 1 expects the same lines in both languages: 16#0F0F# and 16'h0F0F both read 3855, 16#10#
// and 8'h10 read 16, and 2#101# and 32'd5 read 5. Testmodes 20 and 31 hit both ends of the VHDL
// range, 7 and 32 fall below and above it into others, and Verilog 19 falls into default.
const SelectCase kSelectCases[] = {
    {Language::Vhdl, 1, "1",
     {"0: iJUMP 1", "1: iLOAD 3855", "2: iADD -8", "3: iCMP 'Z'", "4: iAPBWRT iDAT 0 16 5"},
     Fill::Nop},
    {Language::Verilog, 1, "1",
     {"0: iJUMP 1", "1: iLOAD 3855", "2: iADD -8", "3: iCMP 'Z'", "4: iAPBWRT iDAT 0 16 5"},
     Fill::Nop},
    {Language::Vhdl, 0, "0", {"0: iJUMP 0"}, Fill::DontCare},
    {Language::Verilog, 0, "0", {"0: iJUMP 0"}, Fill::DontCare},
    {Language::Vhdl, 20, "20 to 31", {"120: iHALT"}, Fill::Nop},
    {Language::Vhdl, 31, "20 to 31", {"120: iHALT"}, Fill::Nop},
    {Language::Verilog, 25, "20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31", {"120: iHALT"},
     Fill::Nop},
    {Language::Vhdl, 7, "others", {"0: iIOWRT iDAT 254"}, Fill::Nop},
    {Language::Vhdl, 32, "others", {"0: iIOWRT iDAT 254"}, Fill::Nop},
    {Language::Verilog, 19, "default", {"0: iIOWRT iDAT 254"}, Fill::Nop},
};

// gtest calls this to name a parameter in its output, giving "language TESTMODE n" instead of a
// byte dump of the struct.
void PrintTo(const SelectCase& c, std::ostream* os)
{
    *os << LanguageName(c.language) << " TESTMODE " << c.testmode;
}

class SelectTest : public ::testing::TestWithParam<SelectCase> {};

TEST_P(SelectTest, FindsTheBranchThatSelectsTheTestmodeAndReadsItsItems)
{
    const SelectCase& c = GetParam();
    const Branch branch =
        NormaliseBranch(c.language == Language::Vhdl ? kVhdl : kVerilog, c.language, c.testmode);
    ASSERT_TRUE(branch.found);
    // The streamed message is evaluated only when the expectation fails, so front() is called only
    // when problems holds at least one entry.
    EXPECT_TRUE(branch.problems.empty()) << branch.problems.front();
    EXPECT_EQ(branch.choice, c.choice);
    EXPECT_EQ(Canonical(branch), c.items);
    EXPECT_EQ(branch.fill, c.fill);
}

INSTANTIATE_TEST_SUITE_P(Choices, SelectTest, ::testing::ValuesIn(kSelectCases));

TEST(NormaliserTest, KeepsLiteralFormsAndComments)
{
    const Branch vhdl = NormaliseBranch(kVhdl, Language::Vhdl, 1);
    ASSERT_EQ(vhdl.items.size(), 5u);
    EXPECT_EQ(vhdl.commentsBefore, (std::vector<std::string>{"------------------------------------------------", "Title of one"}));
    EXPECT_EQ(vhdl.choiceComment, "one");
    EXPECT_EQ(vhdl.items[0].commentsBefore, std::vector<std::string>{"Section"});
    EXPECT_EQ(vhdl.items[1].comment, "row");
    // A VHDL based literal is hex but has no width; only Verilog sized literals set width.
    EXPECT_TRUE(vhdl.items[1].operands[0].hex);
    EXPECT_EQ(vhdl.items[1].operands[0].width, 0);
    EXPECT_EQ(vhdl.items[1].operands[0].text, "16#0F0F#");
    EXPECT_FALSE(vhdl.items[2].operands[0].hex);
    EXPECT_EQ(vhdl.items[3].operands[0].kind, Operand::Kind::Character);
    EXPECT_EQ(vhdl.fillText, "when others => INS <= doins( iNOP);");

    const Branch verilog = NormaliseBranch(kVerilog, Language::Verilog, 1);
    ASSERT_EQ(verilog.items.size(), 5u);
    // The Verilog branch has no comment above its choice line; its title lines are inside the
    // inner case and are checked on item 2 below.
    EXPECT_TRUE(verilog.commentsBefore.empty());
    EXPECT_EQ(verilog.items[2].commentsBefore, (std::vector<std::string>{"-----------", "Title of one"}));
    EXPECT_EQ(verilog.items[1].operands[0].width, 16);
    EXPECT_TRUE(verilog.items[1].operands[0].hex);
    EXPECT_EQ(verilog.items[4].operands[2].width, 8);
    // A sized literal is not hex by width alone: 32'd5 has width 32 but decimal base.
    EXPECT_FALSE(verilog.items[4].operands[3].hex); // 32'd5
    // The text keeps the literal exactly as written, quotes included, while the canonical form is
    // 'Z' as in VHDL.
    EXPECT_EQ(verilog.items[3].operands[0].text, "\"Z\"");
    EXPECT_EQ(verilog.Find(4)->line, verilog.items[4].line);
    // Address 5 has no item of its own; it is served by the fill, so Find returns null.
    EXPECT_EQ(verilog.Find(5), nullptr);
}

// Each fault, placed into a copy of the Verilog text in place of the item for address 2.
struct FaultCase
{
    Language language;
    std::string line;
    std::string expected; // part of the problem text
};

// doins3 with two arguments breaks the digit-equals-count rule, and 8'h1FF needs nine bits, more
// than its width of 8. The two default lines are listed twice, once per message: a fill at address
// 2 leaves items 3 and 4 after it and is followed by the real fill, so one text yields both
// problems. In VHDL a Verilog literal or a string is unreadable, an address must be decimal, and
// the function must be doins with no digit.
const FaultCase kFaultCases[] = {
    {Language::Verilog, "2  : INS <= doins3(iADD, -8) ;", "doins3 with 2 arguments"},
    {Language::Verilog, "2  : INS <= doins2(iADD, 8'h1FF) ;", "unreadable operand \"8'h1FF\""},
    {Language::Verilog, "2  : INS <= doins2(iADD, 16#10#) ;", "unreadable operand"},
    {Language::Verilog, "2  : INS <= doins2(8, 1) ;", "opcode is not a name"},
    {Language::Verilog, "2  : INS <= {58{1'bx}} ;", "don't-care word at a listed address"},
    {Language::Verilog, "2  : INS = doins2(iADD, 1) ;", "unreadable item"},
    {Language::Verilog, "default  : INS <= doins1(iNOP) ;", "item after the fill"},
    {Language::Verilog, "default  : INS <= doins1(iNOP) ;", "second fill"},
    {Language::Vhdl, "when 2 => INS <= doins( iADD, 8'h10);", "unreadable operand"},
    {Language::Vhdl, "when 2 => INS <= doins( iADD, \"Z\");", "unreadable operand"},
    {Language::Vhdl, "when 16#2# => INS <= doins( iADD, 1);", "not a decimal number"},
    {Language::Vhdl, "when 2 => INS <= doins2( iADD, 1);", "not a word"},
    {Language::Vhdl, "when others => INS <= doins( iNOP);", "item after the fill"},
    {Language::Vhdl, "when others => INS <= doins( iNOP);", "second fill"},
};

void PrintTo(const FaultCase& c, std::ostream* os)
{
    *os << LanguageName(c.language) << " \"" << c.line << "\"";
}

class FaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(FaultTest, ReportsTheFaultWithItsLine)
{
    const FaultCase& c = GetParam();
    std::string text = c.language == Language::Vhdl ? kVhdl : kVerilog;
    const std::string original = c.language == Language::Vhdl
                                     ? "when 2 => INS <= doins( iADD, -8);"
                                     : "2  : INS <= doins2(iADD, -8) ;";
    // Without this check a missing original would leave the text unchanged and the test would read
    // a clean branch.
    const size_t at = text.find(original);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, original.size(), c.line);
    const Branch branch = NormaliseBranch(text, c.language, 1);
    ASSERT_FALSE(branch.problems.empty());
    bool named = false;
    for (const std::string& problem : branch.problems) {
        named = named || problem.find(c.expected) != std::string::npos;
        // rfind with start 0 is a starts-with test: every problem must begin with "line " and its
        // number.
        EXPECT_EQ(problem.rfind("line ", 0), 0u) << problem;
    }
    EXPECT_TRUE(named) << branch.problems.front();
}

INSTANTIATE_TEST_SUITE_P(Faults, FaultTest, ::testing::ValuesIn(kFaultCases));

TEST(NormaliserTest, ReportsAMissingOrUnclosedTestmodeCase)
{
    EXPECT_FALSE(NormaliseBranch("nothing here\n", Language::Vhdl, 1).found);
    EXPECT_FALSE(NormaliseBranch("nothing here\n", Language::Vhdl, 1).problems.empty());
    std::string open = kVhdl;
    // Erasing from the last "end case;" removes the outer case's close and everything after it, so
    // the TESTMODE case is left open.
    open.erase(open.rfind("end case;"));
    EXPECT_FALSE(NormaliseBranch(open, Language::Vhdl, 1).problems.empty());
}

TEST(NormaliserTest, ATestmodeSelectedTwiceIsReported)
{
    std::string text = kVhdl;
    // 16 is the length of "when 20 to 31 =>"; the new range 1 to 31 covers testmode 1 as well, so
    // "when 1" and the range both select it.
    text.replace(text.find("when 20 to 31 =>"), 16, "when 1 to 31 =>");
    const Branch branch = NormaliseBranch(text, Language::Vhdl, 1);
    ASSERT_FALSE(branch.problems.empty());
    EXPECT_NE(branch.problems.front().find("also selected"), std::string::npos);
}

// Generation puts the user's case after the directive, in the same branch: the other
// branches read as before.
TEST(NormaliserTest, ASecondCaseInTheUserBranchLeavesTheOthersAlone)
{
    std::string text = kVhdl;
    const std::string directive = "-- CCDirective Insert code\n";
    // The second inner case goes into branch 0, after the directive line.
    text.insert(text.find(directive) + directive.size(),
                "      case ADDRINT is\n        when 0 => INS <= doins( iNOP);\n"
                "        when others => INS <= ( others => '-');\n      end case;\n");
    // 1, 25 and 40 reach branch 1, the range and others, none of them the changed branch, and each
    // must read exactly as in the untouched text.
    for (int testmode : {1, 25, 40}) {
        const Branch before = NormaliseBranch(kVhdl, Language::Vhdl, testmode);
        const Branch after = NormaliseBranch(text, Language::Vhdl, testmode);
        EXPECT_TRUE(after.problems.empty()) << testmode;
        EXPECT_EQ(Canonical(after), Canonical(before)) << testmode;
    }
}

} // namespace
