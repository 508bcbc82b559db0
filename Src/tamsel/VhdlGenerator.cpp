#include "tamsel/VhdlGenerator.h"

#include "framework/ByteFormat.h"
#include "tamsel/AssemblerMarkUp.h"
#include "tamsel/HdlTexts.h"

#include <algorithm>
#include <cstdint>

namespace {

uint32_t ParseDigits(std::string_view digits, unsigned base)
{
    static const char kDigits[] = "0123456789ABCDEF";
    uint32_t value = 0;
    for (char c : digits) {
        const unsigned code = static_cast<unsigned char>(c);
        const unsigned upper = code >= 'a' && code <= 'z' ? code - 'a' + 'A' : code;
        unsigned digit = 0;
        while (digit < base && static_cast<unsigned char>(kDigits[digit]) != upper)
            ++digit;
        if (digit == base)
            break;
        value = value * base + digit;
    }
    return value;
}

bool IsNegative(uint32_t value)
{
    return static_cast<int32_t>(value) < 0;
}

std::string Signed(uint32_t value)
{
    return VhdlIntegerText(static_cast<int32_t>(value));
}

bool StartsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

// The digits without the leading zeros that make them more than `count` digits.
std::string_view AtMostDigits(std::string_view digits, size_t count)
{
    while (digits.size() > count && digits.front() == '0')
        digits.remove_prefix(1);
    return digits;
}

// The most digits a 32-bit value needs in each base.
constexpr size_t kHexDigits = 8;
constexpr size_t kBinaryDigits = 32;
constexpr size_t kDecimalDigits = 10;

// iverilog refuses a token (a comment, a number) of more than 16,382 characters: comment
// text goes on over lines of at most this many, and a longer decimal loses its surplus zeros.
constexpr size_t kVerilogTokenLength = 16000;

// About how many bytes of case statement a byte of source makes: the texts are reserved
// from the run's text, so that an ordinary program's grow without moving.
constexpr size_t kCodeBytesPerSourceByte = 3;

} // namespace

uint32_t ParseHexDigits(std::string_view digits)
{
    return ParseDigits(digits, 16);
}

uint32_t ParseBinaryDigits(std::string_view digits)
{
    return ParseDigits(digits, 2);
}

uint32_t ParseDecimalDigits(std::string_view digits)
{
    const bool minus = StartsWith(digits, "-");
    const uint32_t value = ParseDigits(minus || StartsWith(digits, "+") ? digits.substr(1) : digits, 10);
    return minus ? 0u - value : value;
}

// ---- VHDL --------------------------------------------------------------------------------

const VhdlGenerator::Texts& VhdlGenerator::LanguageTexts() const
{
    static const Texts texts = {
        "constant ",
        " : integer := ",
        "process(ADDRESS)\nvariable ADDRINT : integer range 0 to ICDEPTH;\n",
        "begin\n   ADDRINT := conv_integer(ADDRESS);\n",
        "   case ADDRINT is\n",
        "      when others => INS <= ( others => '-');\n   end case;\n",
        "end process;\n",
        "      -- ",
        "      --  ",
        "      -- CCDirective Insert ACM\n",
        "      when ",
        " => INS <= ",
        false,
        "ext(X\"",
        "\", IWWIDTH);\n",
        0,
    };
    return texts;
}

std::string VhdlGenerator::ConstantName(const ProgramIdentifiers& identifiers, size_t identifier)
{
    return mSpellings.Spelling(identifiers, mShortNames, identifier);
}

void VhdlGenerator::NameIdentifiers(const ProgramIdentifiers& identifiers)
{
    mSpellings.Spell(identifiers, mShortNames);
}

std::string VhdlGenerator::ConstantLine(const ProgramIdentifiers& identifiers, size_t identifier)
{
    const Texts& texts = LanguageTexts();
    std::string line = texts.mpConstant;
    line += ConstantName(identifiers, identifier);
    line += texts.mpConstantIs;
    std::string digits;
    AppendDecimal(digits, identifiers.Value(identifier));
    line += FormatDecimal(digits);
    line += ";\n";
    return line;
}

