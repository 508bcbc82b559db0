/*
 * Assembles a program with a recording encoder and, when no line has a fault, builds its VHDL and
 * Verilog instruction stores and checks each against that encoder. Each language must first pass
 * its tools (Verilog's check with no warning, VHDL's analysis under two more standards). Then its
 * ROM is dumped at the encoded addresses and every word is compared with the one the encoder's
 * word should give. Failures of both languages collect in one log, and the result tells whether
 * the program was accepted and whether both stores held.
 */
#include "StoreCheck.h"

#include "EncoderTestSupport.h"
#include "framework/Latin1.h"
#include "tamsel/HdlTexts.h"

#include <algorithm>
#include <cctype>

using namespace hdl;

namespace {

// The ROM's addresses and the encoder's words in the same order, so that index i of each belongs
// together, which the dump comparison relies on.
struct RomWords
{
    std::vector<long> mAddresses;
    std::vector<RecordingEncoder::Word> mWords;
};

RomWords StoreWords(const RecordingEncoder& encoder)
{
    RomWords rom;
    for (const RecordingEncoder::Word& word : encoder.mWords) {
        // Words of an included line stay out of the comparison.
        if (word.mbIncludeLine)
            continue;
        rom.mAddresses.push_back(word.mAddress);
        rom.mWords.push_back(word);
    }
    return rom;
}

std::string ExpectedWord(HdlLanguage language, const StoreGenerics& generics,
                         const RecordingEncoder::Word& word)
{
    // A data line carries its whole value in miValue: the low 26 bits form one part and the bits
    // above the other, so 0x4000005 gives 5 and 1.
    return word.mbDataLine
               ? ExpectedStoreWord(language, generics, word.miValue & 0x3FFFFFF, word.miValue >> 26)
               : ExpectedStoreWord(language, generics, word.mLow, word.mData);
}

const char* const kOtherVhdlStandards[] = {"93", "08"};

// A tool's warning: iverilog writes "warning:", verilator "%Warning-".
bool HoldsWarning(const std::string& log)
{
    // Lowered first so that both "warning:" and "%Warning-" match.
    std::string lower = log;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find("warning") != std::string::npos;
}

// The module's tools and its ROM against the encoder's words; a failure goes to the log.
bool CheckLanguage(HdlLanguage language, const std::string& module, const StoreGenerics& generics,
                   const RomWords& rom, std::string& log)
{
    const std::string name = LanguageName(language);
    const std::vector<HdlFile> files = StoreFiles(language, module, generics);
    if (language == HdlLanguage::Verilog) {
        // The dump below compiles and runs; Verilog needs its lint besides, and a warning
        // counts as a refusal.
        const ToolRun check = CheckModule(language, files, StoreDut(generics));
        if (!check.ok || HoldsWarning(check.log)) {
            log += name + " tools refused or warned:\n" + check.log;
            return false;
        }
    } else {
        // The dump below runs under ghdl's default standard (93c); the others must analyse
        // the module too.
        for (const char* standard : kOtherVhdlStandards) {
            const ToolRun check = AnalyseVhdl(files, standard);
            if (!check.ok) {
                log += name + " --std=" + standard + " refused the module:\n" + check.log;
                return false;
            }
        }
    }
    ToolRun run;
    const std::vector<std::string> dump = DumpRom(language, module, generics, rom.mAddresses, &run);
    if (!run.ok) {
        log += name + " ROM dump failed:\n" + run.log;
        return false;
    }
    bool same = true;
    // Every word is compared even after a mismatch, so the log lists each differing address.
    for (size_t i = 0; i < rom.mWords.size(); ++i) {
        const std::string expected = ExpectedWord(language, generics, rom.mWords[i]);
        if (dump[i] != expected) {
            log += name + " address " + std::to_string(rom.mAddresses[i]) + ": ROM " + dump[i] +
                   ", encoder " + expected + "\n";
            same = false;
        }
    }
    return same;
}

} // namespace

StoreCheck CheckProgramStore(const std::string& program, const StoreGenerics& instance)
{
    StoreCheck result;
    AnalysisRig rig;
    RecordingEncoder encoder;
    rig.mAssembler.AddGenerator(encoder);
    rig.Assemble(program);
    const LineMessages& messages = rig.mAssembler.mLineMessages;
    // Only the first fault goes to the log, and its zero-based line is shown from 1.
    if (messages.FaultCount() > 0) {
        const LineMessages::Fault first = messages.FirstFaults(1).front();
        result.msLog = "line " + std::to_string(first.mnLine + 1) + ": " + std::string(first.mMessage) + "\n";
        return result;
    }
    result.mbAccepted = true;

    const RomWords rom = StoreWords(encoder);
    StoreGenerics generics = instance;
    // Raises icwidth until every address shifted by it is 0, at most to 16: address 5 from width 1
    // goes to 2 (5>>1 is 2), then to 3 (5>>2 is 1), and stops there since 5>>3 is 0.
    for (long address : rom.mAddresses)
        while (generics.icwidth < 16 && address >> generics.icwidth != 0)
            ++generics.icwidth;

    AssemblerAnalysis& analysis = rig.mAnalysis;
    result.msVhdl = WxToLatin1(BuildInstructionsRtl(true, kUniqueName, analysis.GetVhdlConstants(),
                                                    analysis.GetVhdlCode()));
    result.msVerilog = WxToLatin1(BuildInstructionsRtl(
        false, kUniqueName, analysis.GetVerilogConstants(), analysis.GetVerilogCode()));
    // Both languages are checked even when the first fails, so the log holds the faults of each.
    const bool vhdl = CheckLanguage(HdlLanguage::Vhdl, result.msVhdl, generics, rom, result.msLog);
    const bool verilog =
        CheckLanguage(HdlLanguage::Verilog, result.msVerilog, generics, rom, result.msLog);
    result.mbOk = vhdl && verilog;
    return result;
}
