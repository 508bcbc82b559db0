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
const char* const kStackForms[] = {"CALL", "RETURN", "RETISR", "PUSH", "POP"};

// The work directory as the file names are shown: with its trailing '/'.
wxString WorkDirectoryPrefix(const wxString& folder)
{
    return folder.empty() || folder.EndsWith("/") ? folder : folder + "/";
}

} // namespace

wxString AssemblerAnalysis::BuildConstraintsReport()
{
    ComputeMemoryGeometry();
    wxString t = "\n<h3>Constraints</h3><br>\n\n";

    const auto usesAny = [this](const auto& forms) {
        return std::any_of(std::begin(forms), std::end(forms),
                           [this](const char* form) { return UsesInstruction(form); });
    };
    const bool zUsed = usesAny(kZForms);
    const bool ramRead = UsesInstruction("RAMREAD");
    const bool ramWrite = UsesInstruction("RAMWRT");
    const bool stackUsed = usesAny(kStackForms);
    const bool interruptReturn = UsesInstruction("RETISR");

    // The figures of the last assembly; without one, those of an empty program.
    int maxSlot = -1, maxZValue = 0, maxInput = -1, address = 0;
    int64_t maxApbAddress = 0, maxApbData = 0, maxAccOperand = 0, maxMultiplier = 0, maxIoOutput = -1;
    if (mpMarkUp) {
        const AssemblerMarkUp& m = *mpMarkUp;
        maxSlot = m.miMaxSlot;
        maxZValue = m.miMaxZValue;
        maxInput = m.miMaxInput;
        address = m.miAddress;
        maxApbAddress = m.miMaxApbAddress;
        maxApbData = m.mMaxApbData;
        maxAccOperand = m.mMaxAccOperand;
        maxMultiplier = m.mMaxMultiplier;
        maxIoOutput = m.mMaxIoOutput;
    }

    const int minAW = maxApbAddress < 0 ? 0 : Bits(maxApbAddress);
    const int64_t maxData = maxAccOperand > maxApbData ? maxAccOperand : maxApbData;
    const int minDW = Bits(maxData);
    const int minSDEPTH = maxSlot + 1;
    const int minICWIDTH = std::max(8, 1 << TextUtils::BitsNeeded(static_cast<unsigned>(address - 1)));
    const int minMultiplier = static_cast<int>(LowWord(maxMultiplier));
    const int minINITWIDTH = TextUtils::BitsNeeded(
        static_cast<unsigned>(miWordsPerBlock * miBlockRows * miBlockColumns - 1));
    const int minZRWIDTH = zUsed ? TextUtils::BitsNeeded(static_cast<unsigned>(maxZValue)) : 0;
    const int minIFWIDTH = maxInput + 1;
    const int minIOWIDTH = maxIoOutput < 0 ? 0 : Bits(maxIoOutput);

    if (mpScriptVariables) {
        const std::pair<const char*, int> variables[] = {
            {"$MinAPB_AWIDTH", minAW},   {"$MinAPB_DWIDTH", minDW},
            {"$MinAPB_SDEPTH", minSDEPTH}, {"$MinICWIDTH", minICWIDTH},
            {"$MinZRWIDTH", minZRWIDTH}, {"$MinIFWIDTH", minIFWIDTH},
            {"$MinIOWIDTH", minIOWIDTH}, {"$MinINITWIDTH", minINITWIDTH},
            {"$MinMultiplier", minMultiplier}, {"$APB_AWIDTH", miAddrBits},
        };
        for (const auto& [name, value] : variables)
            mpScriptVariables->SetVariable(name, wxString::Format("%i", value));
    }

    const auto L = [](const char* name) { return ParameterLabel(name); };
    t += "<ul>";
    if (!(maxAccOperand > maxApbData))
        t += wxString::Format("<li>Maximum value of APB data written directly is %u so %s &gt;= %i.\n",
                              LowWord(maxApbData), L("APB_DWIDTH"), minDW);
    else
        t += wxString::Format("<li>Accumulator operated on with %u so %s &gt;= %i.\n",
                              LowWord(maxAccOperand), L("APB_DWIDTH"), minDW);
    if (maxSlot < 0)
        t += wxString::Format("<li>No APB slots used so %s &gt;= %i.\n", L("APB_SDEPTH"), minSDEPTH);
    else
        t += wxString::Format("<li>Maximum APB slot used is %i so %s &gt;= %i.\n", maxSlot,
                              L("APB_SDEPTH"), minSDEPTH);
    t += wxString::Format("<li>Maximum APB address used %u so %s &gt;= %i locations\n",
                          LowWord(maxApbAddress), L("APB_AWIDTH"), 1 << minAW);
    t += wxString::Format("<li>Maximum program counter is %i so %s &gt;= %i.\n",
                          address > 1 ? address - 1 : 0, L("ICWIDTH"), minICWIDTH);
    if (!zUsed)
        t += wxString::Format("<li>Z register not used so %s may be set to disabled.\n", L("ZRWIDTH"));
    else
        t += wxString::Format("<li>Z register loaded with %i so %s &gt;= %i.\n", maxZValue,
                              L("ZRWIDTH"), minZRWIDTH);
    if (maxInput < 0)
        t += wxString::Format("<li>'INPUTn' not used so %s</a> &gt;= %i.\n", L("IFWIDTH"), minIFWIDTH);
    else
        t += wxString::Format("<li>'INPUT%i' used so %s</a> &gt;= %i.\n", maxInput, L("IFWIDTH"),
                              minIFWIDTH);
    if (maxIoOutput < 0)
        t += wxString::Format("<li>'IOWRT' not used so %s &gt;= %i.\n", L("IOWIDTH"), minIOWIDTH);
    else
        t += wxString::Format("<li>'IOWRT %u' used so %s &gt;= %i.\n", LowWord(maxIoOutput),
                              L("IOWIDTH"), minIOWIDTH);
    if (!ramRead && !ramWrite && !stackUsed)
        t += wxString::Format("<li>Does not use stack ('CALL', 'RETURN', 'RETISR', 'PUSH' or 'POP'), "
                              "'RAMREAD' or 'RAMWRT' so no need for %s.\n", L("EN_RAM"));
    else
        t += wxString::Format("<li>Uses stack ('CALL', 'RETURN', 'RETISR', 'PUSH' or 'POP'), "
                              "'RAMREAD' or 'RAMWRT' so requires %s.\n", L("EN_RAM"));
    if (stackUsed)
        t += wxString::Format("<li>Uses stack - please ensure %s is sufficient.\n", L("STWIDTH"));
    if (interruptReturn)
        t += wxString::Format("<li>Uses 'RETISR' - please ensure that %s is set.\n", L("ISRADDR"));

    t += "</ul><br>";
    t += "<hr>\n<h3>Instruction Store Details</h3><br>\n";
    t += wxString::Format("<ul>\n<li>Width of instructions is Data+Addr+Slots+6 = %i+%i+%i+6 = %i bits\n</ul><br>",
                          miDataBits, miAddrBits, miSlotBits, miInstructionBits);
    return t + StoreSection(minINITWIDTH);
}

