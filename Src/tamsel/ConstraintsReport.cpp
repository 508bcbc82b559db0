// The constraints section of the analysis report: the smallest parameter values that the
// program needs, published as "$Min..." script variables for the rules, and the instruction
// store's details with the memory-image files that generation will write.

#include "tamsel/AssemblerAnalysis.h"

#include "framework/ScriptVariables.h"
#include "framework/TextUtils.h"
#include "tamsel/AssemblerMarkUp.h"

#include <algorithm>
#include <cstdint>

namespace {

// Keeps the low 32 bits, so a maximum held as a 64-bit value is shown and measured as the unsigned
// word it was recorded from.
unsigned LowWord(int64_t value)
{
    return static_cast<unsigned>(static_cast<uint64_t>(value) & 0xFFFFFFFFu);
}

int Bits(int64_t value)
{
    return TextUtils::BitsNeeded(LowWord(value));
}

// Forms whose use the constraints look at.
const char* const kZForms[] = {"LOADLOOP", "DECLOOP", "INCLOOP", "LOADZ", "DECZ", "INCZ"};
// RETISR counts as a stack form here and is also checked on its own for the interrupt-return note.
const char* const kStackForms[] = {"CALL", "RETURN", "RETISR", "PUSH", "POP"};

// The work directory as the file names are shown: with its trailing '/'.
wxString WorkDirectoryPrefix(const wxString& folder)
{
    // An empty folder stays empty, so the file names are then shown without any prefix.
    return folder.empty() || folder.EndsWith("/") ? folder : folder + "/";
}

} // namespace

AssemblerAnalysis::Constraints AssemblerAnalysis::ComputeConstraints() const
{
    // True when the last assembly used at least one of the listed forms; UsesInstruction decides
    // for each form.
    const auto usesAny = [this](const auto& forms) {
        return std::any_of(std::begin(forms), std::end(forms),
                           [this](const char* form) { return UsesInstruction(form); });
    };
    // Value-initialised, so without a markup every maximum, the address and the Z value are 0.
    Constraints c{};
    c.mbZUsed = usesAny(kZForms);
    c.mbRamRead = UsesInstruction("RAMREAD");
    c.mbRamWrite = UsesInstruction("RAMWRT");
    c.mbStackUsed = usesAny(kStackForms);
    c.mbInterruptReturn = UsesInstruction("RETISR");

    // The figures of the last assembly; without one, those of an empty program.
    c.miMaxSlot = -1;
    c.miMaxInput = -1;
    c.miMaxIoOutput = -1;
    // With no markup, slot, input and output stay -1, meaning none used, so the derived slot
    // depth, input width and output width all come out as 0.
    if (mpMarkUp) {
        const AssemblerMarkUp& m = *mpMarkUp;
        c.miMaxSlot = m.miMaxSlot;
        c.miMaxZValue = m.miMaxZValue;
        c.miMaxInput = m.miMaxInput;
        c.miAddress = m.miAddress;
        c.miMaxApbAddress = m.miMaxApbAddress;
        c.miMaxApbData = m.mMaxApbData;
        c.miMaxAccOperand = m.mMaxAccOperand;
        c.miMaxMultiplier = m.mMaxMultiplier;
        c.miMaxIoOutput = m.mMaxIoOutput;
    }

    c.miMinAW = c.miMaxApbAddress < 0 ? 0 : Bits(c.miMaxApbAddress);
    // The data width covers the larger of the accumulator operand and the APB data written
    // directly; when the two are equal, the APB data is taken.
    c.miMinDW = Bits(c.miMaxAccOperand > c.miMaxApbData ? c.miMaxAccOperand : c.miMaxApbData);
    // Slots count from 0, so a highest slot of 3 needs a depth of 4.
    c.miMinSDEPTH = c.miMaxSlot + 1;
    // The result is 1 shifted by the bit count of the last address, never below 8: with 300 words
    // the last address 299 takes 9 bits, giving 512; with 4 words, 3 takes 2 bits, giving 4, so 8
    // is used.
    c.miMinICWIDTH = std::max(8, 1 << TextUtils::BitsNeeded(static_cast<unsigned>(c.miAddress - 1)));
    c.miMinMultiplier = static_cast<int>(LowWord(c.miMaxMultiplier));
    // The bit count of the last index of the soft store's init words, where the number of words is
    // blocks times words per block.
    c.miMinINITWIDTH = TextUtils::BitsNeeded(
        static_cast<unsigned>(miWordsPerBlock * miBlockRows * miBlockColumns - 1));
    // Without any Z form the Z width is 0, whatever value a Z statement recorded.
    c.miMinZRWIDTH = c.mbZUsed ? TextUtils::BitsNeeded(static_cast<unsigned>(c.miMaxZValue)) : 0;
    // Inputs count from 0, so a program that uses INPUT5 needs a width of 6.
    c.miMinIFWIDTH = c.miMaxInput + 1;
    c.miMinIOWIDTH = c.miMaxIoOutput < 0 ? 0 : Bits(c.miMaxIoOutput);
    return c;
}

// Every value goes out as decimal text; $APB_AWIDTH is the parameter now set, not a minimum.
void AssemblerAnalysis::PublishConstraints(const Constraints& c)
{
    if (!mpScriptVariables)
        return;
    const std::pair<const char*, int> variables[] = {
        {"$MinAPB_AWIDTH", c.miMinAW},   {"$MinAPB_DWIDTH", c.miMinDW},
        {"$MinAPB_SDEPTH", c.miMinSDEPTH}, {"$MinICWIDTH", c.miMinICWIDTH},
        {"$MinZRWIDTH", c.miMinZRWIDTH}, {"$MinIFWIDTH", c.miMinIFWIDTH},
        {"$MinIOWIDTH", c.miMinIOWIDTH}, {"$MinINITWIDTH", c.miMinINITWIDTH},
        {"$MinMultiplier", c.miMinMultiplier}, {"$APB_AWIDTH", miAddrBits},
    };
    for (const auto& [name, value] : variables)
        mpScriptVariables->SetVariable(name, wxString::Format("%i", value));
}

wxString AssemblerAnalysis::BuildConstraintsReport()
{
    // Runs before the constraints, because the init width uses the block and word figures.
    ComputeMemoryGeometry();
    const Constraints c = ComputeConstraints();
    PublishConstraints(c);
    wxString t = "\n<h3>Constraints</h3><br>\n\n";

    const auto L = [](const char* name) { return ParameterLabel(name); };
    t += "<ul>";
    // Uses the same comparison as miMinDW, so the line names the value that set the data width,
    // with ties going to the APB data.
    if (!(c.miMaxAccOperand > c.miMaxApbData))
        t += wxString::Format("<li>Maximum value of APB data written directly is %u so %s &gt;= %i.\n",
                              LowWord(c.miMaxApbData), L("APB_DWIDTH"), c.miMinDW);
    else
        t += wxString::Format("<li>Accumulator operated on with %u so %s &gt;= %i.\n",
                              LowWord(c.miMaxAccOperand), L("APB_DWIDTH"), c.miMinDW);
    if (c.miMaxSlot < 0)
        t += wxString::Format("<li>No APB slots used so %s &gt;= %i.\n", L("APB_SDEPTH"), c.miMinSDEPTH);
    else
        t += wxString::Format("<li>Maximum APB slot used is %i so %s &gt;= %i.\n", c.miMaxSlot,
                              L("APB_SDEPTH"), c.miMinSDEPTH);
    // This line shows locations, not the width: an address of 5 takes 3 bits, so 8 locations.
    t += wxString::Format("<li>Maximum APB address used %u so %s &gt;= %i locations\n",
                          LowWord(c.miMaxApbAddress), L("APB_AWIDTH"), 1 << c.miMinAW);
    // miAddress is the word count after the last statement, so the highest program counter is one
    // less; an empty program shows 0.
    t += wxString::Format("<li>Maximum program counter is %i so %s &gt;= %i.\n",
                          c.miAddress > 1 ? c.miAddress - 1 : 0, L("ICWIDTH"), c.miMinICWIDTH);
    if (!c.mbZUsed)
        t += wxString::Format("<li>Z register not used so %s may be set to disabled.\n", L("ZRWIDTH"));
    else
        t += wxString::Format("<li>Z register loaded with %i so %s &gt;= %i.\n", c.miMaxZValue,
                              L("ZRWIDTH"), c.miMinZRWIDTH);
    if (c.miMaxInput < 0)
        t += wxString::Format("<li>'INPUTn' not used so %s</a> &gt;= %i.\n", L("IFWIDTH"), c.miMinIFWIDTH);
    else
        t += wxString::Format("<li>'INPUT%i' used so %s</a> &gt;= %i.\n", c.miMaxInput, L("IFWIDTH"),
                              c.miMinIFWIDTH);
    if (c.miMaxIoOutput < 0)
        t += wxString::Format("<li>'IOWRT' not used so %s &gt;= %i.\n", L("IOWIDTH"), c.miMinIOWIDTH);
    else
        t += wxString::Format("<li>'IOWRT %u' used so %s &gt;= %i.\n", LowWord(c.miMaxIoOutput),
                              L("IOWIDTH"), c.miMinIOWIDTH);
    // One EN_RAM line covers all three uses: any stack form, RAMREAD or RAMWRT.
    if (!c.mbRamRead && !c.mbRamWrite && !c.mbStackUsed)
        t += wxString::Format("<li>Does not use stack ('CALL', 'RETURN', 'RETISR', 'PUSH' or 'POP'), "
                              "'RAMREAD' or 'RAMWRT' so no need for %s.\n", L("EN_RAM"));
    else
        t += wxString::Format("<li>Uses stack ('CALL', 'RETURN', 'RETISR', 'PUSH' or 'POP'), "
                              "'RAMREAD' or 'RAMWRT' so requires %s.\n", L("EN_RAM"));
    if (c.mbStackUsed)
        t += wxString::Format("<li>Uses stack - please ensure %s is sufficient.\n", L("STWIDTH"));
    if (c.mbInterruptReturn)
        t += wxString::Format("<li>Uses 'RETISR' - please ensure that %s is set.\n", L("ISRADDR"));

    t += "</ul><br>";
    t += "<hr>\n<h3>Instruction Store Details</h3><br>\n";
    t += wxString::Format("<ul>\n<li>Width of instructions is Data+Addr+Slots+6 = %i+%i+%i+6 = %i bits\n</ul><br>",
                          miDataBits, miAddrBits, miSlotBits, miInstructionBits);
    return t + StoreSection(c.miMinINITWIDTH);
}

