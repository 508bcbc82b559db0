// The generated case lines in the instruction-store module: they analyse, compile and lint,
// and the module's ROM holds the words that the memory-image encoder makes of every line.
#include "EncoderTestSupport.h"
#include "HdlHarness.h"
#include "framework/Latin1.h"
#include "templates/TemplateRtl.h"

#include <gtest/gtest.h>

using namespace hdl;

namespace {

// Runs each test once per HDL language.
class GeneratedStoreTest : public ::testing::TestWithParam<HdlLanguage> {};

std::string LanguageCaseName(const ::testing::TestParamInfo<HdlLanguage>& info)
{
    return LanguageName(info.param);
}

TEST_P(GeneratedStoreTest, RomHoldsTheEncodedWords)
{
    const HdlLanguage language = GetParam();
    const bool vhdl = language == HdlLanguage::Vhdl;
    // Every encoding case, plus lines that push the limits: the top slot and address, a negative
    // load, full and negative DATA words, and character literals for a quote, a backslash and an
    // apostrophe.
    std::string program = std::string("DEF TEN 10\n// every form\n") + kEncodingPrologue;
    for (const EncodingCase& c : EncodingCases())
        program += std::string(c.source) + "\n";
    program += "APBWRT DAT 15 0xFFFF TEN\nLOAD -5\nDATA 0xFFFFFFFF\nDATA -2\nDATA 'Z'\nDATA TEN\n"
               "LOAD RAM 0x1234\nCMP 0x80000000\nCMP '\"'\nLOAD '\\'\nOR '''\n";

    AnalysisRig rig(16, 32, 16, 256);
    RecordingEncoder encoder;
    rig.mAssembler.AddGenerator(encoder);
    rig.Assemble(program);
    // Every line must assemble without a message before the module is built.
    for (size_t i = 0; i < rig.mAssembler.mLineMessages.size(); ++i)
        ASSERT_EQ(rig.mAssembler.mLineMessages[i], "") << "line " << i;

    // The template is filled with the unique name, the constants and the generated case lines, all
    // in the chosen language.
    const std::string module =
        FillModule(WxToLatin1(TemplateRtlText(vhdl ? kTemplateVhdlInstructions : kTemplateVerilogInstructions)),
                   kUniqueName,
                   WxToLatin1(vhdl ? rig.mAnalysis.GetVhdlConstants() : rig.mAnalysis.GetVerilogConstants()),
                   WxToLatin1(vhdl ? rig.mAnalysis.GetVhdlCode() : rig.mAnalysis.GetVerilogCode()));
    // The generics match the rig: 16 slots take 4 slot bits, and the word is 32+16+4+6 = 58 bits.
    StoreGenerics generics;
    generics.awidth = 16;
    generics.dwidth = 32;
    generics.swidth = 4;
    generics.iwwidth = 58;
    // The filled module must analyse, compile and lint before its ROM is read.
    const ToolRun check = CheckModule(language, StoreFiles(language, module, generics), StoreDut(generics));
    ASSERT_TRUE(check.ok) << check.log;

    std::vector<long> addresses;
    std::vector<std::string> expected;
    for (const RecordingEncoder::Word& word : encoder.mWords) {
        if (word.mbIncludeLine)
            continue; // generation puts its own line after the marker
        addresses.push_back(word.mAddress);
        // A DATA word in the module is the number in the low bits of the instruction.
        expected.push_back(word.mbDataLine
                               ? ExpectedStoreWord(language, generics, word.miValue & 0x3FFFFFF, word.miValue >> 26)
                               : ExpectedStoreWord(language, generics, word.mLow, word.mData));
    }
    ToolRun run;
    // Reads the ROM at the recorded addresses, in the same order as the expected words.
    const std::vector<std::string> rom = DumpRom(language, module, generics, addresses, &run);
    ASSERT_TRUE(run.ok) << run.log;
    ASSERT_EQ(rom.size(), expected.size());
    for (size_t i = 0; i < rom.size(); ++i)
        EXPECT_EQ(rom[i], expected[i]) << "address " << addresses[i];
}

INSTANTIATE_TEST_SUITE_P(Languages, GeneratedStoreTest,
                         ::testing::Values(HdlLanguage::Vhdl, HdlLanguage::Verilog), LanguageCaseName);

} // namespace
