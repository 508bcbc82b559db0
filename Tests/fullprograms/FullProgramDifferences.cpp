#include "FullProgramDifferences.h"

namespace fullprograms {

const std::vector<Relocation>& Relocations()
{
    static const std::vector<Relocation> kRelocations = {
        {11, 430, 438, 430, 2}, // the RAM data writes
        {11, 439, 456, 450, 1}, // the RAM-based instructions
    };
    return kRelocations;
}

const std::vector<Difference>& Differences()
{
    static const std::vector<Difference> kDifferences = {
        {11, 30, "iLOAD 102", "iLOAD 18"},
        {11, 201, "iSHRE", "iSHRE 2"},
        // The interrupt main line: Verilog leaves out the two routing codes and calls into
        // the added-instruction tests.
        {11, 304, "iIOWRT iDAT 249", "iIOWRT iDAT 251"},
        {11, 305, "iIOWRT iDAT 251", "iNOP"},
        {11, 307, "iNOP", "iJUMP iNOTIF ZERO 254"},
        {11, 308, "iJUMP iNOTIF ZERO 254", "iRAMREAD 1"},
        {11, 309, "iRAMREAD 1", "iCMP 19"},
        {11, 310, "iCMP 19", "iJUMP iNOTIF ZERO 254"},
        {11, 311, "iJUMP iNOTIF ZERO 254", ""},
        {11, 312, "iIOWRT iDAT 250", ""},
        {11, 313, "iJUMP 410", ""},
        {11, 315, "", "iCALL 410"},
        // The service routine: Verilog has no INTACT checks and no call.
        {11, 405, "iJUMP iNOTIF INPUT0 254", "iPOP"},
        {11, 406, "iCALL 223", "iRETISR"},
        {11, 407, "iJUMP iNOTIF INPUT0 254", ""},
        {11, 408, "iPOP", ""},
        {11, 409, "iRETISR", ""},
    };
    return kDifferences;
}

std::set<long> DifferingAddresses(int testmode)
{
    std::set<long> addresses;
    for (const Difference& d : Differences())
        if (d.testmode == testmode)
            addresses.insert(d.address);
    for (const Relocation& r : Relocations())
        if (r.testmode == testmode)
            for (long a = r.vhdlFirst; a <= r.vhdlLast; ++a) {
                addresses.insert(a);
                addresses.insert(r.verilogFirst + (a - r.vhdlFirst) * r.verilogStep);
            }
    return addresses;
}

} // namespace fullprograms
