// The test support builds each instruction word as the memory-image encoder does, for every
// name that the line generators and the built-in programs call, so HDL dumps can be compared
// with encoder words. Checked through the real store module in both languages.
#include "HdlHarness.h"

#include "framework/Latin1.h"
#include "templates/TemplateRtl.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace hdl;

namespace {

// The encoder's opcode field: the 6-bit opcode with its two octal digits swapped.
constexpr unsigned Field(unsigned opcode) { return ((opcode << 3) & 0x3F) | ((opcode >> 3) & 7); }

// One row per call form: the same instruction as VHDL doins arguments and as a Verilog doinsN
// call, with the parts the encoder gives it. The test packs field | slot << 6 | address << 10 into
// the low word, the layout sp_word uses for bits 25 down to 0, and passes data as the part above.
struct Instruction
{
    const char* vhdl;    // doins(...) arguments
    const char* verilog; // doinsN(...) call
    // The IF sense shows as 8 added to the field: iJUMP, iIF gives Field(33) = 12, against
    // Field(32) = 4 for iIFNOT. An ACM source adds 16 and a DAT source 8 in the APB forms, so
    // APBWRT at 16 becomes Field(18) or Field(17).
    unsigned field;      // opcode field, IF bit and source select included
    // 1 marks an ACC or RAM source, or a no-operand PUSH; in the APB and USER forms it is the slot
    // operand itself.
    unsigned slot;
    // RAM location, APB address, jump or call target, or the USER address; 16 bits in the word.
    unsigned address;
    // Already in the encoder's two's complement: iSUB, iDAT, 5 gives 0xFFFFFFFB and iBITCLR, 3
    // gives ~(1 << 3) = 0xFFFFFFF7. For conditions it is the mask, so INPUT3 is 16 << 3.
    unsigned data;
};

// Some rows test leniency and aliases. iSHRE takes no operand in VHDL, but the Verilog call passes
// 8'h02; the no-operand form ignores it, so both give data 2. iUNTIL and iIFNOT share one id, so
// the Verilog row writes iIFNOT and expects the same word.
const Instruction kInstructions[] = {
    {"iMULT, iDAT, 3", "doins3(iMULT, iDAT, 3)", Field(0), 0, 0, 3},
    {"iMULT, iRAM, 15", "doins3(iMULT, iRAM, 15)", Field(0), 1, 15, 0},
    {"iAND, iDAT16, 16#0F#", "doins3(iAND, iDAT16, 16'h0F)", Field(1), 0, 0, 0x0F},
    {"iBITCLR, 3", "doins2(iBITCLR, 3)", Field(1), 0, 0, 0xFFFFFFF7},
    {"iOR, iDAT8, 5", "doins3(iOR, iDAT8, 5)", Field(2), 0, 0, 5},
    {"iBITSET, 31", "doins2(iBITSET, 31)", Field(2), 0, 0, 0x80000000},
    {"iXOR, iDAT, -1", "doins3(iXOR, iDAT, -1)", Field(3), 0, 0, 0xFFFFFFFF},
    {"iADD, iRAM, 7", "doins3(iADD, iRAM, 7)", Field(4), 1, 7, 0},
    {"iADD, 1", "doins2(iADD, 1)", Field(4), 0, 0, 1},
    {"iSUB, iDAT, 5", "doins3(iSUB, iDAT, 5)", Field(4), 0, 0, 0xFFFFFFFB},
    {"iSUB, 1", "doins2(iSUB, 1)", Field(4), 0, 0, 0xFFFFFFFF},
    {"iINC", "doins1(iINC)", Field(4), 0, 0, 1},
    {"iINC, 1", "doins2(iINC, 1)", Field(4), 0, 0, 1},
    {"iDEC", "doins1(iDEC)", Field(4), 0, 0, 0xFFFFFFFF},
    {"iSHL0", "doins1(iSHL0)", Field(5), 0, 0, 0},
    {"iSHL1", "doins1(iSHL1)", Field(5), 0, 0, 1},
    {"iSHLE", "doins1(iSHLE)", Field(5), 0, 0, 2},
    {"iROL", "doins1(iROL)", Field(5), 0, 0, 3},
    {"iSHR0", "doins1(iSHR0)", Field(6), 0, 0, 0},
    {"iSHR1", "doins1(iSHR1)", Field(6), 0, 0, 1},
    {"iSHRE", "doins2(iSHRE, 8'h02)", Field(6), 0, 0, 2},
    {"iROR", "doins1(iROR)", Field(6), 0, 0, 3},
    {"iLOAD, iDAT, 16#12345678#", "doins3(iLOAD, iDAT, 32'h12345678)", Field(7), 0, 0, 0x12345678},
    {"iLOAD, 16#55#", "doins2(iLOAD, 8'h55)", Field(7), 0, 0, 0x55},
    {"iBITTST, 4", "doins2(iBITTST, 4)", Field(9), 0, 0, 16},
    {"iCMP, iRAM, 2", "doins3(iCMP, iRAM, 2)", Field(11), 1, 2, 0},
    {"iCMP, chartoint('Y')", "doins2(iCMP, \"Y\")", Field(11), 0, 0, 0x59},
    {"iCMPLEQ, iDAT, 1187", "doins3(iCMPLEQ, iDAT, 1187)", Field(12), 0, 0, 0xFFFFFB5D},
    {"iCMPLEQ, 1312", "doins2(iCMPLEQ, 1312)", Field(12), 0, 0, 0xFFFFFAE0},
    {"iAPBWRT, iACC, 1, 16#20#", "doins4(iAPBWRT, iACC, 1, 8'h20)", Field(16), 1, 0x20, 0},
    {"iAPBWRT, iACM, 0, iACM_DATA_ADDR", "doins4(iAPBWRT, iACM, 0, iACM_DATA_ADDR)", Field(18), 0, 8, 0},
    {"iAPBWRT, iDAT8, 3, iACM_CTRLSTAT, 16#0001#", "doins5(iAPBWRT, iDAT8, 3, iACM_CTRLSTAT, 16'h0001)",
     Field(17), 3, 0, 1},
    {"iAPBWRT, iDAT, 2, 16#10#, chartoint('Z')", "doins5(iAPBWRT, iDAT, 2, 8'h10, \"Z\")", Field(17), 2,
     0x10, 0x5A},
    {"iAPBREAD, 2, iADC_STAT_HI_ADDR", "doins3(iAPBREAD, 2, iADC_STAT_HI_ADDR)", Field(19), 2, 0x20, 0},
    {"iAPBWRTZ, iACC, 1", "doins3(iAPBWRTZ, iACC, 1)", Field(20), 1, 0, 0},
    {"iAPBWRTZ, iACM, 2", "doins3(iAPBWRTZ, iACM, 2)", Field(22), 2, 0, 0},
    {"iAPBWRTZ, iDAT, 2, 16#55#", "doins4(iAPBWRTZ, iDAT, 2, 8'h55)", Field(21), 2, 0, 0x55},
    {"iAPBREADZ, 3", "doins2(iAPBREADZ, 3)", Field(23), 3, 0, 0},
    {"iLOADLOOP, iDAT, 5", "doins3(iLOADLOOP, iDAT, 5)", Field(24), 0, 0, 5},
    {"iLOADZ, iACC", "doins2(iLOADZ, iACC)", Field(24), 1, 0, 0},
    {"iADDZ, iDAT, 2", "doins3(iADDZ, iDAT, 2)", Field(25), 0, 0, 2},
    {"iSUBZ, iDAT, 1", "doins3(iSUBZ, iDAT, 1)", Field(25), 0, 0, 0xFFFFFFFF},
    {"iINCZ", "doins1(iINCZ)", Field(25), 0, 0, 1},
    {"iINCLOOP", "doins1(iINCLOOP)", Field(25), 0, 0, 1},
    {"iDECZ", "doins1(iDECZ)", Field(25), 0, 0, 0xFFFFFFFF},
    {"iDECLOOP", "doins1(iDECLOOP)", Field(25), 0, 0, 0xFFFFFFFF},
    {"iRAMWRT, 15, iDAT, 4", "doins4(iRAMWRT, 15, iDAT, 4)", Field(26), 0, 15, 4},
    // The encoder's value step finds the location still in the line's value.
    {"iRAMWRT, 3, iACC", "doins3(iRAMWRT, 3, iACC)", Field(26), 1, 3, 3},
    {"iRAMREAD, 9", "doins2(iRAMREAD, 9)", Field(27), 0, 9, 0},
    {"iPUSH, iDAT, 16#47#", "doins3(iPUSH, iDAT, 8'h47)", Field(28), 0, 0, 0x47},
    {"iPUSH", "doins1(iPUSH)", Field(28), 1, 0, 0},
    {"iPOP", "doins1(iPOP)", Field(29), 0, 0, 0},
    {"iIOREAD", "doins1(iIOREAD)", Field(30), 0, 0, 0},
    {"iIOWRT, iDAT, 253", "doins3(iIOWRT, iDAT, 253)", Field(31), 0, 0, 253},
    {"iIOWRT, iACC", "doins2(iIOWRT, iACC)", Field(31), 1, 0, 0},
    {"iJUMP, 41", "doins2(iJUMP, 41)", Field(33), 0, 41, 1},
    {"iJUMP, iIF, iLTE_ZERO, 5", "doins4(iJUMP, iIF, iLTE_ZERO, 5)", Field(33), 0, 5, 6},
    {"iJUMP, iIFNOT, iNEGATIVE, 6", "doins4(iJUMP, iIFNOT, iNEGATIVE, 6)", Field(32), 0, 6, 4},
    {"iJUMP, iNOTIF, ZERO, 30", "doins4(iJUMP, iNOTIF, ZERO, 30)", Field(32), 0, 30, 2},
    {"iJUMP, iIF, INPUT3, 120", "doins4(iJUMP, iIF, INPUT3, 120)", Field(33), 0, 120, 16 << 3},
    {"iHALT, iIF, iZZERO", "doins3(iHALT, iIF, iZZERO)", Field(35), 0, 0, 8},
    {"iHALT", "doins1(iHALT)", Field(35), 0, 0, 1},
    {"iWAIT, iUNTIL, INPUT0", "doins3(iWAIT, iIFNOT, INPUT0)", Field(34), 0, 0, 16},
    {"iWAIT, iIFNOT, iINPUT27", "doins3(iWAIT, iIFNOT, iINPUT27)", Field(34), 0, 0, 0x80000000},
    {"iCALL, iIF, iALWAYS, 7", "doins4(iCALL, iIF, iALWAYS, 7)", Field(41), 0, 7, 1},
    {"iCALL, iIF, NEGATIVE, 30", "doins4(iCALL, iIF, NEGATIVE, 30)", Field(41), 0, 30, 4},
    {"iRETURN, iIF, iLOOPZ", "doins3(iRETURN, iIF, iLOOPZ)", Field(49), 0, 0, 8},
    {"iRETURN, iIFNOT, ALWAYS", "doins3(iRETURN, iIFNOT, ALWAYS)", Field(48), 0, 0, 1},
    {"iRETURN", "doins1(iRETURN)", Field(49), 0, 0, 1},
    {"iRETISR, iIFNOT, iZERO", "doins3(iRETISR, iIFNOT, iZERO)", Field(50), 0, 0, 2},
    {"iRETISR, iIF, ZZERO", "doins3(iRETISR, iIF, ZZERO)", Field(51), 0, 0, 8},
    {"iNOP", "doins1(iNOP)", Field(57), 0, 0, 0},
    {"iUSER, 1, 2, 3", "doins4(iUSER, 1, 2, 3)", Field(57), 1, 2, 3},
};

class SupportEncodingTest : public ::testing::TestWithParam<HdlLanguage> {};

// The widest word shows every field whole; the largest IFWIDTH and INC offset must still
// name their instructions.
TEST_P(SupportEncodingTest, EveryInstructionFormEncodesAsTheEncoderDoes)
{
    const HdlLanguage language = GetParam();
    const bool vhdl = language == HdlLanguage::Vhdl;
    // These widths let the word hold all of sp_word's fields whole: a 16-bit address, 32-bit data,
    // a 4-bit slot and 58 word bits. So no part of an expected word is cut.
    StoreGenerics generics;
    generics.awidth = 16;
    generics.dwidth = 32;
    generics.swidth = 4;
    generics.iwwidth = 58;
    // IFWIDTH 28 is the most the module adds to a ...B constant. Because constants are 100 apart,
    // sp_encode's op / 100 still lands on the right row.
    generics.ifwidth = 28;
    generics.enMult = 3;
    generics.enInc = 0;

    // Case item i holds row i, so the dump at address i is row i's word.
    std::string code = vhdl ? "   case ADDRINT is\n" : "    case (ADDRINT)\n";
    std::vector<long> addresses;
    for (size_t i = 0; i < std::size(kInstructions); ++i) {
        const std::string address = std::to_string(i);
        code += vhdl ? "      when " + address + " => INS <= doins( " + kInstructions[i].vhdl + ");\n"
                     : "      " + address + " : INS <= " + kInstructions[i].verilog + " ;\n";
        addresses.push_back(long(i));
    }
    // The others branch differs by language: VHDL makes it all don't care and Verilog an iNOP.
    // Only addresses inside the table are dumped, so neither choice reaches the comparison.
    code += vhdl ? "      when others => INS <= ( others => '-');\n   end case;\n"
                 : "      default  : INS <= doins1(iNOP) ;\n   endcase\n";
    // The store template is filled with no constants and this case as its code, under kUniqueName,
    // the same name DumpRom uses by default.
    const std::string text = FillModule(
        WxToLatin1(TemplateRtlText(vhdl ? kTemplateVhdlInstructions : kTemplateVerilogInstructions)),
        kUniqueName, "", code);

    ToolRun run;
    const auto rom = DumpRom(language, text, generics, addresses, &run);
    // Stops before rom is indexed when any tool command failed; the log holds each command and its
    // output.
    ASSERT_TRUE(run.ok) << run.log;
    for (size_t i = 0; i < std::size(kInstructions); ++i) {
        const Instruction& in = kInstructions[i];
        // Worked example: iAPBWRT, iDAT8, 3, iACM_CTRLSTAT, 16#0001# has field Field(17) = 10 and
        // slot 3, so low = 10 | 192 | 0 = 202, with data 1.
        const unsigned low = in.field | in.slot << 6 | in.address << 10;
        // ExpectedStoreWord puts '-' where the module copies nothing, so only the copied fields
        // are compared. The streamed text names the failing row.
        EXPECT_EQ(rom[i], ExpectedStoreWord(language, generics, low, in.data))
            << (vhdl ? in.vhdl : in.verilog);
    }
}

// Each test's suffix is LanguageName's text, one instance per language.
INSTANTIATE_TEST_SUITE_P(Languages, SupportEncodingTest,
                         ::testing::Values(HdlLanguage::Vhdl, HdlLanguage::Verilog),
                         [](const auto& info) { return std::string(LanguageName(info.param)); });

} // namespace
