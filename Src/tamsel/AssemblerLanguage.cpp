/*
 * Holds the assembler's statement, keyword, operator and usage tables and the lookups over them.
 * Statements are grouped by first character; StatementsOfLetter finds a group through a 256-entry
 * index built on first use, and the entries in a group are tried in order, so a word must come
 * before any shorter word that begins it. Each statement gives its operand steps ending in E, the
 * count of store words it takes (0 for DEF and the directives, 91 for the ACM table include), a
 * maxima kind and a flag. The keyword lists wrap fixed arrays with their lengths and keep the same
 * longer-first order where words share a prefix.
 */
#include "tamsel/AssemblerLanguage.h"

#include <array>
#include <cstring>

namespace {

using S = OperandStep;
using M = MaximaKind;
// E marks the end of a statement's operand steps.
constexpr S E = S::kEnd;

// Grouped by first character; within a group in trial order (prefix matching: longer first).
const StatementSpec kStatements[] = {
    {"AND", {S::kAluOperand, E}, 1, M::kNone, false},
    {"ADDZ", {S::kAccOrData, E}, 1, M::kNone, false},
    {"ADD", {S::kAluOperand, E}, 1, M::kNone, false},
    {"APBWRTZ", {S::kApbDataSource, S::kSlot, S::kApbValue, E}, 1, M::kApbSlot, true},
    {"APBREADZ", {S::kSlot, E}, 1, M::kApbSlot, false},
    {"APBWRT", {S::kApbDataSource, S::kSlot, S::kAddress, S::kApbValue}, 1, M::kApbAddressed, true},
    {"APBREAD", {S::kSlot, S::kAddress, E}, 1, M::kApbAddressed, false},
    {"BITTST", {S::kBitNumber, E}, 1, M::kNone, false},
    {"BITCLR", {S::kBitNumber, E}, 1, M::kNone, false},
    {"BITSET", {S::kBitNumber, E}, 1, M::kNone, false},
    {"CALL", {S::kCondition, S::kLabel, E}, 1, M::kNone, false},
    {"CMPLEQ", {S::kImmediate, E}, 1, M::kNone, false},
    {"CMP", {S::kAluOperand, E}, 1, M::kNone, false},
    {"DATA", {S::kDataValue, E}, 1, M::kNone, false},
    {"DEF", {S::kSymbolDefinition, E}, 0, M::kNone, false},
    {"DECZ", {E}, 1, M::kNone, false},
    {"DECLOOP", {E}, 1, M::kNone, false},
    {"DEC", {E}, 1, M::kNone, false},
    {"HALT", {S::kCondition, E}, 1, M::kNone, false},
    {"IOWRT", {S::kAccOrData, E}, 1, M::kIoOutput, true},
    {"INCZ", {E}, 1, M::kNone, false},
    {"INCLOOP", {E}, 1, M::kNone, false},
    {"INC", {E}, 1, M::kNone, false},
    {"IOREAD", {E}, 1, M::kNone, false},
    {"JUMP", {S::kCondition, S::kLabel, E}, 1, M::kNone, false},
    // LOADLOOP records its data source like LOADZ, so that the rules on its forms can fire.
    {"LOADLOOP", {S::kAccOrData, E}, 1, M::kZValue, true},
    {"LOADZ", {S::kAccOrData, E}, 1, M::kZValue, true},
    {"LOAD", {S::kAluOperand, E}, 1, M::kNone, false},
    {"MULT", {S::kAluOperand, E}, 1, M::kMultiplier, false},
    {"NOP", {E}, 1, M::kNone, false},
    {"OR", {S::kAluOperand, E}, 1, M::kNone, false},
    {"PUSH", {S::kAccOrData, E}, 1, M::kNone, true},
    {"POP", {E}, 1, M::kNone, false},
    {"RAMWRT", {S::kAddress, S::kAccOrData, E}, 1, M::kNone, true},
    {"RAMREAD", {S::kAddress, E}, 1, M::kNone, false},
    {"ROL", {E}, 1, M::kNone, false},
    {"ROR", {E}, 1, M::kNone, false},
    {"RETURN", {S::kCondition, E}, 1, M::kNone, false},
    {"RETISR", {S::kCondition, E}, 1, M::kNone, false},
    {"SUBZ", {S::kImmediate, E}, 1, M::kNone, false},
    {"SUB", {S::kImmediate, E}, 1, M::kNone, false},
    {"SHL0", {E}, 1, M::kNone, false},
    {"SHR0", {E}, 1, M::kNone, false},
    {"SHL1", {E}, 1, M::kNone, false},
    {"SHR1", {E}, 1, M::kNone, false},
    {"SHLE", {E}, 1, M::kNone, false},
    {"SHRE", {E}, 1, M::kNone, false},
    {"USER", {S::kNumberList, E}, 1, M::kNone, false},
    {"WAIT", {S::kCondition, E}, 1, M::kNone, false},
    {"XOR", {S::kAluOperand, E}, 1, M::kNone, false},
    // The keyword line and the 90 words of the ACM table.
    {"#INCLUDE \"ACMTABLE\"", {E}, 91, M::kNone, false},
    {"#IF", {S::kIfExpression, S::kIfDirective, E}, 0, M::kNone, false},
    {"#ELSE", {S::kElseDirective, E}, 0, M::kNone, false},
    {"#ENDIF", {S::kEndifDirective, E}, 0, M::kNone, false},
};

// The slice of kStatements whose words begin with one character; a count of 0 means no statement
// begins with it.
struct LetterRange
{
    size_t miFirst = 0;
    size_t miCount = 0;
};

// Relies on each group being contiguous, since miFirst is set only at a group's first entry. For
// example, the 'A' group is indices 0 to 6 (AND through APBREAD), giving miFirst 0 and miCount 7,
// and 'B' gives miFirst 7 and miCount 3.
std::array<LetterRange, 256> BuildLetterIndex()
{
    std::array<LetterRange, 256> index{};
    for (size_t i = 0; i < sizeof(kStatements) / sizeof(kStatements[0]); ++i) {
        LetterRange& range = index[static_cast<unsigned char>(kStatements[i].mpWord[0])];
        if (range.miCount == 0)
            range.miFirst = i;
        ++range.miCount;
    }
    return index;
}

// Taking the array by reference lets N be its length at compile time, so a list can never disagree
// with its array.
template <size_t N>
constexpr KeywordList ListOf(const std::string_view (&words)[N])
{
    return KeywordList{words, N};
}

// IFNOT comes before IF, and DAT16 and DAT8 before DAT in the lists below, so that a longer word
// is found before a shorter one it starts with.
constexpr std::string_view kConditionWordTexts[] = {"NOTIF", "IFNOT", "IF", "WHILE", "UNTIL"};
// INPUT27 before INPUT2, and so on down.
constexpr std::string_view kInputWordTexts[] = {
    "INPUT27", "INPUT26", "INPUT25", "INPUT24", "INPUT23", "INPUT22", "INPUT21",
    "INPUT20", "INPUT19", "INPUT18", "INPUT17", "INPUT16", "INPUT15", "INPUT14",
    "INPUT13", "INPUT12", "INPUT11", "INPUT10", "INPUT9",  "INPUT8",  "INPUT7",
    "INPUT6",  "INPUT5",  "INPUT4",  "INPUT3",  "INPUT2",  "INPUT1",  "INPUT0"};
constexpr std::string_view kFlagWordTexts[] = {"ALWAYS",   "ZERO",     "LOOPZ",    "ZZERO",
                                      "NEGATIVE", "POSITIVE", "LTE_ZERO", "GT_ZERO"};
constexpr std::string_view kAluSourceTexts[] = {"RAM", "DAT16", "DAT8", "DAT"};
constexpr std::string_view kAccOrDataSourceTexts[] = {"ACC", "DAT16", "DAT8", "DAT"};
constexpr std::string_view kImmediateSourceTexts[] = {"DAT"};
constexpr std::string_view kApbRegisterSourceTexts[] = {"ACC", "ACM"};
constexpr std::string_view kDataSourceTexts[] = {"DAT16", "DAT8", "DAT"};

// Two-character operators come before their one-character prefixes, as "<<" and "<=" before "<".
// The ranks follow C's relative order, with lower numbers for operators that bind more tightly: 5
// for multiplicative, up to 12 for '|'.
const OperatorSpec kOperators[] = {
    {"<<", 7, OperatorKind::kShiftLeft},  {"<=", 8, OperatorKind::kLessEqual},
    {"<", 8, OperatorKind::kLess},        {">>", 7, OperatorKind::kShiftRight},
    {">=", 8, OperatorKind::kGreaterEqual}, {">", 8, OperatorKind::kGreater},
    {"==", 9, OperatorKind::kEqual},      {"!=", 9, OperatorKind::kNotEqual},
    {"*", 5, OperatorKind::kMultiply},    {"/", 5, OperatorKind::kDivide},
    {"+", 6, OperatorKind::kAdd},         {"-", 6, OperatorKind::kSubtract},
    {"&", 10, OperatorKind::kAnd},        {"^", 11, OperatorKind::kXor},
    {"|", 12, OperatorKind::kOr},
};

} // namespace

