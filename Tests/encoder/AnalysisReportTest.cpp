// The analysis report: its sections in order, the "None" markers, the byte-order sort, the
// constraints with their script variables, the store details and the plain-text form.
#include "EncoderTestSupport.h"
#include "framework/Latin1.h"

#include <gtest/gtest.h>

namespace {

// Returns the HTML page that the rig's analysis builds from whatever was last assembled into it.
std::string Report(AnalysisRig& rig)
{
    return rig.mAnalysis.BuildAnalysisReport();
}

// A plain substring test; an empty part is always found.
bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// Flattens the recorded settings into a map for lookup by name: a name set twice keeps its last
// value and the order of setting is lost, so tests that check order read mSet itself.
std::map<std::string, std::string> Variables(const AnalysisRig& rig)
{
    std::map<std::string, std::string> values;
    for (const auto& [name, value] : rig.mVariables.mSet)
        values[name] = value;
    return values;
}

TEST(AnalysisReport, SectionsInOrder)
{
    AnalysisRig rig;
    rig.Assemble("DEF K 0x2A\n$START NOP\nbogus\n");
    const std::string report = Report(rig);
    const char* const heads[] = {"<html><body><h2>Analysis</h2>\n<hr>\n<h3>Programming Errors</h3>",
                                 "<hr>\n<h3>Instructions Used</h3>",
                                 "<hr>\n<h3>Constraints</h3>",
                                 "<hr>\n<h3>Instruction Store Details</h3>",
                                 "<hr>\n<h3>Labels</h3>",
                                 "<hr>\n<h3>Symbols</h3>"};
    // Each head is searched from one past the start of the previous match, so the loop fails
    // unless the six heads appear in this order.
    size_t at = 0;
    for (const char* head : heads) {
        const size_t found = report.find(head, at);
        ASSERT_NE(found, std::string::npos) << head;
        at = found + 1;
    }
    // 18 is the length of the closing "<hr></body></html>".
    EXPECT_EQ(report.substr(report.size() - 18), "<hr></body></html>");
    // lines count from 1 in the errors as in the symbols: "bogus" is the third
    EXPECT_TRUE(Contains(report, "<tr><td><b>Line 3:</b></td><td>"));
    EXPECT_TRUE(Contains(report, "<tr><td><b>Address 0:</b></td><td>$START</td></tr>\n"));
    EXPECT_TRUE(Contains(report, "<tr><td><b>Line 1:</b></td><td>K</td><td>=</td><td>0x2A</td></tr>\n"));
    EXPECT_FALSE(Contains(report, "None"));
}

TEST(AnalysisReport, ListsTheFirstThousandFaultyLinesAndCountsTheRest)
{
    AnalysisRig rig;
    std::string program = "NOP\n";
    for (int n = 0; n < 1002; ++n)
        program += "bogus\n";
    rig.Assemble(program);
    const std::string report = Report(rig);
    EXPECT_TRUE(Contains(report, "<tr><td><b>Line 1001:</b></td>"));
    EXPECT_FALSE(Contains(report, "<tr><td><b>Line 1002:</b></td>"));
    EXPECT_TRUE(Contains(report, "<tr><td><b>Line 1001:</b></td><td>Unexpected characters at end of line</td></tr>\n"
                                 "<tr><td></td><td>and 2 more lines with errors</td></tr>\n</tbody></table>"));
}

TEST(AnalysisReport, EmptyTablesShowNone)
{
    AnalysisRig rig;
    // A single NOP leaves errors, labels and symbols empty while Instructions Used still lists its
    // one form, so each of the three empty tables must show the "None" row.
    rig.Assemble("NOP\n");
    const std::string report = Report(rig);
    EXPECT_TRUE(Contains(report, "<h3>Programming Errors</h3>\n\n<table border=0><tbody>"
                                 "<br><b>None</b>\n</tbody></table><br><hr>"));
    EXPECT_TRUE(Contains(report, "<h3>Labels</h3>\n\n<table border=0><tbody>"
                                 "<br><b>None</b>\n</tbody></table><br><hr>"));
    EXPECT_TRUE(Contains(report, "<h3>Symbols</h3>\n\n<table border=0><tbody>"
                                 "<br><b>None</b>\n</tbody></table><br><hr>"));
    EXPECT_TRUE(Contains(report, "<h3>Instructions Used</h3>\n\n<b>NOP\n<br></b><hr>"));
}

TEST(AnalysisReport, UsedFormsAreSortedByByteValue)
{
    AnalysisRig rig;
    rig.Assemble("XOR 1\nAND RAM 3\nAPBWRT ACC 1 2\nAND 4\n");
    const std::string report = Report(rig);
    // Byte order puts "ALU-to-RAM" before "AND" because 'L' (0x4C) is below 'N' (0x4E), and
    // "APBWRT" before "APBWRT ACC" because a prefix sorts first.
    EXPECT_TRUE(Contains(report, "<b>ALU-to-RAM, AND, APBWRT, APBWRT ACC, XOR\n<br></b>")) << report;
}

TEST(AnalysisReport, TextFormForTheLog)
{
    // Tags such as <ul>, <b> and <br> vanish, <li> becomes three spaces, <hr> becomes a line of
    // dashes between newlines, and &gt; and &nbsp; become '>' and a space, while a bare '>' stays
    // as it is.
    EXPECT_EQ(AssemblerAnalysis::HtmlToText("<ul><li>a &gt;= 1&nbsp;x\n</ul><hr><b>b</b> > c<br>\n"),
              "   a >= 1 x\n\n---------------------------------------------\nb > c\n");
    AnalysisRig rig;
    rig.Assemble("NOP\n");
    const std::string text = rig.mAnalysis.BuildReportText();
    // The log text is exactly the page passed through HtmlToText, so both carry the same content
    // and the text holds no '<'.
    EXPECT_EQ(AssemblerAnalysis::HtmlToText(rig.mAnalysis.BuildAnalysisReport()), text);
    EXPECT_TRUE(Contains(text, "\n---------------------------------------------\n"));
    EXPECT_TRUE(Contains(text, "   Maximum program counter is 0 so 'Maximum Number of Instructions' >= 8.\n"));
    EXPECT_FALSE(Contains(text, "<"));
}

// ---- constraints ---------------------------------------------------------------------------

TEST(Constraints, EmptyProgram)
{
    AnalysisRig rig;
    // An empty program leaves most minimums at 0, but the instruction-count figure is still 8, the
    // init width 11 and the address width 8.
    rig.Assemble("");
    const std::string report = WxToLatin1(rig.mAnalysis.BuildConstraintsReport());
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"$MinAPB_AWIDTH", "0"}, {"$MinAPB_DWIDTH", "0"}, {"$MinAPB_SDEPTH", "0"},
        {"$MinICWIDTH", "8"},    {"$MinZRWIDTH", "0"},    {"$MinIFWIDTH", "0"},
        {"$MinIOWIDTH", "0"},    {"$MinINITWIDTH", "11"},  {"$MinMultiplier", "0"},
        {"$APB_AWIDTH", "8"}};
    // the "$Uses" variables come from the assembler; the analysis sets these ten in order
    std::vector<std::pair<std::string, std::string>> set;
    // rfind at position 0 is a prefix test; entries are kept in set order and with repeats, so
    // comparing with the vector checks both the order and that each of the ten is set once.
    for (const auto& entry : rig.mVariables.mSet)
        if (entry.first.rfind("$Min", 0) == 0 || entry.first == "$APB_AWIDTH")
            set.push_back(entry);
    EXPECT_EQ(set, expected);
    // The default rig's 4 slots take 2 slot bits, giving 8+8+2+6 = 24 bit instructions.
    EXPECT_EQ(report,
              "\n<h3>Constraints</h3><br>\n\n<ul>"
              "<li>Maximum value of APB data written directly is 0 so 'Data Bus Width' &gt;= 0.\n"
              "<li>No APB slots used so 'Number of APB Slots' &gt;= 0.\n"
              "<li>Maximum APB address used 0 so 'APB Slot Size' &gt;= 1 locations\n"
              "<li>Maximum program counter is 0 so 'Maximum Number of Instructions' &gt;= 8.\n"
              "<li>Z register not used so 'Z Register size' may be set to disabled.\n"
              "<li>'INPUTn' not used so 'Number of I/O Flags'</a> &gt;= 0.\n"
              "<li>'IOWRT' not used so 'Number of I/O Outputs' &gt;= 0.\n"
              "<li>Does not use stack ('CALL', 'RETURN', 'RETISR', 'PUSH' or 'POP'), 'RAMREAD' or "
              "'RAMWRT' so no need for 'Internal Data/Stack Memory'.\n"
              "</ul><br><hr>\n<h3>Instruction Store Details</h3><br>\n"
              "<ul>\n<li>Width of instructions is Data+Addr+Slots+6 = 8+8+2+6 = 24 bits\n</ul><br>");
}

