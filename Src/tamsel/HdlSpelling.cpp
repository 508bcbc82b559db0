#include "tamsel/HdlSpelling.h"

#include <iterator>

namespace {

// VHDL's reserved words (the 2008 list, which holds the earlier ones), lower case.
const char* const kVhdlReservedWords[] = {
    "abs", "access", "after", "alias", "all", "and", "architecture", "array", "assert",
    "assume", "assume_guarantee", "attribute", "begin", "block", "body", "buffer", "bus",
    "case", "component", "configuration", "constant", "context", "cover", "default",
    "disconnect", "downto", "else", "elsif", "end", "entity", "exit", "fairness", "file",
    "for", "force", "function", "generate", "generic", "group", "guarded", "if", "impure",
    "in", "inertial", "inout", "is", "label", "library", "linkage", "literal", "loop", "map",
    "mod", "nand", "new", "next", "nor", "not", "null", "of", "on", "open", "or", "others",
    "out", "package", "parameter", "port", "postponed", "procedure", "process", "property",
    "protected", "pure", "range", "record", "register", "reject", "release", "rem", "report",
    "restrict", "restrict_guarantee", "return", "rol", "ror", "select", "sequence",
    "severity", "shared", "signal", "sla", "sll", "sra", "srl", "strong", "subtype", "then",
    "to", "transport", "type", "unaffected", "units", "until", "use", "variable", "vmode",
    "vprop", "vunit", "wait", "when", "while", "with", "xnor", "xor",
};

bool IsAsciiLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string LowerAscii(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

bool IsVhdlReservedWord(std::string_view text)
{
    static const std::unordered_set<std::string_view> words(std::begin(kVhdlReservedWords),
                                                            std::end(kVhdlReservedWords));
    return words.count(LowerAscii(text)) != 0;
}

std::string Extended(const std::string& identifier)
{
    return "\\" + identifier + "\\";
}

// The decimal literals that ghdl's scanner refuses although their values fit an integer.
constexpr uint32_t kFirstRefusedDecimal = 2147483600;
constexpr uint32_t kLastRefusedDecimal = 2147483629;

// The code of the character between the quotes.
unsigned QuotedCode(const wxString& quoted)
{
    return quoted.length() >= 2 ? static_cast<unsigned>(quoted[1].GetValue()) & 0xFF : 0;
}

// The operand's value as the encoder takes it: the code as a signed 8-bit number.
wxString SignedCharValue(unsigned code)
{
    return wxString::Format("%i", static_cast<int>(static_cast<signed char>(code)));
}

// The comment's characters that end the tool's line (lineEnds), after which the tool reads
// code, where it skips only white space (white, which holds lineEnds); and the characters it
// refuses anywhere (refused).
struct CommentRules
{
    const char* mpLineEnds;
    const char* mpWhite;
    const char* mpRefused;
};

bool Holds(const char* set, unsigned code)
{
    for (const char* p = set; *p; ++p)
        if (static_cast<unsigned char>(*p) == code)
            return true;
    return false;
}

wxString CommentText(const wxString& text, const CommentRules& rules)
{
    // The trailing run of white space may hold line ends: nothing but white space follows
    // them.
    size_t end = text.length();
    while (end > 0 && Holds(rules.mpWhite, static_cast<unsigned>(text[end - 1].GetValue())))
        --end;
    wxString result = text;
    for (size_t i = 0; i < result.length(); ++i) {
        const unsigned code = static_cast<unsigned>(result[i].GetValue());
        if (Holds(rules.mpRefused, code) || (i < end && Holds(rules.mpLineEnds, code)))
            result[i] = ' ';
    }
    return result;
}

const CommentRules kVhdlComments = {"\r\v\f", " \t\r\v\f", "\x04"};
const CommentRules kVerilogComments = {"\r", " \t\r\f", ""};

} // namespace

bool IsVhdlBasicIdentifier(std::string_view text)
{
    if (text.empty() || !IsAsciiLetter(text.front()) || text.back() == '_')
        return false;
    for (size_t i = 1; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '_' ? text[i - 1] == '_' : !IsAsciiLetter(c) && !IsAsciiDigit(c))
            return false;
    }
    return !IsVhdlReservedWord(text);
}

void VhdlIdentifiers::Clear()
{
    mFoldedBasic.clear();
    mExtended.clear();
}

std::string VhdlIdentifiers::Declare(const std::string& identifier)
{
    if (IsVhdlBasicIdentifier(identifier) && mFoldedBasic.insert(LowerAscii(identifier)).second)
        return identifier;
    mExtended.insert(identifier);
    return Extended(identifier);
}

std::string VhdlIdentifiers::Spelling(const std::string& identifier) const
{
    return mExtended.count(identifier) != 0 ? Extended(identifier) : identifier;
}

bool IsVhdlDecimalMagnitude(uint32_t magnitude)
{
    return magnitude < kFirstRefusedDecimal || magnitude > kLastRefusedDecimal;
}

wxString VhdlIntegerText(int32_t value)
{
    const uint32_t bits = static_cast<uint32_t>(value);
    const uint32_t magnitude = value < 0 ? 0u - bits : bits;
    if (IsVhdlDecimalMagnitude(magnitude))
        return wxString::Format("%i", value);
    return wxString::Format("%s16#%X#", value < 0 ? "-" : "", magnitude);
}

wxString VhdlCharOperand(const wxString& quoted)
{
    const unsigned code = QuotedCode(quoted);
    if (code >= 0x20 && code <= 0x7E)
        return "chartoint(" + quoted + ")";
    return SignedCharValue(code);
}

wxString VerilogCharOperand(const wxString& quoted)
{
    const unsigned code = QuotedCode(quoted);
    if (code <= 0x7F)
        return wxString::Format("8'd%u", code);
    return SignedCharValue(code);
}

wxString VhdlCommentText(const wxString& text)
{
    return CommentText(text, kVhdlComments);
}

wxString VerilogCommentText(const wxString& text)
{
    return CommentText(text, kVerilogComments);
}