wxString AssemblerAnalysis::StoreSection(int minInitWidth) const
{
    const wxString folder = WorkDirectoryPrefix(CommandLineParam("WorkDirectory"));
    const wxString unique = CommandLineParam("UniqueName");
    // A file's path as the page shows it, and the log byte for byte: any '<', '>', '&' or '"' in
    // it is text, not mark-up.
    const auto shown = [&folder](const wxString& name) { return TextUtils::EscapeHtml(folder + name); };
    const bool testbench = Parameters().miTESTBENCH != 0;
    wxString t;
    // Each mode lists the files its generation writes; a mode that is neither soft nor NVM leaves
    // this section empty.
    if (miInsMode == kInsModeSoft) {
        const int blocks = miBlockRows * miBlockColumns;
        const int words = blocks * miWordsPerBlock;
        t += "<br>\n<b>Instruction Store (RAM)</b><br>\n";
        t += "<ul>\n";
        t += wxString::Format("<li>With %i words per block and up to %i instructions:  Height of memory = %i block%s\n",
                              miWordsPerBlock, miMaxInstructions, miBlockRows, miBlockRows == 1 ? "" : "s");
        t += wxString::Format("<li>With 9 bit width per block and %i bit instructions:  Width of memory = %i blocks\n",
                              miInstructionBits, miBlockColumns);
        t += wxString::Format("<li>Total number of %i x 9 bit memory blocks is Height x Width = %i x %i = %i blocks\n",
                              miWordsPerBlock, miBlockRows, miBlockColumns, blocks);
        t += wxString::Format("<br><li>Number of Init words is Blocks x %i = %i x %i = %i\n",
                              miWordsPerBlock, blocks, miWordsPerBlock, words);
        t += wxString::Format("<li>%s required to address these %i words = %i address bits\n",
                              ParameterLabel("INITWIDTH"), words, minInitWidth);
        t += wxString::Format("<li>Complete memory image file \"%s\"\n", shown(RamFileName(unique)));
        if (!testbench)
            t += "<li>No testbench so no simulation memory image files will be generated\n";
        else
            for (int row = 0; row < miBlockRows; ++row)
                for (int column = 0; column < miBlockColumns; ++column)
                    t += wxString::Format("<li>Simulation RAM image file COL %2i ROW %2i \"%s\"\n", column,
                                          row, shown(RamBlockFileName(unique, row, column)));
        t += "</ul>";
        t += "<hr>\n<h3>Amberly Flash Store Composer Initialization Client configuration</h3><br>\n";
        t += "<ul>\n";
        t += wxString::Format("<li>Memory content file: \"%s\"\n", shown(RamFileName(unique)));
        t += "<li>Format of memory content file: Norvale-Binary\n";
        t += "<li>Start address: 0\n";
        t += "<li>Size of word: 9 bits\n";
        t += wxString::Format("<li>Number of words: %i\n", words);
        t += "</ul>";
    } else if (miInsMode == kInsModeNvm) {
        // Each instruction is padded to whole 32-bit words and counted in bytes: a 40-bit
        // instruction takes 2 words, so 8 bytes.
        const int bytesPerWord = 4 * TextUtils::CeilDiv(miInstructionBits, 32);
        // The size covers miMaxInstructions instructions, the most the store can hold, not just
        // those assembled.
        const int size = bytesPerWord * miMaxInstructions;
        t += "<ul>\n";
        t += wxString::Format("<li>NVM programming file \"%s\"\n", shown(NvmHexFileName(unique)));
        if (!testbench)
            t += "<li>No testbench so no simulation memomry image file will be generated\n";
        else
            t += wxString::Format("<li>NVM simulation memory image file \"%s\"\n",
                                  shown(NvmMemFileName(unique)));
        t += wxString::Format("<li>NVM uses %i bytes per instruction (Actual Bits=%i)\n", bytesPerWord,
                              miInstructionBits);
        t += wxString::Format("<li>NVM size %i in byte mode\n", size);
        t += "</ul></ul>";
        t += "<hr>\n<h3>Amberly Flash Store Composer Data Storage Client configuration</h3><br>\n";
        t += "<ul>\n";
        t += wxString::Format("<li>Memory content file: \"%s\"\n", shown(NvmHexFileName(unique)));
        t += "<li>Format of memory content file: Intel-Hex\n";
        t += "<li>Start address: 0\n";
        t += "<li>Size of word: 8 bits\n";
        t += wxString::Format("<li>Number of words: %i\n", size);
        t += "</ul>\n";
    }
    return t;
}