void VhdlGenerator::WriteConstants(const std::function<void(std::string_view line)>& take)
{
    if (!mpMarkUp)
        return; // no assembler, no names
    // The spellings are those of the texts, which must be the last run's.
    mpMarkUp->MakeGeneratorTexts(this);
    const ProgramIdentifiers identifiers(mpMarkUp->mSymbols, mpMarkUp->mLabels);
    for (size_t n = 0; n < identifiers.Count(); ++n)
        take(ConstantLine(identifiers, n));
}

std::string VhdlGenerator::Constants()
{
    return JoinedText([this](const auto& take) { WriteConstants(take); });
}

void VhdlGenerator::Begin()
{
    std::string code;
    code.reserve(TextReserve(kCodeBytesPerSourceByte));
    msCode.swap(code);
    mShortNames.Clear();
    mIdentifiers.emplace(mpMarkUp->mSymbols, mpMarkUp->mLabels);
    NameIdentifiers(*mIdentifiers);
    msCode += LanguageTexts().mpCaseHead;
}

std::string VhdlGenerator::NamedConstant(size_t identifier, std::string_view prefix, std::string_view name)
{
    if (identifier != IdentifierList::npos)
        return ConstantName(*mIdentifiers, identifier);
    std::string text(prefix);
    text += name;
    return text;
}

std::string VhdlGenerator::WholeOutput()
{
    const Texts& texts = LanguageTexts();
    std::string output = texts.mpOutputHead;
    output += Constants();
    output += texts.mpOutputBody;
    output += msCode;
    output += texts.mpOutputTail;
    return output;
}

void VhdlGenerator::GenerateLine()
{
    RtlGenerator::GenerateLine();
    const Texts& texts = LanguageTexts();
    const AssemblerMarkUp& line = *mpMarkUp;
    // The line's texts go to the case statement whole, which grows with little room to spare.
    std::string& out = msLineCode;
    out.clear();
    if (line.mbLabelLine)
        AppendCommentLines(out, texts.mpLabelComment, PopToken());
    if (line.mbCommentLine) {
        const std::string_view comment = PopToken();
        AppendCommentLines(out, texts.mpComment,
                           FormatComment(comment.substr(std::min<size_t>(2, comment.size()))));
    }
    if (line.mbStatementLine) {
        if (line.mbIncludeLine) {
            out += texts.mpAcmMarker;
            miPopIndex = static_cast<int>(line.mTokens.size());
        } else if (line.mbDefLine) {
        } else if (line.mbDataLine) {
            out += texts.mpWhen;
            AppendDecimal(out, line.miAddress, 2);
            out += texts.mpThen;
            out += texts.mpDataHead;
            AppendHex(out, static_cast<uint32_t>(line.miValue), 8);
            out += texts.mpDataTail;
        } else {
            const std::string_view mnemonic = PopToken();
            AppendInstruction(out, line.miAddress, mnemonic);
        }
    }
    AppendGrowing(msCode, out);
}

void VhdlGenerator::AppendCommentLines(std::string& out, std::string_view head, std::string_view text)
{
    const size_t length = LanguageTexts().miCommentLength;
    do {
        const std::string_view piece = length == 0 ? text : text.substr(0, length);
        out += head;
        out += piece;
        out += '\n';
        text.remove_prefix(piece.size());
    } while (!text.empty());
}

void VhdlGenerator::Finish()
{
    const Texts& texts = LanguageTexts();
    AppendGrowing(msCode, texts.mpCaseTail);
    // The run's tables end with it; the spellings and short forms stay for the constants.
    mIdentifiers.reset();
}

void VhdlGenerator::AppendInstruction(std::string& out, int address, std::string_view mnemonic)
{
    const Texts& texts = LanguageTexts();
    const std::string operands = OperandList();
    out += texts.mpWhen;
    AppendDecimal(out, address, 2);
    out += texts.mpThen;
    out += "doins";
    if (texts.mbNumberedCall)
        AppendDecimal(out, miOperandCount);
    out += "( i";
    out += mnemonic;
    out += operands;
    out += ");\n";
}

