#pragma once
// Where the VHDL and the Verilog text of the programs of TESTMODE 11 to 15 differ on purpose,
// in one place for the item checks and the ROM checks. Everywhere else the two texts hold
// the same instruction with the same operand values at the same address.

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

// Any other address at which the texts differ: each text's Item::Canonical(), "" for fill.
struct Difference
{
    int testmode;
    long address;
    const char* vhdl;
    const char* verilog;
};

const std::vector<Relocation>& Relocations();
const std::vector<Difference>& Differences();

// Every address at which the two texts may hold different words.
std::set<long> DifferingAddresses(int testmode);

} // namespace fullprograms