struct CounterCase
{
    // One run: the number of NOP words, the highest address they reach (one less), and the
    // expected instruction-count figure.
    int words;
    int counter;
    const char* minIcWidth;
};

TEST(Constraints, ProgramCounterAndItsWidth)
{
    // The figure steps up only when the words outgrow it: 8 words fit in 8, 9 need 16 and 17 need
    // 32.
    for (const CounterCase& c : {CounterCase{1, 0, "8"}, CounterCase{8, 7, "8"}, CounterCase{9, 8, "16"},
                                 CounterCase{17, 16, "32"}}) {
        std::string program;
        for (int i = 0; i < c.words; ++i)
            program += "NOP\n";
        AnalysisRig rig;
        rig.Assemble(program);
        const std::string report = WxToLatin1(rig.mAnalysis.BuildConstraintsReport());
        EXPECT_TRUE(Contains(report, "<li>Maximum program counter is " + std::to_string(c.counter) +
                                         " so 'Maximum Number of Instructions' &gt;= " + c.minIcWidth + ".\n"))
            << report;
        EXPECT_EQ(Variables(rig)["$MinICWIDTH"], c.minIcWidth);
    }
}

TEST(Constraints, FiguresOfAProgram)
{
    AnalysisRig rig;
    // Each line drives one figure: 300 in ADD needs 9 data bits and beats the APB data 200; slot 3
    // needs 4 slots; address 0x1FF = 511 needs 9 bits and 512 locations; LOADZ 5 needs 3 bits;
    // INPUT4 needs 5 flags; IOWRT 9 (binary 1001) needs 4 outputs; MULT 6 sets the multiplier;
    // CALL uses the stack and RETISR the ISR address.
    rig.Assemble("APBWRT DAT 3 0x1FF 200\nADD 300\nLOADZ 5\nJUMP IF INPUT4 $E\nIOWRT 9\n"
                 "MULT 6\n$E CALL $E\nRETISR\n");
    const std::string report = WxToLatin1(rig.mAnalysis.BuildConstraintsReport());
    std::map<std::string, std::string> v = Variables(rig);
    EXPECT_EQ(v["$MinAPB_DWIDTH"], "9");
    EXPECT_EQ(v["$MinAPB_AWIDTH"], "9");
    EXPECT_EQ(v["$MinAPB_SDEPTH"], "4");
    EXPECT_EQ(v["$MinZRWIDTH"], "3");
    EXPECT_EQ(v["$MinIFWIDTH"], "5");
    EXPECT_EQ(v["$MinIOWIDTH"], "4");
    EXPECT_EQ(v["$MinMultiplier"], "6");
    for (const char* item : {
             "<li>Accumulator operated on with 300 so 'Data Bus Width' &gt;= 9.\n",
             "<li>Maximum APB slot used is 3 so 'Number of APB Slots' &gt;= 4.\n",
             "<li>Maximum APB address used 511 so 'APB Slot Size' &gt;= 512 locations\n",
             "<li>Z register loaded with 5 so 'Z Register size' &gt;= 3.\n",
             "<li>'INPUT4' used so 'Number of I/O Flags'</a> &gt;= 5.\n",
             "<li>'IOWRT 9' used so 'Number of I/O Outputs' &gt;= 4.\n",
             "<li>Uses stack ('CALL', 'RETURN', 'RETISR', 'PUSH' or 'POP'), 'RAMREAD' or 'RAMWRT' so "
             "requires 'Internal Data/Stack Memory'.\n",
             "<li>Uses stack - please ensure 'Stack Size' is sufficient.\n",
             "<li>Uses 'RETISR' - please ensure that 'ISR Address' is set.\n"})
        EXPECT_TRUE(Contains(report, item)) << item;
}

