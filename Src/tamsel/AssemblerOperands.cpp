// Operand values: expressions over numbers, quoted characters, symbols and label addresses;
// label definitions and references; symbol definitions. Values are 32-bit and wrap.
//
// Names are looked up in both passes. Pass 0 sees the entries of the lines read so far, so a
// name defined on an earlier line has its value already there ("#IF" and "DEF" depend on it
// to give pass 0 the same addresses as pass 1); a name not yet defined reads as 0 and makes
// the value unknown. Pass 1 sees the complete tables and reports what is missing.
//
// Pass 0 must make every word that pass 1 makes, or the labels after a line are too low. The
// one check that a value can fail is the divisor's: a statement whose divisor is unknown in
// pass 0 keeps its word, and pass 1 decides. In "DEF" and "#IF" a name not defined above is
// an error of pass 1 anyway, so there pass 0 fails as before.

#include "tamsel/AssemblerMarkUp.h"
#include "tamsel/AssemblerText.h"

namespace {

int DigitValue(char c)
{
    const char upper = UpperAscii(c);
    if (upper >= '0' && upper <= '9')
        return upper - '0';
    if (upper >= 'A' && upper <= 'F')
        return upper - 'A' + 10;
    return -1;
}

bool AboveLimit(int value, int limit)
{
    return limit > 0 && static_cast<uint32_t>(value) > static_cast<uint32_t>(limit);
}

} // namespace

void AssemblerMarkUp::ParseExpression(int limit)
{
    if (!OperandsActive())
        return;
    miNesting = 0;
    const size_t first = mTokens.size();
    // An expression of several tokens reaches the generators as its value, and the tokens
    // of a line with a message reach none: two tell all there is to know, so that a long
    // expression holds no token per term.
    miTokenLimit = first + 2;
    EvaluateExpression(limit, kOuterLevel);
    miTokenLimit = kNoTokenLimit;
    if (!mbLineDone && msLineMessage.empty() && mTokens.size() > first + 1) {
        mTokens[first] = "#" + std::to_string(miValue);
        mTokens.resize(first + 1);
    }
}

void AssemblerMarkUp::EvaluateExpression(int limit, int level)
{
    ParsePrimary(limit);
    while (ParseBinaryOperator(limit, level)) {
    }
}

// A sub-expression inside parentheses or after a unary minus.
void AssemblerMarkUp::ParseNested(int limit, int level)
{
    if (++miNesting > kMaxExpressionNesting)
        FailLine(kMsgExpressionTooDeep);
    else
        EvaluateExpression(limit, level);
    --miNesting;
}

void AssemblerMarkUp::ParsePrimary(int limit)
{
    if (mbLineDone)
        return;
    mbValueUnknown = false;
    const char c = msRest.empty() ? '\0' : msRest[0];
    if (c == '(') {
        MarkToken(1, kStyleToken);
        CopyBlanks();
        ParseNested(limit, kOuterLevel);
        if (mbLineDone)
            return;
        if (!msRest.empty() && msRest[0] == ')') {
            MarkToken(1, kStyleToken);
            CopyBlanks();
        } else {
            FailLine(kMsgClosingBrace);
        }
    } else if (c == '-') {
        MarkToken(1, kStyleToken);
        CopyBlanks();
        ParseNested(limit, kUnaryMinusLevel);
        miValue = static_cast<int>(0u - static_cast<uint32_t>(miValue));
    } else if (c == '$') {
        ParseLabelReference(limit);
        miValue = miLabelValue;
    } else if (msRest.substr(0, 2) == "0x") {
        ParseNumber(limit, 2, 16);
    } else if (msRest.substr(0, 2) == "0b") {
        ParseNumber(limit, 2, 2);
    } else if (IsDigit(c)) {
        ParseNumber(limit, 0, 10);
    } else if (c == '\'') {
        if (msRest.size() >= 3 && msRest[2] == '\'') {
            miValue = static_cast<signed char>(msRest[1]);
            MarkToken(3, kStyleToken);
            CopyBlanks();
        } else {
            FailLine(kMsgBadQuotedCharacter);
        }
    } else if (limit > kNoLimitNoSymbols && IsNameChar(c)) {
        ParseSymbolReference(limit);
    } else {
        FailLine(kMsgExpectedNumberOrName);
    }
}

