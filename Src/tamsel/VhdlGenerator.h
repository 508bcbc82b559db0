#pragma once
// The line generators that write the instruction store's program as HDL: one case line per
// instruction, calling the core support package's encoding function (`doins` in VHDL,
// `doins1`..`doins5` by argument count in Verilog) with the instruction constant and the
// operands; the HDL text never encodes. Each builds the case statement over ADDRINT (msCode)
// and names the program's constants (one constant/parameter per symbol's name, then per
// label's), whose declarations it writes when asked (WriteConstants), from the assembler's
// tables: a program of many names would make them many times its size. From those, when
// asked, comes the whole process (VHDL) or always block (Verilog).

#include "tamsel/HdlSpelling.h"
#include "tamsel/RtlGenerator.h"

#include <cstdint>
#include <functional>
#include <optional>

class VhdlGenerator : public RtlGenerator
{
public:
    void Begin() override;
    void GenerateLine() override;
    void Finish() override;

    // Operand texts, given without their prefix ("0x", "0b", "#"); a character with its
    // quotes.
    virtual std::string FormatDecimal(std::string_view digits);
    virtual std::string FormatHex(std::string_view digits);
    virtual std::string FormatBinary(std::string_view digits);
    virtual std::string FormatChar(std::string_view quoted);
    // A comment's text after its "//", as the language's one-line comment holds it.
    virtual std::string FormatComment(std::string_view text);
    // The HDL name of the constant of a program identifier (its number among the identifiers
    // of the assembler's tables: "Sym_" and a symbol's name, or "Label_" and a label's without
    // its "$"): where the constant is declared and wherever an operand names it. VHDL spells a
    // name by the names before it (VhdlIdentifiers). A name too long for the tools is written
    // by its short form (ShortIdentifiers) in both languages.
    virtual std::string ConstantName(const ProgramIdentifiers& identifiers, size_t identifier);

    // The line's remaining tokens as HDL operands, each preceded by ", ". Sets
    // miOperandCount to 1 + their number.
    std::string OperandList();
    // The declarations of the constants of the assembler's last run (its texts made first
    // when stale), one line a piece: one constant a name, in the order of the names' first
    // definitions, with the value that the references to the name take (a name defined twice
    // is a fault that the assembler tells).
    void WriteConstants(const std::function<void(std::string_view line)>& take);
    std::string Constants();
    // The whole output: the constants and the case statement in the process (VHDL) or the
    // always block (Verilog).
    std::string WholeOutput();

    std::string msCode;
    int miOperandCount = 0;

protected:
    // The language's texts and line forms.
    struct Texts
    {
        const char* mpConstant;     // in front of a constant's name
        const char* mpConstantIs;   // between the name and the value, as FormatDecimal writes it
        const char* mpOutputHead;   // the output's text in front of the constants
        const char* mpOutputBody;   // the output's text between the constants and the case
        const char* mpCaseHead;     // the case statement's first line
        const char* mpCaseTail;     // the default branch and the case statement's end
        const char* mpOutputTail;   // what closes the whole output after the case
        const char* mpLabelComment; // followed by the label token
        const char* mpComment;      // followed by the comment without its "//"
        const char* mpAcmMarker;    // where the ACM table is included
        const char* mpWhen;         // a case line up to its address
        const char* mpThen;         // after the address, up to the instruction word
        bool mbNumberedCall;        // the encoding function is named by its argument count
        // A DATA word's value in eight hex digits between these: the value in the low 32
        // bits of the instruction word and no more, whatever the word's width and the
        // operand's form (an integer operand would not fit the VHDL vector and would be
        // sign-extended in Verilog).
        const char* mpDataHead;
        const char* mpDataTail;
        // The most characters of comment text on one line after its head (0: any): a longer
        // text goes on over further lines with the same head.
        size_t miCommentLength;
    };
    virtual const Texts& LanguageTexts() const;
    // Called by Begin before any constant is named: gives the short forms in the identifiers'
    // order (their numbers depend on it), and VHDL decides every spelling.
    virtual void NameIdentifiers(const ProgramIdentifiers& identifiers);

    // The identifiers of the texts being made, read from the tables of the run that makes
    // them, while it runs.
    std::optional<ProgramIdentifiers> mIdentifiers;
    ShortIdentifiers mShortNames; // the short forms of the texts' overlong identifiers

private:
    // The declaration of an identifier's constant.
    std::string ConstantLine(const ProgramIdentifiers& identifiers, size_t identifier);
    // The constant an operand names; a name the tables lack (no line that names one reaches
    // a generator) as it stands.
    std::string NamedConstant(size_t identifier, std::string_view prefix, std::string_view name);
    void AppendInstruction(std::string& out, int address, std::string_view mnemonic);
    void AppendCommentLines(std::string& out, std::string_view head, std::string_view text);

    VhdlIdentifiers mSpellings; // the names' VHDL spellings of the texts being made
    std::string msLineCode;     // the case statement's text of the line being fed
};

class VerilogGenerator : public VhdlGenerator
{
public:
    std::string FormatDecimal(std::string_view digits) override;
    std::string FormatHex(std::string_view digits) override;
    std::string FormatBinary(std::string_view digits) override;
    std::string FormatChar(std::string_view quoted) override;
    std::string FormatComment(std::string_view text) override;
    std::string ConstantName(const ProgramIdentifiers& identifiers, size_t identifier) override;

protected:
    const Texts& LanguageTexts() const override;
    void NameIdentifiers(const ProgramIdentifiers& identifiers) override;
};

// Digits read into a 32-bit value (wrapping), stopping at the first other character.
// Decimal takes one leading sign.
uint32_t ParseHexDigits(std::string_view digits);
uint32_t ParseBinaryDigits(std::string_view digits);
uint32_t ParseDecimalDigits(std::string_view digits);
