#include "RandomProgram.h"

#include "framework/XmlCharacters.h"
#include "tamsel/AssemblerLanguage.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <iterator>
#include <random>
#include <vector>

namespace {

// A fixed engine and plain modulo arithmetic, so that a seed's program does not depend on the
// standard library's distributions.
class Random
{
public:
    explicit Random(uint32_t seed) : mEngine(seed) {}
    uint32_t Next() { return static_cast<uint32_t>(mEngine()); }
    int Below(size_t n) { return n == 0 ? 0 : static_cast<int>(Next() % n); }
    int Between(int low, int high) { return low + Below(static_cast<size_t>(high - low + 1)); }
    bool Chance(int percent) { return Below(100) < percent; }
    template <typename T>
    const T& Pick(const std::vector<T>& items)
    {
        return items[static_cast<size_t>(Below(items.size()))];
    }

private:
    std::mt19937 mEngine;
};

const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
const char kNameChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";
// Names that are VHDL reserved words (the generated identifiers carry a prefix).
const char* const kReservedNames[] = {"label", "END", "Signal", "in", "process", "constant", "xor"};
// The language's binary operators (one the assembler does not know makes every program fail).
const char* const kOperators[] = {"*",  "/", "+",  "-",  "<<", ">>", "<=", "<",
                                  ">=", ">", "==", "!=", "&",  "^",  "|"};

std::vector<std::string> Words(const KeywordList& list)
{
    return std::vector<std::string>(list.mpWords, list.mpWords + list.miCount);
}

bool IsLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool StartsWithNoCase(const std::string& text, const std::string& word)
{
    if (text.size() < word.size())
        return false;
    for (size_t i = 0; i < word.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(text[i])) !=
            std::toupper(static_cast<unsigned char>(word[i])))
            return false;
    return true;
}

struct Symbol
{
    std::string msName;
    std::string msValue;  // the text after the name on its DEF line, once written
    bool mbKnown = false; // the value is miValue (a single number or character)
    uint32_t miValue = 0;
    bool mbDefined = false; // its DEF line is written

    // A reference starts with a letter or "_" (a digit starts a number).
    bool Referable() const { return IsLetter(msName[0]) || msName[0] == '_'; }
};

struct Label
{
    std::string msName;
    bool mbDefined = false;
};

// What one expression may hold.
struct Rules
{
    long long miLimit = -1;       // numbers and symbols at most this (-1: any)
    bool mbSymbols = true;        // DEF values hold none
    bool mbBackward = false;      // names defined on earlier lines only (#IF)
    bool mbLeadingMinus = true;   // false right after another expression: it would join it
    bool mbLeadingNumber = false; // USER's numbers begin with a digit
};

// A conditional block being written: whether its lines are known to be inactive.
struct Block
{
    bool mbKnown;
    bool mbActive;
};

class ProgramMaker
{
public:
    explicit ProgramMaker(uint32_t seed) : mRandom(seed) {}
    RandomProgram Make();

private:
    std::string NewName(bool digitFirst, const std::vector<std::string>& taken);
    std::string ShapedName(bool digitFirst);
    std::string CaseOf(const std::string& word);
    std::string Blank();
    std::string Gap();

    std::string Expression(Rules rules, int depth = 0);
    std::string Primary(const Rules& rules, int depth, bool first);
    std::string Number(long long limit, uint32_t* value = nullptr);
    std::string Character(uint32_t* value = nullptr);
    std::string NonZeroNumber(long long limit);
    std::string Divisor(const Rules& rules);
    std::string ShiftAmount(const Rules& rules, int depth);
    std::vector<std::string> LaterNames(const Rules& rules, bool nonZero) const;

    std::string Statement(const StatementSpec& statement);
    std::string SourceOperand(const KeywordList& keywords, const Rules& rules);
    std::string Condition();
    std::string Definition(Symbol& symbol);
    std::string Comment();
    char LineByte();
    std::string InactiveText();
    std::string LabelPrefix();
    bool Inactive() const;

