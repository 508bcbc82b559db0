#pragma once
// Test-only reader of the instruction store's built-in test programs: takes the TESTMODE
// branch out of a store text (VHDL or Verilog) and turns its address case into items of
// (address, opcode, operands), with each language's literals decoded, so that the programs
// can be checked and the two languages compared item by item.
//
// Entry point: NormaliseBranch(text, language, testmode). It finds the branch of the
// TESTMODE case that selects `testmode` (a single value, a VHDL range "20 to 31", a Verilog
// list "20, 21, ...", or the last choice "when others" / "default"), and reads its inner
// case over ADDRINT. Everything it cannot read lands in Branch::problems, so a test that
// asserts an empty list also checks the branch's form.
//
// Form it reads (one item per line):
//   VHDL:    when 12 => INS <= doins( iJUMP, iNOTIF, ZZERO, 12);   -- comment
//            when others => INS <= doins( iNOP);     or ( others => '-')
//   Verilog: 12 : INS <= doins4(iJUMP, iNOTIF, ZZERO, 12) ; // comment
//            default : INS <= doins1(iNOP) ;           or {58{1'bx}}
// The Verilog function's digit must equal its argument count.

#include <cstdint>
#include <string>
#include <vector>

namespace testprograms {

enum class Language { Vhdl, Verilog };

const char* LanguageName(Language language);

// The built-in store text of the language, as the program embeds it.
std::string StoreText(Language language);

struct Operand
{
    enum class Kind { Name, Number, Character };
    Kind kind = Kind::Number;
    std::string name;  // Name: the constant as written
    int64_t value = 0; // Number: the literal's value (VHDL -1 stays -1, Verilog 8'hFF is 255);
                       // Character: its code
    bool hex = false;  // VHDL based literal 16#..#, Verilog sized hexadecimal literal
    int width = 0;     // Verilog sized literal: its width; otherwise 0
    std::string text;  // the literal as written

    // One canonical spelling for both languages: the name, the decimal value, or 'c'.
    std::string Canonical() const;
};

struct Item
{
    long address = -1;
    std::string opcode;
    std::vector<Operand> operands;
    std::vector<std::string> commentsBefore; // whole-line comments since the previous item
    std::string comment;                     // trailing comment of the item's line
    int line = 0;                            // 1-based line in the text

    // "iJUMP iNOTIF ZERO 30": opcode and canonical operands, blank-separated.
    std::string Canonical() const;
};

enum class Fill { None, Nop, DontCare, Other };

struct Branch
{
    bool found = false;
    std::string choice;                      // as written, e.g. "20 to 31", "default"
    std::string choiceComment;               // trailing comment of the choice line
    std::vector<std::string> commentsBefore; // comment lines above the choice line
    std::vector<std::string> commentsOpening; // comment lines between the choice and the inner case
    std::vector<Item> items;                 // in text order
    Fill fill = Fill::None;
    std::string fillText;                    // the fill line as written, trimmed
    std::vector<std::string> commentsAfter;  // comment lines after the last item
    std::vector<std::string> problems;       // anything not read, with its line number

    const Item* Find(long address) const;
};

// Comments are given without their marker ("--" or "//") and trimmed at both ends.
Branch NormaliseBranch(const std::string& text, Language language, int testmode);

} // namespace testprograms
