// The programs of TESTMODE 11 to 15 as the HDL tools see them: each compiles, every address
// decodes to a word the test support accepts, the VHDL and Verilog ROMs agree except where the
// two texts differ on purpose, and the addresses the programs' flow rests on hold their words.
#include "FullProgramDifferences.h"
#include "HdlHarness.h"

#include "framework/Latin1.h"
#include "templates/TemplateRtl.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace hdl;

namespace {

const HdlLanguage kLanguages[] = {HdlLanguage::Vhdl, HdlLanguage::Verilog};

// The encoder's opcode field: the 6-bit opcode with its two octal digits swapped; the IF
// sense sets bit 3.
constexpr unsigned Field(unsigned opcode) { return ((opcode << 3) & 0x3F) | ((opcode >> 3) & 7); }
constexpr unsigned kIf = 8;
constexpr unsigned Jump(unsigned target) { return Field(32) | kIf | target << 10; }
constexpr unsigned Call(unsigned target) { return Field(40) | kIf | target << 10; }
constexpr unsigned kAlwaysMask = 1;
constexpr unsigned kNopLow = Field(57);

std::string StoreText(HdlLanguage language)
{
    return FillModule(WxToLatin1(TemplateRtlText(language == HdlLanguage::Vhdl
                                                     ? kTemplateVhdlInstructions
                                                     : kTemplateVerilogInstructions)),
                      kUniqueName, "", "");
}

// The geometry each program is written for. Four slot bits make both texts copy the same
// bits (the Verilog text's extra slot bit is then the address step's lowest bit), so their
// words compare directly; 16 address bits hold every target up to 582.
struct Mode
{
    int testmode;
    int dwidth;
    int icwidth;
};

const Mode kModes[] = {{11, 8, 10}, {12, 16, 8}, {13, 32, 8}, {14, 8, 8}, {15, 8, 8}};

StoreGenerics Generics(const Mode& mode)
{
    StoreGenerics g;
    g.awidth = 16;
    g.dwidth = mode.dwidth;
    g.swidth = 4;
    g.icwidth = mode.icwidth;
    g.iwwidth = 26 + mode.dwidth;
    g.testmode = mode.testmode;
    return g;
}

std::string ModeName(const ::testing::TestParamInfo<Mode>& info)
{
    return "Testmode" + std::to_string(info.param.testmode);
}

class FullProgramRomTest : public ::testing::TestWithParam<Mode> {};

TEST_P(FullProgramRomTest, BothTextsDecodeEveryAddressAndAgreeOutsideTheDocumentedDifferences)
{
    const Mode& mode = GetParam();
    const StoreGenerics g = Generics(mode);
    std::vector<long> addresses;
    for (long a = 0; a < (1L << mode.icwidth); ++a)
        addresses.push_back(a);

    std::map<HdlLanguage, std::vector<std::string>> roms;
    for (HdlLanguage language : kLanguages) {
        ToolRun run;
        roms[language] = DumpRom(language, StoreText(language), g, addresses, &run);
        ASSERT_TRUE(run.ok) << LanguageName(language) << "\n" << run.log;
        ASSERT_EQ(roms[language].size(), addresses.size());
        for (size_t a = 0; a < addresses.size(); ++a) {
            EXPECT_EQ(roms[language][a].find('X'), std::string::npos)
                << LanguageName(language) << " address " << a << ": " << roms[language][a];
        }
    }
    const std::set<long> differences = fullprograms::DifferingAddresses(mode.testmode);
    int differing = 0;
    for (size_t a = 0; a < addresses.size(); ++a) {
        const bool same = roms[HdlLanguage::Vhdl][a] == roms[HdlLanguage::Verilog][a];
        if (differences.count(long(a))) {
            differing += same ? 0 : 1;
            continue;
        }
        EXPECT_TRUE(same) << "address " << a << "\nVHDL    " << roms[HdlLanguage::Vhdl][a]
                          << "\nVerilog " << roms[HdlLanguage::Verilog][a];
    }
    // The documented differences are real ones, not a blanket excuse.
    if (!differences.empty()) {
        EXPECT_GT(differing, 20);
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, FullProgramRomTest, ::testing::ValuesIn(kModes), ModeName);

// Words at the addresses that the programs' flow and their fill rest on.
struct EdgeWord
{
    int testmode;
    long address;
    unsigned low;
    unsigned data;
    const char* why;
};

const EdgeWord kEdgeWords[] = {
    {11, 0, Jump(1), kAlwaysMask, "start jump"},
    {11, 126, Field(40) | 251 << 10, kAlwaysMask, "call on NOT ALWAYS, never taken"},
    {11, 218, Jump(300), kAlwaysMask, "jump to the interrupt tests"},
    {11, 255, Jump(251), kAlwaysMask, "error loop jumps to 251"},
    {11, 251, Jump(254), kAlwaysMask, "and 251 back to 254"},
    {11, 240, Field(31), 253, "completion code"},
    {11, 582, Jump(240), kAlwaysMask, "the only way into the completion loop"},
    {11, 233, Field(16) | 1 << 6, 0, "innermost call writes the accumulator"},
    {11, 175, kNopLow, 0, "fill run into 180"},
    {11, 190, kNopLow, 0, "fill inside the shifts"},
    {11, 428, kNopLow, 0, "fill"},
    {11, 489, kNopLow, 0, "fill"},
    {11, 497, kNopLow, 0, "fill"},
    {11, 581, kNopLow, 0, "fill run into 582"},
    {11, 583, kNopLow, 0, "past the program"},
    {11, 1023, kNopLow, 0, "top of the store"},
    {11, 536, Field(11), 5, "32-bit literal in an 8-bit program"},
    {11, 38, Field(17) | 3 << 6 | 0x11 << 10, 0x5A, "character 'Z'"},
    {11, 63, Field(11), 0x59, "character 'Y'"},
    {12, 0, Jump(1), kAlwaysMask, "start jump"},
    {12, 29, kNopLow, 0, "fill"},
    {12, 63, kNopLow, 0, "fill"},
    {12, 64, kNopLow, 0, "fill"},
    {12, 180, Call(240), kAlwaysMask, "done: call into the completion loop"},
    {12, 181, kNopLow, 0, "never executed"},
    {12, 233, kNopLow, 0, "NOP through its own item"},
    {12, 99, Field(7), 0xFFFF, "all ones"},
    {12, 105, Field(4), 0xFFF6, "addend"},
    {13, 29, Field(11), 0x42FA6DDC, "compare after SHR1 then SHR0"},
    {13, 63, Field(32) | 254 << 10, 2, "last APB check's jump"},
    {13, 64, kNopLow, 0, "fill"},
    {13, 17, Field(1), 0x0FFFFFFF, "clears the top bits, no check"},
    {13, 99, Field(7), 0xFFFFFFFF, "-1"},
    {13, 105, Field(4), 0xFFFFFFF8, "-8"},
    {13, 116, Field(7), 0xFFFFFFFE, "-2"},
    {13, 180, Call(240), kAlwaysMask, "done"},
    {14, 0, Jump(1), kAlwaysMask, "start jump"},
    {14, 8, Field(4), 1, "ADD 1 in place of INC"},
    {14, 17, kNopLow, 0, "fill"},
    {14, 63, kNopLow, 0, "fill"},
    {14, 127, kNopLow, 0, "fill"},
    {14, 133, kNopLow, 0, "no jump after the compare"},
    {14, 180, Call(240), kAlwaysMask, "done"},
    {14, 181, kNopLow, 0, "fill"},
    {14, 233, kNopLow, 0, "NOP through its own item"},
    {14, 235, kNopLow, 0, "fill"},
    {14, 252, kNopLow, 0, "fill"},
    {14, 255, Jump(251), kAlwaysMask, "error loop"},
    {15, 0, Jump(1), kAlwaysMask, "start jump"},
    {15, 2, kNopLow, 0, "fill after the load"},
    {15, 7, kNopLow, 0, "fill before the increment"},
    {15, 44, Field(32) | 254 << 10, 16u << 3, "INPUT3 must be set"},
    {15, 180, Call(240), kAlwaysMask, "done"},
    {15, 242, Jump(254), kAlwaysMask, "the one handler left"},
    {15, 243, kNopLow, 0, "no return handlers"},
    {15, 250, kNopLow, 0, "no return handlers"},
    {15, 251, kNopLow, 0, "error loop runs through fill"},
    {15, 255, Jump(251), kAlwaysMask, "error loop"},
};

class FullProgramEdgeTest : public ::testing::TestWithParam<HdlLanguage> {};

TEST_P(FullProgramEdgeTest, FlowAndFillAddressesHoldTheirWords)
{
    const HdlLanguage language = GetParam();
    for (const Mode& mode : kModes) {
        const StoreGenerics g = Generics(mode);
        std::vector<const EdgeWord*> cases;
        std::vector<long> addresses;
        for (const EdgeWord& edge : kEdgeWords)
            if (edge.testmode == mode.testmode) {
                cases.push_back(&edge);
                addresses.push_back(edge.address);
            }
        ToolRun run;
        const auto rom = DumpRom(language, StoreText(language), g, addresses, &run);
        ASSERT_TRUE(run.ok) << run.log;
        for (size_t i = 0; i < cases.size(); ++i)
            EXPECT_EQ(rom[i], ExpectedStoreWord(language, g, cases[i]->low, cases[i]->data))
                << "TESTMODE " << mode.testmode << " address " << cases[i]->address << ": "
                << cases[i]->why;
    }
}

// The program lines do not depend on the generics: the 8-bit program with addresses up to
// 582 still builds in a 256-word store, and the wide programs in a narrow data path.
TEST_P(FullProgramEdgeTest, ProgramsBuildForGenericsTheyCannotRunWith)
{
    const HdlLanguage language = GetParam();
    for (const Mode& mode : kModes) {
        StoreGenerics g = Generics(mode);
        g.icwidth = 8;
        g.dwidth = 8;
        g.awidth = 8;
        g.swidth = 2;
        g.iwwidth = 34;
        g.enMult = 3;
        g.enInc = 0;
        ToolRun run;
        const auto rom = DumpRom(language, StoreText(language), g, {0, 180, 255}, &run);
        ASSERT_TRUE(run.ok) << "TESTMODE " << mode.testmode << "\n" << run.log;
        EXPECT_EQ(rom[0], ExpectedStoreWord(language, g, Jump(1), kAlwaysMask)) << mode.testmode;
        EXPECT_EQ(rom[2], ExpectedStoreWord(language, g, Jump(251), kAlwaysMask)) << mode.testmode;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, FullProgramEdgeTest, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(LanguageName(info.param)); });

} // namespace
