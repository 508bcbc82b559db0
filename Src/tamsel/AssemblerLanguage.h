#pragma once
// The assembly language as data: the statements with their operand forms in the order in
// which they are tried, the keyword lists, the operators, the instruction forms that become
// "$Uses" variables, and the message texts. The parser (AssemblerMarkUp) walks these tables.

#include <cstddef>
#include <string_view>

// One step of a statement's operand chain.
enum class OperandStep
{
    kEnd,              // no more operands
    kAluOperand,       // RAM address or DAT/DAT8/DAT16 value
    kAccOrData,        // ACC, or a DAT/DAT8/DAT16 value
    kImmediate,        // DAT value
    kApbDataSource,    // ACC, ACM or DAT/DAT8/DAT16 (no default)
    kSlot,             // APB slot, 0 to 15
    kApbValue,         // a value when the data source needs one
    kAddress,          // APB or RAM address, 0 to 65535
    kBitNumber,        // 0 to 31
    kLabel,            // "$" and a label name
    kCondition,        // optional IF/IFNOT and a flag
    kNumberList,       // the numbers of USER
    kDataValue,        // the value of DATA
    kSymbolDefinition, // the name and value of DEF
    kIfExpression,     // the expression of #IF
    kIfDirective,      // opens a conditional block
    kElseDirective,    // toggles the current block
    kEndifDirective    // closes the current block
};

// Which maxima of the program a statement feeds besides the data operand and the input.
enum class MaximaKind
{
    kNone,
    kApbAddressed, // slot, APB address and directly written data
    kApbSlot,      // slot and directly written data
    kZValue,       // value loaded into Z
    kIoOutput,     // value written to the outputs
    kMultiplier    // immediate multiplier
};

struct StatementSpec
{
    std::string_view mpWord;       // upper-case spelling, matched by prefix
    OperandStep mSteps[4];         // operand chain, ended by kEnd
    int miWords;                   // instruction words the statement makes
    MaximaKind meMaxima;
    bool mbSourceForm;             // also recorded as "<mnemonic> <data source>"
};

// The statements whose word begins with this (upper-case) character, in trial order;
// longer words come before their prefixes. count is 0 for characters without statements.
const StatementSpec* StatementsOfLetter(char upper, size_t& count);
// "#IF", "#ELSE" and "#ENDIF": they steer assembly and make no word.
bool IsConditionalDirective(const StatementSpec& statement);
// Statements are numbered from 0 in table order.
size_t StatementCount();
size_t StatementIndex(const StatementSpec& statement);

// A keyword list tried in order; the first word that begins the text matches.
struct KeywordList
{
    const std::string_view* mpWords;
    size_t miCount;
};

extern const KeywordList kConditionWords;  // NOTIF IFNOT IF WHILE UNTIL
extern const KeywordList kInputWords;      // INPUT27 down to INPUT0 (index i is INPUT(27-i))
extern const KeywordList kFlagWords;       // ALWAYS ZERO LOOPZ ZZERO NEGATIVE POSITIVE LTE_ZERO GT_ZERO
extern const KeywordList kAluSources;      // RAM DAT16 DAT8 DAT
extern const KeywordList kAccOrDataSources; // ACC DAT16 DAT8 DAT
extern const KeywordList kImmediateSources; // DAT
extern const KeywordList kApbRegisterSources; // ACC ACM
extern const KeywordList kDataSources;     // DAT16 DAT8 DAT
constexpr int kHighestInput = 27;

// The condition word as the encoder reads it: NOTIF and UNTIL become IFNOT, WHILE becomes IF.
std::string_view NormalisedConditionWord(std::string_view word);

// Binary operators; two-character ones are listed before their one-character prefixes.
enum class OperatorKind
{
    kMultiply, kDivide, kAdd, kSubtract, kShiftLeft, kShiftRight,
    kLessEqual, kLess, kGreaterEqual, kGreater, kEqual, kNotEqual, kAnd, kXor, kOr
};
struct OperatorSpec
{
    std::string_view mpText;
    int miPrecedence; // lower binds tighter
    OperatorKind meKind;
};
// The operator that begins text, or null.
const OperatorSpec* OperatorAt(std::string_view text);
constexpr int kOuterLevel = 18;      // admits every binary operator
constexpr int kUnaryMinusLevel = 3;  // admits none: unary minus binds tightest

// Expression limits besides a positive maximum.
constexpr int kNoLimit = -1;
constexpr int kNoLimitNoSymbols = -2;
constexpr int kSlotLimit = 15;
constexpr int kBitLimit = 31;
constexpr int kAddressLimit = 65535;

constexpr int kMaxIfDepth = 30;
// Parentheses and unary minus recurse; deeper expressions fail instead of exhausting the stack.
constexpr int kMaxExpressionNesting = 200;

// "$Uses" variables in the order in which they are set. The variable is "$Uses" and mpName
// without blanks, double quotes and "#"; it is true when the form mpName was used, or, for a
// group, any of mpForms.
struct UsageVariable
{
    const char* mpName;
    const char* mpForms[3];
};
extern const UsageVariable kUsageVariables[];
extern const size_t kUsageVariableCount;
constexpr const char* kAluToRamForm = "ALU-to-RAM";

// Message texts of a line.
constexpr const char* kMsgUnexpectedCharacters = "Unexpected characters at end of line";
constexpr const char* kMsgExtraCharacters = "Extra characters at end of line";
constexpr const char* kMsgIfTooDeep = "#if nested too deep";
constexpr const char* kMsgEndifWithoutIf = "#endif without #if";
constexpr const char* kMsgElseOutsideIf = "#else outside #if, #endif";
constexpr const char* kMsgElseTwice = "more than one #else in succession";
constexpr const char* kMsgExpectingDataSource = "Expecting Data Source Specifier";
constexpr const char* kMsgExpectingFlag = "Expecting INPUTn or ZERO or...";
constexpr const char* kMsgExpectingLabel = "Expecting a $Label";
constexpr const char* kMsgNumberRequired = "Number required";
constexpr const char* kMsgExpectedNumberOrName = "Expected a number - Starting with a digit or 0x";
constexpr const char* kMsgExpectedNumber = "Expected a number";
constexpr const char* kMsgNumberAboveLimit = "Number must not be more than %i";
constexpr const char* kMsgNumberAbove32Bits = "Number must not be more than 0xFFFFFFFF";
constexpr const char* kMsgBadQuotedCharacter = "Expected an ASCII character in single quotes";
constexpr const char* kMsgClosingBrace = "Required closing brace";
constexpr const char* kMsgDivisionByZero = "Division by zero";
constexpr const char* kMsgBadSymbolName = "Bad symbol name";
constexpr const char* kMsgExpressionTooDeep = "Expression nested too deep";
constexpr const char* kMsgSymbolUndefined = "Symbol %s not defined";
constexpr const char* kMsgSymbolLater = "Symbol %s not defined until later";
constexpr const char* kMsgSymbolTwice = "Symbol %s defined more than once";
constexpr const char* kMsgLabelNameMissing = "Expecting Label name after $";
constexpr const char* kMsgLabelUndefined = "Label %s not defined";
constexpr const char* kMsgLabelLater = "Label %s not defined until later";
constexpr const char* kMsgLabelAboveLimit = "Value specified by %s more than %i";
constexpr const char* kMsgLabelTwice = "Label %s defined more than once";
constexpr const char* kMsgUncarriedCharacter = "Control character %s cannot be sent to a host (XML 1.0 cannot carry it)";
