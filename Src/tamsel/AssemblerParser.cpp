// The line parser: one source line becomes its marked-up text, its tokens and the line's
// result fields. Statements, operand forms, conditions and conditional assembly.

#include "tamsel/AssemblerMarkUp.h"

#include "framework/ByteFormat.h"
#include "tamsel/AssemblerText.h"

#include <array>

namespace {

// What a source byte equal to the switch character becomes in the marked-up text, so that
// it is not read as a style switch and positions still map one to one.
constexpr char kSwitchStandIn = '?';

// The two characters that switch the mark-up to a style.
std::array<char, 2> SwitchText(int style)
{
    return {static_cast<char>(kMarkUpSwitch), static_cast<char>('0' + style)};
}

// Whether the rest of the line is a conditional directive, which is read even inside an
// inactive region so that nesting stays counted (other lines there, an ACM table included,
// are inactive).
bool BeginsConditionalDirective(std::string_view text)
{
    if (text.empty())
        return false;
    size_t count = 0;
    const StatementSpec* statements = StatementsOfLetter(UpperAscii(text[0]), count);
    for (size_t i = 0; i < count; ++i)
        if (StartsWithNoCase(text, statements[i].mpWord))
            return IsConditionalDirective(statements[i]);
    return false;
}

} // namespace

// ---- primitives ------------------------------------------------------------------------

void AssemblerMarkUp::ResetLine(std::string_view line)
{
    miLineStart = msMarked.size();
    msLineMessage.clear();
    msRest = line;
    mTokens.clear();
    mbLineDone = false;
    mbInStatement = false;
    mpStatement = nullptr;
    mbLabelLine = false;
    mbStatementLine = false;
    mbDefLine = false;
    mbCommentLine = false;
    mbIncludeLine = false;
    mbDataLine = false;
    mbNeedsValue = false;
    mbDataOperand = false;
    mbBitOperand = false;
    mbRamSource = false;
    miValue = 0;
    miLabelValue = 0;
    miSlot = 0;
    miOperandAddress = 0;
    miIndirectSource = 0;
    miInput = -1;
}

// The mark-up grows only here and in AppendSwitch. The repeat that feeds the generators marks
// nothing up: the run before it has.
void AssemblerMarkUp::AppendMarked(std::string_view text)
{
    if (!mbFeedGenerators)
        AppendGrowing(msMarked, text);
}

// Two characters around every token: pushed, which is cheaper than an append.
void AssemblerMarkUp::AppendSwitch(int style)
{
    if (mbFeedGenerators)
        return;
    const std::array<char, 2> text = SwitchText(style);
    MakeRoomGrowing(msMarked, text.size());
    msMarked.push_back(text[0]);
    msMarked.push_back(text[1]);
}

void AssemblerMarkUp::AppendSource(std::string_view text)
{
    const size_t start = msMarked.size();
    AppendMarked(text);
    for (size_t i = start; i < msMarked.size(); ++i)
        if (static_cast<unsigned char>(msMarked[i]) == kMarkUpSwitch)
            msMarked[i] = kSwitchStandIn;
}

void AssemblerMarkUp::CopyBlanks()
{
    size_t n = 0;
    while (n < msRest.size() && IsBlank(msRest[n]))
        ++n;
    if (n == 0)
        return;
    AppendMarked(msRest.substr(0, n));
    msRest.remove_prefix(n);
}

// Spaces before the end of a statement; they stay in the marked-up text so that every
// character keeps its place.
void AssemblerMarkUp::DropSpaces()
{
    size_t n = 0;
    while (n < msRest.size() && msRest[n] == ' ')
        ++n;
    AppendMarked(msRest.substr(0, n));
    msRest.remove_prefix(n);
}

void AssemblerMarkUp::MarkToken(size_t n, int style, std::string_view prefix)
{
    const std::string_view text = msRest.substr(0, n);
    AppendSwitch(style);
    AppendSource(text);
    AppendSwitch(kStyleNormal);
    if (style != kStyleError && mTokens.size() < miTokenLimit) {
        std::string& token = mTokens.emplace_back(text);
        if (!prefix.empty())
            token.insert(0, prefix);
    }
    msRest.remove_prefix(text.size());
}