    Random mRandom;
    std::vector<Label> mLabels;
    std::vector<Symbol> mSymbols;
    std::vector<const StatementSpec*> mStatements;
    std::vector<Block> mBlocks;
    bool mbLastWasElse = false;
    bool mbAfterExpression = false;
};

std::string ProgramMaker::ShapedName(bool digitFirst)
{
    auto run = [this](int low, int high) {
        std::string text;
        for (int n = mRandom.Between(low, high); n > 0; --n)
            text += kNameChars[mRandom.Below(sizeof kNameChars - 1)];
        return text;
    };
    const std::string letter(1, kLetters[mRandom.Below(sizeof kLetters - 1)]);
    switch (mRandom.Below(9)) {
    case 0: return letter + run(0, 8);
    case 1: return letter + run(0, 4) + "_";
    case 2: return letter + run(0, 3) + "__" + run(0, 3);
    case 3: return std::string(static_cast<size_t>(mRandom.Between(1, 3)), '_');
    case 4: return "_" + run(0, 5);
    case 5: return CaseOf(kReservedNames[mRandom.Below(std::size(kReservedNames))]);
    case 6: return letter;
    case 7: return (digitFirst ? std::to_string(mRandom.Below(1000)) : letter) + run(0, 3);
    default: return letter + run(30, 60);
    }
}

// A name no other of its kind has (names are case-sensitive), often one of the others in
// another case or with an underscore more, so that VHDL would see them clash.
std::string ProgramMaker::NewName(bool digitFirst, const std::vector<std::string>& taken)
{
    for (;;) {
        std::string name;
        if (!taken.empty() && mRandom.Chance(40)) {
            name = mRandom.Pick(taken);
            if (mRandom.Chance(70))
                name = CaseOf(name);
            else
                name += "_";
        } else {
            name = ShapedName(digitFirst);
        }
        if (std::find(taken.begin(), taken.end(), name) == taken.end())
            return name;
    }
}

std::string ProgramMaker::CaseOf(const std::string& word)
{
    std::string text = word;
    for (char& c : text)
        if (IsLetter(c))
            c = static_cast<char>(mRandom.Chance(50) ? std::toupper(static_cast<unsigned char>(c))
                                                     : std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Between tokens: nothing or blanks (spaces and commas).
std::string ProgramMaker::Blank()
{
    static const std::vector<std::string> blanks = {"", "", "", " ", " ", "  ", ",", " , "};
    return mRandom.Pick(blanks);
}

// Between operands: at least one blank.
std::string ProgramMaker::Gap()
{
    static const std::vector<std::string> gaps = {" ", " ", " ", ", ", ",", "   "};
    return mRandom.Pick(gaps);
}

std::string ProgramMaker::Number(long long limit, uint32_t* value)
{
    static const std::vector<uint32_t> edges = {
        0, 1, 2, 0x7F, 0x80, 0xFF, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFE, 0xFFFFFFFF};
    uint32_t v = mRandom.Chance(30) ? mRandom.Pick(edges) : mRandom.Next() >> mRandom.Below(32);
    if (limit >= 0)
        v = mRandom.Chance(20) ? static_cast<uint32_t>(limit)
                               : v % static_cast<uint32_t>(limit + 1);
    if (value)
        *value = v;
    const std::string zeros(static_cast<size_t>(mRandom.Chance(15) ? mRandom.Between(1, 4) : 0),
                            '0');
    switch (mRandom.Below(3)) {
    case 0: return zeros + std::to_string(v);
    case 1: {
        char digits[16];
        std::snprintf(digits, sizeof digits, "%X", v);
        return "0x" + zeros + CaseOf(digits);
    }
    default: {
        std::string bits;
        for (uint32_t rest = v; rest != 0; rest >>= 1)
            bits.insert(bits.begin(), rest & 1 ? '1' : '0');
        return "0b" + zeros + (bits.empty() ? "0" : bits);
    }
    }
}

std::string ProgramMaker::NonZeroNumber(long long limit)
{
    const long long high = limit >= 0 ? std::min<long long>(limit, 1000) : 1000;
    return std::to_string(mRandom.Between(1, static_cast<int>(high)));
}

// Any byte that a line can hold and a host can store: not the line feed, nor a C0 control
// that XML cannot carry (which makes its line faulty); those are drawn as a tab.
char ProgramMaker::LineByte()
{
    const auto byte = static_cast<unsigned char>(mRandom.Below(256));
    return byte == '\n' || XmlCannotCarry(byte) ? '\t' : static_cast<char>(byte);
}

// Every byte of a line; its value is the byte as a signed 8-bit number.
std::string ProgramMaker::Character(uint32_t* value)
{
    const auto byte = static_cast<unsigned char>(LineByte());
    if (value)
        *value = static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(byte)));
    return std::string("'") + static_cast<char>(byte) + "'";
}

