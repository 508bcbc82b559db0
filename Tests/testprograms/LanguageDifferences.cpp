#include "LanguageDifferences.h"

namespace testprograms {

const std::vector<LanguageDifference>& LanguageDifferences()
{
    static const std::vector<LanguageDifference> kDifferences = {
        // The 8-bit simple core: increments in VHDL, and no check that NEGATIVE gets set.
        {1, 16, "iINC 1", "iADD 1", true},
        {1, 18, "iINC 1", "iADD 1", true},
        {1, 21, "", "iADD 246"},
        {1, 22, "", "iCALL iNOTIF NEGATIVE 30"},
        {1, 25, "iINC", "iADD 1", true},
        // The 32-bit simple core: the Verilog mask keeps the top byte.
        {3, 2, "iAND " + std::to_string(0x0F0F0F0F), "iAND " + std::to_string(0xFF0F0F0Fu)},
        {3, 3, "iCMP " + std::to_string(0x02050305), "iCMP " + std::to_string(0x12050305)},
        // The fully configured 8-bit program: the load at 30 (replaced before any check uses
        // it), the Verilog shift's unused operand, and the interrupt test, whose Verilog main
        // line routes no flag input and calls into the next tests, and whose Verilog service
        // routine checks no INTACT and calls nothing. Its RAM tests stand at other Verilog
        // addresses (fullprograms::Relocations()).
        {11, 30, "iLOAD 102", "iLOAD 18"},
        {11, 201, "iSHRE", "iSHRE 2", true},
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
        {11, 405, "iJUMP iNOTIF INPUT0 254", "iPOP"},
        {11, 406, "iCALL 223", "iRETISR"},
        {11, 407, "iJUMP iNOTIF INPUT0 254", ""},
        {11, 408, "iPOP", ""},
        {11, 409, "iRETISR", ""},
        // The ADC demonstration's waits on flag input 0, for opposite levels.
        {16, 0, "iWAIT iUNTIL INPUT0", "iJUMP iIF INPUT0 0"},
        {16, 2, "iWAIT iUNTIL INPUT0", "iJUMP iIF INPUT0 2"},
        {16, 7, "iWAIT iUNTIL INPUT0", "iJUMP iIF INPUT0 7"},
        {16, 13, "iWAIT iUNTIL INPUT0", "iJUMP iIF INPUT0 13"},
    };
    return kDifferences;
}

} // namespace testprograms