bool AssemblerMarkUp::TryKeyword(std::string_view word)
{
    if (mbAlternativeMatched || !StartsWithNoCase(msRest, word))
        return false;
    mbAlternativeMatched = true;
    AppendSwitch(kStyleToken);
    AppendMarked(word);
    AppendSwitch(kStyleNormal);
    msRest.remove_prefix(word.size());
    mTokens.emplace_back(word);
    CopyBlanks();
    return true;
}

// The index of the word that matched, -1 when none did.
int AssemblerMarkUp::TryKeywords(const KeywordList& words)
{
    for (size_t i = 0; i < words.miCount; ++i)
        if (TryKeyword(words.mpWords[i]))
            return static_cast<int>(i);
    return -1;
}

void AssemblerMarkUp::ClearAlternatives()
{
    mbAlternativeMatched = false;
}

void AssemblerMarkUp::RequireAlternative(const char* message)
{
    if (!mbAlternativeMatched)
        FailLine(message);
}

void AssemblerMarkUp::FailLine(const std::string& message)
{
    mbLineDone = true;
    AppendSwitch(kStyleError);
    AppendSource(msRest);
    AppendSwitch(kStyleNormal);
    msRest = std::string_view();
    SetLineMessage(message);
}

void AssemblerMarkUp::FailWholeLine(const std::string& message)
{
    // The text marked so far turns to error style: its first switch gives way to one in
    // front of it.
    const size_t first = msMarked.find(static_cast<char>(kMarkUpSwitch), miLineStart);
    if (first != std::string::npos) {
        msMarked.erase(first, 2);
        const std::array<char, 2> text = SwitchText(kStyleError);
        msMarked.insert(miLineStart, text.data(), text.size());
    }
    FailLine(message);
}

void AssemblerMarkUp::SetLineMessage(const std::string& message)
{
    if (!msLineMessage.empty())
        return;
    msLineMessage = message;
    mbNoLineMessage = false;
}

void AssemblerMarkUp::EndStatement()
{
    if (!mbInStatement || mbLineDone)
        return;
    mbLineDone = true;
    DropSpaces();
    if (!msRest.empty())
        FailLine(kMsgExtraCharacters);
}

bool AssemblerMarkUp::OperandsActive() const
{
    return mbInStatement && !mbLineDone;
}

bool AssemblerMarkUp::MatchMnemonic(const StatementSpec& statement)
{
    if (mbInStatement) {
        mbLineDone = true;
        return false;
    }
    const std::string_view word = statement.mpWord;
    if (mbLineDone || !StartsWithNoCase(msRest, word))
        return false;
    mbInStatement = true;
    mbForwardRefs = true;
    AppendSwitch(kStyleToken);
    AppendMarked(word);
    AppendSwitch(kStyleNormal);
    msRest.remove_prefix(word.size());
    mbStatementLine = true;
    msMnemonic = word;
    mpStatement = &statement;
    mTokens.emplace_back(word);
    mbDataLine = word == "DATA";
    mbDefLine = word == "DEF";
    mbIncludeLine = word.substr(0, 9) == "#INCLUDE ";
    CopyBlanks();
    return true;
}

// ---- one line --------------------------------------------------------------------------

void AssemblerMarkUp::AssembleLine(std::string_view line)
{
    ResetLine(line);
    CopyBlanks();
    if (!mbLineDone && msRest.substr(0, 2) == "//") {
        mbLineDone = true;
        mbCommentLine = true;
        MarkToken(msRest.size(), kStyleComment);
        CopyBlanks();
    }
    if (!msRest.empty() && msRest[0] == '$')
        DefineLabel();

    // Inside an inactive region only the conditional directives are read; a label at the
    // front of the line has been defined all the same.
    if (miIfDepth > 0 && miIfInactive != 0 && !BeginsConditionalDirective(msRest)) {
        mbLineDone = true;
        MarkToken(msRest.size(), kStyleInactive);
        CopyBlanks();
        AppendSource(msRest);
        return;
    }

    if (!msRest.empty())
        ParseStatement(UpperAscii(msRest[0]));
    CopyBlanks();
    if (!mbLineDone && !msRest.empty())
        FailLine(kMsgUnexpectedCharacters);
    AppendSource(msRest);
}