std::string ProgramMaker::Expression(Rules rules, int depth)
{
    std::string text = Primary(rules, depth, true);
    const int operators = depth < 2 && mRandom.Chance(40) ? mRandom.Between(1, 3) : 0;
    for (int i = 0; i < operators; ++i) {
        const std::string op = kOperators[mRandom.Below(std::size(kOperators))];
        text += Blank() + op + Blank();
        if (op == "/")
            text += Divisor(rules);
        else if (op == "<<" || op == ">>")
            text += ShiftAmount(rules, depth);
        else
            text += Primary(rules, depth, false);
    }
    return text;
}

// Names of labels and symbols defined on later lines that the expression may hold; with
// nonZero only those whose value is not 0 in the last pass. A label defined below a statement
// comes after the statement's word, so its address is at least 1; of the symbols only those
// with a value fixed in advance are known.
std::vector<std::string> ProgramMaker::LaterNames(const Rules& rules, bool nonZero) const
{
    std::vector<std::string> names;
    if (rules.mbBackward)
        return names;
    if (rules.miLimit < 0 || rules.miLimit >= 65535)
        for (const Label& label : mLabels)
            if (!label.mbDefined)
                names.push_back("$" + label.msName);
    if (rules.mbSymbols)
        for (const Symbol& symbol : mSymbols)
            if (!symbol.mbDefined && symbol.Referable() &&
                (symbol.mbKnown ? (rules.miLimit < 0 || symbol.miValue <= rules.miLimit) &&
                                      (!nonZero || symbol.miValue != 0)
                                : rules.miLimit < 0 && !nonZero))
                names.push_back(symbol.msName);
    return names;
}

// A divisor that is not 0 in the last pass, a zero one being an error of the line: a number,
// or often a later name (which reads 0 in the first pass), bare, negated or in parentheses.
std::string ProgramMaker::Divisor(const Rules& rules)
{
    const std::vector<std::string> names = LaterNames(rules, true);
    if (names.empty() || mRandom.Chance(30))
        return NonZeroNumber(rules.miLimit);
    const std::string& name = mRandom.Pick(names);
    switch (mRandom.Below(4)) {
    case 0: return "-" + Blank() + name;
    case 1: return "(" + Blank() + name + Blank() + ")";
    default: return name;
    }
}

// Often a later name, so that the first pass shifts by 0.
std::string ProgramMaker::ShiftAmount(const Rules& rules, int depth)
{
    const std::vector<std::string> names = LaterNames(rules, false);
    if (names.empty() || mRandom.Chance(40))
        return Primary(rules, depth, false);
    return mRandom.Pick(names);
}

