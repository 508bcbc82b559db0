// Programs that the assembler accepts and whose generated store the HDL tools once refused,
// or whose ROM once differed from the encoder's words: each must now pass ghdl, iverilog
// and verilator with the encoder's words in its ROM, spelled as the row shows.
#include "StoreCheck.h"

#include <gtest/gtest.h>

using namespace hdl;

namespace {

StoreGenerics Wide()
{
    StoreGenerics generics;
    generics.awidth = 16;
    generics.dwidth = 32;
    generics.swidth = 4;
    generics.iwwidth = 58;
    return generics;
}

struct ProgramCase
{
    const char* title;
    std::string program;
    StoreGenerics generics;
    std::vector<std::string> vhdlHolds;    // texts of the VHDL module
    std::vector<std::string> verilogHolds; // texts of the Verilog module
};

const ProgramCase kCases[] = {
    {"NamesDifferingOnlyInCase",
     "DEF a 1\nDEF A 2\n$foo LOAD a\n$FOO LOAD A\n$Foo JUMP $foo\nJUMP $FOO\nJUMP $Foo\n",
     StoreGenerics(),
     {"constant Sym_a : integer := 1;", "constant \\Sym_A\\ : integer := 2;",
      "constant Label_foo : integer := 0;", "constant \\Label_FOO\\ : integer := 1;",
      "constant \\Label_Foo\\ : integer := 2;", "doins( iLOAD, iDAT, \\Sym_A\\);",
      "doins( iJUMP, \\Label_FOO\\);"},
     {"parameter Label_FOO = 1;", "doins2( iJUMP, Label_FOO);"}},
    {"NamesEndingInOrDoublingUnderscores",
     "DEF _ 5\nDEF x_ 6\n$x_ ADD _\n$a__b ADD x_\n$_ JUMP $x_\nJUMP $a__b\nJUMP $_\n",
     StoreGenerics(),
     {"constant \\Sym__\\ : integer := 5;", "constant \\Sym_x_\\ : integer := 6;",
      "constant \\Label_x_\\ : integer := 0;",
      "constant \\Label_a__b\\ : integer := 1;", "constant \\Label__\\ : integer := 2;",
      "doins( iADD, iDAT, \\Sym__\\);", "doins( iJUMP, \\Label_a__b\\);"},
     {"parameter Sym__ = 5;", "doins2( iJUMP, Label_a__b);"}},
    {"NamesLegalInVhdlKeepTheirSpelling",
     "$Loop1 NOP\n$end JUMP $Loop1\nDEF in 3\nDEF Limit_2 0x10\nLOAD in\nCMP Limit_2\nJUMP $end\n",
     StoreGenerics(),
     {"constant Sym_in : integer := 3;", "constant Sym_Limit_2 : integer := 16;",
      "constant Label_Loop1 : integer := 0;", "constant Label_end : integer := 1;",
      "doins( iJUMP, Label_end);"},
     {}},
    {"UserWithMoreThanThreeNumbers",
     "USER 1 2 3 4 5\nUSER 0x1 2 3 0b11 5 6 7\nUSER 9 8 7 6\nUSER 1 2\n",
     Wide(),
     {"doins( iUSER, 1, 2, 3);", "doins( iUSER, 16#1#, 2, 3);", "doins( iUSER, 9, 8, 7);"},
     {"doins4( iUSER, 1, 2, 3);", "doins4( iUSER, 9, 8, 7);", "doins3( iUSER, 1, 2);"}},
    {"CharactersThatAreNoGraphicCharacters",
     std::string("LOAD '\t'\nCMP '") + '\0' +
         "'\nADD '\x7F'\nAPBWRT DAT 1 2 '\r'\nOR '\x1B'\nLOAD ' '\nDATA '\b'\n",
     Wide(),
     {"doins( iLOAD, iDAT, 9);", "doins( iCMP, iDAT, 0);", "doins( iADD, iDAT, 127);",
      "doins( iAPBWRT, iDAT, 1, 2, 13);", "doins( iLOAD, iDAT, chartoint(' '));"},
     {"doins3( iLOAD, iDAT, 8'd9);", "doins3( iADD, iDAT, 8'd127);"}},
    {"CharactersAbove127AreNegativeAsTheEncoderTakesThem",
     "LOAD '\xE9'\nCMP '\x80'\nXOR '\xFF'\nAPBWRTZ DAT 3 '\xA0'\n",
     Wide(),
     {"doins( iLOAD, iDAT, -23);", "doins( iCMP, iDAT, -128);", "doins( iXOR, iDAT, -1);"},
     {"doins3( iLOAD, iDAT, -23);", "doins4( iAPBWRTZ, iDAT, 3, -96);"}},
    {"DecimalsTheVhdlToolMisreads",
     "DEF BIG 2147483605\nDEF NEG -2147483600\nLOAD BIG\nLOAD 2147483600\nCMP -2147483629\n"
     "AND 0x8000001B\nOR NEG\nLOAD 2147483630\n",
     Wide(),
     {"constant Sym_BIG : integer := 16#7FFFFFD5#;", "constant Sym_NEG : integer := -16#7FFFFFD0#;",
      "doins( iLOAD, iDAT, 16#7FFFFFD0#);", "doins( iCMP, iDAT, -16#7FFFFFED#);",
      "doins( iAND, iDAT, -16#7FFFFFE5#);", "doins( iLOAD, iDAT, 2147483630);"},
     {"parameter Sym_BIG = 2147483605;", "doins3( iLOAD, iDAT, 2147483600);"}},
    {"CommentsWithCharactersThatEndACommentLine",
     "// a\rLOAD 1\n// b\vLOAD 2\n// c\fLOAD 3\n// d\x04 e\n"
     "// ends with a carriage return\r\nNOP\n",
     StoreGenerics(),
     {"      --   a LOAD 1\n", "      --   b LOAD 2\n", "      --   c LOAD 3\n",
      "      --   d  e\n",
      "      --   ends with a carriage return\r\n"},
     {"      //   a LOAD 1\n", "      //   b\vLOAD 2\n",
      "      //   ends with a carriage return\r\n"}},
};

void PrintTo(const ProgramCase& c, std::ostream* os)
{
    *os << c.title;
}

class ProgramStoreHdlTest : public testing::TestWithParam<ProgramCase> {};

TEST_P(ProgramStoreHdlTest, ToolsTakeTheStoreAndItsRomHoldsTheEncodedWords)
{
    const ProgramCase& c = GetParam();
    const StoreCheck check = CheckProgramStore(c.program, c.generics);
    ASSERT_TRUE(check.mbAccepted) << check.msLog;
    EXPECT_TRUE(check.mbOk) << check.msLog;
    for (const std::string& text : c.vhdlHolds)
        EXPECT_NE(check.msVhdl.find(text), std::string::npos) << text;
    for (const std::string& text : c.verilogHolds)
        EXPECT_NE(check.msVerilog.find(text), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(Programs, ProgramStoreHdlTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ProgramCase>& info) {
                             return info.param.title;
                         });

} // namespace
