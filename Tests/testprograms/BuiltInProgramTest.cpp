// The built-in test programs of TESTMODE 1 to 6, 16 and 20 to 31 as the two store texts hold
// them: addresses, targets, ends, titles, literal forms, and where VHDL and Verilog differ.
#include "LanguageDifferences.h"
#include "ProgramNormaliser.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

using namespace testprograms;

namespace {

// Every program case and test below runs once per entry here, so each expectation must hold for
// both store texts.
const Language kLanguages[] = {Language::Vhdl, Language::Verilog};

// The bounds are inclusive: the address expansion in ListsItsAddressesOnceInOrderWithTheFill runs
// from first up to and including last.
struct Range
{
    long first, last;
};

// Holds what one TESTMODE's branch must look like in both texts. The listed ranges expand into the
// exact address sequence, and vhdlUnlisted removes addresses from it for VHDL only.
struct Shape
{
    int testmode;
    const char* title;
    Fill fill;
    std::vector<Range> listed;
    std::set<long> vhdlUnlisted;  // listed in the Verilog text only
    std::set<long> targets;       // of every jump and call, both texts
    std::set<long> verilogTargets; // further targets of the Verilog text
    long completion;              // writes 253; -1: none
    long error;                   // writes 254, where every failed check goes; -1: none
    // When false, each end is followed by a jump to its own address, and the word just before the
    // completion address must jump to the completion address.
    bool halts;                   // the ends halt instead of looping
    // Each title must be one whole comment among those standing above the item at that address,
    // and the item must exist.
    std::map<long, const char*> sections; // section title above the item of the address
};

// Used by TESTMODE 1 to 3.
const std::map<long, const char*> kSimpleSections = {
    {0, "Jump to test start point"}, {1, "Simple Test of Boolean Operations"},
    {5, "APB Bus Cycles, immediate data"}, {10, "Accumalator writes"}, {15, "Flag Conditions"},
    {23, "Big negative value"}, {27, "Done tests, jump to signal all done"},
    {28, "All tests complete"}, {30, "Error Condition"}};

// Used by TESTMODE 4 to 6. Address 10 opens the counting loop whose conditional branch targets 12.
const std::map<long, const char*> kRamSections = {
    {0, "Jump to test start point"}, {1, "Simple Test of Boolean Operations"},
    {5, "APB Bus Cycles, immediate data"}, {10, "Loop Instruction"},
    {17, "Memory Block read and write"}, {27, "Done tests, jump to signal all done"},
    {28, "All tests complete"}, {30, "Error Condition"}};

// Used by TESTMODE 16 only, which has no start jump, so there is no entry for address 0.
const std::map<long, const char*> kAdcSections = {
    {3, "ADC should be calibrating - poll status register"},
    {6, "Now Program the AV AC AT AG Registers"}, {13, "Check ADC is Calibrated"},
    {15, "Now do a sample off channel 1"},
    {17, "Now Compare the value, see if between 4.75 and 5.25v"},
    {23, "Decided voltage <4.75 or >5.25 so clear flag"},
    {25, "Decided voltage between 4.75 and 5.25 so set flag"}};

// Shared by all twelve build types, TESTMODE 20 to 31.
const std::map<long, const char*> kBuildSections = {
    {0, "Jump to test start point"}, {1, "Simple Test of Boolean Operations"},
    {20, "IO IN and OUT Jump Conditions"}, {65, "APB Bus Cycles, immediate data"},
    {99, "Flag Conditions"}, {105, "All tests complete"}, {120, "Error Condition"}};

// The Verilog build-type branch carries no copy of this title, so it is only checked in the VHDL
// text.
const char* const kBuildTitle = "Simple set of instructions - used to test various build types";

// Returns 19 shapes: seven written out, then twelve identical build types that differ only in
// testmode.
std::vector<Shape> Shapes()
{
    // Field order is testmode, title, fill, listed, vhdlUnlisted, targets, verilogTargets,
    // completion, error, halts, sections. For TESTMODE 1, VHDL expects 0 to 31 without 21 and 22,
    // so 30 addresses, and Verilog expects all 32.
    std::vector<Shape> shapes = {
        {1, "8-Bit operation simple core", Fill::Nop, {{0, 31}}, {21, 22}, {1, 28, 29, 30, 31}, {},
         28, 30, false, kSimpleSections},
        {2, "16-Bit operation simple core", Fill::Nop, {{0, 31}}, {}, {1, 28, 29, 30, 31}, {}, 28,
         30, false, kSimpleSections},
        {3, "32-Bit operation simple core", Fill::Nop, {{0, 31}}, {}, {1, 28, 29, 30, 31}, {}, 28,
         30, false, kSimpleSections},
        {4, "8-Bit operation simple core with RAM", Fill::Nop, {{0, 31}}, {},
         {1, 12, 28, 29, 30, 31}, {}, 28, 30, false, kRamSections},
        {5, "16-Bit operation simple core with RAM", Fill::Nop, {{0, 31}}, {},
         {1, 12, 28, 29, 30, 31}, {}, 28, 30, false, kRamSections},
        {6, "32-Bit operation simple core with RAM", Fill::Nop, {{0, 31}}, {},
         {1, 12, 28, 29, 30, 31}, {}, 28, 30, false, kRamSections},
        {16, "Instruction set to demonstrate Lumisk Operation", Fill::DontCare, {{0, 26}}, {},
         {3, 7, 15, 16, 23, 25}, {0, 2, 13}, -1, -1, false, kAdcSections},
    };
    // The ranges give 2 + 3 + 26 + 16 + 8 + 2 = 57 addresses. With halts set, 106 and 121 must
    // hold iHALT after the reports at 105 and 120.
    for (int testmode = 20; testmode <= 31; ++testmode)
        shapes.push_back({testmode, kBuildTitle, Fill::Nop,
                          {{0, 1}, {8, 10}, {20, 45}, {65, 80}, {99, 106}, {120, 121}}, {},
                          {1, 65, 99, 120}, {}, 105, 120, true, kBuildSections});
    return shapes;
}

// Unconditional forms carry one operand and conditional forms three. Either way the target is the
// last operand.
bool IsFlow(const Item& item) { return item.opcode == "iJUMP" || item.opcode == "iCALL"; }

// Not finding the branch and each normaliser problem are non-fatal failures. The branch is still
// returned, so the calling test goes on and reports further mismatches.
Branch Read(Language language, int testmode)
{
    Branch branch = NormaliseBranch(StoreText(language), language, testmode);
    EXPECT_TRUE(branch.found) << LanguageName(language) << " TESTMODE " << testmode;
    for (const std::string& problem : branch.problems)
        ADD_FAILURE() << LanguageName(language) << " TESTMODE " << testmode << ": " << problem;
    return branch;
}

// Matches whole comments exactly, not substrings.
bool Contains(const std::vector<std::string>& comments, const std::string& text)
{
    for (const std::string& comment : comments)
        if (comment == text)
            return true;
    return false;
}

struct ProgramCase
{
    Shape shape;
    Language language;
};

// Lets gtest print a readable parameter in failure messages instead of the raw bytes of the
// struct.
void PrintTo(const ProgramCase& c, std::ostream* os)
{
    *os << LanguageName(c.language) << " TESTMODE " << c.shape.testmode;
}

// Gives 19 shapes times 2 languages, 38 cases, ordered by shape and then by language.
std::vector<ProgramCase> ProgramCases()
{
    std::vector<ProgramCase> cases;
    for (const Shape& shape : Shapes())
        for (Language language : kLanguages)
            cases.push_back({shape, language});
    return cases;
}

// Each shape and language pair occurs once, so the generated names do not collide.
std::string CaseName(const ::testing::TestParamInfo<ProgramCase>& info)
{
    return std::string(LanguageName(info.param.language)) + "_" +
           std::to_string(info.param.shape.testmode);
}

class ProgramTest : public ::testing::TestWithParam<ProgramCase> {};

TEST_P(ProgramTest, ListsItsAddressesOnceInOrderWithTheFill)
{
    const Shape& shape = GetParam().shape;
    const Language language = GetParam().language;
    const Branch branch = Read(language, shape.testmode);
    // An address is dropped only when the language is VHDL and the address is in vhdlUnlisted.
    std::vector<long> expected;
    for (const Range& range : shape.listed)
        for (long a = range.first; a <= range.last; ++a)
            if (language == Language::Verilog || !shape.vhdlUnlisted.count(a))
                expected.push_back(a);
    std::vector<long> listed;
    for (const Item& item : branch.items)
        listed.push_back(item.address);
    // In text order, so increasing order and no duplicates are part of the comparison.
    EXPECT_EQ(listed, expected);
    EXPECT_EQ(branch.fill, shape.fill);
    const bool nop = shape.fill == Fill::Nop;
    // The fill row must match character for character, spacing included. The Verilog don't-care
    // width of 58 equals a 32-bit data width plus 26.
    EXPECT_EQ(branch.fillText,
              language == Language::Vhdl
                  ? (nop ? "when others => INS <= doins( iNOP);"
                         : "when others => INS <= ( others => '-');")
                  : (nop ? "default  : INS <= doins1(iNOP) ;" : "default  : INS <= {58{1'bx}} ;"));
}

TEST_P(ProgramTest, EveryJumpAndCallLandsOnAListedAddress)
{
    const Shape& shape = GetParam().shape;
    const Language language = GetParam().language;
    const Branch branch = Read(language, shape.testmode);
    // Verilog expects the union of both sets. For TESTMODE 16 that adds 0, 2 and 13 to the six
    // shared targets.
    std::set<long> expected = shape.targets;
    if (language == Language::Verilog)
        expected.insert(shape.verilogTargets.begin(), shape.verilogTargets.end());
    std::set<long> targets;
    for (const Item& item : branch.items) {
        if (!IsFlow(item))
            continue;
        // Any other operand count ends the test, because the back() operand below would not be the
        // target.
        ASSERT_TRUE(item.operands.size() == 1 || item.operands.size() == 3) << item.Canonical();
        const Operand& target = item.operands.back();
        ASSERT_EQ(target.kind, Operand::Kind::Number) << item.Canonical();
        // A jump into an unlisted address would land on the fill word.
        EXPECT_NE(branch.Find(long(target.value)), nullptr) << item.address << ": " << item.Canonical();
        targets.insert(long(target.value));
    }
    // Set equality catches both a missing target and an unexpected one. Repeated jumps to the same
    // target collapse to one entry.
    EXPECT_EQ(targets, expected);
}

TEST_P(ProgramTest, EndsAndChecksGoWhereTheConventionsSay)
{
    const Shape& shape = GetParam().shape;
    const Branch branch = Read(GetParam().language, shape.testmode);
    // A program without ends only has to keep every IO write below 253, the two report values.
    if (shape.completion < 0) {
        for (const Item& item : branch.items)
            if (item.opcode == "iIOWRT") {
                EXPECT_LT(item.operands.back().value, 253) << item.address;
            }
        return;
    }
    // Returns "(none)" for an unlisted address, so a gap shows up as a readable mismatch instead
    // of a null dereference.
    auto at = [&](long address) {
        const Item* item = branch.Find(address);
        return item ? item->Canonical() : std::string("(none)");
    };
    EXPECT_EQ(at(0), "iJUMP 1");
    EXPECT_EQ(at(shape.completion), "iIOWRT iDAT 253");
    // A looping end jumps to itself. For TESTMODE 1, completion is 28, so address 29 must be
    // "iJUMP 29".
    EXPECT_EQ(at(shape.completion + 1),
              shape.halts ? "iHALT" : "iJUMP " + std::to_string(shape.completion + 1));
    EXPECT_EQ(at(shape.error), "iIOWRT iDAT 254");
    EXPECT_EQ(at(shape.error + 1), shape.halts ? "iHALT" : "iJUMP " + std::to_string(shape.error + 1));
    // Only the two ends report; every compare is a value check against the error address.
    const std::string check = "iJUMP iNOTIF ZERO " + std::to_string(shape.error);
    for (size_t i = 0; i < branch.items.size(); ++i) {
        const Item& item = branch.items[i];
        if (item.opcode == "iIOWRT" && item.operands.back().value >= 253) {
            EXPECT_TRUE(item.address == shape.completion || item.address == shape.error)
                << item.address;
        }
        if (item.opcode == "iCMP") {
            // A compare as the last item would leave no check after it. This assertion stops the
            // test before the index below runs past the end.
            ASSERT_LT(i + 1, branch.items.size());
            EXPECT_EQ(branch.items[i + 1].address, item.address + 1);
            EXPECT_EQ(branch.items[i + 1].Canonical(), check) << item.address;
        }
        // A conditional branch that fails a test goes to the error address; the RAM
        // programs' counting loop is the one conditional branch that does not.
        const bool countingLoop = shape.testmode >= 4 && shape.testmode <= 6 && item.address == 14;
        if (IsFlow(item) && item.operands.size() == 3 && !countingLoop) {
            EXPECT_EQ(item.operands[2].value, shape.error) << item.address;
        }
    }
    // For the looping programs, address 27 must be "iJUMP 28". The halting build types skip this
    // check.
    const Item* done = branch.Find(shape.completion - 1);
    if (!shape.halts) {
        ASSERT_NE(done, nullptr);
        EXPECT_EQ(done->Canonical(), "iJUMP " + std::to_string(shape.completion));
    }
}

TEST_P(ProgramTest, TitleAndSectionTitlesStandWhereTheLanguagePutsThem)
{
    const Shape& shape = GetParam().shape;
    const Language language = GetParam().language;
    const Branch branch = Read(language, shape.testmode);
    ASSERT_FALSE(branch.items.empty());
    if (language == Language::Vhdl) {
        // In VHDL the title is the last comment above the branch's first item, with a line of
        // dashes just above it.
        ASSERT_GE(branch.commentsBefore.size(), 2u);
        EXPECT_EQ(branch.commentsBefore.back(), shape.title);
        EXPECT_EQ(branch.commentsBefore[branch.commentsBefore.size() - 2].find_first_not_of('-'),
                  std::string::npos) << "rule line above the title";
    } else {
        // In Verilog nothing stands above the branch itself, so the title has to be searched for
        // among the item comments.
        EXPECT_TRUE(branch.commentsBefore.empty());
        bool anywhere = false;
        for (const Item& item : branch.items)
            anywhere = anywhere || Contains(item.commentsBefore, shape.title);
        if (shape.testmode >= 20) {
            EXPECT_FALSE(anywhere) << "the Verilog build-type branch has no title";
        } else {
            // 16 opens its address case with the title; the others put it after address 1.
            const Item& holder = shape.testmode == 16 ? branch.items[0] : branch.items[2];
            ASSERT_GE(holder.commentsBefore.size(), 2u);
            const auto title = std::find(holder.commentsBefore.begin(),
                                         holder.commentsBefore.end(), shape.title);
            ASSERT_NE(title, holder.commentsBefore.end()) << "after address " << holder.address;
            // The title must not be the first comment, or there would be no rule line above it to
            // check.
            ASSERT_NE(title, holder.commentsBefore.begin());
            EXPECT_EQ((title - 1)->find_first_not_of('-'), std::string::npos) << "rule line";
        }
    }
    for (const auto& section : shape.sections) {
        const Item* item = branch.Find(section.first);
        ASSERT_NE(item, nullptr) << section.first;
        EXPECT_TRUE(Contains(item->commentsBefore, section.second))
            << section.first << ": \"" << section.second << "\"";
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, ProgramTest, ::testing::ValuesIn(ProgramCases()), CaseName);

// The width that a Verilog hexadecimal operand is sized to: the program's data width, with
// the exceptions that the texts keep.
int VerilogHexWidth(int testmode, const Item& item, size_t operand)
{
    // The APB address is the third operand of a write and the second of a read.
    const bool apbAddress = (item.opcode == "iAPBWRT" && operand == 2) ||
                            (item.opcode == "iAPBREAD" && operand == 1);
    // The order of these returns matters. TESTMODE 16 and the build types return before the APB
    // and per-address exceptions, so those exceptions only reach TESTMODE 1 to 6.
    if (testmode == 16)
        return item.opcode == "iIOWRT" ? 8 : 16;
    if (testmode >= 20)
        return 32;
    const int width = testmode == 1 || testmode == 4 ? 8 : testmode == 2 || testmode == 5 ? 16 : 32;
    if (apbAddress)
        return 8;
    // Only TESTMODE 4 to 6 get here with testmode of 4 or more.
    if (testmode >= 4 && item.address == 15) // the loop-result compare
        return 8;
    // TESTMODE 1 sizes this operand to 8 bits, while TESTMODE 2 and 3 size it to 16 even though
    // TESTMODE 3 is 32-bit.
    if (item.address == 5) // the value loaded before the read: 0x12 or 0x1111
        return width == 8 ? 8 : 16;
    return width;
}

// Values that both texts write in decimal (besides targets, slots and RAM addresses).
const std::set<int64_t> kDecimalValues = {0, 1, 4, 5, 10, 253, 254, 255, -1, -8, 1187, 1312};

// Only 20 stands for the build types, since all twelve read the same branch.
class NotationTest : public ::testing::TestWithParam<int> {};

TEST_P(NotationTest, OperandsUseEachLanguagesLiteralsAndAgreeOnHexOrDecimal)
{
    const int testmode = GetParam();
    const Branch vhdl = Read(Language::Vhdl, testmode);
    const Branch verilog = Read(Language::Verilog, testmode);
    // The Verilog items drive the loop. Hex operands must have the computed width, and decimal
    // ones must be unsized and either a target, an address or a value from kDecimalValues.
    for (const Item& item : verilog.items) {
        for (size_t i = 0; i < item.operands.size(); ++i) {
            const Operand& operand = item.operands[i];
            if (operand.kind != Operand::Kind::Number)
                continue;
            const std::string where = std::to_string(item.address) + ": " + operand.text;
            if (operand.hex) {
                EXPECT_EQ(operand.width, VerilogHexWidth(testmode, item, i)) << where;
            } else {
                EXPECT_EQ(operand.width, 0) << where;
                const bool target = IsFlow(item) && i + 1 == item.operands.size();
                // The rfind calls with position 0 are prefix tests. The address is operand 1 of an
                // APB instruction and operand 0 of a RAM instruction.
                const bool place = (item.opcode.rfind("iAPB", 0) == 0 && i == 1) ||
                                   (item.opcode.rfind("iRAM", 0) == 0 && i == 0);
                EXPECT_TRUE(target || place || kDecimalValues.count(operand.value)) << where;
            }
        }
        // Radix agreement is only compared where both rows have the same opcode and operand count.
        // Rows that differ in other ways are left to VhdlAndVerilogDifferOnlyWhereTheTableSays.
        const Item* twin = vhdl.Find(item.address);
        if (!twin || twin->opcode != item.opcode || twin->operands.size() != item.operands.size())
            continue;
        for (size_t i = 0; i < item.operands.size(); ++i) {
            const Operand& v = twin->operands[i];
            EXPECT_EQ(v.hex, item.operands[i].hex) << item.address << ": " << v.text << " / "
                                                   << item.operands[i].text;
            if (v.hex) {
                // A VHDL hex operand must be written as a based literal starting with 16#.
                EXPECT_EQ(v.text.rfind("16#", 0), 0u) << v.text;
            }
        }
    }
    // A VHDL integer literal must fit the signed 32-bit range.
    for (const Item& item : vhdl.items)
        for (const Operand& operand : item.operands)
            EXPECT_TRUE(operand.value >= INT32_MIN && operand.value <= INT32_MAX)
                << item.address << ": " << operand.text;
}

INSTANTIATE_TEST_SUITE_P(Programs, NotationTest,
                         ::testing::Values(1, 2, 3, 4, 5, 6, 16, 20));

// Compares the two texts row by row against the LanguageDifferences table.
class LanguagesTest : public ::testing::TestWithParam<int> {};

TEST_P(LanguagesTest, VhdlAndVerilogDifferOnlyWhereTheTableSays)
{
    const int testmode = GetParam();
    const Branch vhdl = Read(Language::Vhdl, testmode);
    const Branch verilog = Read(Language::Verilog, testmode);
    // Maps an address to its VHDL and Verilog canonical texts. An empty string stands for a side
    // that does not list the address.
    std::map<long, std::pair<std::string, std::string>> found;
    std::set<long> addresses;
    for (const Item& item : vhdl.items)
        addresses.insert(item.address);
    for (const Item& item : verilog.items)
        addresses.insert(item.address);
    // Runs over the union of both texts' addresses, so a row present in only one text also counts
    // as a difference.
    for (long address : addresses) {
        const Item* v = vhdl.Find(address);
        const Item* l = verilog.Find(address);
        const std::string vt = v ? v->Canonical() : "";
        const std::string lt = l ? l->Canonical() : "";
        if (vt != lt)
            found[address] = {vt, lt};
    }
    std::map<long, std::pair<std::string, std::string>> expected;
    // Rows are taken only for this exact testmode. Since only 20 is instantiated for the build
    // types, the table needs build-type rows under 20.
    for (const LanguageDifference& d : LanguageDifferences())
        if (d.testmode == testmode)
            expected[d.address] = {d.vhdl, d.verilog};
    // Map equality requires both that every real difference is in the table and that every table
    // row really differs.
    EXPECT_EQ(found, expected);
    EXPECT_EQ(vhdl.fill, verilog.fill);
    // The trailing row comments that the programs quote are in both texts.
    for (const Item& item : vhdl.items) {
        const Item* twin = verilog.Find(item.address);
        // Only rows with a VHDL comment are compared, so a comment found only in Verilog, such as
        // the one at TESTMODE 1 address 21, does not fail here.
        if (twin && !item.comment.empty()) {
            EXPECT_EQ(twin->comment, item.comment) << item.address;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, LanguagesTest, ::testing::Values(1, 2, 3, 4, 5, 6, 16, 20));

// The row comments that the programs quote, at their addresses (both texts).
struct RowComment
{
    int testmode;
    long address;
    const char* comment;
};

// Each entry must hold in both texts. The build-type rows are given under 20 only, since all
// twelve read the same branch.
const RowComment kRowComments[] = {
    {16, 0, "wait until AB non busy"}, {16, 1, "set ACM reset"}, {16, 2, "wait until AB non busy"},
    {16, 7, "wait until AB non busy"}, {16, 13, "wait until AB non busy"},
    {16, 14, "Indicate initialized"}, {16, 15, "Start Conversion Channel 1"},
    {16, 18, "leave ADC data"}, {16, 22, "simply fall through since >5.25"},
    {16, 23, "Turn DETECTED off"}, {16, 25, "Turn DETECTED on"},
    {20, 1, "Set Accumalator to 55hex"}, {20, 20, "IO_IN is connected to IO_OUT"},
    {20, 25, "IO_IN is connected to IO_OUT"}, {20, 30, "IO_IN is connected to IO_OUT"},
    {20, 35, "IO_IN is connected to IO_OUT"}, {20, 40, "IO_IN is connected to IO_OUT"},
    {20, 99, "set zero flag"}, {20, 102, "not set"}, {20, 104, "number is positive"},
};

TEST(RowCommentTest, QuotedRowCommentsStandOnTheirRows)
{
    for (Language language : kLanguages)
        for (const RowComment& row : kRowComments) {
            // The branch is normalised again for each row and language.
            const Branch branch = Read(language, row.testmode);
            const Item* item = branch.Find(row.address);
            ASSERT_NE(item, nullptr) << row.address;
            EXPECT_EQ(item->comment, row.comment) << LanguageName(language) << " " << row.address;
        }
    // This row is checked in Verilog only, because the VHDL text of TESTMODE 1 does not list
    // address 21.
    const Branch verilog = Read(Language::Verilog, 1);
    const Item* negative = verilog.Find(21);
    ASSERT_NE(negative, nullptr);
    EXPECT_EQ(negative->comment, "will go negative");
}

// The twelve build types share one branch; the values around them do not reach it.
TEST(BuildTypeTest, TwelveValuesSelectOneBranchInEachLanguage)
{
    for (Language language : kLanguages) {
        // The choice is compared as written: VHDL covers the build types with a range and Verilog
        // lists all twelve values.
        const std::string choice = language == Language::Vhdl
                                       ? "20 to 31"
                                       : "20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31";
        for (int testmode = 20; testmode <= 31; ++testmode)
            EXPECT_EQ(Read(language, testmode).choice, choice) << testmode;
        // 17 and 19 sit between the ADC program and the build types, and 32 sits just past them.
        // All three must fall to the catch-all choice.
        for (int testmode : {17, 19, 32})
            EXPECT_EQ(Read(language, testmode).choice,
                      language == Language::Vhdl ? "others" : "default")
                << testmode;
    }
}

} // namespace