wxString AssemblerAnalysis::StoreSection(int minInitWidth) const
{
    const wxString folder = WorkDirectoryPrefix(CommandLineParam("WorkDirectory"));
    const wxString unique = CommandLineParam("UniqueName");
    const bool testbench = Parameters().miTESTBENCH != 0;
    wxString t;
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
        t += wxString::Format("<li>Complete memory image file \"%s\"\n", folder + RamFileName(unique));
        if (!testbench)
            t += "<li>No testbench so no simulation memory image files will be generated\n";
        else
            for (int row = 0; row < miBlockRows; ++row)
                for (int column = 0; column < miBlockColumns; ++column)
                    t += wxString::Format("<li>Simulation RAM image file COL %2i ROW %2i \"%s\"\n", column,
                                          row, folder + RamBlockFileName(unique, row, column));
        t += "</ul>";
        t += "<hr>\n<h3>Amberly Flash Store Composer Initialization Client configuration</h3><br>\n";
        t += "<ul>\n";
        t += wxString::Format("<li>Memory content file: \"%s\"\n", folder + RamFileName(unique));
        t += "<li>Format of memory content file: Norvale-Binary\n";
        t += "<li>Start address: 0\n";
        t += "<li>Size of word: 9 bits\n";
        t += wxString::Format("<li>Number of words: %i\n", words);
        t += "</ul>";
    } else if (miInsMode == kInsModeNvm) {
        const int bytesPerWord = 4 * TextUtils::CeilDiv(miInstructionBits, 32);
        const int size = bytesPerWord * miMaxInstructions;
        t += "<ul>\n";
        t += wxString::Format("<li>NVM programming file \"%s\"\n", folder + NvmHexFileName(unique));
        if (!testbench)
            t += "<li>No testbench so no simulation memomry image file will be generated\n";
        else
            t += wxString::Format("<li>NVM simulation memory image file \"%s\"\n",
                                  folder + NvmMemFileName(unique));
        t += wxString::Format("<li>NVM uses %i bytes per instruction (Actual Bits=%i)\n", bytesPerWord,
                              miInstructionBits);
        t += wxString::Format("<li>NVM size %i in byte mode\n", size);
        t += "</ul></ul>";
        t += "<hr>\n<h3>Amberly Flash Store Composer Data Storage Client configuration</h3><br>\n";
        t += "<ul>\n";
        t += wxString::Format("<li>Memory content file: \"%s\"\n", folder + NvmHexFileName(unique));
        t += "<li>Format of memory content file: Intel-Hex\n";
        t += "<li>Start address: 0\n";
        t += "<li>Size of word: 8 bits\n";
        t += wxString::Format("<li>Number of words: %i\n", size);
        t += "</ul>\n";
    }
    return t;
}
