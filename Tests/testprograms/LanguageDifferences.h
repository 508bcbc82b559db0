#pragma once
// Where the VHDL and the Verilog text of a built-in program hold different instructions,
// address by address. Everywhere else the two texts hold the same instruction with the
// same operand values (but for the blocks that the fully configured 8-bit program moves,
// Tests/fullprograms/FullProgramDifferences.h); the tests hold both texts to this one table.

#include <string>
#include <vector>

namespace testprograms {

struct LanguageDifference
{
    int testmode; // the branch's first TESTMODE value (20 for 20 to 31)
    long address;
    std::string vhdl;    // Item::Canonical() of the VHDL item; "" when not listed
    std::string verilog; // the same for the Verilog item
    bool sameWord = false; // both encode to one word (INC is an ADD of 1 to the encoder)
};

const std::vector<LanguageDifference>& LanguageDifferences();

} // namespace testprograms
