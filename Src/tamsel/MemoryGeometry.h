#pragma once
// The instruction store's shape for the current core parameters: the width of an instruction
// word and, for a RAM store, how many 9-bit RAM blocks it takes. The encoder packs words to it
// and the memory images are cut by it; the memory-image file names live here too.

#include <string>
#include <wx/string.h>

class TamselParameterSet;

struct MemoryGeometry
{
    // Fills every member from the parameters and the command line's "Family". A selection
    // outside its list gives 0 for that member and whatever follows from it.
    void ComputeMemoryGeometry(const TamselParameterSet& parameters, const wxString& family);
    // Bytes of one packed instruction word: ceil(miInstructionBits / 8).
    int BytesPerWord() const;
    bool operator==(const MemoryGeometry& other) const;
    bool operator!=(const MemoryGeometry& other) const { return !(*this == other); }

    int miSlots = 0;           // APB slots, 2 to 16
    int miDataBits = 0;        // DW: 8, 16 or 32
    int miAddrBits = 0;        // AW: 8 to 16
    int miMaxInstructions = 0; // 8 to 65536
    int miSlotBits = 0;        // SW: bits of the slot number, at least 1
    int miInsMode = 0;         // 0 hard (logic), 1 soft (RAM), 2 NVM
    int miInstructionBits = 0; // SW + DW + AW + 6: 23 to 58
    int miBlockColumns = 0;    // 9-bit RAM blocks side by side
    int miBlockRows = 0;       // RAM blocks stacked
    int miWordsPerBlock = 0;   // 256 for family "QX", else 512
};

// The store of the most RAM blocks that any parameters give: every size at the last entry of
// its list, in the family of the smallest blocks.
MemoryGeometry LargestRamGeometry();
// The most instruction words that any store holds: a program beyond them fits none.
int LargestStoreWords();

// Instruction-store modes (the INSMODE selection).
constexpr int kInsModeHard = 0;
constexpr int kInsModeSoft = 1;
constexpr int kInsModeNvm = 2;

// Memory-image file names for the module's unique name. Rows and columns of 10 and more run
// together with no separator ("URAM_110.mem" is row 1, column 10 or row 11, column 0).
wxString RamBlockFileName(const wxString& uniqueName, int row, int column);
// Whether the name (bytes) is the RamBlockFileName of the unique name (bytes) for a row and
// a column of the store: read back, not made for every block.
bool IsRamBlockFileName(const std::string& name, const std::string& uniqueName, const MemoryGeometry& store);
wxString RamFileName(const wxString& uniqueName);
wxString NvmHexFileName(const wxString& uniqueName);
wxString NvmMemFileName(const wxString& uniqueName);
wxString CArrayFileName(const wxString& uniqueName);
