// Programs that the assembler accepts and whose generated store the HDL tools once refused,
// or whose ROM once differed from the encoder's words: each must now pass ghdl, iverilog
// and verilator with the encoder's words in its ROM, spelled as the row shows.
#include "StoreCheck.h"

#include <gtest/gtest.h>

using namespace hdl;

namespace {

// The cases whose Verilog texts spell 32-bit literals such as 32'hFFFFFFFF use these generics,
// which set dwidth to 32.
StoreGenerics Wide()
{
    StoreGenerics generics;
    generics.awidth = 16;
    generics.dwidth = 32;
    generics.swidth = 4;
    generics.iwwidth = 58;
    return generics;
}

// Each text in the two lists only has to occur somewhere in its module, as an exact substring in
// any order.
struct ProgramCase
{
    const char* title;
    std::string program;
    StoreGenerics generics;
    std::vector<std::string> vhdlHolds;    // texts of the VHDL module
    std::vector<std::string> verilogHolds; // texts of the Verilog module
};

// VHDL-93 refuses control characters but the format effectors even in a comment. (The C0
// controls but tab, line feed and carriage return make a line faulty: no host can store them.)
const std::string kControlComment("// a b\x7F" "c\x85" "d e f\x9F" "g\xA0h\ti");

// Each case names a spelling that the generators must get right. For example, 2147483605 is
// 0x7FFFFFD5, so the VHDL spells it 16#7FFFFFD5#, while 2147483630 stays decimal. 0x8000001B,
// taken as a signed 32-bit value, is -0x7FFFFFE5. '\xE9' (233) becomes 233-256 = -23. A
// 1018-character label would make "Label_" plus the name 1024 characters, so it is cut to 1013 and
// given "_1". A 1017-character one makes exactly 1023 and is kept. Verilog comments are split
// after 16,000 characters.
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
     "LOAD '\t'\nCMP '\x85'\nADD '\x7F'\nAPBWRT DAT 1 2 '\r'\nOR '\x9F'\nLOAD ' '\nDATA '\xAD'\n",
     Wide(),
     {"doins( iLOAD, iDAT, 9);", "doins( iCMP, iDAT, -123);", "doins( iADD, iDAT, 127);",
      "doins( iAPBWRT, iDAT, 1, 2, 13);", "doins( iLOAD, iDAT, chartoint(' '));"},
     {"doins3( iLOAD, iDAT, 8'd9);", "doins3( iADD, iDAT, 8'd127);"}},
    {"CharactersAbove127AreNegativeAsTheEncoderTakesThem",
     "LOAD '\xE9'\nCMP '\x80'\nXOR '\xFF'\nAPBWRTZ DAT 3 '\xA0'\n",
     Wide(),
     {"doins( iLOAD, iDAT, -23);", "doins( iCMP, iDAT, -128);", "doins( iXOR, iDAT, -1);"},
     {"doins3( iLOAD, iDAT, -23);", "doins4( iAPBWRTZ, iDAT, 3, -96);"}},
    {"DecimalsTheVhdlToolMisreads",
     "DEF BIG 2147483605\nDEF NEG -2147483600\nLOAD BIG\nLOAD 2147483600\nCMP -2147483629\n"
     "AND 0x8000001B\nOR NEG\nLOAD 2147483630\nDEF MAX 2147483647\nDEF MIN -2147483648\n"
     "LOAD MAX\nLOAD MIN\nLOAD 2147483599\nXOR -2147483630\nDATA -2147483648\n",
     Wide(),
     {"constant Sym_BIG : integer := 16#7FFFFFD5#;", "constant Sym_NEG : integer := -16#7FFFFFD0#;",
      "doins( iLOAD, iDAT, 16#7FFFFFD0#);", "doins( iCMP, iDAT, -16#7FFFFFED#);",
      "doins( iAND, iDAT, -16#7FFFFFE5#);", "doins( iLOAD, iDAT, 2147483630);",
      "constant Sym_MAX : integer := 2147483647;", "constant Sym_MIN : integer := -2147483648;",
      "doins( iLOAD, iDAT, 2147483599);", "doins( iXOR, iDAT, -2147483630);"},
     {"parameter Sym_BIG = 2147483605;", "doins3( iLOAD, iDAT, 2147483600);"}},
    {"CommentsWithCharactersThatEndACommentLine",
     "// a\rLOAD 1\n// ends with a carriage return\r\nNOP\n",
     StoreGenerics(),
     {"      --   a LOAD 1\n", "      --   ends with a carriage return\r\n"},
     {"      //   a LOAD 1\n", "      //   ends with a carriage return\r\n"}},
    // ghdl takes identifiers of up to 1023 characters, iverilog comments of up to 16,382.
    {"NamesTooLongForTheTools",
     "DEF " + std::string(1020, 'S') + " 5\n$" + std::string(1018, 'L') + " LOAD " +
         std::string(1020, 'S') + "\n$" + std::string(1017, 'K') + " JUMP $" +
         std::string(1018, 'L') + "\n$" + std::string(1017, 'k') + " JUMP $" +
         std::string(1017, 'K') + "\n$" + std::string(20000, 'x') + " JUMP $" +
         std::string(1017, 'k') + "\nJUMP $" + std::string(20000, 'x') + "\n",
     StoreGenerics(),
     {"constant Sym_" + std::string(1015, 'S') + "_1 : integer := 5;",
      "constant Label_" + std::string(1013, 'L') + "_1 : integer := 0;",
      "constant Label_" + std::string(1017, 'K') + " : integer := 1;",
      "constant Label_" + std::string(1013, 'k') + "_1 : integer := 2;",
      "constant Label_" + std::string(1013, 'x') + "_1 : integer := 3;",
      "      -- $" + std::string(20000, 'x') + "\n"},
     {"parameter Sym_" + std::string(1015, 'S') + "_1 = 5;",
      "parameter Label_" + std::string(1017, 'k') + " = 2;",
      "doins2( iJUMP, Label_" + std::string(1013, 'x') + "_1);",
      "      // $" + std::string(15999, 'x') + "\n      // " + std::string(4001, 'x') + "\n"}},
    {"CommentsWithControlCharactersOrOfAnyLength",
     kControlComment + "\n//" + std::string(20000, 'c') + "\nNOP\n",
     StoreGenerics(),
     {"      --   a b c d e f g\xA0h\ti\n", "      --  " + std::string(20000, 'c') + "\n"},
     {"      //  " + kControlComment.substr(2) + "\n",
      "      //  " + std::string(16000, 'c') + "\n      //  " + std::string(4000, 'c') + "\n"}},
    {"LiteralsWithMoreDigitsThanTheirSize",
     "LOAD 0x000000001\nAND 0x0000000000FFFFFFFF\nOR 0b" + std::string(32, '0') +
         "1\nXOR 0b0" + std::string(32, '1') + "\nDATA 0x000000001\nADD 0" +
         std::string(20000, '0') + "7\nSUB 0x" + std::string(20000, '0') + "e\nCMP 0b" +
         std::string(20000, '0') + "11\nLOAD 00000000000000000009\n",
     Wide(),
     {"doins( iLOAD, iDAT, 16#000000001#);", "doins( iAND, iDAT, -1);",
      "doins( iLOAD, iDAT, 00000000000000000009);"},
     {"doins3( iLOAD, iDAT, 32'h00000001);", "doins3( iAND, iDAT, 32'hFFFFFFFF);",
      "doins3( iOR, iDAT, 32'b00000000000000000000000000000001);",
      "doins3( iXOR, iDAT, 32'b11111111111111111111111111111111);",
      "doins3( iADD, iDAT, 0000000007);", "doins3( iSUB, iDAT, 32'h0000000e);",
      "doins3( iCMP, iDAT, 32'b00000000000000000000000000000011);",
      "doins3( iLOAD, iDAT, 00000000000000000009);"}},
};