std::string ProgramMaker::Primary(const Rules& rules, int depth, bool first)
{
    if (first && rules.mbLeadingNumber)
        return Number(rules.miLimit);
    std::vector<const Symbol*> symbols;
    if (rules.mbSymbols)
        for (const Symbol& s : mSymbols)
            if (s.Referable() && (!rules.mbBackward || s.mbDefined) &&
                (rules.miLimit < 0 || (s.mbKnown && s.miValue <= rules.miLimit)))
                symbols.push_back(&s);
    std::vector<const Label*> labels;
    // A label's address is under every limit but the slot's and the bit number's.
    if (rules.miLimit < 0 || rules.miLimit >= 65535)
        for (const Label& l : mLabels)
            if (!rules.mbBackward || l.mbDefined)
                labels.push_back(&l);
    for (;;) {
        switch (mRandom.Below(8)) {
        case 0:
        case 1: return Number(rules.miLimit);
        case 2: return Character();
        case 3:
            if (!symbols.empty())
                return mRandom.Pick(symbols)->msName;
            break;
        case 4:
            if (!labels.empty())
                return "$" + mRandom.Pick(labels)->msName;
            break;
        case 5:
            if (depth < 3) {
                Rules inner = rules;
                inner.mbLeadingMinus = true;
                return "(" + Blank() + Expression(inner, depth + 1) + Blank() + ")";
            }
            break;
        case 6:
            if (depth < 3 && (!first || rules.mbLeadingMinus))
                return "-" + Blank() + Primary(rules, depth + 1, false);
            break;
        default: return Number(rules.miLimit);
        }
    }
}

// A data-source keyword of the list, or none (the language assumes one), and its value. An
// expression that begins with a symbol whose name begins with one of the keywords takes the
// keyword "DAT", as a user would write it.
std::string ProgramMaker::SourceOperand(const KeywordList& keywords, const Rules& rules)
{
    const std::vector<std::string> words = Words(keywords);
    std::string keyword;
    if (mRandom.Chance(60))
        keyword = mRandom.Pick(words);
    if (keyword == "ACC" || keyword == "ACM")
        return Gap() + CaseOf(keyword);
    Rules value = rules;
    value.miLimit = keyword == "RAM" ? kAddressLimit : -1;
    const std::string expression = Expression(value);
    if (keyword.empty())
        for (const std::string& word : words)
            if (StartsWithNoCase(expression, word))
                keyword = "DAT";
    mbAfterExpression = true;
    return (keyword.empty() ? "" : Gap() + CaseOf(keyword)) + Gap() + expression;
}

std::string ProgramMaker::Condition()
{
    std::vector<std::string> flags = Words(kInputWords);
    const std::vector<std::string> others = Words(kFlagWords);
    flags.insert(flags.end(), others.begin(), others.end());
    return Gap() + CaseOf(mRandom.Pick(Words(kConditionWords))) + Gap() +
           CaseOf(mRandom.Pick(flags));
}

std::string ProgramMaker::Statement(const StatementSpec& statement)
{
    std::string text = CaseOf(std::string(statement.mpWord));
    mbAfterExpression = false;
    bool needsValue = false;
    const OperandStep* steps = statement.mSteps;
    auto expression = [this](long long limit) {
        Rules rules;
        rules.miLimit = limit;
        rules.mbLeadingMinus = !mbAfterExpression;
        mbAfterExpression = true;
        return Gap() + Expression(rules);
    };
    for (size_t i = 0; i < std::size(statement.mSteps) && steps[i] != OperandStep::kEnd; ++i) {
        const bool last = i + 1 == std::size(statement.mSteps) || steps[i + 1] == OperandStep::kEnd;
        Rules rules;
        rules.mbLeadingMinus = !mbAfterExpression;
        switch (steps[i]) {
        case OperandStep::kAluOperand: text += SourceOperand(kAluSources, rules); break;
        case OperandStep::kAccOrData:
            if (last && mRandom.Chance(20))
                break; // nothing: ACC is assumed
            text += SourceOperand(kAccOrDataSources, rules);
            break;
        case OperandStep::kImmediate: text += SourceOperand(kImmediateSources, rules); break;
        case OperandStep::kApbDataSource: {
            std::vector<std::string> sources = Words(kApbRegisterSources);
            const std::vector<std::string> data = Words(kDataSources);
            sources.insert(sources.end(), data.begin(), data.end());
            const std::string source = mRandom.Pick(sources);
            needsValue = source != "ACC" && source != "ACM";
            text += Gap() + CaseOf(source);
            break;
        }
        case OperandStep::kSlot: text += expression(kSlotLimit); break;
        case OperandStep::kApbValue:
            if (needsValue)
                text += expression(-1);
            break;
        case OperandStep::kAddress: text += expression(kAddressLimit); break;
        case OperandStep::kBitNumber: text += expression(kBitLimit); break;
        case OperandStep::kLabel:
            text += Gap() + "$" + mRandom.Pick(mLabels).msName;
            mbAfterExpression = true;
            break;
        case OperandStep::kCondition:
            if (mRandom.Chance(60))
                text += Condition();
            break;
        case OperandStep::kNumberList:
            for (int n = mRandom.Between(0, 6); n > 0; --n) {
                Rules number;
                number.mbLeadingNumber = true;
                text += Gap() + Expression(number);
            }
            break;
        case OperandStep::kDataValue: text += expression(-1); break;
        default: break; // DEF and the conditional directives are written by Make
        }
    }
    return text + (mRandom.Chance(10) ? "  " : "");
}