// On a tie the APB data item stands.
TEST(Constraints, ApbDataWinsATie)
{
    AnalysisRig rig;
    // Both values are 200 and need 8 bits; the APB data item is the one reported, not the
    // accumulator one.
    rig.Assemble("APBWRT DAT 1 2 200\nADD 200\n");
    const std::string report = WxToLatin1(rig.mAnalysis.BuildConstraintsReport());
    EXPECT_TRUE(Contains(report, "<li>Maximum value of APB data written directly is 200 so 'Data Bus Width' &gt;= 8.\n"));
}

TEST(Constraints, RamUseWithoutStack)
{
    AnalysisRig rig;
    // RAMREAD alone needs the internal memory but not the stack, so neither the stack-size nor the
    // ISR reminder appears.
    rig.Assemble("RAMREAD 3\n");
    const std::string report = WxToLatin1(rig.mAnalysis.BuildConstraintsReport());
    EXPECT_TRUE(Contains(report, "so requires 'Internal Data/Stack Memory'.\n"));
    EXPECT_FALSE(Contains(report, "please ensure"));
}

struct StoreCase
{
    // One store configuration: device family, instruction count, expected init width, fragments
    // the page must contain, the work directory, and fragments the log text must contain.
    const char* family;
    int instructions;
    const char* minInitWidth;
    std::vector<std::string> items;
    std::string workDirectory = "/out/dir";
    std::vector<std::string> logItems = {}; // in the plain text of Tamsel.log
};

