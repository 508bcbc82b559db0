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
        // The ADC demonstration's waits on flag input 0, for opposite levels.
        {16, 0, "iWAIT iUNTIL INPUT0", "iJUMP iIF INPUT0 0"},
        {16, 2, "iWAIT iUNTIL INPUT0", "iJUMP iIF INPUT0 2"},
        {16, 7, "iWAIT iUNTIL INPUT0", "iJUMP iIF INPUT0 7"},
        {16, 13, "iWAIT iUNTIL INPUT0", "iJUMP iIF INPUT0 13"},
    };
    return kDifferences;
}

} // namespace testprograms