std::string ProgramMaker::Definition(Symbol& symbol)
{
    if (!symbol.mbKnown) {
        Rules value;
        value.mbSymbols = false;
        value.mbBackward = true;
        symbol.msValue = Expression(value);
    }
    symbol.mbDefined = true;
    return CaseOf("DEF") + Gap() + symbol.msName + Gap() + symbol.msValue;
}

// "//" and any bytes of a line.
std::string ProgramMaker::Comment()
{
    std::string text = "//";
    for (int n = mRandom.Between(0, 30); n > 0; --n)
        text += LineByte();
    return text;
}

// Any bytes of a line that begin neither a label, a directive nor a comment.
std::string ProgramMaker::InactiveText()
{
    std::string text = CaseOf("never read ");
    for (int n = mRandom.Between(0, 20); n > 0; --n)
        text += LineByte();
    return text;
}

std::string ProgramMaker::LabelPrefix()
{
    std::vector<Label*> undefined;
    for (Label& label : mLabels)
        if (!label.mbDefined)
            undefined.push_back(&label);
    if (undefined.empty() || !mRandom.Chance(30))
        return std::string();
    Label& label = *undefined[static_cast<size_t>(mRandom.Below(undefined.size()))];
    label.mbDefined = true;
    return "$" + label.msName + Gap();
}

bool ProgramMaker::Inactive() const
{
    for (const Block& block : mBlocks)
        if (block.mbKnown && !block.mbActive)
            return true;
    return false;
}