// A conditional directive is recognised by its steps rather than its word, so #IF counts through
// its kIfDirective step.
bool IsConditionalDirective(const StatementSpec& statement)
{
    for (OperandStep step : statement.mSteps)
        if (step == OperandStep::kIfDirective || step == OperandStep::kElseDirective ||
            step == OperandStep::kEndifDirective)
            return true;
    return false;
}

size_t StatementCount()
{
    return sizeof(kStatements) / sizeof(kStatements[0]);
}

size_t StatementIndex(const StatementSpec& statement)
{
    // Pointer subtraction is only meaningful for a reference into kStatements, such as one
    // obtained from StatementsOfLetter.
    return static_cast<size_t>(&statement - kStatements);
}

const StatementSpec* StatementsOfLetter(char upper, size_t& count)
{
    // The index is built once, on the first call.
    static const std::array<LetterRange, 256> index = BuildLetterIndex();
    // The character is indexed as unsigned char so that bytes above 127 cannot give a negative
    // index. Callers pass the uppercase form, because the words are stored in upper case.
    const LetterRange& range = index[static_cast<unsigned char>(upper)];
    count = range.miCount;
    // When count is 0 the returned pointer must not be read; the caller relies on count alone.
    return kStatements + range.miFirst;
}

const KeywordList kConditionWords = ListOf(kConditionWordTexts);
const KeywordList kInputWords = ListOf(kInputWordTexts);
const KeywordList kFlagWords = ListOf(kFlagWordTexts);
const KeywordList kAluSources = ListOf(kAluSourceTexts);
const KeywordList kAccOrDataSources = ListOf(kAccOrDataSourceTexts);
const KeywordList kImmediateSources = ListOf(kImmediateSourceTexts);
const KeywordList kApbRegisterSources = ListOf(kApbRegisterSourceTexts);
const KeywordList kDataSources = ListOf(kDataSourceTexts);