bool AssemblerMarkUp::ParseBinaryOperator(int limit, int level)
{
    if (mbLineDone)
        return false;
    const OperatorSpec* op = OperatorAt(msRest);
    if (!op) {
        CopyBlanks();
        return false;
    }
    if (op->miPrecedence > level)
        return false;
    const uint32_t left = static_cast<uint32_t>(miValue);
    const bool leftUnknown = mbValueUnknown;
    MarkToken(op->mpText.size(), kStyleToken);
    CopyBlanks();
    EvaluateExpression(limit, op->miPrecedence - 1);
    if (mbLineDone)
        return false;
    const uint32_t right = static_cast<uint32_t>(miValue);
    const bool rightUnknown = mbValueUnknown;
    mbValueUnknown = leftUnknown || rightUnknown;
    uint32_t result = 0;
    switch (op->meKind) {
    case OperatorKind::kMultiply: result = left * right; break;
    case OperatorKind::kDivide:
        // A divisor that pass 0 cannot know yet is left to pass 1, which knows it.
        if (right == 0 && !(rightUnknown && mbForwardRefs)) {
            miValue = 0;
            FailLine(kMsgDivisionByZero);
            return false;
        }
        result = right == 0 ? 0 : left / right;
        break;
    case OperatorKind::kAdd: result = left + right; break;
    case OperatorKind::kSubtract: result = left - right; break;
    case OperatorKind::kShiftLeft: result = left << (right & 31u); break;
    case OperatorKind::kShiftRight:
        // Sign-propagating; written out so that it does not depend on the compiler.
        result = static_cast<int32_t>(left) >= 0
                     ? left >> (right & 31u)
                     : ~(~left >> (right & 31u));
        break;
    case OperatorKind::kLessEqual: result = left <= right; break;
    case OperatorKind::kLess: result = left < right; break;
    case OperatorKind::kGreaterEqual: result = left >= right; break;
    case OperatorKind::kGreater: result = left > right; break;
    case OperatorKind::kEqual: result = left == right; break;
    case OperatorKind::kNotEqual: result = left != right; break;
    case OperatorKind::kAnd: result = left & right; break;
    case OperatorKind::kXor: result = left ^ right; break;
    case OperatorKind::kOr: result = left | right; break;
    }
    miValue = static_cast<int>(result);
    return true;
}

void AssemblerMarkUp::ParseNumber(int limit, size_t prefixLength, unsigned base)
{
    uint32_t value = 0;
    double exact = 0; // tells numbers beyond 32 bits from wrapped ones
    size_t n = prefixLength;
    for (; n < msRest.size() && !IsBlank(msRest[n]); ++n) {
        const int digit = DigitValue(msRest[n]);
        if (digit < 0 || static_cast<unsigned>(digit) >= base)
            break;
        value = value * base + static_cast<uint32_t>(digit);
        exact = exact * base + digit;
    }
    miValue = static_cast<int>(value);
    if (n == prefixLength) {
        FailLine(kMsgExpectedNumber);
        return;
    }
    if (AboveLimit(miValue, limit)) {
        FailLine(FormatMessage(kMsgNumberAboveLimit, limit));
        return;
    }
    if (exact > 4294967295.0) {
        FailLine(kMsgNumberAbove32Bits);
        return;
    }
    MarkToken(n, kStyleToken, base == 10 ? "#" : "");
    CopyBlanks();
}

void AssemblerMarkUp::ParseSymbolReference(int limit)
{
    const size_t n = NameLength(msRest);
    const std::string_view name = msRest.substr(0, n);
    miValue = 0;
    if (const NameTable::Entries* entries = mSymbols.Find(name)) {
        if (!mbForwardRefs && mSymbols.Line(entries->miLast) > miLine) {
            FailLine(FormatMessage(kMsgSymbolLater, name));
            return;
        }
        miValue = mSymbols.Value(entries->miLast);
    } else if (miPass == 0) {
        mbValueUnknown = true;
    } else {
        // The name stays unread: the statement fails at its end, keeping this message.
        SetLineMessage(FormatMessage(kMsgSymbolUndefined, name));
        return;
    }
    if (AboveLimit(miValue, limit)) {
        FailLine(FormatMessage(kMsgNumberAboveLimit, limit));
        return;
    }
    MarkToken(n, kStyleToken, "Sym_");
    CopyBlanks();
}

