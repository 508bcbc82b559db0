// The programs of TESTMODE 11 to 15 read from both store texts: which addresses each lists,
// in what order, where their jumps and calls go, their titles, quoted comments and literal
// forms, the items at the addresses their flow rests on, where the two texts may differ, and
// how they run on the core model.
#include "FullProgramDifferences.h"
#include "LanguageDifferences.h"
#include "ProgramModel.h"
#include "ProgramNormaliser.h"

#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

using namespace testprograms;
using namespace fullprograms;

namespace {

// Each parameterised case and each loop over programs runs both texts.
const Language kLanguages[] = {Language::Vhdl, Language::Verilog};
const int kTestmodes[] = {11, 12, 13, 14, 15};

// Uses EXPECT and ADD_FAILURE rather than ASSERT, so a missing branch or a normaliser problem
// marks the test failed but still returns the branch for the checks that follow.
Branch Read(Language language, int testmode)
{
    Branch branch = NormaliseBranch(StoreText(language), language, testmode);
    EXPECT_TRUE(branch.found) << LanguageName(language) << " TESTMODE " << testmode;
    for (const std::string& problem : branch.problems)
        ADD_FAILURE() << LanguageName(language) << " TESTMODE " << testmode << ": " << problem;
    return branch;
}

// Only these two opcodes count as flow; any other opcode's operands are never read as a target.
bool IsFlow(const Item& item) { return item.opcode == "iJUMP" || item.opcode == "iCALL"; }

// The target of a jump or call: its last operand.
long Target(const Item& item)
{
    // An item with no operands gives -1 instead of reading past the end of its operand list.
    return item.operands.empty() ? -1 : long(item.operands.back().value);
}

bool IsRule(const std::string& comment)
{
    // A separator made only of dashes; an empty comment is not a rule and stays among the texts.
    return !comment.empty() && comment.find_first_not_of('-') == std::string::npos;
}

// ---------------------------------------------------------------------------------------
// Addresses each program lists, as runs of addresses (first, last, step).

struct Stretch
{
    // Both ends are inclusive.
    long first;
    long last;
    // With step 2, {430, 446, 2} lists 430, 432, ..., 446: nine addresses.
    long step = 1;
};

using Stretches = std::vector<Stretch>;

// TESTMODE 11: the common sections and the additional ones; the interrupt test, its service
// routine and the RAM tests stand at other addresses in the Verilog text.
const Stretches k11Common = {{0, 28},    {30, 79},   {81, 126},  {130, 142}, {145, 151},
                             {155, 174}, {180, 189}, {191, 218}, {223, 234}, {240, 251},
                             {254, 255}, {410, 427}, {470, 488}, {490, 496}, {498, 537},
                             {540, 580}, {582, 582}};
// VHDL 430 to 438 (nine items) stand at Verilog 430 to 446 in steps of 2, and VHDL 439 to 456
// (eighteen) at Verilog 450 to 467, as Relocations() states.
const Stretches k11Vhdl = {{300, 313}, {400, 409}, {430, 456}};
// Against the VHDL list, the Verilog text lists 311 to 313 as fill, adds 315 and stops its
// interrupt block at 406 instead of 409.
const Stretches k11Verilog = {{300, 310}, {315, 315}, {400, 406}, {430, 446, 2}, {450, 467}};
// TESTMODE 12 and 13 differ only in their first two sections.
const Stretches kWideTail = {{65, 79},   {81, 97},   {99, 126},  {130, 142}, {145, 151},
                             {155, 174}, {180, 180}, {223, 234}, {240, 251}, {254, 255}};

// Takes `a` by value so the shared lists stay unchanged while each program's own list is built
// from them.
Stretches Join(Stretches a, const Stretches& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct Shape
{
    int testmode;
    const char* title;
    Stretches vhdl;
    Stretches verilog;
    // Read only for the Verilog text.
    long titleAbove; // the Verilog item that the program title stands above
};

const std::vector<Shape>& Shapes()
{
    // TESTMODE 12 to 15 list the same addresses in both texts; 12 and 13 differ only in their
    // first two runs, {0, 28}, {30, 62} against {0, 30}, {31, 63}.
    static const std::vector<Shape> kShapes = {
        {11, "Fully Configured 8 bit Operation with 256 instructions", Join(k11Common, k11Vhdl),
         Join(k11Common, k11Verilog), 2},
        {12, "Fully Configured 16 bit Operation with 256 instructions",
         Join({{0, 28}, {30, 62}}, kWideTail), Join({{0, 28}, {30, 62}}, kWideTail), 2},
        {13, "Fully Configured 32 bit Operation with 256 instructions",
         Join({{0, 30}, {31, 63}}, kWideTail), Join({{0, 30}, {31, 63}}, kWideTail), 2},
        {14, "8-Bit operation with all insructions enabled",
         {{0, 16}, {30, 62}, {99, 126}, {130, 132}, {180, 180}, {223, 234}, {240, 251}, {254, 255}},
         {{0, 16}, {30, 62}, {99, 126}, {130, 132}, {180, 180}, {223, 234}, {240, 251}, {254, 255}},
         2},
        {15, "8-Bit operation with all some instructions enabled  - no stack",
         {{0, 1}, {8, 10}, {20, 44}, {65, 79}, {99, 104}, {180, 180}, {240, 242}, {254, 255}},
         {{0, 1}, {8, 10}, {20, 44}, {65, 79}, {99, 104}, {180, 180}, {240, 242}, {254, 255}}, 8},
    };
    return kShapes;
}

const Shape& ShapeOf(int testmode)
{
    for (const Shape& shape : Shapes())
        if (shape.testmode == testmode)
            return shape;
    // A TESTMODE missing from the table throws, which ends the calling test as failed rather than
    // reading an empty shape.
    throw std::out_of_range("no shape");
}

// When `last` is not reached exactly by the step, the loop stops at the last address below it.
std::set<long> Addresses(const Stretches& stretches)
{
    std::set<long> addresses;
    for (const Stretch& s : stretches)
        for (long a = s.first; a <= s.last; a += s.step)
            addresses.insert(a);
    return addresses;
}

struct ProgramCase
{
    Language language;
    int testmode;
};

// Gives each case a name built from the language and the TESTMODE instead of a bare index.
std::string ProgramCaseName(const ::testing::TestParamInfo<ProgramCase>& info)
{
    return std::string(LanguageName(info.param.language)) + "Testmode" +
           std::to_string(info.param.testmode);
}

// Two languages by five programs: ten cases, languages outer.
std::vector<ProgramCase> AllPrograms()
{
    std::vector<ProgramCase> cases;
    for (Language language : kLanguages)
        for (int testmode : kTestmodes)
            cases.push_back({language, testmode});
    return cases;
}

class ProgramTest : public ::testing::TestWithParam<ProgramCase> {};

// The set comparison ignores order and duplicates, so duplicates are caught by insert() returning
// false, and order is left to ItemsStandInAddressOrder.
TEST_P(ProgramTest, ListsExactlyItsAddressesOnceAndFillsTheRestWithNop)
{
    const ProgramCase& c = GetParam();
    const Shape& shape = ShapeOf(c.testmode);
    const Branch branch = Read(c.language, c.testmode);
    std::set<long> listed;
    for (const Item& item : branch.items)
        EXPECT_TRUE(listed.insert(item.address).second) << "address " << item.address << " twice";
    EXPECT_EQ(listed, Addresses(c.language == Language::Vhdl ? shape.vhdl : shape.verilog));
    // Every address the program does not list must be filled with NOP; the fill's own text is
    // printed on failure.
    EXPECT_EQ(branch.fill, Fill::Nop) << branch.fillText;
}

// The two programs whose size is stated.
TEST(ProgramSizeTest, AllInstructionsHas108ItemsAndNoStack57)
{
    // Both texts of each program must hold the stated count.
    for (Language language : kLanguages) {
        EXPECT_EQ(Read(language, 14).items.size(), 108u) << LanguageName(language);
        EXPECT_EQ(Read(language, 15).items.size(), 57u) << LanguageName(language);
    }
}

// Items stand in increasing address order, except that the 8-bit fully configured program
// puts its final jump (582) before the call-testing block (223).
TEST_P(ProgramTest, ItemsStandInAddressOrder)
{
    const ProgramCase& c = GetParam();
    const Branch branch = Read(c.language, c.testmode);
    // Counts every step that does not rise; an equal pair counts too, though a repeated address
    // already fails the listing test.
    int descents = 0;
    for (size_t i = 1; i < branch.items.size(); ++i) {
        const long before = branch.items[i - 1].address, after = branch.items[i].address;
        if (after > before)
            continue;
        ++descents;
        // Each descent is checked to be the one 582 to 223 step of TESTMODE 11.
        EXPECT_EQ(c.testmode, 11) << before << " before " << after;
        EXPECT_EQ(before, 582);
        EXPECT_EQ(after, 223);
    }
    // Exactly one descent in TESTMODE 11, none in the others.
    EXPECT_EQ(descents, c.testmode == 11 ? 1 : 0);
}

// Every jump and call lands on a listed address, but for the no-stack program's error loop,
// whose jump to 251 runs through fill back to 254.
TEST_P(ProgramTest, JumpsAndCallsLandOnListedAddresses)
{
    const ProgramCase& c = GetParam();
    const Branch branch = Read(c.language, c.testmode);
    // Pairs of (TESTMODE, address of the jump item) whose target is expected to be fill: the
    // TESTMODE 15 jump at 255 to the unlisted 251.
    const std::set<std::pair<int, long>> kOntoFill = {{15, 255}};
    for (const Item& item : branch.items) {
        if (!IsFlow(item))
            continue;
        ASSERT_FALSE(item.operands.empty()) << item.address;
        EXPECT_EQ(item.operands.back().kind, Operand::Kind::Number) << item.address;
        const bool ontoFill = kOntoFill.count({c.testmode, item.address}) > 0;
        // Both ways: a listed flow item must find its target, and the listed exception must not,
        // so listing 251 in TESTMODE 15 would fail too.
        EXPECT_EQ(branch.Find(Target(item)) == nullptr, ontoFill)
            << item.address << ": " << item.Canonical();
    }
}

// The shared ends: every failed check goes to 254, the error loop runs 254, 255, 251.
TEST_P(ProgramTest, ChecksBranchToTheErrorLoopAndTheLoopsAreClosed)
{
    const ProgramCase& c = GetParam();
    const Branch branch = Read(c.language, c.testmode);
    for (const Item& item : branch.items) {
        // Only four-operand jumps whose second operand names ZERO or NEGATIVE are taken as flag
        // checks; each must go to the error entry 254.
        if (item.opcode == "iJUMP" && item.operands.size() == 4 &&
            (item.operands[1].name == "ZERO" || item.operands[1].name == "NEGATIVE")) {
            EXPECT_EQ(Target(item), 254) << item.address << ": " << item.Canonical();
        }
        // Every compare must be followed at the next address by a jump to 254.
        if (item.opcode == "iCMP") {
            const Item* next = branch.Find(item.address + 1);
            // Two compares go unchecked: TESTMODE 14's at 132, whose next address is fill, and
            // TESTMODE 11's at 568, followed by an APB read before its jump at 570.
            const bool unchecked = (c.testmode == 14 && item.address == 132) ||
                                   (c.testmode == 11 && item.address == 568);
            // Dereferencing `next` below is guarded: a checked compare without a next item stops
            // the test here.
            ASSERT_TRUE(next || unchecked) << item.address;
            if (!unchecked) {
                EXPECT_EQ(next->opcode, "iJUMP") << item.address;
                EXPECT_EQ(Target(*next), 254) << item.address;
            }
        }
    }
    // The completion write of 253 followed by the self-loop at 241, and the error write of 254
    // followed by the jump back through 251.
    const std::map<long, std::string> ends = {{240, "iIOWRT iDAT 253"}, {241, "iJUMP 241"},
                                              {254, "iIOWRT iDAT 254"}, {255, "iJUMP 251"}};
    for (const auto& [address, canonical] : ends) {
        const Item* item = branch.Find(address);
        ASSERT_TRUE(item) << address;
        EXPECT_EQ(item->Canonical(), canonical) << address;
    }
    const Item* back = branch.Find(251);
    // TESTMODE 15 lists no 251, so its error loop reaches 254 again only through fill.
    if (c.testmode == 15) {
        EXPECT_EQ(back, nullptr);
    } else {
        ASSERT_TRUE(back);
        EXPECT_EQ(back->Canonical(), "iJUMP 254");
    }
}

// VHDL: the title above the choice; Verilog: inside the address case, below the item for
// address 1 (for the no-stack program, above the item for 8).
TEST_P(ProgramTest, TitleStandsWhereEachLanguageKeepsIt)
{
    const ProgramCase& c = GetParam();
    const Shape& shape = ShapeOf(c.testmode);
    const Branch branch = Read(c.language, c.testmode);
    // By default the title is the last text comment above this branch's choice.
    const std::vector<std::string>* comments = &branch.commentsBefore;
    // The no-stack program's VHDL title is set off from its choice by a blank line, which
    // leaves it after the branch before.
    Branch before;
    if (c.language == Language::Vhdl && c.testmode == 15) {
        EXPECT_TRUE(branch.commentsBefore.empty());
        // Reads the TESTMODE 14 branch, whose trailing comments are where the TESTMODE 15 title
        // lands.
        before = Read(c.language, 14);
        comments = &before.commentsAfter;
    }
    if (c.language == Language::Verilog) {
        // The title stands in the comments above the item at titleAbove: 2 in most programs, 8 in
        // TESTMODE 15.
        const Item* below = branch.Find(shape.titleAbove);
        ASSERT_TRUE(below);
        comments = &below->commentsBefore;
    }
    std::vector<std::string> texts;
    for (const std::string& comment : *comments)
        if (!IsRule(comment))
            texts.push_back(comment);
    // Rule lines are dropped, and the title must be the last remaining comment; other comments may
    // stand before it.
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(), shape.title);
    // The 32-bit program marks itself once more.
    if (c.testmode == 13) {
        if (c.language == Language::Vhdl) {
            EXPECT_EQ(branch.choiceComment, "32 bit");
        } else {
            EXPECT_EQ(branch.commentsOpening, std::vector<std::string>{"32 bit"});
        }
    }
}

// Instantiates the ten cases of AllPrograms() under names from ProgramCaseName.
INSTANTIATE_TEST_SUITE_P(Programs, ProgramTest, ::testing::ValuesIn(AllPrograms()), ProgramCaseName);

// ---------------------------------------------------------------------------------------
// Section titles, in text order (rule lines and the program title left out).

std::vector<std::string> SectionTitles(const Branch& branch, const std::string& title)
{
    // Walks only each item's leading comments, so comments before the branch or after its last
    // item are never counted; a section title equal to the program title would be dropped along
    // with it.
    std::vector<std::string> titles;
    for (const Item& item : branch.items)
        for (const std::string& comment : item.commentsBefore)
            if (!IsRule(comment) && comment != title)
                titles.push_back(comment);
    return titles;
}

// The sections that open every program except TESTMODE 15, in text order.
const std::vector<std::string> kCommonHead = {
    "Jump to test start point",   "Simple Test of Boolean Operations",
    "APB Bus Cycles, immediate data", "Accumalator writes",
    "ACM writes",                 "Flag Conditions",
    "Call and Return",            "Repeat with Negative flag",
    "Check Stack calling",        "Loop Instruction",
    "Memory Block read and write"};
// The sections from the call tests to the error loop that close the same programs.
const std::vector<std::string> kCommonTail = {"Call testing",
                                              "All tests complete",
                                              "If called here error",
                                              "If called here return",
                                              "If called here return on zero",
                                              "If called here return on NOT zero",
                                              "If called here return on negative",
                                              "If called here return on NOT negative",
                                              "Error Condition"};

// Appends the parts in the order given.
std::vector<std::string> Concat(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// TESTMODE 11's extra sections, which stand between the common head and the done section; the
// texts differ in just two places.
std::vector<std::string> Additional(Language language)
{
    const bool vhdl = language == Language::Vhdl;
    std::vector<std::string> titles = {"test additional shift and rotate instructions",
                                       "Simple Test of Boolean Operations", "WAIT instruction"};
    // Only the VHDL text titles a SUB test after the WAIT section.
    if (vhdl)
        titles.push_back("Test SUB");
    titles.insert(titles.end(), {"Jump to ISR tests", "ISR testing"});
    // The Verilog text adds a done title after ISR testing, so with `done` it carries that title
    // twice.
    if (!vhdl)
        titles.push_back("Done tests, jump to signal all done");
    titles.insert(titles.end(),
                  {"The ISR Service Routine", "2.3 Added Instructions Testing",
                   "use new immediate instruction", "put data in RAM", "RAM based instructions",
                   "Test New IO Instructions", "PUSH Immediate data", "Loop Instruction",
                   "WAIT instruction with switching input", "Multiply and DEC", "Multiply Example",
                   "Loop Increment Instruction", "Indirect Addressing",
                   "test the ADDZ and DECZ instructions"});
    return titles;
}

TEST(SectionTitleTest, SectionsCarryTheirTitlesInOrder)
{
    // The done section stands between each program's own sections and the common tail.
    const std::vector<std::string> done = {"Done tests, jump to signal all done"};
    for (Language language : kLanguages) {
        std::map<int, std::vector<std::string>> expected;
        expected[11] = Concat({kCommonHead, Additional(language), done, kCommonTail});
        expected[12] = expected[13] = Concat({kCommonHead, done, kCommonTail});
        // TESTMODE 14 keeps the first three head sections, skips the two write sections and stops
        // before the loop and memory tests.
        expected[14] = Concat({{kCommonHead[0], kCommonHead[1], kCommonHead[2], "Flag Conditions",
                                "Call and Return", "Repeat with Negative flag", "Check Stack calling"},
                               done, kCommonTail});
        // TESTMODE 15 has its own short order, with an IO section and without the call tests.
        expected[15] = {"Jump to test start point",
                        "Simple Test of Boolean Operations",
                        "IO IN and OUT Jump Conditions",
                        "APB Bus Cycles, immediate data",
                        "Accumalator writes",
                        "Flag Conditions",
                        "Done tests, jump to signal all done",
                        "All tests complete",
                        "If called here error",
                        "Error Condition"};
        // The program title is passed along so that the Verilog title inside the address case is
        // not taken for a section.
        for (const auto& [testmode, titles] : expected)
            EXPECT_EQ(SectionTitles(Read(language, testmode), ShapeOf(testmode).title), titles)
                << LanguageName(language) << " TESTMODE " << testmode;
    }
}

// ---------------------------------------------------------------------------------------
// Items at the addresses the programs' flow rests on, and where the programs part from
// each other. "" means the address is fill.

struct EdgeItem
{
    int testmode;
    long address;
    const char* vhdl;
    const char* verilog; // nullptr: as VHDL
};

// Each entry names the canonical item a text must hold at one address; the table is searched by
// TESTMODE and address, so entry order does not matter.
const EdgeItem kEdgeItems[] = {
    {11, 0, "iJUMP 1", nullptr},
    {11, 1, "iLOAD 85", nullptr},
    {11, 29, "", nullptr},
    {11, 30, "iLOAD 102", "iLOAD 18"},
    {11, 38, "iAPBWRT iDAT 3 17 'Z'", nullptr},
    {11, 61, "iCMP 'Z'", nullptr},
    {11, 62, "iJUMP iIFNOT ZERO 254", nullptr},
    {11, 63, "iCMP 'Y'", nullptr},
    {11, 64, "iJUMP iIF ZERO 254", nullptr},
    {11, 80, "", nullptr},
    {11, 84, "iLOAD 99", nullptr},
    {11, 94, "iCMP 85", nullptr},
    {11, 126, "iCALL iNOTIF ALWAYS 251", nullptr},
    {11, 140, "iCALL 223", nullptr},
    {11, 175, "", nullptr},
    {11, 190, "", nullptr},
    {11, 201, "iSHRE", "iSHRE 2"},
    {11, 218, "iJUMP 300", nullptr},
    {11, 233, "iAPBWRT iACC 1 0", nullptr},
    {11, 304, "iIOWRT iDAT 249", "iIOWRT iDAT 251"},
    {11, 311, "iJUMP iNOTIF ZERO 254", ""},
    {11, 312, "iIOWRT iDAT 250", ""},
    {11, 313, "iJUMP 410", ""},
    {11, 315, "", "iCALL 410"},
    {11, 400, "iPUSH", nullptr},
    {11, 405, "iJUMP iNOTIF INPUT0 254", "iPOP"},
    {11, 406, "iCALL 223", "iRETISR"},
    {11, 409, "iRETISR", ""},
    {11, 428, "", nullptr},
    {11, 431, "iRAMWRT 1 iDAT 15", ""},
    {11, 438, "iRAMWRT 8 iDAT 185", "iRAMWRT 4 iDAT 167"},
    {11, 446, "iINC", "iRAMWRT 8 iDAT 185"},
    {11, 450, "iCMP iRAM 4", "iLOAD iRAM 0"},
    {11, 457, "", "iINC"},
    {11, 461, "", "iCMP iRAM 4"},
    {11, 489, "", nullptr},
    {11, 497, "", nullptr},
    {11, 501, "iJUMP iIF INPUT1 254", nullptr},
    {11, 506, "iMULT iRAM 15", nullptr},
    {11, 516, "iJUMP iIF iZERO 520", nullptr},
    {11, 527, "iJUMP iIFNOT iZZERO 514", nullptr},
    {11, 538, "", nullptr},
    {11, 567, "iAPBREADZ 0", nullptr},
    {11, 568, "iCMP 21", nullptr},
    {11, 569, "iAPBREAD 0 11", nullptr},
    {11, 570, "iJUMP iNOTIF ZERO 254", nullptr},
    {11, 579, "iADDZ iACC", nullptr},
    {11, 581, "", nullptr},
    {11, 582, "iJUMP 240", nullptr},
    {12, 1, "iLOAD 17493", nullptr},
    {12, 29, "", nullptr},
    {12, 30, "iLOAD 18", nullptr},
    {12, 63, "", nullptr},
    {12, 64, "", nullptr},
    {12, 60, "iAPBREAD 3 17", nullptr},
    {12, 61, "iCMP 37145", nullptr},
    {12, 62, "iJUMP iNOTIF ZERO 254", nullptr},
    {12, 91, "iAND 255", nullptr},
    {12, 96, "iCMP 85", nullptr},
    {12, 98, "", nullptr},
    {12, 105, "iADD 65526", nullptr},
    {12, 180, "iCALL 240", nullptr},
    {12, 181, "", nullptr},
    {12, 233, "iNOP", nullptr},
    {13, 17, "iAND 268435455", nullptr},
    {13, 27, "iSHR1", nullptr},
    {13, 28, "iSHR0", nullptr},
    {13, 29, "iCMP 1123708380", nullptr},
    {13, 31, "iLOAD 18", nullptr},
    {13, 63, "iJUMP iNOTIF ZERO 254", nullptr},
    {13, 64, "", nullptr},
    {13, 99, "iLOAD -1", nullptr},
    {13, 105, "iADD -8", nullptr},
    {13, 107, "iLOAD -1", nullptr},
    {13, 116, "iLOAD -2", nullptr},
    {13, 155, "iLOAD 591750981", nullptr},
    {13, 180, "iCALL 240", nullptr},
    {14, 1, "iLOAD 85", nullptr},
    {14, 8, "iADD 1", nullptr},
    {14, 17, "", nullptr},
    {14, 38, "iAPBWRT iDAT 3 17 25", nullptr},
    {14, 63, "", nullptr},
    {14, 100, "iADD 1", nullptr},
    {14, 126, "iCALL iNOTIF ALWAYS 251", nullptr},
    {14, 131, "iCALL 232", nullptr},
    {14, 132, "iCMP 1", nullptr},
    {14, 133, "", nullptr},
    {14, 180, "iCALL 240", nullptr},
    {14, 223, "iADD 1", nullptr},
    {14, 232, "iADD 1", nullptr},
    {14, 233, "iNOP", nullptr},
    {14, 252, "", nullptr},
    {15, 1, "iLOAD 85", nullptr},
    {15, 2, "", nullptr},
    {15, 7, "", nullptr},
    {15, 8, "iINC", nullptr},
    {15, 9, "iCMP 86", nullptr},
    {15, 20, "iIOWRT iDAT 0", nullptr},
    {15, 26, "iJUMP iNOTIF INPUT0 254", nullptr},
    {15, 44, "iJUMP iNOTIF INPUT3 254", nullptr},
    {15, 70, "iAPBWRT iACC 0 34", nullptr},
    {15, 77, "iAPBREAD 0 34", nullptr},
    {15, 104, "iJUMP iIF NEGATIVE 254", nullptr},
    {15, 105, "", nullptr},
    {15, 180, "iCALL 240", nullptr},
    {15, 242, "iJUMP 254", nullptr},
    {15, 243, "", nullptr},
    {15, 250, "", nullptr},
    {15, 251, "", nullptr},
};

TEST(EdgeItemTest, ItemsAtTheAddressesTheProgramsRestOn)
{
    for (Language language : kLanguages)
        for (int testmode : kTestmodes) {
            const Branch branch = Read(language, testmode);
            for (const EdgeItem& edge : kEdgeItems) {
                if (edge.testmode != testmode)
                    continue;
                // A null Verilog entry means the Verilog text must hold what the VHDL entry says.
                const char* expected =
                    language == Language::Verilog && edge.verilog ? edge.verilog : edge.vhdl;
                const Item* item = branch.Find(edge.address);
                // A missing item compares as "", so fill is checked the same way as any item.
                EXPECT_EQ(item ? item->Canonical() : "", expected)
                    << LanguageName(language) << " TESTMODE " << testmode << " address "
                    << edge.address;
            }
        }
}

// ---------------------------------------------------------------------------------------
// Literal forms.

// The Verilog width of a hexadecimal operand: the 16- and 32-bit programs keep 8 bits for
// slot addresses and the short values 0x12 and 0x54 to 0x56; the 8-bit program writes seven
// of its operands 32 bits wide.
int VerilogHexWidth(int testmode, const Item& item, size_t operand)
{
    // In TESTMODE 11, only the operands of these seven items are 32 bits wide; every other
    // hexadecimal operand is 8.
    if (testmode == 11) {
        static const std::set<long> k32 = {536, 541, 543, 545, 548, 564, 568};
        return k32.count(item.address) ? 32 : 8;
    }
    if (testmode == 14 || testmode == 15)
        return 8;
    // rfind at position 0 tests for the "iAPB" prefix; the slot address is operand 1 of iAPBREAD
    // and operand 2 of any other APB opcode.
    const bool slotAddress = item.opcode.rfind("iAPB", 0) == 0 &&
                             operand == (item.opcode == "iAPBREAD" ? 1u : 2u);
    const int64_t value = item.operands[operand].value;
    // For example, the operand 0x4455 of TESTMODE 12's item at 1 is neither a slot address nor a
    // short value, so its width is 16, matching the spelling "16'h4455".
    if (slotAddress || value == 0x12 || (value >= 0x54 && value <= 0x56))
        return 8;
    return testmode == 12 ? 16 : 32;
}

TEST(NotationTest, HexadecimalOperandsUseEachLanguagesLiteralAndBothAgreeOnHexOrDecimal)
{
    for (int testmode : kTestmodes) {
        const Branch vhdl = Read(Language::Vhdl, testmode);
        const Branch verilog = Read(Language::Verilog, testmode);
        for (const Item& item : verilog.items)
            for (size_t i = 0; i < item.operands.size(); ++i) {
                const Operand& operand = item.operands[i];
                const std::string where = "TESTMODE " + std::to_string(testmode) + " address " +
                                          std::to_string(item.address) + ": " + operand.text;
                if (operand.kind != Operand::Kind::Number)
                    continue;
                // A decimal operand must carry width 0, and a hexadecimal one the width
                // VerilogHexWidth gives.
                EXPECT_EQ(operand.width, operand.hex ? VerilogHexWidth(testmode, item, i) : 0)
                    << where;
                // The 32-bit program writes its values with the top bit set as negatives.
                if (operand.hex) {
                    // No hexadecimal operand may reach 0x80000000; such values appear as negative
                    // decimals, like TESTMODE 13's "-1" at 99.
                    EXPECT_LT(operand.value, 0x80000000LL) << where;
                }
            }
        // Only items that both texts list with the same canonical form are compared for notation.
        for (const Item& item : vhdl.items) {
            const Item* twin = verilog.Find(item.address);
            if (!twin || twin->Canonical() != item.Canonical())
                continue;
            for (size_t i = 0; i < item.operands.size(); ++i) {
                // The two TESTMODE 11 operands written "16#00#" and "16#01#" in VHDL but "0" and
                // "1" in Verilog; these must differ and every other operand must agree.
                const bool decimalInVerilog =
                    testmode == 11 && (item.address == 207 || item.address == 209) && i == 1;
                EXPECT_EQ(item.operands[i].hex != twin->operands[i].hex, decimalInVerilog)
                    << "TESTMODE " << testmode << " address " << item.address << ": "
                    << item.operands[i].text << " / " << twin->operands[i].text;
            }
        }
    }
}

// Literals the programs quote by their spelling.
struct Spelling
{
    int testmode;
    long address;
    size_t operand;
    const char* vhdl;
    const char* verilog;
};

// A null VHDL spelling checks only the Verilog text, as at 201, where the VHDL item has no
// operand.
const Spelling kSpellings[] = {
    {11, 38, 3, "chartoint('Z')", "\"Z\""},
    {11, 63, 0, "chartoint('Y')", "\"Y\""},
    {11, 201, 0, nullptr, "8'h02"},
    {11, 207, 1, "16#00#", "0"},
    {11, 209, 1, "16#01#", "1"},
    {11, 536, 0, "16#05#", "32'h05"},
    {12, 1, 0, "16#4455#", "16'h4455"},
    {12, 31, 2, "16#10#", "8'h10"},
    {12, 91, 0, "16#00FF#", "16'h00FF"},
    {13, 1, 0, "16#12344455#", "32'h12344455"},
    {13, 91, 0, "16#000000FF#", "32'h000000FF"},
    {13, 99, 0, "-1", "-1"},
    {14, 8, 0, "16#01#", "8'h01"},
    {14, 2, 0, "16#0F#", "8'h0F"},
    {15, 9, 0, "16#56#", "8'h56"},
};

TEST(NotationTest, QuotedLiteralsAreSpelledAsWritten)
{
    for (const Spelling& s : kSpellings) {
        const Branch vhdl = Read(Language::Vhdl, s.testmode);
        const Branch verilog = Read(Language::Verilog, s.testmode);
        const Item* v = vhdl.Find(s.address);
        const Item* l = verilog.Find(s.address);
        // Both texts must list the address before any operand is read.
        ASSERT_TRUE(v && l) << s.testmode << "/" << s.address;
        if (s.vhdl) {
            ASSERT_GT(v->operands.size(), s.operand) << s.address;
            EXPECT_EQ(v->operands[s.operand].text, s.vhdl) << s.testmode << "/" << s.address;
        }
        ASSERT_GT(l->operands.size(), s.operand) << s.address;
        EXPECT_EQ(l->operands[s.operand].text, s.verilog) << s.testmode << "/" << s.address;
    }
    // The RAM value 0xB9 is written in lower case in both texts.
    EXPECT_EQ(Read(Language::Vhdl, 11).Find(438)->operands[2].text, "16#b9#");
    EXPECT_EQ(Read(Language::Verilog, 11).Find(446)->operands[2].text, "8'hb9");
}

// ---------------------------------------------------------------------------------------
// Trailing comments the programs quote; both texts unless one is named.

struct RowComment
{
    int testmode;
    long address;
    const char* vhdl;    // nullptr: none
    const char* verilog; // nullptr: none
};

// A null entry means the item must carry no trailing comment, or the address is fill in that text;
// TESTMODE 12's 17 checks that both items are bare.
const RowComment kRowComments[] = {
    {11, 62, "other condition", "check other NOT"},
    {11, 81, "initialise APB RAM", "initialise APB RAM"},
    {11, 195, "SHIFT => 0", "SHIFT : 0"},
    {11, 198, "SHIFT => 1", "SHIFT : 1"},
    {11, 201, "SHIFT => EXTEND", "SHIFT : EXTEND"},
    {11, 204, "SHIFT => ROTATE", "SHIFT : ROTATE"},
    {11, 233, "cause internal ADDR to switch", nullptr},
    {11, 303, "ZERO flag should still be set before ISR", "ZERO flag should still be set before ISR"},
    {11, 304, "route INTACT to flag input", "Cause interrupt to occur"},
    {11, 401, "Clear the external interrupt", "Clear the external interrupt"},
    {11, 439, "iLOAD,iDAT,16#55#);", nullptr},
    {11, 450, "iCMP,iDAT,16#A7#);", "iLOAD,iDAT,8'h55);"},
    {11, 498, "This will assert input for 20 clocks", "This will assert input for 20 clocks"},
    {11, 529, "12*13 should be 156", "12*13 should be 156"},
    {11, 557, "ACM location 1 will be 254", "ACM location 1 will be 254"},
    {12, 17, nullptr, nullptr},
    {13, 17, "make sure MSB's are zero", "make sure MSB's are zero"},
    {13, 87, "location 100 lookup", "location 100 lookup"},
    {14, 1, "Set Accumalator to 55hex", "Set Accumalator to 55hex"},
    {14, 2, "Do some maths and jump to error if one occurs",
     "Do some maths and jump to error if one occurs"},
    {14, 106, "number is positive", "number is positive"},
    {14, 112, "Clear zero", "Clear zero"},
    {14, 126, "check return, will return", "check return, will return"},
    {14, 132, "Should have incremented by 1", "Should have incremented by 1"},
    {14, 254, "Error Condition", "Error Condition"},
    {15, 40, "IO_IN is connected to IO_OUT", "IO_IN is connected to IO_OUT"},
    {15, 102, "not set", "not set"},
    {15, 104, "number is positive", "number is positive"},
};

TEST(RowCommentTest, QuotedTrailingCommentsStandOnTheirItems)
{
    for (const RowComment& row : kRowComments)
        for (Language language : kLanguages) {
            const char* expected = language == Language::Vhdl ? row.vhdl : row.verilog;
            const Branch branch = Read(language, row.testmode);
            const Item* item = branch.Find(row.address);
            // A fill address passes only when no comment is expected for that text.
            if (!item) {
                // The address is fill in this text.
                EXPECT_EQ(expected, nullptr) << row.testmode << "/" << row.address;
                continue;
            }
            // A null expectation compares as "", so an item with any comment fails it.
            EXPECT_EQ(item->comment, expected ? expected : "")
                << LanguageName(language) << " TESTMODE " << row.testmode << " address "
                << row.address;
        }
}

// ---------------------------------------------------------------------------------------
// VHDL against Verilog.

std::string Canonical(const Item* item) { return item ? item->Canonical() : ""; }

// A VHDL comment with its based literals in the Verilog spelling.
std::string VerilogSpelling(const std::string& comment)
{
    // Always writes the 8-bit Verilog form: VHDL 439's comment "iLOAD,iDAT,16#55#);" becomes
    // "iLOAD,iDAT,8'h55);", the comment of its Verilog twin at 450.
    static const std::regex kBased("16#([0-9A-Fa-f]+)#");
    return std::regex_replace(comment, kBased, "8'h$1");
}

class LanguagesTest : public ::testing::TestWithParam<int> {};

TEST_P(LanguagesTest, TextsDifferOnlyWhereTheTablesSay)
{
    const int testmode = GetParam();
    const Branch vhdl = Read(Language::Vhdl, testmode);
    const Branch verilog = Read(Language::Verilog, testmode);

    // Relocated addresses are kept per side so the comparison below can leave them out of that
    // side only.
    std::set<long> vhdlMoved, verilogMoved;
    for (const Relocation& r : Relocations()) {
        if (r.testmode != testmode)
            continue;
        for (long a = r.vhdlFirst; a <= r.vhdlLast; ++a) {
            // For the second run, VHDL 445 gives 450 + (445 - 439) * 1 = 456.
            const long b = r.verilogFirst + (a - r.vhdlFirst) * r.verilogStep;
            vhdlMoved.insert(a);
            verilogMoved.insert(b);
            const Item* v = vhdl.Find(a);
            const Item* l = verilog.Find(b);
            ASSERT_TRUE(v && l) << a << " / " << b;
            EXPECT_EQ(v->Canonical(), l->Canonical()) << a << " / " << b;
            // Relocated items must agree in their comments as well, once the VHDL based literals
            // take the Verilog spelling.
            EXPECT_EQ(VerilogSpelling(v->comment), l->comment) << a << " / " << b;
        }
    }

    // The union of both texts' addresses, so an address listed in one text and fill in the other
    // is compared too.
    std::set<long> addresses;
    for (const Branch* branch : {&vhdl, &verilog})
        for (const Item& item : branch->items)
            addresses.insert(item.address);
    std::map<long, std::pair<std::string, std::string>> found, expected;
    for (long address : addresses) {
        // A relocated address is blanked on its own side only; any remaining mismatch, including
        // against the blank, must be listed in the difference table.
        const std::string v = vhdlMoved.count(address) ? "" : Canonical(vhdl.Find(address));
        const std::string l = verilogMoved.count(address) ? "" : Canonical(verilog.Find(address));
        if (v != l)
            found[address] = {v, l};
    }
    for (const LanguageDifference& d : LanguageDifferences())
        if (d.testmode == testmode)
            expected[d.address] = {d.vhdl, d.verilog};
    // The maps are compared whole: a difference missing from the table and a table entry without a
    // difference both fail.
    EXPECT_EQ(found, expected);

    // Trailing comments agree on every shared item, but where the comment table quotes each
    // text's own.
    std::set<long> quoted;
    // Addresses whose comments kRowComments quotes per text may differ in their comments and are
    // skipped below.
    for (const RowComment& row : kRowComments)
        if (row.testmode == testmode)
            quoted.insert(row.address);
    for (const Item& item : vhdl.items) {
        const Item* twin = verilog.Find(item.address);
        // Only shared, unrelocated, unquoted items with equal canonical forms must carry the same
        // trailing comment.
        if (twin && !vhdlMoved.count(item.address) && !quoted.count(item.address) &&
            twin->Canonical() == item.Canonical()) {
            EXPECT_EQ(twin->comment, item.comment) << item.address;
        }
    }
}

// One case per TESTMODE, named by the default index.
INSTANTIATE_TEST_SUITE_P(Programs, LanguagesTest, ::testing::ValuesIn(kTestmodes));

// ---------------------------------------------------------------------------------------
// The programs run on the core model, with the I/O outputs looped back to the flag inputs: a
// core of the program's build passes every check, and a core of another data width fails at
// the first check that the width decides.

struct RunCase
{
    int testmode;
    int dataWidth;
    // The run stops on reaching this address instead of at the completion loop.
    long stopAddress;             // -1: run to the completion loop
    // The expected address of the first failed check, compared with the model's result.
    long failedAt;                // -1: every check passes
    // Compared only for runs in which every check passes.
    std::vector<int64_t> outputs; // the I/O writes of a passing run, in order
};

// The passing runs all end by writing 253; TESTMODE 15 writes four values before it.
const RunCase kRuns[] = {
    {12, 16, -1, -1, {253}},
    {13, 32, -1, -1, {253}},
    {14, 8, -1, -1, {253}},
    {15, 8, -1, -1, {0x00, 0x01, 0x02, 0x04, 0x08, 253}},
    // The 8-bit program up to its interrupt test: the common sections, then the shifts and
    // rotates, the WAITs on the looped-back flag input and SUB.
    {11, 8, 300, -1, {0x00, 0x01}},
    // Wider cores: a left shift keeps the bit it should drop, or 255 + 1 does not wrap to
    // zero. A narrower core cuts the values and the expected results alike, except where
    // a right shift brings the cut bits back.
    {11, 16, 300, 19, {}},
    {12, 32, -1, 19, {}},
    {13, 16, -1, 26, {}},
    {14, 16, -1, 101, {}},
    {15, 16, -1, 101, {}},
};

// Each run is made for both texts with the same expectations.
TEST(ProgramRunTest, ACoreOfTheProgramsBuildPassesAndAnotherWidthFails)
{
    for (const RunCase& run : kRuns)
        for (Language language : kLanguages) {
            const Branch branch = Read(language, run.testmode);
            CoreModel model;
            model.dataWidth = run.dataWidth;
            // The flag inputs follow the low four bits of the last I/O write, and are 0 before any
            // write.
            model.inputs = [](const std::vector<int64_t>& outputs) {
                return outputs.empty() ? 0u : uint32_t(outputs.back()) & 0xF;
            };
            // 254 is passed as the error entry, where every failed check branches.
            const RunResult result = RunProgram(branch, model, 254, run.stopAddress);
            const std::string where = std::string(LanguageName(language)) + " TESTMODE " +
                                      std::to_string(run.testmode) + " on " +
                                      std::to_string(run.dataWidth) + " bits";
            // An empty reason is expected for passing and failing runs alike.
            EXPECT_EQ(result.reason, "") << where;
            EXPECT_EQ(result.failedAt, run.failedAt) << where;
            // A failing run is judged only by where it failed.
            if (run.failedAt >= 0)
                continue;
            // A full run must end in the self-loop at 241, after the completion write of 253.
            if (run.stopAddress < 0) {
                EXPECT_EQ(result.end, RunResult::End::SelfLoop) << where;
                EXPECT_EQ(result.pc, 241) << where;
            } else {
                EXPECT_EQ(result.end, RunResult::End::StopAddress) << where;
            }
            EXPECT_EQ(result.outputs, run.outputs) << where;
        }
}

} // namespace