void AssemblerMarkUp::ParseStatement(char upper)
{
    size_t count = 0;
    const StatementSpec* statements = StatementsOfLetter(upper, count);
    for (size_t i = 0; i < count; ++i) {
        if (!MatchMnemonic(statements[i]))
            continue;
        for (OperandStep step : statements[i].mSteps) {
            if (step == OperandStep::kEnd)
                break;
            RunOperandStep(step);
        }
        EndStatement();
        return;
    }
}

void AssemblerMarkUp::RunOperandStep(OperandStep step)
{
    switch (step) {
    case OperandStep::kEnd: break;
    case OperandStep::kAluOperand: ParseAluOperand(); break;
    case OperandStep::kAccOrData: ParseAccOrData(); break;
    case OperandStep::kImmediate: ParseImmediate(); break;
    case OperandStep::kApbDataSource: ParseDataSource(); break;
    case OperandStep::kSlot: ParseSlot(); break;
    case OperandStep::kApbValue:
        if (mbNeedsValue)
            ParseExpression(kNoLimit);
        break;
    case OperandStep::kAddress: ParseAddress(); break;
    case OperandStep::kBitNumber: ParseBitNumber(); break;
    case OperandStep::kLabel: ParseLabelReference(kNoLimit); break;
    case OperandStep::kCondition: ParseCondition(); break;
    case OperandStep::kNumberList: ParseNumberList(); break;
    case OperandStep::kDataValue: ParseExpression(kNoLimit); break;
    case OperandStep::kSymbolDefinition:
        DefineSymbol();
        ParseDefValue();
        break;
    case OperandStep::kIfExpression:
        // The condition may use only names defined on earlier lines.
        mbForwardRefs = false;
        ParseExpression(kNoLimit);
        break;
    case OperandStep::kIfDirective: ParseConditional(+1); break;
    case OperandStep::kElseDirective: ParseConditional(0); break;
    case OperandStep::kEndifDirective: ParseConditional(-1); break;
    }
}

// ---- operand forms ---------------------------------------------------------------------

void AssemblerMarkUp::TakeDataSourceToken()
{
    std::string& last = mTokens.back();
    msDataSource = last.substr(0, 3);
    last.insert(0, 1, 'i');
}

void AssemblerMarkUp::ParseAluOperand()
{
    if (!OperandsActive())
        return;
    miIndirectSource = 0;
    ClearAlternatives();
    const int source = TryKeywords(kAluSources);
    if (source == 0) {
        miIndirectSource = 1;
        mbRamSource = true;
    } else if (source < 0) {
        mTokens.emplace_back("DAT");
    }
    TakeDataSourceToken();
    if (mbRamSource)
        ParseAddress();
    else
        ParseExpression(kNoLimit);
    mbDataOperand = true;
}

void AssemblerMarkUp::ParseAccOrData()
{
    if (!OperandsActive())
        return;
    miIndirectSource = 0;
    ClearAlternatives();
    const int source = TryKeywords(kAccOrDataSources);
    if (source < 0)
        mTokens.emplace_back(msRest.empty() ? "ACC" : "DAT");
    TakeDataSourceToken();
    if (msDataSource == "ACC") {
        miIndirectSource = 1;
        return;
    }
    ParseExpression(kNoLimit);
    mbDataOperand = true;
}

void AssemblerMarkUp::ParseImmediate()
{
    if (!OperandsActive())
        return;
    miIndirectSource = 0;
    ClearAlternatives();
    if (TryKeywords(kImmediateSources) < 0)
        mTokens.emplace_back("DAT");
    TakeDataSourceToken();
    ParseExpression(kNoLimit);
    mbDataOperand = true;
}