void AssemblerMarkUp::DefineLabel()
{
    const size_t n = 1 + NameLength(msRest.substr(1));
    if (n == 1) {
        FailLine(kMsgLabelNameMissing);
        return;
    }
    const std::string_view name = msRest.substr(0, n);
    int style = kStyleToken;
    if (miPass == 0) {
        mLabels.Add(name, miLine, miAddress);
    } else if (const NameTable::Entries* entries = mLabels.Find(name);
               entries && entries->miFirst != entries->miLast) {
        SetLineMessage(FormatMessage(kMsgLabelTwice, name));
        style = kStyleError;
    }
    // The name is a token even in error style: the generators still see the label line.
    AppendSwitch(style);
    AppendSource(name);
    AppendSwitch(kStyleNormal);
    mTokens.emplace_back(name);
    msRest.remove_prefix(n);
    CopyBlanks();
    mbLabelLine = true;
}

void AssemblerMarkUp::ParseLabelReference(int limit)
{
    if (!OperandsActive())
        return;
    miLabelValue = 0;
    if (msRest.empty() || msRest[0] != '$') {
        FailLine(kMsgExpectingLabel);
        return;
    }
    const size_t n = 1 + NameLength(msRest.substr(1));
    if (n == 1) {
        SetLineMessage(kMsgLabelNameMissing);
        MarkToken(1, kStyleError);
        CopyBlanks();
        return;
    }
    const std::string_view label = msRest.substr(0, n);
    const std::string_view name = label.substr(1);
    int style = kStyleToken;
    if (const NameTable::Entries* entries = mLabels.Find(label)) {
        if (!mbForwardRefs && mLabels.Line(entries->miLast) > miLine) {
            SetLineMessage(FormatMessage(kMsgLabelLater, name));
            style = kStyleError;
        } else {
            miLabelValue = mLabels.Value(entries->miLast);
            if (AboveLimit(miLabelValue, limit))
                SetLineMessage(FormatMessage(kMsgLabelAboveLimit, name, limit));
        }
    } else if (miPass == 0) {
        mbValueUnknown = true;
    } else {
        SetLineMessage(FormatMessage(kMsgLabelUndefined, name));
        style = kStyleError;
    }
    MarkToken(n, style);
    CopyBlanks();
}

// The name of "DEF".
void AssemblerMarkUp::DefineSymbol()
{
    if (!OperandsActive())
        return;
    const size_t n = NameLength(msRest);
    const std::string_view name = msRest.substr(0, n);
    if (n == 0) {
        // A nameless constant would reach the HDL texts as a declaration without a name.
        FailLine(kMsgBadSymbolName);
        return;
    }
    if (miPass == 0) {
        msPendingSymbol.assign(name.data(), name.size());
    } else if (const NameTable::Entries* entries = mSymbols.Find(name);
               entries && entries->miFirst != entries->miLast) {
        FailLine(FormatMessage(kMsgSymbolTwice, name));
        return;
    }
    MarkToken(n, kStyleToken, "Sym_");
    CopyBlanks();
}

// The value of "DEF": a constant fixed in pass 0. Symbols are not allowed in it, and labels
// only from earlier lines, whose addresses pass 0 already knows.
void AssemblerMarkUp::ParseDefValue()
{
    if (!OperandsActive())
        return;
    mbForwardRefs = false;
    ParseExpression(kNoLimitNoSymbols);
    if (miPass == 0 && !mbLineDone && msLineMessage.empty()) {
        mSymbols.Add(msPendingSymbol, miLine, miValue);
    }
}

int AssemblerMarkUp::LabelAddress(std::string_view name) const
{
    const NameTable::Entries* entries = mLabels.Find(name);
    return entries ? mLabels.Value(entries->miFirst) : -1;
}
