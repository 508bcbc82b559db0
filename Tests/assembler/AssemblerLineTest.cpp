// One source line through both passes: its marked-up text ({d} = style switch d), its
// tokens and its message.

#include "AssemblerTestSupport.h"

#include <gtest/gtest.h>

namespace {

struct LineCase
{
    const char* mpLine;
    const char* mpMarked;
    const char* mpTokens;
    const char* mpMessage;
};

const LineCase kLineCases[] = {
    // Keywords in any case come out upper case; blanks (spaces, commas) stay in place.
    {"add dat 5", "{2}ADD{0} {2}DAT{0} {2}5{0}", "ADD iDAT #5", ""},
    {"  NOP", "  {2}NOP{0}", "NOP", ""},
    {"LOAD,DAT,0x1F", "{2}LOAD{0},{2}DAT{0},{2}0x1F{0}", "LOAD iDAT 0x1F", ""},
    {"   ", "   ", "", ""},
    {"$START", "{2}$START{0}", "$START", ""},
    {"// a comment", "{4}// a comment{0}", "// a comment", ""},
    // A tab is not a blank.
    {"\tNOP", "{3}\tNOP{0}", "", "Unexpected characters at end of line"},
    {"NOPE", "{2}NOP{0}{3}E{0}", "NOP", "Extra characters at end of line"},
    {"FOO 1", "{3}FOO 1{0}", "", "Unexpected characters at end of line"},
    {"NOP // no", "{2}NOP{0} {3}// no{0}", "NOP", "Extra characters at end of line"},
    // Prefix matching: ANDX 3 is AND with the operand X 3.
    {"ANDX 3", "{2}AND{0}{3}X 3{0}", "AND iDAT", "Symbol X not defined"},

    // ALU, ACC-or-data and immediate forms.
    {"ADD RAM 5", "{2}ADD{0} {2}RAM{0} {2}5{0}", "ADD iRAM #5", ""},
    {"OR DAT16 1", "{2}OR{0} {2}DAT16{0} {2}1{0}", "OR iDAT16 #1", ""},
    {"XOR 3", "{2}XOR{0} {2}3{0}", "XOR iDAT #3", ""},
    {"CMP RAM 65536", "{2}CMP{0} {2}RAM{0} {3}65536{0}", "CMP iRAM",
     "Number must not be more than 65535"},
    {"LOADZ", "{2}LOADZ{0}", "LOADZ iACC", ""},
    {"LOADZ 7", "{2}LOADZ{0} {2}7{0}", "LOADZ iDAT #7", ""},
    {"LOADLOOP ACC", "{2}LOADLOOP{0} {2}ACC{0}", "LOADLOOP iACC", ""},
    {"PUSH DAT8 'z'", "{2}PUSH{0} {2}DAT8{0} {2}'z'{0}", "PUSH iDAT8 'z'", ""},
    {"IOWRT 0b11", "{2}IOWRT{0} {2}0b11{0}", "IOWRT iDAT 0b11", ""},
    {"RAMWRT 5", "{2}RAMWRT{0} {2}5{0}", "RAMWRT #5 iACC", ""},
    {"RAMWRT 5 DAT 9", "{2}RAMWRT{0} {2}5{0} {2}DAT{0} {2}9{0}", "RAMWRT #5 iDAT #9", ""},
    {"CMPLEQ 9", "{2}CMPLEQ{0} {2}9{0}", "CMPLEQ iDAT #9", ""},
    // The immediate form knows DAT only: DAT8 reads as DAT and the number 8.
    {"SUB DAT8 5", "{2}SUB{0} {2}DAT{0}{2}8{0} {3}5{0}", "SUB iDAT #8",
     "Extra characters at end of line"},

    // APB forms.
    {"APBWRT 1 0x10 5", "{2}APBWRT{0} {3}1 0x10 5{0}", "APBWRT",
     "Expecting Data Source Specifier"},
    {"APBWRT ACC 1 0x10", "{2}APBWRT{0} {2}ACC{0} {2}1{0} {2}0x10{0}", "APBWRT iACC #1 0x10", ""},
    {"APBWRT DAT 1 0x10 0x55", "{2}APBWRT{0} {2}DAT{0} {2}1{0} {2}0x10{0} {2}0x55{0}",
     "APBWRT iDAT #1 0x10 0x55", ""},
    {"APBWRT DAT 1 0x10", "{2}APBWRT{0} {2}DAT{0} {2}1{0} {2}0x10{0}{3}{0}", "APBWRT iDAT #1 0x10",
     "Expected a number - Starting with a digit or 0x"},
    {"APBWRTZ ACM 2", "{2}APBWRTZ{0} {2}ACM{0} {2}2{0}", "APBWRTZ iACM #2", ""},
    {"APBWRTZ DAT16 2 7", "{2}APBWRTZ{0} {2}DAT16{0} {2}2{0} {2}7{0}", "APBWRTZ iDAT16 #2 #7", ""},
    {"APBREADZ 15", "{2}APBREADZ{0} {2}15{0}", "APBREADZ #15", ""},
    {"APBREAD 16 0", "{2}APBREAD{0} {3}16 0{0}", "APBREAD", "Number must not be more than 15"},
    // Limits apply to each number, not to the result of an operator.
    {"APBREAD 8+8 0", "{2}APBREAD{0} {2}8{0}{2}+{0}{2}8{0} {2}0{0}", "APBREAD #16 #0", ""},

    // Bit numbers and USER.
    {"BITSET 31", "{2}BITSET{0} {2}31{0}", "BITSET #31", ""},
    {"BITCLR 32", "{2}BITCLR{0} {3}32{0}", "BITCLR", "Number must not be more than 31"},
    // The numbers after the third are read and ignored: no token.
    {"USER 1 2 3 4", "{2}USER{0} {2}1{0} {2}2{0} {2}3{0} {2}4{0}", "USER #1 #2 #3", ""},
    {"USER", "{2}USER{0}", "USER", ""},
    {"USER 1 x", "{2}USER{0} {2}1{0} {3}x{0}", "USER #1", "Number required"},

    // Conditions: normalised words, flags flipped to the ones the core has.
    {"$L JUMP IF POSITIVE $L", "{2}$L{0} {2}JUMP{0} {2}IF{0} {2}POSITIVE{0} {2}$L{0}",
     "$L JUMP iIFNOT iNEGATIVE $L", ""},
    {"$L JUMP UNTIL INPUT12 $L", "{2}$L{0} {2}JUMP{0} {2}UNTIL{0} {2}INPUT12{0} {2}$L{0}",
     "$L JUMP iIFNOT iINPUT12 $L", ""},
    {"$L call while input27 $L", "{2}$L{0} {2}CALL{0} {2}WHILE{0} {2}INPUT27{0} {2}$L{0}",
     "$L CALL iIF iINPUT27 $L", ""},
    {"$L JUMP NOTIF INPUT2 $L", "{2}$L{0} {2}JUMP{0} {2}NOTIF{0} {2}INPUT2{0} {2}$L{0}",
     "$L JUMP iIFNOT iINPUT2 $L", ""},
    {"RETURN NOTIF GT_ZERO", "{2}RETURN{0} {2}NOTIF{0} {2}GT_ZERO{0}", "RETURN iIF iLTE_ZERO", ""},
    {"RETISR IF GT_ZERO", "{2}RETISR{0} {2}IF{0} {2}GT_ZERO{0}", "RETISR iIFNOT iLTE_ZERO", ""},
    {"WAIT WHILE ZZERO", "{2}WAIT{0} {2}WHILE{0} {2}ZZERO{0}", "WAIT iIF iZZERO", ""},
    {"HALT", "{2}HALT{0}", "HALT", ""},
    {"HALT IF MAYBE", "{2}HALT{0} {2}IF{0} {3}MAYBE{0}", "HALT IF",
     "Expecting INPUTn or ZERO or..."},
    {"HALT 5", "{2}HALT{0} {3}5{0}", "HALT", "Extra characters at end of line"},

    // Labels.
    {"$L JUMP $L // go", "{2}$L{0} {2}JUMP{0} {2}$L{0} {3}// go{0}", "$L JUMP $L",
     "Extra characters at end of line"},
    {"CALL", "{2}CALL{0}{3}{0}", "CALL", "Expecting a $Label"},
    {"JUMP L", "{2}JUMP{0} {3}L{0}", "JUMP", "Expecting a $Label"},
    {"JUMP $", "{2}JUMP{0} {3}${0}", "JUMP", "Expecting Label name after $"},
    {"$ NOP", "{3}$ NOP{0}", "", "Expecting Label name after $"},
    {"JUMP $NOWHERE", "{2}JUMP{0} {3}$NOWHERE{0}", "JUMP", "Label NOWHERE not defined"},

    // DATA, DEF and directives.
    {"DATA 0x1F", "{2}DATA{0} {2}0x1F{0}", "DATA 0x1F", ""},
    {"DATA 30+1", "{2}DATA{0} {2}30{0}{2}+{0}{2}1{0}", "DATA #31", ""},
    {"DATA 'A'", "{2}DATA{0} {2}'A'{0}", "DATA 'A'", ""},
    {"DATA 'AB", "{2}DATA{0} {3}'AB{0}", "DATA", "Expected an ASCII character in single quotes"},
    {"DATA FOO", "{2}DATA{0} {3}FOO{0}", "DATA", "Symbol FOO not defined"},
    {"DEF N 4", "{2}DEF{0} {2}N{0} {2}4{0}", "DEF Sym_N #4", ""},
    {"DEF M N", "{2}DEF{0} {2}M{0} {3}N{0}", "DEF Sym_M",
     "Expected a number - Starting with a digit or 0x"},
    // A DEF without a name would reach the HDL texts as a nameless constant.
    {"DEF", "{2}DEF{0}{3}{0}", "DEF", "Bad symbol name"},
    {"#include \"acmtable\"", "{2}#INCLUDE \"ACMTABLE\"{0}", "#INCLUDE \"ACMTABLE\"", ""},
    {"#INCLUDE ACMTABLE", "{3}#INCLUDE ACMTABLE{0}", "", "Unexpected characters at end of line"},
    {"#IF 1", "{2}#IF{0} {2}1{0}", "#IF", ""},
    {"#ENDIF", "{3}#ENDIF{0}{3}{0}", "", "#endif without #if"},
    {"#ELSE", "{3}#ELSE{0}{3}{0}", "", "#else outside #if, #endif"},
    {"$E #ENDIF", "{3}$E{0} {2}#ENDIF{0}{3}{0}", "$E", "#endif without #if"},

    // A switch character typed in the source must not read as a style switch.
    {"// x\xAC" "2", "{4}// x?2{0}", "// x\xAC" "2", ""},

    // A character that no host can store makes the line faulty, wherever it stands, and its
    // message names it, over what the parse made of it. Tab, CR, DEL, the C1 controls and the
    // soft hyphen can be stored: only the language's own rules apply to them.
    {"// a\x0C" "b", "{4}// a\x0C" "b{0}", "// a\x0C" "b",
     "Control character 0x0C cannot be sent to a host (XML 1.0 cannot carry it)"},
    {"// \x01", "{4}// \x01{0}", "// \x01", "Control character 0x01 cannot be sent to a host (XML 1.0 cannot carry it)"},
    {"NOP\x1F", "{2}NOP{0}{3}\x1F{0}", "NOP", "Control character 0x1F cannot be sent to a host (XML 1.0 cannot carry it)"},
    {"DATA '\x0B'", "{2}DATA{0} {2}'\x0B'{0}", "DATA '\x0B'",
     "Control character 0x0B cannot be sent to a host (XML 1.0 cannot carry it)"},
    {"DATA '\t'", "{2}DATA{0} {2}'\t'{0}", "DATA '\t'", ""},
    {"DATA '\x9F'", "{2}DATA{0} {2}'\x9F'{0}", "DATA '\x9F'", ""},
    {"// \t\r\x7F\x85\xAD", "{4}// \t\r\x7F\x85\xAD{0}", "// \t\r\x7F\x85\xAD", ""},
    {"NOP\r", "{2}NOP{0}{3}\r{0}", "NOP", "Extra characters at end of line"},
};

class AssemblerLine : public testing::TestWithParam<LineCase>
{
};

TEST_P(AssemblerLine, MarksTokenisesAndReports)
{
    const LineCase& line = GetParam();
    AssemblerMarkUp assembler;
    EXPECT_EQ(AssembleBoth(assembler, line.mpLine), line.mpMarked);
    EXPECT_EQ(JoinedTokens(assembler), line.mpTokens);
    EXPECT_EQ(assembler.GetLineMessage(0), line.mpMessage);
    EXPECT_EQ(assembler.mbNoLineMessage, std::string(line.mpMessage).empty());
}

INSTANTIATE_TEST_SUITE_P(Lines, AssemblerLine, testing::ValuesIn(kLineCases));

// Per-line fields that the encoder reads.
struct FieldCase
{
    const char* mpLine;
    int miValue;
    int miSlot;
    int miOperandAddress;
    int miIndirectSource;
    int miInput;
};

const FieldCase kFieldCases[] = {
    {"LOADZ", 0, 0, 0, 1, -1},
    {"LOADZ 7", 7, 0, 0, 0, -1},
    {"ADD RAM 300", 300, 0, 300, 1, -1},
    {"APBWRT ACC 3 0x10", 0x10, 3, 0x10, 0, -1},
    {"APBWRT DAT 3 0x10 0x55", 0x55, 3, 0x10, 0, -1},
    {"RAMWRT 9 DAT 4", 4, 0, 9, 0, -1},
    {"USER 1 2 3 4", 3, 1, 2, 0, -1},
    {"USER 1 2", 2, 1, 2, 0, -1},
    {"$L JUMP IF INPUT5 $L", 0, 0, 0, 0, 5},
    {"BITTST 4", 4, 0, 0, 0, -1},
};

class AssemblerFields : public testing::TestWithParam<FieldCase>
{
};

TEST_P(AssemblerFields, HoldTheOperands)
{
    const FieldCase& line = GetParam();
    AssemblerMarkUp assembler;
    AssembleBoth(assembler, line.mpLine);
    ASSERT_EQ(assembler.GetLineMessage(0), "");
    EXPECT_EQ(assembler.miValue, line.miValue);
    EXPECT_EQ(assembler.miSlot, line.miSlot);
    EXPECT_EQ(assembler.miOperandAddress, line.miOperandAddress);
    EXPECT_EQ(assembler.miIndirectSource, line.miIndirectSource);
    EXPECT_EQ(assembler.miInput, line.miInput);
}

INSTANTIATE_TEST_SUITE_P(Lines, AssemblerFields, testing::ValuesIn(kFieldCases));

TEST(AssemblerLine, BitNumberGivesTheMask)
{
    AssemblerMarkUp assembler;
    AssembleBoth(assembler, "BITCLR 31");
    EXPECT_EQ(static_cast<uint32_t>(assembler.miBitMask), 0x80000000u);
}

} // namespace
