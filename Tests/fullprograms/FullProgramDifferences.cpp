/*
 * Collects, for one TESTMODE, every address at which the VHDL and Verilog texts may hold different
 * words. It joins the language-difference entries whose words differ with both ends of each
 * relocated run, so either text's address counts.
 */
#include "FullProgramDifferences.h"

#include "LanguageDifferences.h"

namespace fullprograms {

const std::vector<Relocation>& Relocations()
{
    static const std::vector<Relocation> kRelocations = {
        {11, 430, 438, 430, 2}, // the RAM data writes
        {11, 439, 456, 450, 1}, // the RAM-based instructions
    };
    return kRelocations;
}

std::set<long> DifferingAddresses(int testmode)
{
    std::set<long> addresses;
    for (const testprograms::LanguageDifference& d : testprograms::LanguageDifferences())
        if (d.testmode == testmode && !d.sameWord)
            addresses.insert(d.address);
    for (const Relocation& r : Relocations())
        if (r.testmode == testmode)
            for (long a = r.vhdlFirst; a <= r.vhdlLast; ++a) {
                addresses.insert(a);
                // The Verilog twin of VHDL item `a`; for the first run, VHDL 432 gives 430 + (432
                // - 430) * 2 = 434.
                addresses.insert(r.verilogFirst + (a - r.vhdlFirst) * r.verilogStep);
            }
    return addresses;
}

} // namespace fullprograms
