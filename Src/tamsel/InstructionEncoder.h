#pragma once
// Turns the assembler's current line into an instruction word: a low word (opcode field with
// its two octal digits swapped, slot or operand mode, address) and a 32-bit data part. The
// encoder never parses source text: it pops the line's tokens to stay in step with the
// operands present and takes every value from the assembler's per-line fields.

#include "tamsel/MemoryGeometry.h"
#include "tamsel/RtlGenerator.h"

#include <cstdint>

class InstructionEncoder : public RtlGenerator
{
public:
    // The low word of the current line; its data part is left in miDataPart. An unknown
    // mnemonic (and every directive) encodes as 0 with data part 0.
    uint32_t EncodeInstruction();
    // An optional "iIF"/"iIFNOT" and its condition: returns the IF bit (8 or 0) and ORs the
    // condition mask into miDataPart. No condition means IF ALWAYS.
    uint32_t EncodeCondition();
    // The low word of a DATA line, laid out so that packing reproduces the value's low bits;
    // the bits above the low word go to miDataPart.
    uint32_t PackDataWord(uint32_t value);
    // The line's tokens joined by blanks, without a leading label and with one "i" and then
    // one "#" taken off the front of each token. Pops nothing.
    std::string SourceText() const;

    // The opcode's two octal digits swapped: 19 (octal 23) gives 26 (octal 32).
    static uint32_t OpcodeField(int op);
    // n characters '0'/'1', bit n-1 first.
    static std::string BitString(int value, int n);
    // The same, appended.
    static void AppendBitString(std::string& out, int value, int n);

    uint32_t miDataPart = 0;
    MemoryGeometry mGeometry; // what DATA words and packed words are laid out for
};
