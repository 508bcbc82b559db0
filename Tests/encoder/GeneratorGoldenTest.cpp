// Golden texts of the line generators: every texts/NAME.tms is assembled for a 3-byte and an
// 8-byte instruction word and the texts that generation reads (constants, case statement and
// whole output of both languages, the hex text and the listing) are compared with
// texts/NAME.expected byte for byte. Adding a case is adding its two files; a case without an
// expected file fails and writes what it got beside the build for review.

#include "EncoderTestSupport.h"

#include "framework/Latin1.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

struct Shape
{
    int slots, dataBits, addrBits, instructions;
};

const Shape kShapes[] = {{4, 8, 8, 256}, {16, 32, 16, 65536}};

std::string Texts(const std::string& source, const Shape& shape)
{
    AnalysisRig rig(shape.slots, shape.dataBits, shape.addrBits, shape.instructions);
    rig.mAnalysis.SetAcmImageSource([] { return wxString("[1F]\n[02]\n[00]\n[A0]\n"); });
    rig.Assemble(source);
    EXPECT_TRUE(rig.mAssembler.mbNoLineMessage) << "every line is to reach the generators";
    AssemblerAnalysis& a = rig.mAnalysis;
    std::string text = "==== " + std::to_string(shape.slots) + " slots, " +
                       std::to_string(shape.dataBits) + " data bits, " +
                       std::to_string(shape.addrBits) + " address bits\n";
    text += "---- VHDL constants\n" + WxToLatin1(a.GetVhdlConstants());
    text += "---- VHDL case statement\n" + WxToLatin1(a.GetVhdlCode());
    text += "---- VHDL process\n" + a.mVhdlGenerator.WholeOutput();
    text += "---- Verilog constants\n" + WxToLatin1(a.GetVerilogConstants());
    text += "---- Verilog case statement\n" + WxToLatin1(a.GetVerilogCode());
    text += "---- Verilog always block\n" + a.mVerilogGenerator.WholeOutput();
    text += "---- hex text\n" + WxToLatin1(a.GetHexText());
    text += "---- listing\n" + a.mHexDumpGenerator.msOutput;
    return text;
}

class GeneratorGolden : public testing::TestWithParam<std::string>
{
};

TEST_P(GeneratorGolden, TextsMatchTheExpectedOnes)
{
    const std::string source = ReadTestBytes(std::string(GENERATOR_TEXTS_DIR) + "/" + GetParam() + ".tms");
    std::string texts;
    for (const Shape& shape : kShapes)
        texts += Texts(source, shape);
    ExpectGolden(GENERATOR_TEXTS_DIR, GetParam(), texts, TAMSEL_TEST_OUTPUT_DIR);
}

INSTANTIATE_TEST_SUITE_P(Cases, GeneratorGolden, testing::ValuesIn(GoldenCaseNames(GENERATOR_TEXTS_DIR)),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace
