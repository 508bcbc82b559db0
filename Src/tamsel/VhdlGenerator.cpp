#include "tamsel/VhdlGenerator.h"

#include "framework/Latin1.h"
#include "tamsel/AssemblerMarkUp.h"

#include <cstdint>

namespace {

uint32_t ParseDigits(const wxString& digits, unsigned base)
{
    static const char kDigits[] = "0123456789ABCDEF";
    uint32_t value = 0;
    for (wxUniChar c : digits) {
        const unsigned code = static_cast<unsigned>(c.GetValue());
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

wxString Signed(uint32_t value)
{
    return VhdlIntegerText(static_cast<int32_t>(value));
}

} // namespace

uint32_t ParseHexDigits(const wxString& digits)
{
    return ParseDigits(digits, 16);
}

uint32_t ParseBinaryDigits(const wxString& digits)
{
    return ParseDigits(digits, 2);
}

uint32_t ParseDecimalDigits(const wxString& digits)
{
    const bool minus = digits.StartsWith("-");
    const uint32_t value = ParseDigits(minus || digits.StartsWith("+") ? digits.Mid(1) : digits, 10);
    return minus ? 0u - value : value;
}

// ---- VHDL --------------------------------------------------------------------------------

const VhdlGenerator::Texts& VhdlGenerator::LanguageTexts() const
{
    static const Texts texts = {
        "constant %s : integer := %s;\n",
        "constant %s : integer := %i;\n",
        "   case ADDRINT is\n",
        "      when others => INS <= ( others => '-');\n   end case;\n",
        "end process;\n",
        "      -- ",
        "      --  ",
        "      -- CCDirective Insert ACM\n",
        "      when %2i => INS <= ext(X\"%08X\", IWWIDTH);\n",
    };
    return texts;
}

void VhdlGenerator::BeginOutput()
{
    msOutput += "process(ADDRESS)\nvariable ADDRINT : integer range 0 to ICDEPTH;\n";
    msOutput += msConstants + "begin\n   ADDRINT := conv_integer(ADDRESS);\n";
    msOutput += LanguageTexts().mpCaseHead;
}

void VhdlGenerator::Begin()
{
    msCode.clear();
    msConstants.clear();
    mIdentifiers.Clear();
    const Texts& texts = LanguageTexts();
    const AssemblerMarkUp& markUp = *mpMarkUp;
    for (size_t i = 0; i < markUp.mSymbolNames.size() && i < markUp.mSymbolValues.size(); ++i)
        msConstants += wxString::Format(
            texts.mpSymbol, DeclareName("Sym_" + markUp.mSymbolNames[i]),
            FormatDecimal(wxString::Format("%i", markUp.mSymbolValues[i])));
    for (size_t i = 0; i < markUp.mLabelNames.size() && i < markUp.mLabelAddresses.size(); ++i) {
        const std::string& name = markUp.mLabelNames[i];
        msConstants += wxString::Format(
            texts.mpLabel, DeclareName("Label_" + name.substr(name.empty() ? 0 : 1)),
            markUp.mLabelAddresses[i]);
    }
    BeginOutput();
    msCode += texts.mpCaseHead;
}

void VhdlGenerator::GenerateLine()
{
    RtlGenerator::GenerateLine();
    const Texts& texts = LanguageTexts();
    const AssemblerMarkUp& line = *mpMarkUp;
    wxString out;
    if (line.mbLabelLine)
        out += texts.mpLabelComment + PopToken() + "\n";
    if (line.mbCommentLine)
        out += texts.mpComment + FormatComment(PopToken().Mid(2)) + "\n";
    if (line.mbStatementLine) {
        if (line.mbIncludeLine) {
            out += texts.mpAcmMarker;
            miPopIndex = static_cast<int>(line.mTokens.size());
        } else if (line.mbDefLine) {
        } else if (line.mbDataLine) {
            out += wxString::Format(texts.mpDataLine, line.miAddress,
                                    static_cast<uint32_t>(line.miValue));
        } else {
            const wxString mnemonic = PopToken();
            out += InstructionLine(line.miAddress, mnemonic);
        }
    }
    msOutput += out;
    msCode += out;
}

void VhdlGenerator::Finish()
{
    const Texts& texts = LanguageTexts();
    msCode += texts.mpCaseTail;
    msOutput += wxString(texts.mpCaseTail) + texts.mpOutputTail;
}

wxString VhdlGenerator::InstructionLine(int address, const wxString& mnemonic)
{
    return wxString::Format("      when %2i => INS <= doins( i", address) + mnemonic +
           OperandList() + ");\n";
}

wxString VhdlGenerator::OperandList()
{
    miOperandCount = 1;
    wxString list;
    while (TokensLeft()) {
        ++miOperandCount;
        wxString token = PopToken();
        if (token.StartsWith("0x"))
            token = FormatHex(token.Mid(2));
        else if (token.StartsWith("0b"))
            token = FormatBinary(token.Mid(2));
        else if (token.StartsWith("#"))
            token = FormatDecimal(token.Mid(1));
        else if (token.StartsWith("'"))
            token = FormatChar(token);
        else if (token.StartsWith("$"))
            token = NameReference("Label_" + WxToLatin1(token.Mid(1)));
        else if (token.StartsWith("Sym_"))
            token = NameReference(WxToLatin1(token));
        list += ", " + token;
    }
    return list;
}

// Decimal digits are read with 32-bit wrapping, as hex and binary digits are.
wxString VhdlGenerator::FormatDecimal(const wxString& digits)
{
    const uint32_t value = ParseDecimalDigits(digits);
    return IsNegative(value) || !IsVhdlDecimalMagnitude(value) ? Signed(value) : digits;
}

wxString VhdlGenerator::FormatHex(const wxString& digits)
{
    const uint32_t value = ParseHexDigits(digits);
    return IsNegative(value) ? Signed(value) : "16#" + digits + "#";
}

wxString VhdlGenerator::FormatBinary(const wxString& digits)
{
    const uint32_t value = ParseBinaryDigits(digits);
    return IsNegative(value) ? Signed(value) : "2#" + digits + "#";
}

wxString VhdlGenerator::FormatChar(const wxString& quoted)
{
    return VhdlCharOperand(quoted);
}

wxString VhdlGenerator::FormatComment(const wxString& text)
{
    return VhdlCommentText(text);
}

wxString VhdlGenerator::DeclareName(const std::string& identifier)
{
    return Latin1ToWx(mIdentifiers.Declare(identifier));
}

wxString VhdlGenerator::NameReference(const std::string& identifier)
{
    return Latin1ToWx(mIdentifiers.Spelling(identifier));
}

// ---- Verilog -----------------------------------------------------------------------------

const VhdlGenerator::Texts& VerilogGenerator::LanguageTexts() const
{
    static const Texts texts = {
        "parameter %s = %s;\n",
        "parameter %s = %i;\n",
        "    case (ADDRINT)\n",
        "      default  : INS <= doins1(iNOP) ;\n   endcase\n",
        "end\n",
        "      // ",
        "      //  ",
        "      // CCDirective Insert ACM\n",
        "      %2i : INS <= 32'h%08X;\n",
    };
    return texts;
}

void VerilogGenerator::BeginOutput()
{
    msOutput = msConstants + "always @(ADDRESS)\nbegin : xhdl_1\n    integer ADDRINT;\n"
                             "    ADDRINT = ADDRESS;\n";
    msOutput += LanguageTexts().mpCaseHead;
}

wxString VerilogGenerator::InstructionLine(int address, const wxString& mnemonic)
{
    const wxString operands = OperandList();
    return wxString::Format("      %2i : INS <= doins%i( i", address, miOperandCount) + mnemonic +
           operands + ");\n";
}

wxString VerilogGenerator::FormatDecimal(const wxString& digits)
{
    return digits;
}

wxString VerilogGenerator::FormatHex(const wxString& digits)
{
    // Eight zeros go in front of a text longer than eight digits (leading zeros only: the
    // assembler refuses values beyond 32 bits).
    const size_t pad = digits.length() <= 8 ? 8 - digits.length() : 8;
    return "32'h" + wxString('0', pad) + digits;
}

wxString VerilogGenerator::FormatBinary(const wxString& digits)
{
    return "32'b" + digits;
}

// A character is its value: a quote or backslash inside a Verilog string would break it.
wxString VerilogGenerator::FormatChar(const wxString& quoted)
{
    return VerilogCharOperand(quoted);
}

wxString VerilogGenerator::FormatComment(const wxString& text)
{
    return VerilogCommentText(text);
}

// Verilog is case-sensitive and every name is a legal identifier there.
wxString VerilogGenerator::DeclareName(const std::string& identifier)
{
    return Latin1ToWx(identifier);
}

wxString VerilogGenerator::NameReference(const std::string& identifier)
{
    return Latin1ToWx(identifier);
}