std::string VhdlGenerator::OperandList()
{
    miOperandCount = 1;
    std::string list;
    while (TokensLeft()) {
        ++miOperandCount;
        const std::string_view token = PopToken();
        list += ", ";
        if (StartsWith(token, "0x"))
            list += FormatHex(token.substr(2));
        else if (StartsWith(token, "0b"))
            list += FormatBinary(token.substr(2));
        else if (StartsWith(token, "#"))
            list += FormatDecimal(token.substr(1));
        else if (StartsWith(token, "'"))
            list += FormatChar(token);
        else if (StartsWith(token, "$"))
            list += NamedConstant(mIdentifiers->LabelIdentifier(token), "Label_", token.substr(1));
        else if (StartsWith(token, "Sym_"))
            list += NamedConstant(mIdentifiers->SymbolIdentifier(token.substr(4)), "Sym_", token.substr(4));
        else
            list += token;
    }
    return list;
}

// Decimal digits are read with 32-bit wrapping, as hex and binary digits are.
std::string VhdlGenerator::FormatDecimal(std::string_view digits)
{
    const uint32_t value = ParseDecimalDigits(digits);
    return IsNegative(value) || !IsVhdlDecimalMagnitude(value) ? Signed(value) : std::string(digits);
}

std::string VhdlGenerator::FormatHex(std::string_view digits)
{
    const uint32_t value = ParseHexDigits(digits);
    return IsNegative(value) ? Signed(value) : "16#" + std::string(digits) + "#";
}

std::string VhdlGenerator::FormatBinary(std::string_view digits)
{
    const uint32_t value = ParseBinaryDigits(digits);
    return IsNegative(value) ? Signed(value) : "2#" + std::string(digits) + "#";
}

std::string VhdlGenerator::FormatChar(std::string_view quoted)
{
    return VhdlCharOperand(quoted);
}

std::string VhdlGenerator::FormatComment(std::string_view text)
{
    return VhdlCommentText(text);
}

// ---- Verilog -----------------------------------------------------------------------------

const VhdlGenerator::Texts& VerilogGenerator::LanguageTexts() const
{
    static const Texts texts = {
        "parameter ",
        " = ",
        "",
        "always @(ADDRESS)\nbegin : xhdl_1\n    integer ADDRINT;\n    ADDRINT = ADDRESS;\n",
        "    case (ADDRINT)\n",
        "      default  : INS <= doins1(iNOP) ;\n   endcase\n",
        "end\n",
        "      // ",
        "      //  ",
        "      // CCDirective Insert ACM\n",
        "      ",
        " : INS <= ",
        true,
        "32'h",
        ";\n",
        kVerilogTokenLength,
    };
    return texts;
}

// A sized literal has no more digits than its 32 bits need (the tools warn of extra ones), an
// unsized decimal no more characters than the tools take. Only leading zeros go: the
// assembler refuses values beyond 32 bits.
std::string VerilogGenerator::FormatDecimal(std::string_view digits)
{
    return std::string(digits.size() <= kVerilogTokenLength ? digits
                                                            : AtMostDigits(digits, kDecimalDigits));
}

std::string VerilogGenerator::FormatHex(std::string_view digits)
{
    const std::string_view text = AtMostDigits(digits, kHexDigits);
    return "32'h" + std::string(kHexDigits - std::min(kHexDigits, text.size()), '0') +
           std::string(text);
}

std::string VerilogGenerator::FormatBinary(std::string_view digits)
{
    return "32'b" + std::string(AtMostDigits(digits, kBinaryDigits));
}

// A character is its value: a quote or backslash inside a Verilog string would break it.
std::string VerilogGenerator::FormatChar(std::string_view quoted)
{
    return VerilogCharOperand(quoted);
}

std::string VerilogGenerator::FormatComment(std::string_view text)
{
    return VerilogCommentText(text);
}

// Verilog is case-sensitive and takes every name of the program as an identifier.
std::string VerilogGenerator::ConstantName(const ProgramIdentifiers& identifiers, size_t identifier)
{
    const std::string text = identifiers.Text(identifier);
    return text.size() <= kMaxHdlIdentifierLength ? text : mShortNames.Shortened(text);
}

void VerilogGenerator::NameIdentifiers(const ProgramIdentifiers& identifiers)
{
    for (size_t n = 0; n < identifiers.Count(); ++n) {
        const std::string text = identifiers.Text(n);
        if (text.size() > kMaxHdlIdentifierLength)
            mShortNames.Shortened(text, &identifiers);
    }
}
