#pragma once
// The line generators that write the instruction store's program as HDL: one case line per
// instruction, calling the core support package's encoding function (`doins` in VHDL,
// `doins1`..`doins5` by argument count in Verilog) with the instruction constant and the
// operands; the HDL text never encodes. Each builds:
//   msConstants  one constant/parameter per symbol, then per label
//   msCode       the case statement over ADDRINT alone
// and makes from them, when asked, the whole process (VHDL) or always block (Verilog).

#include "tamsel/HdlSpelling.h"
#include "tamsel/RtlGenerator.h"

#include <cstdint>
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
    // The HDL name of the constant of a program identifier (mIdentifiers' number: "Sym_" and
    // a symbol's name, or "Label_" and a label's without its "$"): where the constant is
    // declared and wherever an operand names it. VHDL spells a name by the names before it
    // (VhdlIdentifiers). A name too long for the tools is written by its short form
    // (ShortIdentifiers) in both languages.
    virtual std::string ConstantName(size_t identifier);

    // The line's remaining tokens as HDL operands, each preceded by ", ". Sets
    // miOperandCount to 1 + their number.
    std::string OperandList();
    // The whole output: the constants and the case statement in the process (VHDL) or the
    // always block (Verilog).
    std::string WholeOutput() const;

    std::string msConstants;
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
    // Called by Begin before the first constant is named, once mIdentifiers and mShortNames
    // hold the run's names: VHDL decides every spelling here.
    virtual void NameIdentifiers();

    // The identifiers of the texts being made, read from the tables of the run that makes them.
    std::optional<ProgramIdentifiers> mIdentifiers;
    ShortIdentifiers mShortNames; // the short forms of the texts' overlong identifiers

private:
    void AppendConstant(size_t identifier, int value);
    // The constant an operand names; a name the tables lack (no line that names one reaches
    // a generator) as it stands.
    std::string NamedConstant(size_t identifier, std::string_view prefix, std::string_view name);
    void AppendInstruction(std::string& out, int address, std::string_view mnemonic);
    void AppendCommentLines(std::string_view head, std::string_view text);

    VhdlIdentifiers mSpellings; // the names' VHDL spellings of the texts being made
};

class VerilogGenerator : public VhdlGenerator
{
public:
    std::string FormatDecimal(std::string_view digits) override;
    std::string FormatHex(std::string_view digits) override;
    std::string FormatBinary(std::string_view digits) override;
    std::string FormatChar(std::string_view quoted) override;
    std::string FormatComment(std::string_view text) override;
    std::string ConstantName(size_t identifier) override;

protected:
    const Texts& LanguageTexts() const override;
    void NameIdentifiers() override;
};

// Digits read into a 32-bit value (wrapping), stopping at the first other character.
// Decimal takes one leading sign.
uint32_t ParseHexDigits(std::string_view digits);
uint32_t ParseBinaryDigits(std::string_view digits);
uint32_t ParseDecimalDigits(std::string_view digits);
