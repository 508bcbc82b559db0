#pragma once
// Where the fully configured 8-bit program's two texts hold the same instructions at other
// addresses. With testprograms::LanguageDifferences() (the addresses at which the texts hold
// different instructions) this is where the VHDL and the Verilog texts of the programs of
// TESTMODE 11 to 15 differ on purpose; everywhere else they hold the same instruction with
// the same operand values at the same address.

#include <set>
#include <vector>

namespace fullprograms {

// The VHDL items from `vhdlFirst` to `vhdlLast` stand in the Verilog text from
// `verilogFirst`, `verilogStep` apart.
struct Relocation
{
    int testmode;
    long vhdlFirst;
    long vhdlLast;
    long verilogFirst;
    long verilogStep;
};

const std::vector<Relocation>& Relocations();

// Every address at which the two texts may hold different words.
std::set<long> DifferingAddresses(int testmode);

} // namespace fullprograms
