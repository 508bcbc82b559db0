// The built-in programs in the real HDL tools, inside a store that generation has filled
// with a user program: both texts analyse, elaborate and lint with each TESTMODE, and their
// ROM dumps agree word for word except where the texts are meant to differ.
#include "HdlHarness.h"
#include "LanguageDifferences.h"
#include "ProgramNormaliser.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

using hdl::HdlLanguage;
using testprograms::Language;

const HdlLanguage kLanguages[] = {HdlLanguage::Vhdl, HdlLanguage::Verilog};

Language ToLanguage(HdlLanguage language)
{
    return language == HdlLanguage::Vhdl ? Language::Vhdl : Language::Verilog;
}

// A user program in the form that the line generators write, with its constants.
std::string UserConstants(HdlLanguage language)
{
    return language == HdlLanguage::Vhdl ? "constant Label_START : integer := 0;"
                                         : "parameter Label_START = 0;";
}

std::string UserCode(HdlLanguage language)
{
    if (language == HdlLanguage::Vhdl)
        return "   case ADDRINT is\n"
               "      -- $START\n"
               "      when  0 => INS <= doins( iLOAD, iDAT, 16#2A#);\n"
               "      when  1 => INS <= doins( iIOWRT, iACC);\n"
               "      when  2 => INS <= doins( iJUMP, Label_START);\n"
               "      when others => INS <= ( others => '-');\n"
               "   end case;";
    return "    case (ADDRINT)\n"
           "      // $START\n"
           "       0 : INS <= doins3( iLOAD, iDAT, 32'h0000002A);\n"
           "       1 : INS <= doins2( iIOWRT, iACC);\n"
           "       2 : INS <= doins2( iJUMP, Label_START);\n"
           "      default  : INS <= doins1(iNOP) ;\n"
           "   endcase";
}

std::string FilledStore(HdlLanguage language)
{
    return hdl::FillModule(testprograms::StoreText(ToLanguage(language)), hdl::kUniqueName,
                           UserConstants(language), UserCode(language));
}

int DataWidth(int testmode)
{
    switch (testmode) {
    case 1: case 4: return 8;
    case 2: case 5: case 16: return 16;
    case 3: case 6: return 32;
    default: return 8;
    }
}

hdl::StoreGenerics Generics(int testmode)
{
    hdl::StoreGenerics generics;
    generics.dwidth = DataWidth(testmode);
    generics.iwwidth = generics.dwidth + 26;
    generics.icwidth = 7; // 128 addresses: the build-type program's error end is at 120
    generics.testmode = testmode;
    return generics;
}

const int kTestmodes[] = {1, 2, 3, 4, 5, 6, 16, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31};

class BuiltInHdlTest : public ::testing::TestWithParam<int> {};

// Each distinct program once (the twelve build types share one branch; the dumps below
// elaborate every one of them).
class ToolsTest : public ::testing::TestWithParam<int> {};

TEST_P(ToolsTest, FilledStoreAnalysesElaboratesAndLints)
{
    const int testmode = GetParam();
    for (HdlLanguage language : kLanguages) {
        const hdl::StoreGenerics generics = Generics(testmode);
        const hdl::ToolRun run = hdl::CheckModule(
            language, hdl::StoreFiles(language, FilledStore(language), generics),
            hdl::StoreDut(generics));
        EXPECT_TRUE(run.ok) << hdl::LanguageName(language) << "\n" << run.log;
    }
}

TEST_P(BuiltInHdlTest, RomDumpsOfTheTwoLanguagesAgree)
{
    const int testmode = GetParam();
    const hdl::StoreGenerics generics = Generics(testmode);
    std::vector<long> addresses;
    for (long a = 0; a < 128; ++a)
        addresses.push_back(a);
    std::vector<std::string> rom[2];
    for (int i = 0; i < 2; ++i) {
        hdl::ToolRun run;
        rom[i] = hdl::DumpRom(kLanguages[i], FilledStore(kLanguages[i]), generics, addresses, &run);
        ASSERT_TRUE(run.ok) << run.log;
        ASSERT_EQ(rom[i].size(), addresses.size());
    }
    const int sw = generics.swidth < 1 ? 1 : generics.swidth;
    const size_t verilogOnlyBit = size_t(generics.iwwidth - 1 - (6 + sw)); // Verilog copies one slot bit more
    const testprograms::Branch branch =
        testprograms::NormaliseBranch(testprograms::StoreText(Language::Vhdl), Language::Vhdl, testmode);
    std::set<long> differing, listed;
    const int first = testmode >= 20 ? 20 : testmode;
    for (const auto& d : testprograms::LanguageDifferences())
        if (d.testmode == first && !d.sameWord)
            differing.insert(d.address);
    for (const auto& item : branch.items)
        listed.insert(item.address);
    std::string fillWord;
    for (long a : addresses) {
        std::string vhdl = rom[0][size_t(a)], verilog = rom[1][size_t(a)];
        const std::string where = "address " + std::to_string(a) + ": " + vhdl + " / " + verilog;
        ASSERT_EQ(vhdl.size(), size_t(generics.iwwidth)) << where;
        ASSERT_EQ(verilog.size(), size_t(generics.iwwidth)) << where;
        EXPECT_EQ(vhdl.find_first_not_of("01-"), std::string::npos) << where;
        EXPECT_EQ(verilog.find_first_not_of("01-"), std::string::npos) << where;
        vhdl[verilogOnlyBit] = verilog[verilogOnlyBit] = '-';
        if (differing.count(a)) {
            EXPECT_NE(vhdl, verilog) << where;
            continue;
        }
        EXPECT_EQ(vhdl, verilog) << where;
        if (!listed.count(a)) {
            // One fill word: a no-operation, or don't care in the ADC demonstration.
            if (testmode == 16) {
                EXPECT_EQ(rom[0][size_t(a)], hdl::DontCareWord(HdlLanguage::Vhdl, generics)) << where;
            }
            if (fillWord.empty())
                fillWord = vhdl;
            EXPECT_EQ(vhdl, fillWord) << where;
        } else {
            EXPECT_NE(vhdl.find_first_not_of('-'), std::string::npos) << "listed " << where;
        }
    }
}

