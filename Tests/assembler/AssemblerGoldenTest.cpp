// Golden cases: every cases/NAME.tms is assembled (pass 0, pass 1) and its report (the
// readable mark-up stream, the messages, the words, the used forms, the labels and the
// symbols) compared with cases/NAME.expected. Adding a case is adding its two files; a case
// without an expected file fails and writes what it got beside the build for review.

#include "AssemblerTestSupport.h"

#include "support/TestSupport.h"
#include "tamsel/AssemblerText.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

std::string Report(const AssemblerMarkUp& assembler, const std::string& marked)
{
    std::string text = Readable(marked) + "\n---- messages\n";
    for (size_t i = 0; i < assembler.mLineMessages.size(); ++i)
        if (!assembler.mLineMessages[i].empty())
            text += std::to_string(i + 1) + ": " + std::string(assembler.mLineMessages[i]) + "\n";
    text += "---- words " + std::to_string(assembler.miAddress) + "\n---- used\n";
    for (const std::string& form : assembler.mUsedInstructions)
        text += form + "\n";
    text += "---- labels\n";
    const NameTable& labels = assembler.mLabels;
    for (size_t i = 0; i < labels.size(); ++i)
        text += std::string(labels.Name(i)) + " line " + std::to_string(labels.Line(i)) + " address " +
                std::to_string(labels.Value(i)) + "\n";
    text += "---- symbols\n";
    const NameTable& symbols = assembler.mSymbols;
    for (size_t i = 0; i < symbols.size(); ++i)
        text += std::string(symbols.Name(i)) + " line " + std::to_string(symbols.Line(i)) + " value " +
                std::to_string(symbols.Value(i)) + "\n";
    return text;
}

class AssemblerGolden : public testing::TestWithParam<std::string>
{
};

TEST_P(AssemblerGolden, MatchesItsExpectedReport)
{
    const std::string source = ReadTestBytes(std::string(ASSEMBLER_CASES_DIR) + "/" + GetParam() + ".tms");
    AssemblerMarkUp assembler;
    assembler.MarkUpBytes(0, source);
    const std::string marked = assembler.MarkUpBytes(1, source);
    ExpectGolden(ASSEMBLER_CASES_DIR, GetParam(), Report(assembler, marked), TAMSEL_TEST_OUTPUT_DIR);
}

// Whatever the line holds, the stream keeps its characters in place: without the switches
// it is the source again, but for upper-cased keywords and the stand-in for a switch byte.
TEST_P(AssemblerGolden, KeepsEveryCharacterInPlace)
{
    std::string source = ReadTestBytes(std::string(ASSEMBLER_CASES_DIR) + "/" + GetParam() + ".tms");
    AssemblerMarkUp assembler;
    assembler.MarkUpBytes(0, source);
    const std::string plain = WithoutSwitches(assembler.MarkUpBytes(1, source));
    ASSERT_EQ(plain.size(), source.size());
    for (size_t i = 0; i < source.size(); ++i) {
        const char expected =
            static_cast<unsigned char>(source[i]) == kMarkUpSwitch ? '?' : UpperAscii(source[i]);
        ASSERT_EQ(UpperAscii(plain[i]), expected) << "at byte " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, AssemblerGolden, testing::ValuesIn(GoldenCaseNames(ASSEMBLER_CASES_DIR)),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

// The realistic program uses every statement of the language and assembles without a message.
TEST(AssemblerRealisticProgram, UsesEveryStatementWithoutMessages)
{
    const std::string source = ReadTestBytes(std::string(ASSEMBLER_CASES_DIR) + "/realistic.tms");
    AssemblerMarkUp assembler;
    assembler.MarkUpBytes(0, source);
    assembler.MarkUpBytes(1, source);
    EXPECT_TRUE(assembler.mbNoLineMessage);

    std::vector<std::string> unused;
    for (int c = 0; c < 256; ++c) {
        size_t count = 0;
        const StatementSpec* statements = StatementsOfLetter(static_cast<char>(c), count);
        for (size_t i = 0; i < count; ++i) {
            const std::string word(statements[i].mpWord);
            // Conditional directives steer assembly and are never recorded.
            if (IsConditionalDirective(statements[i])) {
                EXPECT_NE(source.find(word), std::string::npos) << word;
                continue;
            }
            if (std::find(assembler.mUsedInstructions.begin(), assembler.mUsedInstructions.end(),
                          word) == assembler.mUsedInstructions.end())
                unused.push_back(word);
        }
    }
    EXPECT_TRUE(unused.empty()) << "not used: " << testing::PrintToString(unused);
}

} // namespace