TEST(Constraints, SoftStoreBlocksAndFiles)
{
    // With 24-bit instructions and 9-bit blocks the width is 3 blocks, and 256 instructions fill 1
    // block of 256 words, so 3 x 256 = 768 init words need 10 address bits (1024 >= 768); with no
    // family each block counts 512 init words, 1536 in all, needing 11 bits; 512 instructions take
    // 2 rows, and the file name puts the row digit before the column, so COL 2 ROW 1 is u_RAM_12.
    const StoreCase cases[] = {
        {"QX", 256, "10",
         {"<br>\n<b>Instruction Store (RAM)</b><br>\n<ul>\n"
          "<li>With 256 words per block and up to 256 instructions:  Height of memory = 1 block\n"
          "<li>With 9 bit width per block and 24 bit instructions:  Width of memory = 3 blocks\n"
          "<li>Total number of 256 x 9 bit memory blocks is Height x Width = 1 x 3 = 3 blocks\n"
          "<br><li>Number of Init words is Blocks x 256 = 3 x 256 = 768\n"
          "<li>'Initialisation Width' required to address these 768 words = 10 address bits\n"
          "<li>Complete memory image file \"/out/dir/u_RAM.mem\"\n"
          "<li>Simulation RAM image file COL  0 ROW  0 \"/out/dir/u_RAM_00.mem\"\n"
          "<li>Simulation RAM image file COL  1 ROW  0 \"/out/dir/u_RAM_01.mem\"\n"
          "<li>Simulation RAM image file COL  2 ROW  0 \"/out/dir/u_RAM_02.mem\"\n</ul>",
          "<li>Memory content file: \"/out/dir/u_RAM.mem\"\n"
          "<li>Format of memory content file: Norvale-Binary\n<li>Start address: 0\n"
          "<li>Size of word: 9 bits\n<li>Number of words: 768\n</ul>"}},
        {"", 256, "11", {"Height of memory = 1 block\n", "= 1 x 3 = 3 blocks\n", "= 3 x 512 = 1536\n"}},
        {"QX", 512, "11", {"Height of memory = 2 blocks\n", "COL  2 ROW  1 \"/out/dir/u_RAM_12.mem\"\n"}},
        // A path is text, never mark-up: the page and the log show it byte for byte.
        {"QX", 256, "10",
         {"<li>Complete memory image file \"d&lt;b&gt;x/a&amp;gt;b/h&lt;hr/u_RAM.mem\"\n"
          "<li>Simulation RAM image file COL  0 ROW  0 \"d&lt;b&gt;x/a&amp;gt;b/h&lt;hr/u_RAM_00.mem\"\n"},
         "d<b>x/a&gt;b/h<hr",
         {"   Complete memory image file \"d<b>x/a&gt;b/h<hr/u_RAM.mem\"\n"
          "   Simulation RAM image file COL  0 ROW  0 \"d<b>x/a&gt;b/h<hr/u_RAM_00.mem\"\n"
          "   Simulation RAM image file COL  1 ROW  0 \"d<b>x/a&gt;b/h<hr/u_RAM_01.mem\"\n"
          "   Simulation RAM image file COL  2 ROW  0 \"d<b>x/a&gt;b/h<hr/u_RAM_02.mem\"\n",
          "   Memory content file: \"d<b>x/a&gt;b/h<hr/u_RAM.mem\"\n"}},
        {"QX", 256, "10",
         {"<li>Complete memory image file \"q&quot;x&amp;quot;/u_RAM.mem\"\n"},
         "q\"x&quot;",
         {"   Complete memory image file \"q\"x&quot;/u_RAM.mem\"\n"}},
    };
    for (const StoreCase& c : cases) {
        // Every case uses 4 slots with 8 data and 8 address bits, hence the 24-bit instructions;
        // soft mode is what brings in the store blocks and files.
        AnalysisRig rig(4, 8, 8, c.instructions);
        rig.mParameters.miINSMODE = kInsModeSoft;
        rig.mCommandLine["Family"] = c.family;
        rig.mCommandLine["WorkDirectory"] = Latin1ToWx(c.workDirectory);
        rig.mCommandLine["UniqueName"] = "u_";
        rig.Assemble("NOP\n");
        const std::string report = WxToLatin1(rig.mAnalysis.BuildConstraintsReport());
        EXPECT_EQ(Variables(rig)["$MinINITWIDTH"], c.minInitWidth) << c.family << c.instructions;
        for (const std::string& item : c.items)
            EXPECT_TRUE(Contains(report, item)) << item << "\nin\n" << report;
        // The page escapes <, > and & in the path, so a "&gt;" already in it becomes "&amp;gt;"
        // and a quote becomes "&quot;", while the log undoes one level and shows the path byte for
        // byte.
        const std::string log = rig.mAnalysis.BuildReportText();
        for (const std::string& item : c.logItems)
            EXPECT_TRUE(Contains(log, item)) << item << "\nin\n" << log;
    }
}