// The words that the conventions fix, as the memory-image encoder builds them: the start
// jump, the two reports and the no-operation fill.
TEST_P(BuiltInHdlTest, StartReportsAndFillAreTheEncodersWords)
{
    const int testmode = GetParam();
    if (testmode == 16)
        return; // no start jump, no reports, a don't-care fill
    const hdl::StoreGenerics generics = Generics(testmode);
    const long completion = testmode >= 20 ? 105 : 28;
    const long error = testmode >= 20 ? 120 : 30;
    const unsigned jump = 4 + 8, iowrtData = 59, nop = 15;
    for (HdlLanguage language : kLanguages) {
        hdl::ToolRun run;
        const auto rom = hdl::DumpRom(language, FilledStore(language), generics,
                                      {0, completion, error, 127}, &run);
        ASSERT_TRUE(run.ok) << run.log;
        EXPECT_EQ(rom[0], hdl::ExpectedStoreWord(language, generics, jump | 1 << 10, 1));
        EXPECT_EQ(rom[1], hdl::ExpectedStoreWord(language, generics, iowrtData, 253));
        EXPECT_EQ(rom[2], hdl::ExpectedStoreWord(language, generics, iowrtData, 254));
        EXPECT_EQ(rom[3], hdl::ExpectedStoreWord(language, generics, nop, 0));
    }
}

INSTANTIATE_TEST_SUITE_P(Testmodes, BuiltInHdlTest, ::testing::ValuesIn(kTestmodes));
INSTANTIATE_TEST_SUITE_P(Programs, ToolsTest, ::testing::Values(1, 2, 3, 4, 5, 6, 16, 20));

// Generation's insert (unique name, constants, the user's case, empty lines dropped) leaves
// every built-in branch as it was: items, fill, titles and comments.
TEST(UserInsertTest, LeavesEveryBuiltInBranchUnchanged)
{
    for (HdlLanguage hdlLanguage : kLanguages) {
        const Language language = ToLanguage(hdlLanguage);
        const std::string plain = testprograms::StoreText(language);
        const std::string filled = FilledStore(hdlLanguage);
        ASSERT_NE(filled.find("Label_START"), std::string::npos);
        for (int testmode = 1; testmode <= 99; ++testmode) {
            const auto before = testprograms::NormaliseBranch(plain, language, testmode);
            const auto after = testprograms::NormaliseBranch(filled, language, testmode);
            const std::string where =
                std::string(hdl::LanguageName(hdlLanguage)) + " TESTMODE " + std::to_string(testmode);
            ASSERT_TRUE(after.found) << where;
            EXPECT_TRUE(after.problems.empty()) << where << ": " << after.problems.front();
            EXPECT_EQ(after.choice, before.choice) << where;
            // Without the empty lines, comments of free slots above may join the title's.
            ASSERT_GE(after.commentsBefore.size(), before.commentsBefore.size()) << where;
            EXPECT_TRUE(std::equal(before.commentsBefore.rbegin(), before.commentsBefore.rend(),
                                   after.commentsBefore.rbegin()))
                << where;
            EXPECT_EQ(after.fillText, before.fillText) << where;
            ASSERT_EQ(after.items.size(), before.items.size()) << where;
            for (size_t i = 0; i < after.items.size(); ++i) {
                EXPECT_EQ(after.items[i].address, before.items[i].address) << where;
                EXPECT_EQ(after.items[i].Canonical(), before.items[i].Canonical()) << where;
                EXPECT_EQ(after.items[i].comment, before.items[i].comment) << where;
                EXPECT_EQ(after.items[i].commentsBefore, before.items[i].commentsBefore) << where;
            }
        }
    }
}

} // namespace
