#pragma once
// How the program's own texts are spelled in the generated instruction store, so that the
// HDL tools take every program the assembler accepts: the names of its symbols and labels
// (VHDL ignores case and restricts underscores; the tools limit their length), its character
// operands (a VHDL character literal must be a graphic character) and its comments (some
// control characters end a comment line early or are refused). A text that the tools already
// take comes out as it is. Texts are single-byte (ISO-8859-1), as the line generators build
// them.

#include "tamsel/NameTable.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// The longest identifier the HDL tools take: ghdl's limit, an extended identifier's
// backslashes counted. The Verilog standard asks tools to take 1024 characters; Verilog
// keeps to the same length, so that both languages name a constant alike.
constexpr size_t kMaxHdlIdentifierLength = 1023;

// A list of identifiers in the order the generators name them, found also case ignored.
class IdentifierList
{
public:
    static constexpr size_t npos = static_cast<size_t>(-1);

    virtual ~IdentifierList() = default;
    virtual size_t Count() const = 0;
    virtual std::string Text(size_t n) const = 0;
    // The first identifier that equals the text, ASCII case ignored; npos when none does.
    virtual size_t FindIgnoringCase(std::string_view text) const = 0;
};

// The identifiers of the program's constants, each name once: "Sym_" and each symbol's name,
// then "Label_" and each label's name without its "$", in table order. They are made from the
// tables when asked for, so that a program of many names holds them nowhere else.
class ProgramIdentifiers : public IdentifierList
{
public:
    ProgramIdentifiers(const NameTable& symbols, const NameTable& labels);
    size_t Count() const override;
    std::string Text(size_t n) const override;
    size_t FindIgnoringCase(std::string_view text) const override;
    // The identifier of a symbol's or a label's (with its "$") name; npos when the table lacks it.
    size_t SymbolIdentifier(std::string_view name) const;
    size_t LabelIdentifier(std::string_view name) const;
    // The value of an identifier's name: that of its last entry, which the program's
    // references take.
    int Value(size_t n) const;

private:
    // A table's names by their lower-case texts: the first name of each, made on the first
    // search (open addressing, at most three quarters full, the number + 1 in a slot, 0 for
    // an empty one, and beside each slot eight bits of its text's hash).
    class FoldedIndex
    {
    public:
        uint32_t Find(const NameTable& table, std::string_view text);

    private:
        // The slot of the text's first name, or the empty slot where it would go.
        size_t SlotOf(const NameTable& table, std::string_view text, uint64_t hash) const;

        std::vector<uint32_t> mSlots;
        std::vector<uint8_t> mTags;
    };

    const NameTable& mSymbols;
    const NameTable& mLabels;
    mutable FoldedIndex mFoldedSymbols;
    mutable FoldedIndex mFoldedLabels;
};

// Short forms of the identifiers that are too long for the tools, the same in both languages.
// An identifier's short form is its first characters, "_" and the lowest number from 1 that
// makes a text of kShortIdentifierLength characters which differs, case ignored, from every
// identifier of the list and every short form given before. Later calls give the same form.
class ShortIdentifiers
{
public:
    // Room for the backslashes of a VHDL extended identifier.
    static constexpr size_t kShortIdentifierLength = kMaxHdlIdentifierLength - 2;

    void Clear();
    // The identifier's form; identifiers: the list that a new form must differ from (none:
    // null), the same at every call since Clear.
    const std::string& Shortened(std::string_view identifier, const IdentifierList* identifiers = nullptr);

private:
    std::unordered_map<std::string, std::string> mShortened; // identifier -> short form
    std::unordered_set<std::string> mFoldedShortForms;        // the forms given, lower case
    // A form's characters before its number, lower case -> the lowest number after the ones
    // known to be taken with them: many long names that begin alike need not try the same
    // numbers again one after another.
    std::unordered_map<std::string, unsigned> mFirstUntried;
};

// Why the text is no identifier of the language, "" when it is one: VHDL's basic identifier
// is a letter, then letters and digits with single underscores between them; Verilog's simple
// identifier a letter or '_', then letters, digits, '_' and '$' (ASCII letters both). Neither
// length nor reserved words are judged. The reason reads after the name: "holds '-'".
std::string HdlIdentifierFault(bool vhdl, std::string_view text);

// A VHDL basic identifier: a letter, then letters and digits with single underscores
// between them, and no reserved word (case ignored).
bool IsVhdlBasicIdentifier(std::string_view text);

// The VHDL spellings of a list of identifiers, decided in the list's order: an identifier
// stays as it is when it is a legal basic identifier and none before it differs from it only
// in case; otherwise it becomes the extended identifier \identifier\, which is case-sensitive
// and distinct from every basic identifier. So every name keeps its own constant, and a
// program whose names are all legal and distinct in VHDL keeps them all. An identifier whose
// spelling would be longer than kMaxHdlIdentifierLength is spelled by its short form
// (`shortNames`) instead. Each identifier costs a byte here.
class VhdlIdentifiers
{
public:
    // Decides the spellings, giving the short forms they need.
    void Spell(const IdentifierList& identifiers, ShortIdentifiers& shortNames);
    // The spelling of identifier n of the same identifiers, with the same short forms.
    std::string Spelling(const IdentifierList& identifiers, ShortIdentifiers& shortNames, size_t n) const;

private:
    enum Form : uint8_t { kBasic, kExtended, kShortBasic, kShortExtended };

    std::vector<Form> mForms;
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