void AssemblerMarkUp::ParseDataSource()
{
    if (!OperandsActive())
        return;
    ClearAlternatives();
    mbNeedsValue = TryKeywords(kApbRegisterSources) < 0;
    TryKeywords(kDataSources);
    if (mbAlternativeMatched)
        TakeDataSourceToken();
    else
        FailLine(kMsgExpectingDataSource);
}

void AssemblerMarkUp::ParseSlot()
{
    if (!OperandsActive())
        return;
    ParseExpression(kSlotLimit);
    miSlot = miValue;
}

void AssemblerMarkUp::ParseAddress()
{
    if (!OperandsActive())
        return;
    ParseExpression(kAddressLimit);
    miOperandAddress = miValue;
}

void AssemblerMarkUp::ParseBitNumber()
{
    if (!OperandsActive())
        return;
    ParseExpression(kBitLimit);
    miBitMask = static_cast<int>(1u << (static_cast<uint32_t>(miValue) & 31u));
    mbBitOperand = true;
}

void AssemblerMarkUp::ParseNumberList()
{
    int count = 0;
    int third = 0;
    while (OperandsActive() && !msRest.empty()) {
        if (!IsDigit(msRest[0])) { // "0x" begins with a digit too
            FailLine(kMsgNumberRequired);
            break;
        }
        const size_t tokens = mTokens.size();
        ParseExpression(kNoLimit);
        ++count;
        if (count == 1)
            miSlot = miValue;
        else if (count == 2)
            miOperandAddress = miValue;
        else if (count == 3)
            third = miValue;
        else
            mTokens.resize(tokens); // read and ignored: it reaches no generator
    }
    if (count >= 3)
        miValue = third;
}

void AssemblerMarkUp::ParseCondition()
{
    if (!OperandsActive())
        return;
    ClearAlternatives();
    if (TryKeywords(kConditionWords) < 0)
        return;
    CopyBlanks();
    std::string& condition = mTokens.back();
    condition = std::string(NormalisedConditionWord(condition));

    ClearAlternatives();
    const int input = TryKeywords(kInputWords);
    if (input >= 0)
        miInput = kHighestInput - input;
    TryKeywords(kFlagWords);
    RequireAlternative(kMsgExpectingFlag);
    if (mbLineDone)
        return;

    // Only NEGATIVE and LTE_ZERO exist as flags: their opposites flip the condition.
    std::string& word = mTokens[mTokens.size() - 2];
    std::string& flag = mTokens.back();
    if (flag == "POSITIVE" || flag == "GT_ZERO") {
        word = word == "IF" ? "IFNOT" : "IF";
        flag = flag == "POSITIVE" ? "NEGATIVE" : "LTE_ZERO";
    }
    word.insert(0, 1, 'i');
    flag.insert(0, 1, 'i');
}

// kind: +1 "#IF", 0 "#ELSE", -1 "#ENDIF".
void AssemblerMarkUp::ParseConditional(int kind)
{
    if (!OperandsActive())
        return;
    const uint32_t bit = 1u << miIfDepth;
    miIfDepth += kind;
    // The directive makes no word and reaches no generator.
    mTokens.pop_back();
    mbStatementLine = false;
    mbLabelLine = false;
    mbCommentLine = false;

    if (kind > 0) {
        if (miIfDepth > kMaxIfDepth) {
            FailWholeLine(kMsgIfTooDeep);
            --miIfDepth;
        } else if (miValue <= 0) {
            miIfInactive |= bit;
        }
    } else if (kind < 0) {
        if (miIfDepth < 0) {
            FailWholeLine(kMsgEndifWithoutIf);
            miIfDepth = 0;
        } else {
            miIfInactive &= ~(bit >> 1);
        }
    } else if (miIfDepth <= 0) {
        FailWholeLine(kMsgElseOutsideIf);
    } else if (mbLastWasElse) {
        FailWholeLine(kMsgElseTwice);
    } else {
        miIfInactive ^= bit >> 1;
    }
    mbLastWasElse = kind == 0;
}