RandomProgram ProgramMaker::Make()
{
    for (const char* letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ#"; *letters; ++letters) {
        size_t count = 0;
        const StatementSpec* statements = StatementsOfLetter(*letters, count);
        for (size_t i = 0; i < count; ++i)
            if (!IsConditionalDirective(statements[i]) &&
                statements[i].mSteps[0] != OperandStep::kSymbolDefinition &&
                statements[i].mSteps[0] != OperandStep::kIfExpression)
                mStatements.push_back(&statements[i]);
    }

    std::vector<std::string> names;
    for (int n = mRandom.Between(1, 12); n > 0; --n) {
        names.push_back(NewName(true, names));
        mLabels.push_back({names.back()});
    }
    names.clear();
    for (int n = mRandom.Between(0, 8); n > 0; --n) {
        names.push_back(NewName(mRandom.Chance(10), names));
        mSymbols.push_back(Symbol{names.back(), "", false, 0, false});
    }
    // Values that limited operands may use are fixed now; the others are written with the
    // DEF line, which may only read labels defined above it.
    for (Symbol& symbol : mSymbols)
        if (mRandom.Chance(60)) {
            symbol.mbKnown = true;
            symbol.msValue =
                mRandom.Chance(80) ? Number(-1, &symbol.miValue) : Character(&symbol.miValue);
        }

    std::string text;
    const int lines = mRandom.Between(5, 60);
    for (int line = 0; line < lines; ++line) {
        std::string indent =
            mRandom.Chance(50) ? std::string(static_cast<size_t>(mRandom.Between(1, 6)), ' ') : "";
        if (mRandom.Chance(5))
            indent += ",";
        const int kind = mRandom.Below(100);
        std::string body;
        if (kind < 8) {
            body = Comment();
        } else if (kind < 11) {
            body = LabelPrefix();
        } else if (kind < 14) {
            body = ""; // an empty or blank line
        } else if (kind < 20 && mBlocks.empty()) {
            std::vector<Symbol*> undefined;
            for (Symbol& symbol : mSymbols)
                if (!symbol.mbDefined)
                    undefined.push_back(&symbol);
            if (!undefined.empty()) {
                Symbol& symbol = *undefined[static_cast<size_t>(mRandom.Below(undefined.size()))];
                body = LabelPrefix();
                body += Definition(symbol);
            }
        } else if (kind < 25 && mBlocks.size() < 4) {
            // Known conditions are single numbers or characters; the others are expressions.
            uint32_t value = 0;
            Block block{mRandom.Chance(60), false};
            std::string condition;
            if (block.mbKnown) {
                condition = mRandom.Chance(80) ? Number(-1, &value) : Character(&value);
                block.mbActive = static_cast<int32_t>(value) > 0;
            } else {
                Rules rules;
                rules.mbBackward = true;
                condition = Expression(rules);
            }
            body = LabelPrefix();
            body += CaseOf("#IF") + Gap() + condition;
            mBlocks.push_back(block);
            mbLastWasElse = false;
        } else if (kind < 28 && !mBlocks.empty() && !mbLastWasElse) {
            body = LabelPrefix();
            body += CaseOf("#ELSE");
            mBlocks.back().mbActive = !mBlocks.back().mbActive;
            mbLastWasElse = true;
        } else if (kind < 31 && !mBlocks.empty()) {
            body = LabelPrefix();
            body += CaseOf("#ENDIF");
            mBlocks.pop_back();
            mbLastWasElse = false;
        } else if (kind < 34 && Inactive()) {
            body = LabelPrefix();
            body += InactiveText();
        } else {
            const StatementSpec& statement =
                *mStatements[static_cast<size_t>(mRandom.Below(mStatements.size()))];
            // An included table takes 91 words: now and then only.
            if (statement.miWords > 1 && !mRandom.Chance(15))
                continue;
            body = LabelPrefix();
            body += Statement(statement);
        }
        text += indent + body + "\n";
    }
    for (; !mBlocks.empty(); mBlocks.pop_back())
        text += "#ENDIF\n";
    for (Label& label : mLabels)
        if (!label.mbDefined) {
            label.mbDefined = true;
            text += "$" + label.msName + (mRandom.Chance(50) ? " NOP" : "") + "\n";
        }
    for (Symbol& symbol : mSymbols)
        if (!symbol.mbDefined)
            text += Definition(symbol) + "\n";
    if (mRandom.Chance(50))
        text.pop_back(); // the last line without a line end

    RandomProgram program;
    program.msText = text;
    hdl::StoreGenerics& g = program.mGenerics;
    const int dataBits[] = {8, 16, 32};
    g.dwidth = dataBits[mRandom.Below(3)];
    g.awidth = mRandom.Between(8, 16);
    g.swidth = mRandom.Between(0, 4);
    g.iwwidth = mRandom.Between(g.dwidth + 26, 64);
    g.icwidth = 1;
    g.ifwidth = mRandom.Between(0, 28);
    g.enMult = mRandom.Between(0, 3);
    g.enInc = mRandom.Between(0, 1);
    return program;
}

} // namespace

RandomProgram MakeRandomProgram(uint32_t seed)
{
    return ProgramMaker(seed).Make();
}