TEST(Constraints, WithoutTestbenchNoSimulationImages)
{
    AnalysisRig rig;
    rig.mParameters.miINSMODE = kInsModeSoft;
    rig.mParameters.miTESTBENCH = 0;
    // A directory that already ends in '/' gets no second one, and with no UniqueName set the
    // lookup gives an empty string, so the name is a bare RAM.mem.
    rig.mCommandLine["WorkDirectory"] = "out/";
    rig.Assemble("NOP\n");
    const std::string report = WxToLatin1(rig.mAnalysis.BuildConstraintsReport());
    EXPECT_TRUE(Contains(report, "<li>Complete memory image file \"out/RAM.mem\"\n"
                                 "<li>No testbench so no simulation memory image files will be generated\n"));
    EXPECT_FALSE(Contains(report, "Simulation RAM image file"));
}

TEST(Constraints, NvmStore)
{
    // 16 slots take 4 slot bits, so instructions are 32+16+4+6 = 58 bits, stored in 8 bytes each;
    // 1024 instructions x 8 bytes give the 8192-byte NVM and content file.
    AnalysisRig rig(16, 32, 16, 1024);
    rig.mParameters.miINSMODE = kInsModeNvm;
    rig.mCommandLine["WorkDirectory"] = "w";
    rig.mCommandLine["UniqueName"] = "n_";
    rig.Assemble("NOP\n");
    const std::string report = WxToLatin1(rig.mAnalysis.BuildConstraintsReport());
    EXPECT_TRUE(Contains(report,
                         "<ul>\n<li>Width of instructions is Data+Addr+Slots+6 = 32+16+4+6 = 58 bits\n</ul><br>"
                         "<ul>\n<li>NVM programming file \"w/n_NVM.hex\"\n"
                         "<li>NVM simulation memory image file \"w/n_NVM.mem\"\n"
                         "<li>NVM uses 8 bytes per instruction (Actual Bits=58)\n"
                         "<li>NVM size 8192 in byte mode\n</ul></ul>"))
        << report;
    EXPECT_TRUE(Contains(report, "<li>Format of memory content file: Intel-Hex\n<li>Start address: 0\n"
                                 "<li>Size of word: 8 bits\n<li>Number of words: 8192\n</ul>\n"));
}

TEST(Constraints, HardStoreEndsAfterTheWidth)
{
    // Left in its default mode, the store gets no block or file items, and the report ends with
    // the width line.
    AnalysisRig rig;
    rig.Assemble("NOP\n");
    const std::string report = WxToLatin1(rig.mAnalysis.BuildConstraintsReport());
    const std::string end = "= 24 bits\n</ul><br>";
    EXPECT_EQ(report.substr(report.size() - end.size()), end);
}

TEST(Constraints, ParameterLabels)
{
    // Known parameter names map to quoted labels; any other name, including a known one in lower
    // case, comes back unchanged.
    EXPECT_EQ(AssemblerAnalysis::ParameterLabel("APB_AWIDTH"), "'APB Slot Size'");
    EXPECT_EQ(AssemblerAnalysis::ParameterLabel("STWIDTH"), "'Stack Size'");
    EXPECT_EQ(AssemblerAnalysis::ParameterLabel("EN_MULT"), "EN_MULT");
    EXPECT_EQ(AssemblerAnalysis::ParameterLabel("apb_awidth"), "apb_awidth");
}

} // namespace