// Maps synonyms to one spelling, NOTIF and UNTIL to IFNOT and WHILE to IF; every other word, IFNOT
// and IF included, is returned unchanged.
std::string_view NormalisedConditionWord(std::string_view word)
{
    if (word == "NOTIF" || word == "UNTIL")
        return "IFNOT";
    if (word == "WHILE")
        return "IF";
    return word;
}

const OperatorSpec* OperatorAt(std::string_view text)
{
    // A first character that begins no operator is rejected without searching the table. In the
    // search, "<=5" returns the kLessEqual entry, and a lone "=" passes this check but matches
    // nothing, giving nullptr.
    if (text.empty() || !std::strchr("<>=!*/+-&^|", text[0]))
        return nullptr;
    for (const OperatorSpec& op : kOperators)
        if (text.substr(0, op.mpText.size()) == op.mpText)
            return &op;
    return nullptr;
}

// Each entry has a name and a list of statement forms; only SHL and SHR list any, each gathering
// its three shift forms. The source forms such as "RAMWRT DAT" and "LOADZ ACC" are listed apart
// from the bare statement words.
const UsageVariable kUsageVariables[] = {
    {"AND", {}},
    {"BITCLR", {}},
    {"BITTST", {}},
    {"XOR", {}},
    {"CMP", {}},
    {"OR", {}},
    {"BITSET", {}},
    {"ADD", {}},
    {"SUB", {}},
    {"CMPLEQ", {}},
    {"INC", {}},
    {"SHL", {"SHL0", "SHL1", "SHLE"}}, // any shift left
    {"SHR", {"SHR0", "SHR1", "SHRE"}}, // any shift right
    {"ROL", {}},
    {"ROR", {}},
    {"CALL", {}},
    {"RETURN", {}},
    {"RETISR", {}},
    {"PUSH", {}},
    {"POP", {}},
    {"RAMWRT", {}},
    {"RAMREAD", {}},
    {"APBWRT ACC", {}},
    {"APBWRT ACM", {}},
    {"APBWRT DAT", {}},
    {"DEC", {}},
    {"MULT", {}},
    {"DECZ", {}},
    {"INCZ", {}},
    {"ADDZ", {}},
    {"SUBZ", {}},
    {"APBWRTZ", {}},
    {"APBWRTZ ACM", {}},
    {"APBREADZ", {}},
    {"LOADLOOP", {}},
    {"DECLOOP", {}},
    {"INCLOOP", {}},
    {"LOADZ", {}},
    {"IOREAD", {}},
    {"IOWRT", {}},
    {"RAMWRT DAT", {}},
    {"PUSH DAT", {}},
    {"LOADLOOP DAT", {}},
    {"LOADZ DAT", {}},
    {"IOWRT DAT", {}},
    {"RAMWRT ACC", {}},
    {"PUSH ACC", {}},
    {"LOADLOOP ACC", {}},
    {"LOADZ ACC", {}},
    {"IOWRT ACC", {}},
    {kAluToRamForm, {}},
    {"#INCLUDE \"ACMTABLE\"", {}},
};
// The count comes from the array itself, so adding an entry needs no change here.
const size_t kUsageVariableCount = sizeof(kUsageVariables) / sizeof(kUsageVariables[0]);
