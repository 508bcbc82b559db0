#pragma once
// The line generators that write the instruction store's program as HDL: one case line per
// instruction, calling the core support package's encoding function (`doins` in VHDL,
// `doins1`..`doins5` by argument count in Verilog) with the instruction constant and the
// operands; the HDL text never encodes. Over a pass each builds:
//   msConstants  one constant/parameter per symbol, then per label
//   msCode       the case statement over ADDRINT alone
//   msOutput     the whole process (VHDL) or always block (Verilog)

#include "tamsel/HdlSpelling.h"
#include "tamsel/RtlGenerator.h"

#include <cstdint>
#include <string>

class VhdlGenerator : public RtlGenerator
{
public:
    void Begin() override;
    void GenerateLine() override;
    void Finish() override;

    // Operand texts, given without their prefix ("0x", "0b", "#"); a character with its
    // quotes.
    virtual wxString FormatDecimal(const wxString& digits);
    virtual wxString FormatHex(const wxString& digits);
    virtual wxString FormatBinary(const wxString& digits);
    virtual wxString FormatChar(const wxString& quoted);
    // A comment's text after its "//".
    virtual wxString FormatComment(const wxString& text);
    // A symbol's ("Sym_" and the name) or label's ("Label_" and the name) constant: declared
    // once per pass, in table order, before any reference to it.
    virtual wxString DeclareName(const std::string& identifier);
    virtual wxString NameReference(const std::string& identifier);

    // The line's remaining tokens as HDL operands, each preceded by ", ". Sets
    // miOperandCount to 1 + their number.
    wxString OperandList();

    wxString msConstants;
    wxString msCode;
    int miOperandCount = 0;

protected:
    // The language's texts and line forms.
    struct Texts
    {
        const char* mpSymbol;       // identifier, value as FormatDecimal writes it
        const char* mpLabel;        // identifier, address
        const char* mpCaseHead;     // the case statement's first line
        const char* mpCaseTail;     // the default branch and the case statement's end
        const char* mpOutputTail;   // what closes the whole output after the case
        const char* mpLabelComment; // followed by the label token
        const char* mpComment;      // followed by the comment without its "//"
        const char* mpAcmMarker;    // where the ACM table is included
        // A DATA word (address, value): the value in the low 32 bits of the instruction
        // word and no more, whatever the word's width and the operand's form (an integer
        // operand would not fit the VHDL vector and would be sign-extended in Verilog).
        const char* mpDataLine;
    };
    virtual const Texts& LanguageTexts() const;
    // The output's text in front of the case statement, constants included.
    virtual void BeginOutput();
    // The case line of an instruction.
    virtual wxString InstructionLine(int address, const wxString& mnemonic);

private:
    VhdlIdentifiers mIdentifiers;
};

class VerilogGenerator : public VhdlGenerator
{
public:
    wxString FormatDecimal(const wxString& digits) override;
    wxString FormatHex(const wxString& digits) override;
    wxString FormatBinary(const wxString& digits) override;
    wxString FormatChar(const wxString& quoted) override;
    wxString FormatComment(const wxString& text) override;
    wxString DeclareName(const std::string& identifier) override;
    wxString NameReference(const std::string& identifier) override;

protected:
    const Texts& LanguageTexts() const override;
    void BeginOutput() override;
    wxString InstructionLine(int address, const wxString& mnemonic) override;
};

// Digits read into a 32-bit value (wrapping), stopping at the first other character.
// Decimal takes one leading sign.
uint32_t ParseHexDigits(const wxString& digits);
uint32_t ParseBinaryDigits(const wxString& digits);
uint32_t ParseDecimalDigits(const wxString& digits);
