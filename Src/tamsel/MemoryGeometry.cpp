/*
 * Derives the instruction memory's layout from a parameter set and a device family. The word width
 * is slot bits, data bits and address bits plus 6, and the program is held in RAM blocks of 9-bit
 * columns and rows of 256 or 512 words. LargestRamGeometry applies the same computation to the
 * last choice of every list, and the file-name helpers build and recognise the names of the images
 * written for a unique name.
 */
#include "tamsel/MemoryGeometry.h"

#include "framework/IntegerText.h"
#include "framework/Latin1.h"
#include "framework/TextUtils.h"
#include "tamsel/TamselParameters.h"

#include <tuple>

namespace {
// The family whose RAM blocks hold 256 words; 512 elsewhere.
const char* const kSmallBlockFamily = "QX";
} // namespace

void MemoryGeometry::ComputeMemoryGeometry(const TamselParameterSet& p, const wxString& family)
{
    miInsMode = p.miINSMODE;
    miSlots = ChoiceValueInt(p.mAPB_SDEPTHChoices, p.miAPB_SDEPTH);
    miDataBits = ChoiceValueInt(p.mAPB_DWIDTHChoices, p.miAPB_DWIDTH);
    miAddrBits = ChoiceValueInt(p.mAPB_AWIDTHEnumValues, p.miAPB_AWIDTH);
    miMaxInstructions = ChoiceValueInt(p.mICWIDTHChoices, p.miICWIDTH);

    // The slot field is the bits needed to count to miSlots - 1; a result below 2 becomes 1.
    const int slotBits = TextUtils::BitsNeeded(static_cast<unsigned>(miSlots - 1));
    miSlotBits = slotBits >= 2 ? slotBits : 1;
    // Slot, data and address fields plus 6: 4 slot bits, 32 data bits and 8 address bits give 50.
    miInstructionBits = miSlotBits + miDataBits + miAddrBits + 6;
    miWordsPerBlock = family == kSmallBlockFamily ? 256 : 512;
    miBlockColumns = TextUtils::CeilDiv(miInstructionBits, 9);
    miBlockRows = TextUtils::CeilDiv(miMaxInstructions, miWordsPerBlock);
}

int MemoryGeometry::BytesPerWord() const
{
    // An unset geometry, of width 0, gives 0 bytes.
    return miInstructionBits > 0 ? TextUtils::CeilDiv(miInstructionBits, 8) : 0;
}

bool MemoryGeometry::operator==(const MemoryGeometry& other) const
{
    // Ties the ten fields together and compares the tuples, so every one of them must match.
    const auto fields = [](const MemoryGeometry& g) {
        return std::tie(g.miSlots, g.miDataBits, g.miAddrBits, g.miMaxInstructions, g.miSlotBits,
                        g.miInsMode, g.miInstructionBits, g.miBlockColumns, g.miBlockRows,
                        g.miWordsPerBlock);
    };
    return fields(*this) == fields(other);
}

MemoryGeometry LargestRamGeometry()
{
    TamselParameterSet largest;
    const auto last = [](const wxArrayString& list) { return static_cast<int>(list.size()) - 1; };
    // The last entry of each list is taken as its largest.
    largest.miAPB_SDEPTH = last(largest.mAPB_SDEPTHChoices);
    largest.miAPB_DWIDTH = last(largest.mAPB_DWIDTHChoices);
    largest.miAPB_AWIDTH = last(largest.mAPB_AWIDTHEnumValues);
    largest.miICWIDTH = last(largest.mICWIDTHChoices);
    MemoryGeometry geometry;
    // The small-block family gives 256 words per block, so the largest store also has the most
    // block rows.
    geometry.ComputeMemoryGeometry(largest, kSmallBlockFamily);
    return geometry;
}

int LargestStoreWords()
{
    // Computed once, on the first call, and kept.
    static const int words = LargestRamGeometry().miMaxInstructions;
    return words;
}

namespace {

// A RAM block image's name: the unique name, this, the row and the column, the extension.
const char kRamBlockInfix[] = "RAM_";
const char kRamBlockExtension[] = ".mem";

// Whether the text is a number from 0 to below limit as "%i" writes it (ReadWholeNumber).
bool IsDecimalBelow(const std::string& text, int limit)
{
    int value = 0;
    return ReadWholeNumber(Latin1ToWx(text), value) && value >= 0 && value < limit;
}

} // namespace

wxString RamBlockFileName(const wxString& uniqueName, int row, int column)
{
    // Row and column are written back to back with no separator, so row 1 column 10 and row 11
    // column 0 both give "110".
    return uniqueName + kRamBlockInfix + wxString::Format("%i%i", row, column) + kRamBlockExtension;
}

bool IsRamBlockFileName(const std::string& name, const std::string& uniqueName, const MemoryGeometry& store)
{
    const std::string head = uniqueName + kRamBlockInfix, tail = kRamBlockExtension;
    // The name needs the prefix, the extension and at least two digits between them.
    if (name.size() < head.size() + tail.size() + 2 || name.compare(0, head.size(), head) != 0 ||
        name.compare(name.size() - tail.size(), tail.size(), tail) != 0)
        return false;
    // Row and column run together: any split that gives both in range names a block.
    const std::string digits = name.substr(head.size(), name.size() - head.size() - tail.size());
    // For "110" the splits 1|10 and 11|0 are both tried; either one that falls within miBlockRows
    // and miBlockColumns accepts the name.
    for (size_t split = 1; split < digits.size(); ++split)
        if (IsDecimalBelow(digits.substr(0, split), store.miBlockRows) &&
            IsDecimalBelow(digits.substr(split), store.miBlockColumns))
            return true;
    return false;
}

wxString RamFileName(const wxString& uniqueName)
{
    return uniqueName + "RAM.mem";
}

wxString NvmHexFileName(const wxString& uniqueName)
{
    return uniqueName + "NVM.hex";
}

wxString NvmMemFileName(const wxString& uniqueName)
{
    return uniqueName + "NVM.mem";
}

wxString CArrayFileName(const wxString& uniqueName)
{
    return uniqueName + "Mem.c";
}
