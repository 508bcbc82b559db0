#pragma once
// How the program's own texts are spelled in the generated instruction store, so that the
// HDL tools take every program the assembler accepts: the names of its symbols and labels
// (VHDL ignores case and restricts underscores), its character operands (a VHDL character
// literal must be a graphic character) and its comments (some control characters end a
// comment line early). A text that the tools already take comes out as it is.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>

#include <wx/string.h>

// A VHDL basic identifier: a letter, then letters and digits with single underscores
// between them, and no reserved word (case ignored).
bool IsVhdlBasicIdentifier(std::string_view text);

// The VHDL spellings of the constants that the generator declares for the program's names
// ("Sym_" or "Label_" and the name; names are letters, digits and underscores). An identifier
// stays as it is when it is a legal basic identifier and no identifier declared before it
// differs from it only in case; otherwise it becomes the extended identifier \identifier\,
// which is case-sensitive and distinct from every basic identifier. So every name keeps its
// own constant, and a program whose names are all legal and distinct in VHDL keeps them all.
class VhdlIdentifiers
{
public:
    void Clear();
    // Declares the identifier (in declaration order) and returns its spelling.
    std::string Declare(const std::string& identifier);
    // The spelling of a reference to the identifier: as declared; one never declared (only a
    // program with a line message refers to one) as it is.
    std::string Spelling(const std::string& identifier) const;

private:
    std::unordered_set<std::string> mFoldedBasic; // declared basic identifiers, lower case
    std::unordered_set<std::string> mExtended;    // identifiers declared as extended ones
};

// A 32-bit value as a VHDL integer literal: in decimal, but for the magnitudes that ghdl's
// scanner refuses as decimal literals ("literal overflow" for 2147483600 to 2147483629),
// which are written in hexadecimal as based literals (-16#7FFFFFE5#).
wxString VhdlIntegerText(int32_t value);
// Whether the magnitude may stand as a VHDL decimal literal (see VhdlIntegerText).
bool IsVhdlDecimalMagnitude(uint32_t magnitude);

// A character operand (with its quotes) as an operand of the support package's calls. Its
// value is the character's code as a signed 8-bit number, as the encoder takes it.
//   VHDL:    chartoint('c') for a printable ASCII character, else the value as a number
//   Verilog: 8'd and the code for an ASCII character, else the value as a number
wxString VhdlCharOperand(const wxString& quoted);
wxString VerilogCharOperand(const wxString& quoted);

// A program comment (the text after its "//") as the text of a one-line HDL comment. A
// character that would end the tool's comment line while comment text still follows it
// becomes a blank (VHDL: carriage return, vertical tab, form feed; Verilog: carriage
// return); so does a character the tool refuses anywhere (VHDL: end of transmission).
wxString VhdlCommentText(const wxString& text);
wxString VerilogCommentText(const wxString& text);
