// The four module texts in the real HDL tools: they analyse, elaborate, compile and lint,
// filled and unfilled, and their ROM and table contents are what the core expects.
#include "HdlHarness.h"

#include "framework/Latin1.h"
#include "templates/TemplateRtl.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace hdl;

namespace {

const HdlLanguage kLanguages[] = {HdlLanguage::Vhdl, HdlLanguage::Verilog};

std::string Template(HdlLanguage language, bool store)
{
    // Picks the template index: the instruction-store text when `store` is true, otherwise the
    // ACM-table text, each in the requested language.
    const int select = store ? (language == HdlLanguage::Vhdl ? kTemplateVhdlInstructions
                                                              : kTemplateVerilogInstructions)
                             : (language == HdlLanguage::Vhdl ? kTemplateVhdlAcmTable
                                                              : kTemplateVerilogAcmTable);
    // The template text is converted to Latin-1 so the std::string helpers (FillModule and the
    // tool runners) can work on it directly.
    return WxToLatin1(TemplateRtlText(select));
}

// A small program as the line generators write it, and the words its instructions encode to
// (the encoder's low word and data part).
struct ProgramLine
{
    // ROM address the line's case branch is written for; the tests dump these addresses in table
    // order.
    long address;
    const char* vhdl;
    const char* verilog;
    // Expected bits 0-25 of the word: opcode field, slot shifted by 6 and address shifted by 10,
    // as ExpectedStoreWord takes them.
    unsigned low;
    // Expected data part, bits 26-57 of the word.
    unsigned data;
};

// Each entry pairs one VHDL and one Verilog line for the same instruction with the word both must
// produce. For example, entry 1 gives low 10 | 2<<6 | 0x10<<10: opcode field 10, slot 2 and
// address 0x10, with data 0x55. Entry 4's data 0x5A is the character code of 'Z', and entry 6's
// data 0xFFFFFFF7 is all ones with bit 3 cleared.
const ProgramLine kProgram[] = {
    {0, "      when  0 => INS <= doins( iLOAD, iDAT, Sym_TEN);",
     "       0 : INS <= doins3( iLOAD, iDAT, Sym_TEN);", 56, 10},
    {1, "      when  1 => INS <= doins( iAPBWRT, iDAT, 2, 16#10#, 16#55#);",
     "       1 : INS <= doins5( iAPBWRT, iDAT, 2, 32'h00000010, 32'h00000055);",
     10 | 2 << 6 | 0x10 << 10, 0x55},
    {2, "      when  2 => INS <= doins( iJUMP, iIFNOT, iZERO, Label_LOOP);",
     "       2 : INS <= doins4( iJUMP, iIFNOT, iZERO, Label_LOOP);", 4 | 1 << 10, 2},
    {3, "      when  3 => INS <= doins( iRAMWRT, 3, iACC);",
     "       3 : INS <= doins3( iRAMWRT, 3, iACC);", 19 | 1 << 6 | 3 << 10, 3},
    {4, "      when  4 => INS <= doins( iCMP, iDAT, chartoint('Z'));",
     "       4 : INS <= doins3( iCMP, iDAT, \"Z\");", 25, 0x5A},
    {5, "      when  5 => INS <= doins( iSUB, iDAT, 1);",
     "       5 : INS <= doins3( iSUB, iDAT, 1);", 32, 0xFFFFFFFF},
    {6, "      when  6 => INS <= doins( iBITCLR, 3);", "       6 : INS <= doins2( iBITCLR, 3);", 8,
     0xFFFFFFF7},
    {7, "      when  7 => INS <= doins( iCALL, iIF, iINPUT2, Label_LOOP);",
     "       7 : INS <= doins4( iCALL, iIF, iINPUT2, Label_LOOP);", 13 | 1 << 10, 16 << 2},
    {8, "      when  8 => INS <= doins( iIOWRT, iACC);", "       8 : INS <= doins2( iIOWRT, iACC);",
     59 | 1 << 6, 0},
    {9, "      when  9 => INS <= doins( iHALT);", "       9 : INS <= doins1( iHALT);", 28, 1},
};
// No kProgram entry has this address, so its word comes from the closing default branch.
const long kUnlisted = 10;
// Opcode field of the word that iNOP encodes to, with slot and address zero.
const unsigned kNopLow = 15;

// Sym_TEN and Label_LOOP are the names the program lines use. Entry 0's data 10 comes from
// Sym_TEN, and entries 2 and 7 carry address 1 (1 << 10) from Label_LOOP.
std::string ProgramConstants(HdlLanguage language)
{
    return language == HdlLanguage::Vhdl
               ? "constant Sym_TEN : integer := 10;\nconstant Label_LOOP : integer := 1;\n"
               : "parameter Sym_TEN = 10;\nparameter Label_LOOP = 1;\n";
}

std::string ProgramCode(HdlLanguage language)
{
    const bool vhdl = language == HdlLanguage::Vhdl;
    std::string code = vhdl ? "   case ADDRINT is\n" : "    case (ADDRINT)\n";
    for (const ProgramLine& line : kProgram) {
        // The $LOOP label comment goes before address 1, the line Label_LOOP = 1 points at.
        if (line.address == 1)
            code += vhdl ? "      -- $LOOP\n" : "      // $LOOP\n";
        code += std::string(vhdl ? line.vhdl : line.verilog) + "\n";
    }
    // The closing branches differ: VHDL leaves every other address don't care, while Verilog
    // encodes a NOP there. InsertedProgramTest checks kUnlisted against exactly this difference.
    code += vhdl ? "      when others => INS <= ( others => '-');\n   end case;\n"
                 : "      default  : INS <= doins1(iNOP) ;\n   endcase\n";
    return code;
}

std::string FilledStore(HdlLanguage language)
{
    // Fills the store template with the unique name, the program's constants and its case
    // statement.
    return FillModule(Template(language, true), kUniqueName, ProgramConstants(language),
                      ProgramCode(language));
}

std::string EmptyStore(HdlLanguage language)
{
    // With both insert points empty, the ROM holds only what the template defines itself.
    return FillModule(Template(language, true), kUniqueName, "", "");
}

// ACM rows as generation builds them from the host's Lumisk instance.
std::string AcmRows(HdlLanguage language)
{
    // Two rows, at addresses 0 and 5. Every other address gets don't-care data and ACMDO '0'.
    if (language == HdlLanguage::Vhdl)
        return "   -- ACM lookup table\n"
               "      case ADDRINT is\n"
               "         when 0 => ACMDATA <= conv_std_logic_vector(16#ff#, 8);\n"
               "         when 5 => ACMDATA <= conv_std_logic_vector(16#3#, 8);\n"
               "         when others => ACMDATA <= (others => '-'); ACMDO <= '0';\n"
               "      end case;\n";
    // The same two rows and default in Verilog syntax, with 8'hx data in place of VHDL's '-'.
    return "            // ACM lookup table\n"
           "            case (ADDRINT)\n"
           "                0 : begin ACMDATA <= 8'hff; end\n"
           "                5 : begin ACMDATA <= 8'h3; end\n"
           "                default:\n"
           "                begin\n"
           "                    ACMDATA <= {8{1'bx}};\n"
           "                    ACMDO <= 1'b0;\n"
           "                end\n"
           "            endcase\n";
}

std::string FilledAcm(HdlLanguage language)
{
    // The ACM template takes no constants, only the rows.
    return FillModule(Template(language, false), kUniqueName, "", AcmRows(language));
}

std::string EmptyAcm(HdlLanguage language)
{
    // With no rows inserted, the table answers from the template alone.
    return FillModule(Template(language, false), kUniqueName, "", "");
}

// ---------------------------------------------------------------------------------------
// Every module, filled and unfilled, passes the tools.

struct ModuleCase
{
    HdlLanguage language;
    bool store;
    bool filled;
};

std::string ModuleCaseName(const ::testing::TestParamInfo<ModuleCase>& info)
{
    // The test name is the language name followed by Store or Acm, then Filled or Empty.
    return std::string(LanguageName(info.param.language)) + (info.param.store ? "Store" : "Acm") +
           (info.param.filled ? "Filled" : "Empty");
}

class ModuleToolsTest : public ::testing::TestWithParam<ModuleCase> {};

TEST_P(ModuleToolsTest, AnalysesElaboratesCompilesAndLints)
{
    const ModuleCase& c = GetParam();
    // Default generics; the store's testbench instance is built from the same values the files are
    // made with.
    StoreGenerics generics;
    const std::string text = c.store ? (c.filled ? FilledStore(c.language) : EmptyStore(c.language))
                                     : (c.filled ? FilledAcm(c.language) : EmptyAcm(c.language));
    // Store texts are checked with their support files and generics, ACM texts with the ACM files
    // and AcmDut(0).
    const ToolRun run = c.store ? CheckModule(c.language, StoreFiles(c.language, text, generics),
                                              StoreDut(generics))
                                : CheckModule(c.language, AcmFiles(c.language, text), AcmDut(0));
    // On failure the tool log is printed, so the tool's own error text appears in the test output.
    EXPECT_TRUE(run.ok) << run.log;
}

std::vector<ModuleCase> AllModuleCases()
{
    std::vector<ModuleCase> cases;
    // Two languages, two modules and two fill states give eight cases.
    for (HdlLanguage language : kLanguages)
        for (bool store : {true, false})
            for (bool filled : {false, true})
                cases.push_back({language, store, filled});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Modules, ModuleToolsTest, ::testing::ValuesIn(AllModuleCases()),
                         ModuleCaseName);

// ---------------------------------------------------------------------------------------
// ROM contents of the instruction store.

class LanguageTest : public ::testing::TestWithParam<HdlLanguage> {};

std::string LanguageCaseName(const ::testing::TestParamInfo<HdlLanguage>& info)
{
    // The language name alone keeps the parameterised test names valid identifiers.
    return LanguageName(info.param);
}

TEST_P(LanguageTest, WithoutAnInsertAddressZeroJumpsToItselfAndTheRestIsDontCare)
{
    const HdlLanguage language = GetParam();
    // The template output is checked both at the narrowest word width used here (34) and at a
    // width with bits above 57 (64).
    for (int iwwidth : {34, 64}) {
        StoreGenerics generics;
        generics.iwwidth = iwwidth;
        ToolRun run;
        // The dump returns one word per requested address, in the order given, so rom[i] belongs
        // to the i-th address.
        const auto rom = DumpRom(language, EmptyStore(language), generics, {0, 1, 2, 255}, &run);
        ASSERT_TRUE(run.ok) << run.log;
        // Address 0 must hold the word with low 4 + 8 and data 1, labelled JUMP 0, and not a
        // don't-care word.
        EXPECT_EQ(rom[0], ExpectedStoreWord(language, generics, 4 + 8, 1)) << "JUMP 0";
        for (size_t i = 1; i < rom.size(); ++i)
            EXPECT_EQ(rom[i], DontCareWord(language, generics)) << "address index " << i;
    }
}

// Whatever TESTMODE selects no program runs the short error program.
TEST_P(LanguageTest, IllegalTestmodeWritesTheErrorCodeAndJumpsToEleven)
{
    const HdlLanguage language = GetParam();
    std::vector<int> testmodes = {7, 10, 17, 19, 32};
    if (language == HdlLanguage::Verilog)
        testmodes.push_back(100); // the Verilog parameter has no range
    for (int testmode : testmodes) {
        StoreGenerics generics;
        generics.testmode = testmode;
        ToolRun run;
        const auto rom = DumpRom(language, FilledStore(language), generics, {0, 1, 2, 11}, &run);
        ASSERT_TRUE(run.ok) << "TESTMODE " << testmode << "\n" << run.log;
        // The first word has opcode field 59, the same one kProgram's iIOWRT line encodes, with
        // data 254 and slot 0.
        EXPECT_EQ(rom[0], ExpectedStoreWord(language, generics, 59, 254)) << testmode;
        // The next word carries address 11 (11 << 10) with data 1, matching the test name's jump
        // to eleven. Addresses 2 and 11 then read as plain NOPs.
        EXPECT_EQ(rom[1], ExpectedStoreWord(language, generics, 12 | 11 << 10, 1)) << testmode;
        EXPECT_EQ(rom[2], ExpectedStoreWord(language, generics, kNopLow, 0)) << testmode;
        EXPECT_EQ(rom[3], ExpectedStoreWord(language, generics, kNopLow, 0)) << testmode;
    }
}

// The test support rejects an operand of the wrong kind, so a mistyped program line shows.
TEST_P(LanguageTest, AnOperandOfTheWrongKindGivesAnUnknownWord)
{
    const HdlLanguage language = GetParam();
    const bool vhdl = language == HdlLanguage::Vhdl;
    // iZERO and iIF are passed in swapped positions, so the operand kinds are wrong for a jump.
    const std::string code =
        vhdl ? "   case ADDRINT is\n      when  0 => INS <= doins( iJUMP, iZERO, iIF, 3);\n"
               "      when others => INS <= ( others => '-');\n   end case;\n"
             : "    case (ADDRINT)\n       0 : INS <= doins4( iJUMP, iZERO, iIF, 3);\n"
               "      default  : INS <= doins1(iNOP) ;\n   endcase\n";
    StoreGenerics generics;
    ToolRun run;
    const auto rom = DumpRom(language, FillModule(Template(language, true), kUniqueName, "", code),
                             generics, {0}, &run);
    ASSERT_TRUE(run.ok) << run.log;
    // Every bit of the word must be 'X' or '-', and the next check requires at least one 'X'. A
    // partly valid word therefore fails, and so does a word that is don't care only.
    EXPECT_EQ(rom[0].find_first_not_of("X-"), std::string::npos) << rom[0];
    EXPECT_NE(rom[0].find('X'), std::string::npos) << rom[0];
}

TEST_P(LanguageTest, ToolFailuresAreReported)
{
    const HdlLanguage language = GetParam();
    std::string broken = EmptyStore(language);
    // Only the first ADDRINT is renamed, and 7 is that name's length. The tools must then fail,
    // and their log must name the identifier.
    broken.replace(broken.find("ADDRINT"), 7, "ADDRINT_MISSPELT");
    StoreGenerics generics;
    const ToolRun run = CheckModule(language, StoreFiles(language, broken, generics), StoreDut(generics));
    EXPECT_FALSE(run.ok);
    EXPECT_NE(run.log.find("ADDRINT"), std::string::npos) << run.log;
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageTest, ::testing::ValuesIn(kLanguages),
                         LanguageCaseName);

// The inserted program, in geometries whose copied fields differ.
struct GeometryCase
{
    const char* name;
    HdlLanguage language;
    StoreGenerics generics;
};

StoreGenerics Geometry(int awidth, int dwidth, int swidth, int iwwidth)
{
    StoreGenerics g;
    g.awidth = awidth;
    g.dwidth = dwidth;
    g.swidth = swidth;
    g.iwwidth = iwwidth;
    return g;
}

class InsertedProgramTest : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(InsertedProgramTest, RomHoldsTheInsertedWordsWhichWinOverTheDefault)
{
    const GeometryCase& c = GetParam();
    // Addresses are taken in kProgram order, with kUnlisted last, so rom[i] lines up with
    // kProgram[i] and rom.back() with the default branch.
    std::vector<long> addresses;
    for (const ProgramLine& line : kProgram)
        addresses.push_back(line.address);
    addresses.push_back(kUnlisted);
    ToolRun run;
    const auto rom = DumpRom(c.language, FilledStore(c.language), c.generics, addresses, &run);
    ASSERT_TRUE(run.ok) << run.log;
    for (size_t i = 0; i < std::size(kProgram); ++i)
        EXPECT_EQ(rom[i], ExpectedStoreWord(c.language, c.generics, kProgram[i].low, kProgram[i].data))
            << (c.language == HdlLanguage::Vhdl ? kProgram[i].vhdl : kProgram[i].verilog);
    // The generators close with don't care (VHDL) and NOP (Verilog).
    EXPECT_EQ(rom.back(), c.language == HdlLanguage::Vhdl
                              ? DontCareWord(c.language, c.generics)
                              : ExpectedStoreWord(c.language, c.generics, kNopLow, 0));
}

// The slot width is varied between 0, 2 and 4. The widest fields fill 6 + 4 + 16 + 32 = 58 bits
// exactly, and the 64-bit word adds bits above the data field.
const GeometryCase kGeometries[] = {
    {"Vhdl8Bit", HdlLanguage::Vhdl, Geometry(8, 8, 2, 34)},
    {"Verilog8Bit", HdlLanguage::Verilog, Geometry(8, 8, 2, 34)},
    {"VhdlNoSlotBits", HdlLanguage::Vhdl, Geometry(8, 8, 0, 34)},
    {"VerilogNoSlotBits", HdlLanguage::Verilog, Geometry(8, 8, 0, 34)},
    {"VhdlWidest", HdlLanguage::Vhdl, Geometry(16, 32, 4, 58)},
    {"VerilogWidest", HdlLanguage::Verilog, Geometry(16, 32, 4, 58)},
    // Above bit 57 the VHDL word stays don't care and the Verilog word reads 0.
    {"VhdlWordOf64Bits", HdlLanguage::Vhdl, Geometry(16, 32, 4, 64)},
    {"VerilogWordOf64Bits", HdlLanguage::Verilog, Geometry(16, 32, 4, 64)},
};

INSTANTIATE_TEST_SUITE_P(Geometries, InsertedProgramTest, ::testing::ValuesIn(kGeometries),
                         [](const auto& info) { return std::string(info.param.name); });

// The expected words above rest on the fields that each text copies; pin those down once.
TEST(ExpectedStoreWordTest, CopiesTheFieldsEachTextCopies)
{
    const StoreGenerics noSlot = Geometry(8, 8, 0, 34);
    // All six opcode bits, all four slot bits and address 0xFF are set. With swidth 0 this shows
    // which slot bits each text still copies. Read from the top, the expected string is 8 data
    // bits, 8 don't-care address bits above awidth, 8 address bits, 4 slot bits and 6 opcode bits,
    // 34 in all.
    const unsigned low = 0x3F | 0xF << 6 | 0xFF << 10;
    // VHDL: bit 6 only; Verilog: bits 6 and 7.
    EXPECT_EQ(ExpectedStoreWord(HdlLanguage::Vhdl, noSlot, low, 0xFF),
              "11111111" "--------" "11111111" "---1" "111111");
    EXPECT_EQ(ExpectedStoreWord(HdlLanguage::Verilog, noSlot, low, 0xFF),
              "11111111" "--------" "11111111" "--11" "111111");
}

// ---------------------------------------------------------------------------------------
// ACM lookup table.

const std::vector<long> kAcmAddresses = {0, 1, 5, 99, 100, 101, 255};

TEST_P(LanguageTest, AcmTestTableComplementsEveryAddressButOneHundred)
{
    const HdlLanguage language = GetParam();
    // Both testmodes, 1 and 99, must give the same table. Each address answers its bitwise
    // complement: 1 gives 11111110, 5 gives 11111010 and 99 gives 10011100, while 100 has no row
    // (flag 0).
    for (int testmode : {1, 99}) {
        ToolRun run;
        const auto table = DumpAcmTable(language, FilledAcm(language), testmode, kAcmAddresses, &run);
        ASSERT_TRUE(run.ok) << run.log;
        const std::vector<std::string> expected = {"11111111 1", "11111110 1", "11111010 1",
                                                   "10011100 1", "-------- 0", "10011010 1",
                                                   "00000000 1"};
        EXPECT_EQ(table, expected) << "TESTMODE " << testmode;
    }
}

TEST_P(LanguageTest, AcmTestmodeZeroGivesOnlyTheInsertedRows)
{
    const HdlLanguage language = GetParam();
    ToolRun run;
    // With testmode 0, only the inserted rows answer: 0 gives ff and 5 gives 3, and every other
    // address falls to the default branch.
    const auto table = DumpAcmTable(language, FilledAcm(language), 0, kAcmAddresses, &run);
    ASSERT_TRUE(run.ok) << run.log;
    const std::vector<std::string> expected = {"11111111 1", "-------- 0", "00000011 1",
                                               "-------- 0", "-------- 0", "-------- 0",
                                               "-------- 0"};
    EXPECT_EQ(table, expected);
}

TEST_P(LanguageTest, AcmWithoutRowsFlagsEveryAddressAndAssignsNoData)
{
    const HdlLanguage language = GetParam();
    ToolRun run;
    const auto table = DumpAcmTable(language, EmptyAcm(language), 0, {0, 100, 255}, &run);
    ASSERT_TRUE(run.ok) << run.log;
    // With no rows, ACMDATA is never written. The VHDL dump shows its initial 'U', the Verilog
    // dump '-', and the flag reads 1 at every address.
    const std::string unassigned = language == HdlLanguage::Vhdl ? "UUUUUUUU" : "--------";
    for (const std::string& row : table)
        EXPECT_EQ(row, unassigned + " 1");
}

TEST(AcmTableTest, VerilogInstanceWithoutTestmodeTakesTheInsertedRows)
{
    Dut dut = AcmDut(0);
    // Clearing the generics leaves the Verilog instance without a TESTMODE override. The expected
    // rows are those of testmode 0: 5 gives the inserted 3, and 6 falls to the default with flag
    // 0.
    dut.generics.clear();
    ToolRun run;
    const auto table = Sweep(HdlLanguage::Verilog, AcmFiles(HdlLanguage::Verilog, FilledAcm(HdlLanguage::Verilog)),
                             dut, {5, 6}, &run);
    ASSERT_TRUE(run.ok) << run.log;
    EXPECT_EQ(table, (std::vector<std::string>{"00000011 1", "-------- 0"}));
}

} // namespace