// GoogleTest prints a failing parameter with this. Printing only the title keeps programs with
// 20,000-character names out of the output.
void PrintTo(const ProgramCase& c, std::ostream* os)
{
    *os << c.title;
}

class ProgramStoreHdlTest : public testing::TestWithParam<ProgramCase> {};

TEST_P(ProgramStoreHdlTest, ToolsTakeTheStoreAndItsRomHoldsTheEncodedWords)
{
    // CheckProgramStore returns the generated VHDL and Verilog together with whether the program
    // was accepted and whether the check passed, with a log of what happened.
    const ProgramCase& c = GetParam();
    const StoreCheck check = CheckProgramStore(c.program, c.generics);
    // If the assembler refuses the program, there is no store to check, so the test stops here.
    ASSERT_TRUE(check.mbAccepted) << check.msLog;
    EXPECT_TRUE(check.mbOk) << check.msLog;
    for (const std::string& text : c.vhdlHolds)
        EXPECT_NE(check.msVhdl.find(text), std::string::npos) << text;
    for (const std::string& text : c.verilogHolds)
        EXPECT_NE(check.msVerilog.find(text), std::string::npos) << text;
}

// The title becomes the test's name, so each title must be unique and made of letters, digits and
// underscores only, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Programs, ProgramStoreHdlTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ProgramCase>& info) {
                             return info.param.title;
                         });

} // namespace
