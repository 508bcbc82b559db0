// Expressions read as the value of DATA: value and token, or the line's message.

#include "AssemblerTestSupport.h"

#include <gtest/gtest.h>

namespace {

struct ExpressionCase
{
    const char* mpExpression;
    int miValue;
    const char* mpToken;   // the one token the expression leaves
    const char* mpMessage; // "" when the line is free of messages
};

const ExpressionCase kExpressionCases[] = {
    {"42", 42, "#42", ""},
    {"0x1f", 31, "0x1f", ""},
    {"0b101", 5, "0b101", ""},
    {"0xFFFFFFFF", -1, "0xFFFFFFFF", ""},
    {"(5)", 5, "#5", ""},
    {"2+3*4", 14, "#14", ""},
    {"10-2-3", 5, "#5", ""},
    {"(1+2)*3", 9, "#9", ""},
    {"1 + 2", 3, "#3", ""},
    {"1,+,2", 3, "#3", ""},
    {"1+6<<1", 14, "#14", ""},   // + binds tighter than <<
    {"6&3|8", 10, "#10", ""},    // & tighter than |
    {"5^1&3", 4, "#4", ""},      // & tighter than ^
    {"1<2==1", 1, "#1", ""},
    {"3!=3", 0, "#0", ""},
    {"3>=3", 1, "#1", ""},
    {"2<=1", 0, "#0", ""},
    {"0-1>1", 1, "#1", ""},      // comparisons are unsigned
    {"-1/2", 2147483647, "#2147483647", ""}, // so is division
    {"-8>>1", -4, "#-4", ""},    // >> keeps the sign
    {"1<<33", 2, "#2", ""},      // shifts count modulo 32
    {"-1", -1, "#-1", ""},
    {"--3", 3, "#3", ""},
    {"-2*3", -6, "#-6", ""},
    {"0xFFFFFFFF+1", 0, "#0", ""}, // 32-bit wrap
    {"'A'", 65, "'A'", ""},
    {"'\xE9'", -23, "'\xE9'", ""}, // a character is a signed byte
    {"4294967295", -1, "#4294967295", ""},
    {"4294967296", 0, "", "Number must not be more than 0xFFFFFFFF"},
    {"99999999999999999999", 0, "", "Number must not be more than 0xFFFFFFFF"},
    {"0x100000000", 0, "", "Number must not be more than 0xFFFFFFFF"},
    {"7/0", 0, "", "Division by zero"},
    {"7/(1-1)", 0, "", "Division by zero"},
    {"0x", 0, "", "Expected a number"},
    {"0b", 0, "", "Expected a number"},
    {"0X10", 0, "", "Extra characters at end of line"}, // prefixes are case-sensitive
    {"(1+2", 0, "", "Required closing brace"},
    {"1+", 0, "", "Expected a number - Starting with a digit or 0x"},
    {"", 0, "", "Expected a number - Starting with a digit or 0x"},
    {"3!3", 0, "", "Extra characters at end of line"}, // "!" alone is no operator
    {"'AB", 0, "", "Expected an ASCII character in single quotes"},
};

class AssemblerExpression : public testing::TestWithParam<ExpressionCase>
{
};

TEST_P(AssemblerExpression, Evaluates)
{
    const ExpressionCase& expression = GetParam();
    AssemblerMarkUp assembler;
    AssembleBoth(assembler, std::string("DATA ") + expression.mpExpression);
    EXPECT_EQ(assembler.GetLineMessage(0), expression.mpMessage);
    if (*expression.mpMessage)
        return;
    EXPECT_EQ(assembler.miValue, expression.miValue);
    ASSERT_EQ(assembler.mTokens.size(), 2u);
    EXPECT_EQ(assembler.mTokens[1], expression.mpToken);
}

INSTANTIATE_TEST_SUITE_P(Expressions, AssemblerExpression, testing::ValuesIn(kExpressionCases));

// Limits are checked on each number or symbol as it is read.
struct LimitCase
{
    const char* mpLine;
    int miSlot;
    const char* mpMessage;
};

const LimitCase kLimitCases[] = {
    {"APBREADZ 15", 15, ""},
    {"APBREADZ 20", 0, "Number must not be more than 15"},
    {"APBREADZ 10+10", 20, ""},
    {"APBREADZ -1", -1, ""},
    {"DEF S 20\nAPBREADZ S", 0, "Number must not be more than 15"},
    {"DEF S 10\nAPBREADZ S+S", 20, ""},
};

class AssemblerLimit : public testing::TestWithParam<LimitCase>
{
};

TEST_P(AssemblerLimit, AppliesToEachNumberAndSymbol)
{
    const LimitCase& line = GetParam();
    AssemblerMarkUp assembler;
    AssembleBoth(assembler, line.mpLine);
    const int last = static_cast<int>(assembler.mLineMessages.size()) - 1;
    EXPECT_EQ(assembler.GetLineMessage(last), line.mpMessage);
    if (!*line.mpMessage) {
        EXPECT_EQ(assembler.miSlot, line.miSlot);
    }
}

INSTANTIATE_TEST_SUITE_P(Limits, AssemblerLimit, testing::ValuesIn(kLimitCases));

// Parentheses and minus signs nest by recursion: a line of thousands fails instead of
// exhausting the stack, while ordinary nesting is read.
TEST(AssemblerExpressionNesting, IsBounded)
{
    AssemblerMarkUp assembler;
    for (const char open : {'(', '-'}) {
        const std::string deep = "DATA " + std::string(100000, open) + "1";
        AssembleBoth(assembler, deep);
        EXPECT_EQ(assembler.GetLineMessage(0), "Expression nested too deep") << open;
    }
    AssembleBoth(assembler, "DATA " + std::string(100, '(') + "7" + std::string(100, ')'));
    EXPECT_EQ(assembler.GetLineMessage(0), "");
    EXPECT_EQ(assembler.miValue, 7);
}

} // namespace
