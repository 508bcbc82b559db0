// The generated instruction-store and ACM-table modules in the real HDL tools: a small
// program with labels, symbols and an included ACM table fills the store, whose ROM then
// holds the encoder's words; the ACM module with rows inserted reads them back.
#include "../encoder/EncoderTestSupport.h"
#include "HdlHarness.h"

#include "framework/Latin1.h"
#include "tamsel/HdlSpelling.h"
#include "tamsel/HdlTexts.h"
#include "tamsel/TamselParameters.h"
#include "tamsel/UniqueName.h"

#include <climits>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace hdl;

namespace {

std::string LanguageCaseName(const testing::TestParamInfo<HdlLanguage>& info)
{
    return LanguageName(info.param);
}

class GeneratedModulesHdlTest : public testing::TestWithParam<HdlLanguage> {};

const char kProgram[] = "DEF LIMIT 12\n"
                        "// count to the limit\n"
                        "$START LOAD 0\n"
                        "$LOOP INC\n"
                        "CMP LIMIT\n"
                        "JUMP IFNOT ZERO $LOOP\n"
                        "#INCLUDE \"ACMTABLE\"\n"
                        "$AFTER JUMP $START\n";

TEST_P(GeneratedModulesHdlTest, StoreHoldsTheProgram)
{
    const HdlLanguage language = GetParam();
    const bool vhdl = language == HdlLanguage::Vhdl;
    // The recording encoder must join the assembler before Assemble runs; it keeps each word's
    // address, low part and data, and whether it came from an included line, so the expected ROM
    // words can be computed from it.
    AnalysisRig rig(4, 8, 8, 256);
    RecordingEncoder encoder;
    rig.mAssembler.AddGenerator(encoder);
    rig.Assemble(kProgram);
    // Each entry is the message for one line, indexed from zero; any non-empty entry means the
    // program did not assemble cleanly and the ROM check below would be meaningless.
    for (size_t i = 0; i < rig.mAssembler.mLineMessages.size(); ++i)
        ASSERT_EQ("", rig.mAssembler.mLineMessages[i]) << "line " << i;

    // The constants and code come from the analysis in the spelling that matches the language, so
    // the same program yields a VHDL or a Verilog store.
    const std::string module = WxToLatin1(BuildInstructionsRtl(
        vhdl, kUniqueName, vhdl ? rig.mAnalysis.GetVhdlConstants() : rig.mAnalysis.GetVerilogConstants(),
        vhdl ? rig.mAnalysis.GetVhdlCode() : rig.mAnalysis.GetVerilogCode()));
    // The included ACM table leaves only its placement line in the module, so the module must
    // still contain it.
    ASSERT_NE(std::string::npos, module.find(WxToLatin1(AcmPlaceLine(vhdl))));

    StoreGenerics generics;
    // The module is compiled against the default generics first, so a failure here is a compile
    // fault and not a wrong ROM word.
    const ToolRun check = CheckModule(language, StoreFiles(language, module, generics), StoreDut(generics));
    ASSERT_TRUE(check.ok) << check.log;

    std::vector<long> addresses;
    std::vector<std::string> expected;
    for (const RecordingEncoder::Word& word : encoder.mWords) {
        if (word.mbIncludeLine)
            continue; // the table's words live in the memory images
        addresses.push_back(word.mAddress);
        expected.push_back(ExpectedStoreWord(language, generics, word.mLow, word.mData));
    }
    // Five words: LOAD, INC, CMP, JUMP IFNOT and JUMP $START; the DEF and the comment line give
    // none, and the table's words were skipped above.
    ASSERT_EQ(5u, addresses.size());
    ToolRun run;
    // DumpRom answers in the order of the addresses asked for, so rom[i] is compared with
    // expected[i] at addresses[i].
    const std::vector<std::string> rom = DumpRom(language, module, generics, addresses, &run);
    ASSERT_TRUE(run.ok) << run.log;
    ASSERT_EQ(expected.size(), rom.size());
    for (size_t i = 0; i < rom.size(); ++i)
        EXPECT_EQ(expected[i], rom[i]) << "address " << addresses[i];
}

// Rows in the form the ACM table from the host writes them.
wxString AcmRows(bool vhdl)
{
    // Three addressed rows, 1, 2 and 89, each set an 8-bit value; every other address leaves the
    // data unspecified and drives ACMDO to 0.
    if (vhdl)
        return "   -- ACM lookup table\n      case ADDRINT is\n"
               "         when 1 => ACMDATA <= conv_std_logic_vector(16#38#, 8);\n"
               "         when 2 => ACMDATA <= conv_std_logic_vector(16#10#, 8);\n"
               "         when 89 => ACMDATA <= conv_std_logic_vector(16#0#, 8);\n"
               "         when others => ACMDATA <= (others => '-'); ACMDO <= '0';\n"
               "      end case;\n";
    return "            // ACM lookup table\n            case (ADDRINT)\n"
           "                1 : begin ACMDATA <= 8'h38; end\n"
           "                2 : begin ACMDATA <= 8'h10; end\n"
           "                89 : begin ACMDATA <= 8'h0; end\n"
           "                default:\n                begin\n"
           "                    ACMDATA <= {8{1'bx}};\n                    ACMDO <= 1'b0;\n"
           "                end\n            endcase\n";
}

TEST_P(GeneratedModulesHdlTest, AcmTableAnswersItsRows)
{
    const HdlLanguage language = GetParam();
    const bool vhdl = language == HdlLanguage::Vhdl;
    const std::string module = WxToLatin1(BuildAcmTableRtl(vhdl, kUniqueName, AcmRows(vhdl)));
    const ToolRun check = CheckModule(language, AcmFiles(language, module), AcmDut(0));
    ASSERT_TRUE(check.ok) << check.log;
    ToolRun run;
    // Only the three addresses that have rows are read, so the default branch is never looked at
    // here.
    const std::vector<std::string> rows = DumpAcmTable(language, module, 0, {1, 2, 89}, &run);
    ASSERT_TRUE(run.ok) << run.log;
    ASSERT_EQ(3u, rows.size());
    // Each row reads back as the data bits, a space, then the second field: 16#38# gives 00111000
    // and 16#10# gives 00010000, and the second field is 1 for every listed row.
    EXPECT_EQ("00111000 1", rows[0]);
    EXPECT_EQ("00010000 1", rows[1]);
    EXPECT_EQ("00000000 1", rows[2]);
}

TEST_P(GeneratedModulesHdlTest, ModulesWithEmptyInsertsStillCompile)
{
    const HdlLanguage language = GetParam();
    const bool vhdl = language == HdlLanguage::Vhdl;
    StoreGenerics generics;
    // Empty constants and code (and, below, empty rows) check that the templates compile even with
    // nothing inserted.
    const std::string store = WxToLatin1(BuildInstructionsRtl(vhdl, kUniqueName, "", ""));
    const ToolRun storeCheck =
        CheckModule(language, StoreFiles(language, store, generics), StoreDut(generics));
    EXPECT_TRUE(storeCheck.ok) << storeCheck.log;
    const std::string acm = WxToLatin1(BuildAcmTableRtl(vhdl, kUniqueName, ""));
    const ToolRun acmCheck = CheckModule(language, AcmFiles(language, acm), AcmDut(0));
    EXPECT_TRUE(acmCheck.ok) << acmCheck.log;
}

// Verilog takes '$' in a name after its first character: a unique name holding one passes the
// check and gives modules that iverilog and verilator take.
TEST(GeneratedVerilogModules, AUniqueNameHoldingADollarSignPassesTheTools)
{
    const std::string name = "core$0_";
    // The lambda answers only the "UniqueName" key and gives an empty string for any other, and an
    // empty result means the name is accepted.
    EXPECT_EQ("", UniqueNameProblem([&name](const wxString& key) { return key == "UniqueName" ? Latin1ToWx(name) : wxString(); },
                                    false));
    const StoreGenerics generics;
    const std::string store = WxToLatin1(BuildInstructionsRtl(false, name, "", ""));
    // The name is also passed to the harness's files and DUT so that they refer to modules
    // carrying this prefix rather than the default one.
    const ToolRun storeCheck = CheckModule(HdlLanguage::Verilog, StoreFiles(HdlLanguage::Verilog, store, generics, name),
                                           StoreDut(generics, name));
    EXPECT_TRUE(storeCheck.ok) << storeCheck.log;
    const std::string acm = WxToLatin1(BuildAcmTableRtl(false, name, AcmRows(false)));
    const ToolRun acmCheck =
        CheckModule(HdlLanguage::Verilog, AcmFiles(HdlLanguage::Verilog, acm, name), AcmDut(0, name));
    EXPECT_TRUE(acmCheck.ok) << acmCheck.log;
    ToolRun run;
    // Address 1 must give the same 0x38 row as in AcmTableAnswersItsRows, now under the prefixed
    // name.
    EXPECT_EQ((std::vector<std::string>{"00111000 1"}), DumpAcmTable(HdlLanguage::Verilog, acm, 0, {1}, &run, name));
    EXPECT_TRUE(run.ok) << run.log;
}

// ghdl's standards: its default (93c), 93 and 08.
const char* const kVhdlStandards[] = {"", "93", "08"};

// The one writer of VHDL integers over the whole 32-bit range: a package with a constant at
// every step of 2^32 / 4099, every magnitude ghdl's scanner refuses as a decimal, and both
// ends, in every standard.
TEST(VhdlIntegers, EveryValueOfTheRangeIsWrittenAsALiteralThatGhdlTakes)
{
    // Both ends, the values next to them, zero and minus one are written out explicitly, since a
    // stepped sweep need not land on them.
    std::vector<int32_t> values = {INT32_MIN, INT32_MIN + 1, INT32_MAX - 1, INT32_MAX, 0, -1};
    // The loop counter is 64-bit so that adding the step past INT32_MAX cannot overflow. The step
    // is 4294967296 / 4099 = 1047808, which gives 4100 values from INT32_MIN up to 2147481344.
    for (int64_t value = INT32_MIN; value <= INT32_MAX; value += (int64_t{1} << 32) / 4099)
        values.push_back(static_cast<int32_t>(value));
    // The loop ends at 2147483641, still below INT32_MAX, so the increment stays in range; it adds
    // 51 magnitudes and their negatives.
    for (int32_t magnitude = 2147483590; magnitude <= 2147483640; ++magnitude) {
        values.push_back(magnitude);
        values.push_back(-magnitude);
    }
    std::string package = "package integers is\n";
    // The index gives each constant its own name c0, c1 and so on, so all the values fit in one
    // package.
    for (size_t i = 0; i < values.size(); ++i)
        package += "  constant c" + std::to_string(i) + " : integer := " + VhdlIntegerText(values[i]) + ";\n";
    package += "end integers;\n";
    for (const char* standard : kVhdlStandards) {
        const ToolRun run = AnalyseVhdl({{"integers.vhd", package}}, standard);
        EXPECT_TRUE(run.ok) << standard << "\n" << run.log;
    }
}

// The core's parameter package with its hidden numbers at and near both ends of the range.
TEST(VhdlIntegers, TheCoreParametersPackageTakesHiddenNumbersAtBothEnds)
{
    // Each pair sets the ID and TESTMODE to neighbouring values, so both ends of the range are
    // tried in the same package.
    const std::pair<int, int> idAndTestmode[] = {
        {INT_MIN, INT_MIN + 1}, {-2147483630, -2147483629}, {-2147483600, -2147483599},
        {2147483599, 2147483600}, {2147483629, 2147483630}, {INT_MAX - 1, INT_MAX}};
    for (const auto& [id, testmode] : idAndTestmode) {
        TamselParameterSet parameters;
        parameters.miID = id;
        parameters.miTESTMODE = testmode;
        // The package is built in its VHDL form (the true flag) with the prefix "u_". Only the
        // ID's literal is searched for, as the tail of a constant declaration.
        const std::string package = WxToLatin1(BuildCoreParametersTgi(true, parameters, "u_"));
        EXPECT_NE(std::string::npos, package.find(" : integer := " + VhdlIntegerText(id) + ";\n")) << package;
        for (const char* standard : kVhdlStandards) {
            const ToolRun run = AnalyseVhdl({{"coreparameters_tgi.vhd", package}}, standard);
            EXPECT_TRUE(run.ok) << id << " " << standard << "\n" << run.log;
        }
    }
}

// Both languages are instantiated, and each case is named after its language by LanguageCaseName.
INSTANTIATE_TEST_SUITE_P(Languages, GeneratedModulesHdlTest,
                         testing::Values(HdlLanguage::Vhdl, HdlLanguage::Verilog), LanguageCaseName);

} // namespace
