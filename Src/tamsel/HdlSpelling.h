#pragma once
// How the program's own texts are spelled in the generated instruction store, so that the
// HDL tools take every program the assembler accepts: the names of its symbols and labels
// (VHDL ignores case and restricts underscores; the tools limit their length), its character
// operands (a VHDL character literal must be a graphic character) and its comments (some
// control characters end a comment line early or are refused). A text that the tools already
// take comes out as it is. Texts are single-byte (ISO-8859-1), as the line generators build
// them.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

// The longest identifier the HDL tools take: ghdl's limit, an extended identifier's
// backslashes counted. The Verilog standard asks tools to take 1024 characters; Verilog
// keeps to the same length, so that both languages name a constant alike.
constexpr size_t kMaxHdlIdentifierLength = 1023;

// Short forms of the identifiers that are too long for the tools, the same in both languages.
// All the texts' identifiers are added first; an identifier's short form is its first
// characters, "_" and the lowest number from 1 that makes a text of kShortIdentifierLength
// characters which differs, case ignored, from every identifier added and every short form
// given before. Later calls give the same form.
class ShortIdentifiers
{
public:
    // Room for the backslashes of a VHDL extended identifier.
    static constexpr size_t kShortIdentifierLength = kMaxHdlIdentifierLength - 2;

    void Clear();
    void Add(std::string_view identifier);
    const std::string& Shortened(std::string_view identifier);

private:
    std::unordered_map<std::string, std::string> mShortened; // identifier -> short form
    std::unordered_set<std::string> mFoldedTaken;            // identifiers and short forms, lower case
};

// Why the text is no identifier of the language, "" when it is one: VHDL's basic identifier
// is a letter, then letters and digits with single underscores between them; Verilog's simple
// identifier a letter or '_', then letters, digits, '_' and '$' (ASCII letters both). Neither
// length nor reserved words are judged. The reason reads after the name: "holds '-'".
std::string HdlIdentifierFault(bool vhdl, std::string_view text);

// A VHDL basic identifier: a letter, then letters and digits with single underscores
// between them, and no reserved word (case ignored).
bool IsVhdlBasicIdentifier(std::string_view text);

// The VHDL spellings of the constants that the generator names for the program ("Sym_" or
// "Label_" and the name; names are letters, digits and underscores). The first call for an
// identifier decides its spelling from the identifiers named before it: it stays as it is
// when it is a legal basic identifier and none named before differs from it only in case;
// otherwise it becomes the extended identifier \identifier\, which is case-sensitive and
// distinct from every basic identifier. Later calls give the same spelling. So, named in
// declaration order, every name keeps its own constant, and a program whose names are all
// legal and distinct in VHDL keeps them all. An identifier whose spelling would be longer than
// kMaxHdlIdentifierLength is spelled by its short form (`shortNames`) instead.
class VhdlIdentifiers
{
public:
    void Clear();
    const std::string& Spelling(std::string_view identifier, ShortIdentifiers& shortNames);

private:
    std::unordered_map<std::string, std::string> mSpellings; // identifier -> spelling
    std::unordered_set<std::string> mFoldedBasic;            // basic spellings given, lower case

    bool IsFreeBasic(std::string_view identifier) const;
};

// A 32-bit value as a VHDL integer literal: in decimal, but for the magnitudes that ghdl's
// scanner refuses as decimal literals ("literal overflow" for 2147483600 to 2147483629),
// which are written in hexadecimal as based literals (-16#7FFFFFE5#).
std::string VhdlIntegerText(int32_t value);
// Whether the magnitude may stand as a VHDL decimal literal (see VhdlIntegerText).
bool IsVhdlDecimalMagnitude(uint32_t magnitude);

// A character operand (with its quotes) as an operand of the support package's calls. Its
// value is the character's code as a signed 8-bit number, as the encoder takes it.
//   VHDL:    chartoint('c') for a printable ASCII character, else the value as a number
//   Verilog: 8'd and the code for an ASCII character, else the value as a number
std::string VhdlCharOperand(std::string_view quoted);
std::string VerilogCharOperand(std::string_view quoted);

// A program comment (the text after its "//") as the text of a one-line HDL comment. A
// character that would end the tool's comment line while comment text still follows it
// becomes a blank (VHDL: carriage return, vertical tab, form feed; Verilog: carriage
// return); so does a character the tool refuses anywhere (VHDL: the other control
// characters but the tab, which VHDL-93 refuses even in a comment, ISO-8859-1's 0x80 to
// 0x9F among them).
std::string VhdlCommentText(std::string_view text);
std::string VerilogCommentText(std::string_view text);
