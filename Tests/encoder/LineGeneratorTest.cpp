// The VHDL and Verilog line generators: the case lines of every line kind, the constants,
// the whole output and the operand formats.
#include "EncoderTestSupport.h"
#include "framework/Latin1.h"

#include <gtest/gtest.h>

namespace {

// One line of each kind the generators write: a DEF, a comment, a lone label, a labelled
// instruction, symbol, label, character, negative, binary and hex operands, a DATA word and an
// #INCLUDE. DATA takes address 6 and HALT lands at 98, so the include's words fill addresses 7 to
// 97.
const char kProgram[] =
    "DEF TEN 10\n"
    "// setup the bus\n"
    "$LOOP\n"
    "$GO LOAD 0x1F\n"
    "APBWRT DAT 2 0x10 TEN\n"
    "JUMP IFNOT ZERO $LOOP\n"
    "CMP 'Z'\n"
    "SUB -5\n"
    "AND 0b101\n"
    "DATA 0x10\n"
    "#INCLUDE \"ACMTABLE\"\n"
    "HALT\n";

// The VHDL case lines expected of kProgram. A comment's text after "//" follows "--  ", so " setup
// the bus" gets three blanks; a label line is "-- " and its name. $LOOP and $GO both sit at
// address 0, since the lone label makes no word. One-digit addresses are padded to two columns.
const char kVhdlLines[] =
    "      --   setup the bus\n"
    "      -- $LOOP\n"
    "      -- $GO\n"
    "      when  0 => INS <= doins( iLOAD, iDAT, 16#1F#);\n"
    "      when  1 => INS <= doins( iAPBWRT, iDAT, 2, 16#10#, Sym_TEN);\n"
    "      when  2 => INS <= doins( iJUMP, iIFNOT, iZERO, Label_LOOP);\n"
    "      when  3 => INS <= doins( iCMP, iDAT, chartoint('Z'));\n"
    "      when  4 => INS <= doins( iSUB, iDAT, -5);\n"
    "      when  5 => INS <= doins( iAND, iDAT, 2#101#);\n"
    "      when  6 => INS <= ext(X\"00000010\", IWWIDTH);\n"
    "      -- CCDirective Insert ACM\n"
    "      when 98 => INS <= doins( iHALT);\n";

// The same lines in Verilog: doinsN counts the mnemonic among its N arguments (doins3 for LOAD,
// DAT and the operand). A hex operand becomes 32'h with eight digits, a character becomes 8'd and
// its code ('Z' is 90), and a DATA word is written bare.
const char kVerilogLines[] =
    "      //   setup the bus\n"
    "      // $LOOP\n"
    "      // $GO\n"
    "       0 : INS <= doins3( iLOAD, iDAT, 32'h0000001F);\n"
    "       1 : INS <= doins5( iAPBWRT, iDAT, 2, 32'h00000010, Sym_TEN);\n"
    "       2 : INS <= doins4( iJUMP, iIFNOT, iZERO, Label_LOOP);\n"
    "       3 : INS <= doins3( iCMP, iDAT, 8'd90);\n"
    "       4 : INS <= doins3( iSUB, iDAT, -5);\n"
    "       5 : INS <= doins3( iAND, iDAT, 32'b101);\n"
    "       6 : INS <= 32'h00000010;\n"
    "      // CCDirective Insert ACM\n"
    "      98 : INS <= doins1( iHALT);\n";

// Constants come as symbols, then labels in order of definition. The whole output puts them
// between the ADDRINT variable and "begin", and every case statement ends in the don't-care "when
// others" line.
TEST(LineGenerators, VhdlTexts)
{
    AnalysisRig rig;
    rig.Assemble(kProgram);
    const std::string constants = "constant Sym_TEN : integer := 10;\n"
                                  "constant Label_LOOP : integer := 0;\n"
                                  "constant Label_GO : integer := 0;\n";
    EXPECT_EQ(rig.mAnalysis.GetVhdlConstants(), constants);
    EXPECT_EQ(rig.mAnalysis.GetVhdlCode(),
              std::string("   case ADDRINT is\n") + kVhdlLines +
                  "      when others => INS <= ( others => '-');\n   end case;\n");
    EXPECT_EQ(rig.mAnalysis.mVhdlGenerator.WholeOutput(),
              "process(ADDRESS)\nvariable ADDRINT : integer range 0 to ICDEPTH;\n" + constants +
                  "begin\n   ADDRINT := conv_integer(ADDRESS);\n   case ADDRINT is\n" + kVhdlLines +
                  "      when others => INS <= ( others => '-');\n   end case;\nend process;\n");
}

// Verilog's whole output puts the parameters ahead of the always block, and its default case is a
// NOP rather than don't-care bits.
TEST(LineGenerators, VerilogTexts)
{
    AnalysisRig rig;
    rig.Assemble(kProgram);
    const std::string constants = "parameter Sym_TEN = 10;\n"
                                  "parameter Label_LOOP = 0;\n"
                                  "parameter Label_GO = 0;\n";
    EXPECT_EQ(rig.mAnalysis.GetVerilogConstants(), constants);
    EXPECT_EQ(rig.mAnalysis.GetVerilogCode(),
              std::string("    case (ADDRINT)\n") + kVerilogLines +
                  "      default  : INS <= doins1(iNOP) ;\n   endcase\n");
    EXPECT_EQ(rig.mAnalysis.mVerilogGenerator.WholeOutput(),
              constants +
                  "always @(ADDRESS)\nbegin : xhdl_1\n    integer ADDRINT;\n    ADDRINT = ADDRESS;\n"
                  "    case (ADDRINT)\n" + kVerilogLines +
                  "      default  : INS <= doins1(iNOP) ;\n   endcase\nend\n");
}

// With no DEF or label there are no constants, so nothing stands between the variable line and
// "begin".
TEST(LineGenerators, WithoutNamesTheVhdlOutputGoesStraightToBegin)
{
    AnalysisRig rig;
    rig.Assemble("NOP\n");
    EXPECT_EQ(rig.mAnalysis.GetVhdlConstants(), "");
    EXPECT_EQ(rig.mAnalysis.GetVerilogConstants(), "");
    EXPECT_EQ(rig.mAnalysis.mVhdlGenerator.WholeOutput(),
              "process(ADDRESS)\nvariable ADDRINT : integer range 0 to ICDEPTH;\nbegin\n"
              "   ADDRINT := conv_integer(ADDRESS);\n   case ADDRINT is\n"
              "      when  0 => INS <= doins( iNOP);\n"
              "      when others => INS <= ( others => '-');\n   end case;\nend process;\n");
}

// NOPs fill addresses 0 to 99 and HALT is at 100. The first split line is the "case" head, so
// entry n+1 holds address n. Addresses right-align in two columns, and 100 simply overflows them
// with no other change.
TEST(LineGenerators, AddressesOfThreeDigitsAndMoreWiden)
{
    std::string program;
    for (int i = 0; i < 100; ++i)
        program += "NOP\n";
    program += "HALT\n";
    AnalysisRig rig;
    rig.Assemble(program);
    const std::vector<std::string> vhdl = SplitLines(rig.mAnalysis.GetVhdlCode());
    const std::vector<std::string> verilog = SplitLines(rig.mAnalysis.GetVerilogCode());
    EXPECT_EQ(vhdl[100], "      when 99 => INS <= doins( iNOP);");
    EXPECT_EQ(vhdl[101], "      when 100 => INS <= doins( iHALT);");
    EXPECT_EQ(verilog[101], "      100 : INS <= doins1( iHALT);");
}

// A DATA word is the value in the low 32 bits whatever form its operand takes.
TEST(LineGenerators, DataLinesWriteTheValue)
{
    // Expected words: 'A' is 0x41, -1 and 4294967295 both give FFFFFFFF, M (-2) gives FFFFFFFE,
    // and $L is address 0. The label on the DATA line still gets its own comment line.
    AnalysisRig rig;
    rig.Assemble("DEF M -2\n$L DATA 'A'\nDATA -1\nDATA M\nDATA $L\nDATA 4294967295\nDATA 0b1000\n");
    EXPECT_EQ(rig.mAnalysis.GetVhdlCode(),
              "   case ADDRINT is\n"
              "      -- $L\n"
              "      when  0 => INS <= ext(X\"00000041\", IWWIDTH);\n"
              "      when  1 => INS <= ext(X\"FFFFFFFF\", IWWIDTH);\n"
              "      when  2 => INS <= ext(X\"FFFFFFFE\", IWWIDTH);\n"
              "      when  3 => INS <= ext(X\"00000000\", IWWIDTH);\n"
              "      when  4 => INS <= ext(X\"FFFFFFFF\", IWWIDTH);\n"
              "      when  5 => INS <= ext(X\"00000008\", IWWIDTH);\n"
              "      when others => INS <= ( others => '-');\n   end case;\n");
    EXPECT_EQ(rig.mAnalysis.GetVerilogCode(),
              "    case (ADDRINT)\n"
              "      // $L\n"
              "       0 : INS <= 32'h00000041;\n"
              "       1 : INS <= 32'hFFFFFFFF;\n"
              "       2 : INS <= 32'hFFFFFFFE;\n"
              "       3 : INS <= 32'h00000000;\n"
              "       4 : INS <= 32'hFFFFFFFF;\n"
              "       5 : INS <= 32'h00000008;\n"
              "      default  : INS <= doins1(iNOP) ;\n   endcase\n");
}

// The JUMP to an undefined label carries a message and makes no case line; HALT follows at address
// 1.
TEST(LineGenerators, LinesWithMessagesReachNoGenerator)
{
    AnalysisRig rig;
    rig.Assemble("NOP\nJUMP $MISSING\nHALT\n");
    EXPECT_EQ(rig.mAnalysis.GetVhdlCode(),
              "   case ADDRINT is\n"
              "      when  0 => INS <= doins( iNOP);\n"
              "      when  1 => INS <= doins( iHALT);\n"
              "      when others => INS <= ( others => '-');\n   end case;\n");
}

// A name defined twice (a fault the assembler tells) has one constant, where it was first
// defined, with the value that references to it take: that of its last definition.
TEST(LineGenerators, ANameDefinedTwiceHasOneConstant)
{
    // NOPs sit at 0, 1 and 2 with $A defined at 0 and again at 2. Label_A is therefore 2 yet
    // listed before Label_B (1), and Sym_N takes its second value 2.
    AnalysisRig rig;
    rig.Assemble("DEF N 1\n$A NOP\nDEF N 2\n$B NOP\n$A NOP\nJUMP $A\n");
    EXPECT_EQ(rig.mAnalysis.GetVhdlConstants(), "constant Sym_N : integer := 2;\n"
                                                 "constant Label_A : integer := 2;\n"
                                                 "constant Label_B : integer := 1;\n");
    EXPECT_EQ(rig.mAnalysis.GetVerilogConstants(), "parameter Sym_N = 2;\n"
                                                    "parameter Label_A = 2;\n"
                                                    "parameter Label_B = 1;\n");
}

// A name too long for the tools takes one short form in both languages, in its constant and
// wherever an operand names it; the label's comment line keeps the name as typed.
TEST(LineGenerators, NamesTooLongForTheToolsTakeTheirShortForm)
{
    // Both long names are one character over the 1023 the tools take; kept is exactly at the limit
    // and stays whole.
    const std::string label(1018, 'L');  // "Label_" and it: 1024 characters
    const std::string symbol(1020, 'S'); // "Sym_" and it: 1024 characters
    const std::string kept(1017, 'K');   // "Label_" and it: 1023 characters
    AnalysisRig rig;
    // The LOAD gets address 0 under the long label, the JUMP to it gets 1 under kept, and the last
    // JUMP gets 2, hence the constants 0 and 1.
    rig.Assemble("DEF " + symbol + " 7\n$" + label + " LOAD " + symbol + "\n$" + kept +
                 " JUMP $" + label + "\nJUMP $" + kept + "\n");
    // A short form is the spelling's first 1019 characters and "_1": here "Label_" and 1013 L, or
    // "Sym_" and 1015 S, 1021 characters each.
    const std::string shortLabel = "Label_" + std::string(1013, 'L') + "_1";
    const std::string shortSymbol = "Sym_" + std::string(1015, 'S') + "_1";
    EXPECT_EQ(rig.mAnalysis.GetVhdlConstants(),
              "constant " + shortSymbol + " : integer := 7;\nconstant " + shortLabel +
                  " : integer := 0;\nconstant Label_" + kept + " : integer := 1;\n");
    EXPECT_EQ(rig.mAnalysis.GetVerilogConstants(),
              "parameter " + shortSymbol + " = 7;\nparameter " + shortLabel +
                  " = 0;\nparameter Label_" + kept + " = 1;\n");
    const std::string vhdl = WxToLatin1(rig.mAnalysis.GetVhdlCode());
    const std::string verilog = WxToLatin1(rig.mAnalysis.GetVerilogCode());
    // The comment line keeps the name as typed; only identifiers take the short form.
    EXPECT_NE(vhdl.find("      -- $" + label + "\n"), std::string::npos);
    EXPECT_NE(vhdl.find("doins( iLOAD, iDAT, " + shortSymbol + ");"), std::string::npos);
    // A JUMP without a condition has just the mnemonic and its target, so Verilog writes doins2.
    EXPECT_NE(vhdl.find("doins( iJUMP, " + shortLabel + ");"), std::string::npos);
    EXPECT_NE(vhdl.find("doins( iJUMP, Label_" + kept + ");"), std::string::npos);
    EXPECT_NE(verilog.find("doins3( iLOAD, iDAT, " + shortSymbol + ");"), std::string::npos);
    EXPECT_NE(verilog.find("doins2( iJUMP, " + shortLabel + ");"), std::string::npos);
}

// iverilog refuses a comment of more than 16,382 characters: Verilog's comment lines go on
// over lines of 16,000 characters of text each, with the same head; VHDL's stay whole.
TEST(LineGenerators, LongCommentsGoOnOverVerilogLines)
{
    // 32,001 characters of comment split into 16,000 a, 16,000 b and one c, each chunk under the
    // comment head "//  ". The label line's text is "$" plus 16,010 L: its first 16,000 characters
    // are "$" and 15,999 L, and the remaining 11 L follow under "// ".
    const std::string text = std::string(16000, 'a') + std::string(16000, 'b') + "c";
    const std::string label(16010, 'L');
    AnalysisRig rig;
    rig.Assemble("//" + text + "\n$" + label + "\nNOP\n");
    EXPECT_EQ(rig.mAnalysis.GetVhdlCode(),
              "   case ADDRINT is\n      --  " + text + "\n      -- $" + label +
                  "\n      when  0 => INS <= doins( iNOP);\n"
                  "      when others => INS <= ( others => '-');\n   end case;\n");
    EXPECT_EQ(rig.mAnalysis.GetVerilogCode(),
              "    case (ADDRINT)\n      //  " + std::string(16000, 'a') + "\n      //  " +
                  std::string(16000, 'b') + "\n      //  c\n      // $" + label.substr(0, 15999) +
                  "\n      // " + label.substr(15999) +
                  "\n       0 : INS <= doins1( iNOP);\n"
                  "      default  : INS <= doins1(iNOP) ;\n   endcase\n");
}

// ---- operand formats ---------------------------------------------------------------------

enum class Format { Decimal, Hex, Binary, Char };

// One operand typed in one format and the text each language is to write for it.
struct FormatCase
{
    Format format;
    std::string operand;
    std::string vhdl;
    std::string verilog;
};

// VHDL keeps hex and binary digits as typed while the value stays below 2^31; from 0x80000000 up
// it writes the wrapped signed decimal, so FFFFFFFF is -1. Decimals wrap the same way: 3000000000
// minus 2^32 is -1294967296. The ghdl gap holds for magnitudes too: -2147483621 is -0x7FFFFFE5,
// and hex 8000001B reads as that same value. Beyond 16,000 digits, a Verilog decimal is cut to ten
// digits, as 0000000007 shows.
const FormatCase kFormatCases[] = {
    {Format::Hex, "1F", "16#1F#", "32'h0000001F"},
    {Format::Hex, "7fffffff", "16#7fffffff#", "32'h7fffffff"},
    {Format::Hex, "FFFFFFFF", "-1", "32'hFFFFFFFF"},
    {Format::Hex, "80000000", "-2147483648", "32'h80000000"},
    // A Verilog literal has no more digits than 32 bits need: surplus leading zeros go.
    {Format::Hex, "000000001", "16#000000001#", "32'h00000001"},
    {Format::Hex, "0000000000FFFFFFFF", "-1", "32'hFFFFFFFF"},
    {Format::Hex, "00000000", "16#00000000#", "32'h00000000"},
    {Format::Binary, "000000000000000000000000000000001", "2#000000000000000000000000000000001#",
     "32'b00000000000000000000000000000001"},
    {Format::Binary, "0011111111111111111111111111111111", "-1",
     "32'b11111111111111111111111111111111"},
    // An unsized decimal keeps its leading zeros while iverilog takes its length.
    {Format::Decimal, "0004294967295", "-1", "0004294967295"},
    {Format::Decimal, std::string(16000, '0'), std::string(16000, '0'), std::string(16000, '0')},
    {Format::Decimal, std::string(16001, '0') + "7", std::string(16001, '0') + "7", "0000000007"},
    {Format::Binary, "101", "2#101#", "32'b101"},
    {Format::Binary, "10000000000000000000000000000000", "-2147483648",
     "32'b10000000000000000000000000000000"},
    {Format::Decimal, "7", "7", "7"},
    {Format::Decimal, "-5", "-5", "-5"},
    {Format::Decimal, "2147483647", "2147483647", "2147483647"},
    // read with 32-bit wrapping, as hex is
    {Format::Decimal, "4294967295", "-1", "4294967295"},
    {Format::Decimal, "3000000000", "-1294967296", "3000000000"},
    {Format::Decimal, "-2147483648", "-2147483648", "-2147483648"},
    // ghdl refuses the decimal literals 2147483600 to 2147483629: VHDL writes them in hex.
    {Format::Decimal, "2147483599", "2147483599", "2147483599"},
    {Format::Decimal, "2147483600", "16#7FFFFFD0#", "2147483600"},
    {Format::Decimal, "02147483629", "16#7FFFFFED#", "02147483629"},
    {Format::Decimal, "2147483630", "2147483630", "2147483630"},
    {Format::Decimal, "-2147483621", "-16#7FFFFFE5#", "-2147483621"},
    {Format::Hex, "8000001B", "-16#7FFFFFE5#", "32'h8000001B"},
    {Format::Binary, "10000000000000000000000000110000", "-16#7FFFFFD0#",
     "32'b10000000000000000000000000110000"},
    {Format::Char, "'A'", "chartoint('A')", "8'd65"},
    {Format::Char, "'\"'", "chartoint('\"')", "8'd34"},
    {Format::Char, "'\\'", "chartoint('\\')", "8'd92"},
    {Format::Char, "'''", "chartoint(''')", "8'd39"},
    // A character that is no VHDL graphic character is its value, the code as a signed
    // 8-bit number, as the encoder takes it.
    {Format::Char, "'\t'", "9", "8'd9"},
    {Format::Char, std::string("'\0'", 3), "0", "8'd0"},
    {Format::Char, "'\x7F'", "127", "8'd127"},
    {Format::Char, "'\x80'", "-128", "-128"},
    {Format::Char, "'\xE9'", "-23", "-23"},
    {Format::Char, "'\xFF'", "-1", "-1"},
};

// Runs the format method of the same name, so one table checks both languages. A VerilogGenerator
// binds to this reference as a derived class, and its expected texts differ from VHDL's, so these
// calls must reach its own formats.
std::string Apply(VhdlGenerator& generator, Format format, std::string_view operand)
{
    switch (format) {
    case Format::Decimal: return generator.FormatDecimal(operand);
    case Format::Hex: return generator.FormatHex(operand);
    case Format::Binary: return generator.FormatBinary(operand);
    case Format::Char: return generator.FormatChar(operand);
    }
    return std::string();
}

class FormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatTest, PerLanguage)
{
    const FormatCase& c = GetParam();
    VhdlGenerator vhdl;
    VerilogGenerator verilog;
    EXPECT_EQ(Apply(vhdl, c.format, c.operand), c.vhdl);
    EXPECT_EQ(Apply(verilog, c.format, c.operand), c.verilog);
}

INSTANTIATE_TEST_SUITE_P(Operands, FormatTest, ::testing::ValuesIn(kFormatCases));

// Each parser reads digits up to the first one that doesn't belong and wraps modulo 2^32. Hex
// 100000001 keeps 1, and 99999999999 minus 23 times 2^32 leaves 1215752191. An empty text and "-0"
// both give 0.
TEST(LineGenerators, DigitsStopAtTheFirstOtherCharacter)
{
    EXPECT_EQ(ParseHexDigits("1fZ9"), 0x1Fu);
    EXPECT_EQ(ParseHexDigits("100000001"), 1u); // wraps
    EXPECT_EQ(ParseBinaryDigits("1012"), 5u);
    EXPECT_EQ(ParseDecimalDigits("12a"), 12u);
    EXPECT_EQ(ParseDecimalDigits("-0"), 0u);
    EXPECT_EQ(ParseDecimalDigits(""), 0u);
    EXPECT_EQ(ParseDecimalDigits("99999999999"), static_cast<uint32_t>(99999999999ull));
}

} // namespace
